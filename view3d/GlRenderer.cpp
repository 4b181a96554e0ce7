#include "view3d/GlRenderer.h"

#include "view3d/GlCurrentContext.h"
#include "view3d/GlProgram.h"
#include "view3d/GlShaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace vtr {

namespace {

const std::string kScreenModeError = "Error : Cannot display 3D in this screen mode.";
const std::string kScreenModeErrorFrench = "Erreur : Impossible d'afficher en 3D dans ce mode d'ecran.";

// The scene's one directional light: white diffuse, grey ambient, shining down and slightly
// towards -x and +z.
constexpr glm::vec3 kLightDirection(-0.6f, -1.0f, 0.3f);
constexpr glm::vec3 kLightDiffuse(1.0f, 1.0f, 1.0f);
constexpr glm::vec3 kLightAmbient(0.4f, 0.4f, 0.4f);

// The reticle's top-left corner is this far up and left of the back buffer's centre.
constexpr int kReticleHalf = 32;

// Subset numbers of a column mesh's triangles.
constexpr std::uint8_t kSidesSubset = 0;
constexpr std::uint8_t kTopSubset = 1;

struct ColumnVertex {
    float position[3];
    float normal[3];
    float uv[2];
    std::uint8_t colour[4];  // R, G, B, A
    float label[3];          // symbol layer, number layer (-1: none), dark label flag
};

// The columns by their (Z, N) cell.
class ColumnCells {
public:
    explicit ColumnCells(const std::vector<NuclideBox3D>& boxes)
    {
        for (const NuclideBox3D& box : boxes)
            m_cells.emplace(Key(box.z, box.n), &box);
    }
    const NuclideBox3D* Find(int z, int n) const
    {
        const auto it = m_cells.find(Key(z, n));
        return it == m_cells.end() ? nullptr : it->second;
    }

private:
    static std::int64_t Key(int z, int n) { return (static_cast<std::int64_t>(z) << 32) ^ static_cast<std::uint32_t>(n); }
    std::unordered_map<std::int64_t, const NuclideBox3D*> m_cells;
};

// The lowest and highest corner of a box.
std::pair<glm::vec3, glm::vec3> Bounds(const NuclideBox3D& box)
{
    glm::vec3 low = box.corners[0];
    glm::vec3 high = low;
    for (const glm::vec3& corner : box.corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    return {low, high};
}

// Whether side triangle t of a column lies against a neighbouring column that spans at least the
// same heights: the neighbour's solid then stands between that face and any eye outside the
// neighbour, so the face can never be seen from there.
bool CoveredByNeighbour(const NuclideBox3D& box, std::size_t t, const ColumnCells& cells)
{
    const glm::vec3 normal = box.mesh.vertices[std::min<std::size_t>(box.mesh.indices[t * 3], 23)].normal;
    // The axis across the face (0 for x, 2 for z) and the neighbour's cell.
    int axis = 0;
    int dz = 0;
    int dn = 0;
    if (normal == glm::vec3(-1, 0, 0) || normal == glm::vec3(1, 0, 0)) {
        dn = normal.x > 0 ? 1 : -1;
    } else if (normal == glm::vec3(0, 0, -1) || normal == glm::vec3(0, 0, 1)) {
        axis = 2;
        dz = normal.z > 0 ? 1 : -1;
    } else {
        return false;
    }
    const NuclideBox3D* neighbour = cells.Find(box.z + dz, box.n + dn);
    if (neighbour == nullptr)
        return false;
    const auto [low, high] = Bounds(box);
    const auto [otherLow, otherHigh] = Bounds(*neighbour);
    // Side by side: touching across the face, level along it, and at least as high and as deep.
    const int along = 2 - axis;
    const bool touching = normal[axis] > 0 ? otherLow[axis] == high[axis] : otherHigh[axis] == low[axis];
    const bool level = otherLow[along] == low[along] && otherHigh[along] == high[along];
    return touching && level && otherLow.y <= low.y && otherHigh.y >= high.y;
}

bool HasCoreContext33()
{
    if (CurrentGlContext() == nullptr || epoxy_gl_version() < 33)
        return false;
    GLint profile = 0;
    glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    return (profile & GL_CONTEXT_CORE_PROFILE_BIT) != 0;
}

void ClearGlErrors()
{
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

GLint GlInteger(GLenum name)
{
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// Deletes a GL name with its glDelete* function when `live`, and forgets it either way.
template <class Delete>
void Release(unsigned& name, Delete remove, bool live = true)
{
    if (live && name != 0)
        remove(1, &name);
    name = 0;
}

std::string NumberText(int a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", a);
    return text;
}

// Mip levels of a 64 x 64 label: 64, 32, ..., 1.
constexpr int kLabelLevels = 7;
// Distance from a column within which the eye may see its neighbours' hidden faces: beyond the
// near plane (1) with room to spare.
constexpr float kNearMargin = 2.0f;
// Labels a row of the sheet they are drawn on holds.
constexpr int kLabelSheetColumns = 32;

}  // namespace

ReliefRenderer::~ReliefRenderer()
{
    Free();
}

bool ReliefRenderer::Init(int width, int height, const GlyphAtlas& atlas, const RgbaImage& reticle,
                          ErrorCallback onError)
{
    Free();
    const InitFault fault = std::exchange(m_fault, InitFault::None);
    auto fail = [&] {
        Free();
        if (onError)
            onError(kScreenModeError, kScreenModeErrorFrench);
        return false;
    };
    if (fault == InitFault::Context || !HasCoreContext33())
        return fail();
    m_context = CurrentGlContext();
    ClearGlErrors();
    m_width = width;
    m_height = height;
    if (fault == InitFault::BackBuffer || !MakeBackBuffer())
        return fail();
    if (fault == InitFault::Shaders || !MakePrograms())
        return fail();
    if (fault == InitFault::Font || (atlas.HasCoverage() && !m_font.Create(atlas)))
        return fail();
    MakeReticle(reticle);
    glGenFramebuffers(1, &m_labelFramebuffer);
    m_clipControl = !m_forceDepthRemap && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
    m_reticlePosition = {width / 2 - kReticleHalf, height / 2 - kReticleHalf};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR)
        return fail();
    return true;
}

bool ReliefRenderer::MakeBackBuffer()
{
    const GLint largest = std::min(GlInteger(GL_MAX_RENDERBUFFER_SIZE), GlInteger(GL_MAX_TEXTURE_SIZE));
    if (m_width < 1 || m_height < 1 || m_width > largest || m_height > largest)
        return false;
    glGenRenderbuffers(1, &m_colourBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_colourBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, m_width, m_height);
    glGenRenderbuffers(1, &m_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &m_backBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_backBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_colourBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_depthBuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete && glGetError() == GL_NO_ERROR;
}

bool ReliefRenderer::MakePrograms()
{
    m_columnProgram = CompileGlProgram(glsl::kColumnVertex, glsl::kColumnFragment);
    m_spriteProgram = CompileGlProgram(glsl::kScreenVertex, glsl::kScreenFragment);
    if (m_columnProgram == 0 || m_spriteProgram == 0)
        return false;

    // Direct3D's lights shine along their direction, normalised.
    const glm::vec3 towardLight = glm::normalize(-kLightDirection);
    glUseProgram(m_columnProgram);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_towardLight"), towardLight.x, towardLight.y, towardLight.z);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_lightDiffuse"), kLightDiffuse.x, kLightDiffuse.y, kLightDiffuse.z);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_lightAmbient"), kLightAmbient.x, kLightAmbient.y, kLightAmbient.z);
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_symbols"), 0);
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_numbers"), 1);
    glUseProgram(m_spriteProgram);
    glUniform1i(glGetUniformLocation(m_spriteProgram, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(m_spriteProgram, "u_flipRows"), 0);
    glUniform4f(glGetUniformLocation(m_spriteProgram, "u_colour"), 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1f(glGetUniformLocation(m_spriteProgram, "u_alphaReference"), 0.0f);
    glUniform2f(glGetUniformLocation(m_spriteProgram, "u_targetSize"), static_cast<float>(m_width),
                static_cast<float>(m_height));
    glUseProgram(0);

    glGenVertexArrays(1, &m_spriteArray);
    glGenBuffers(1, &m_spriteBuffer);
    glBindVertexArray(m_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_spriteBuffer);
    glBufferData(GL_ARRAY_BUFFER, 4 * 4 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

void ReliefRenderer::MakeReticle(const RgbaImage& reticle)
{
    if (!reticle.Valid())
        return;
    // Opaque white is the colour key: those pixels become transparent black.
    std::vector<std::uint8_t> pixels = reticle.pixels;
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255 && pixels[i + 3] == 255)
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 4, std::uint8_t{0});
    }
    const GLint unpack = GlInteger(GL_UNPACK_ALIGNMENT);
    glGenTextures(1, &m_reticleTexture);
    glBindTexture(GL_TEXTURE_2D, m_reticleTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, reticle.width, reticle.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
        Release(m_reticleTexture, glDeleteTextures);
        return;
    }
    m_reticleWidth = reticle.width;
    m_reticleHeight = reticle.height;
}

void ReliefRenderer::Load(const ReliefModel3D& model)
{
    FreeModel();
    if (!IsReady())
        return;

    // Every column gets its labels, whatever the table's last record says.
    int largestA = std::max(model.maxA, 0);
    int largestZ = std::max(model.maxZ, 0);
    for (const NuclideBox3D& box : model.boxes) {
        largestA = std::max(largestA, box.z + box.n);
        largestZ = std::max(largestZ, box.z);
    }
    const int layers = GlInteger(GL_MAX_ARRAY_TEXTURE_LAYERS);
    m_numberCount = std::min(largestA + 1, layers);
    m_symbolCount = std::min(largestZ + 1, layers);

    // Three blocks of indices, each column's range following the previous column's, so that
    // neighbouring columns drawn together make one draw: the side and bottom faces that no
    // neighbour hides, those that one does, and the tops.
    std::vector<ColumnVertex> vertices;
    std::array<std::vector<std::uint32_t>, 3> blocks;
    vertices.reserve(model.boxes.size() * 24);
    for (auto& block : blocks)
        block.reserve(model.boxes.size() * 30);
    m_columns.reserve(model.boxes.size());
    const ColumnCells cells(model.boxes);
    for (const NuclideBox3D& box : model.boxes) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        const int a = box.z + box.n;
        const float symbolLayer = box.z >= 0 && box.z < m_symbolCount ? static_cast<float>(box.z) : -1.0f;
        const float numberLayer = a >= 0 && a < m_numberCount ? static_cast<float>(a) : -1.0f;
        for (const BoxVertex& v : box.mesh.vertices) {
            vertices.push_back(ColumnVertex{
                {v.position.x, v.position.y, v.position.z},
                {v.normal.x, v.normal.y, v.normal.z},
                {v.uv.x, v.uv.y},
                {static_cast<std::uint8_t>(box.colour >> 16), static_cast<std::uint8_t>(box.colour >> 8),
                 static_cast<std::uint8_t>(box.colour), static_cast<std::uint8_t>(box.colour >> 24)},
                {symbolLayer, numberLayer, box.darkLabel == 0 ? 0.0f : 1.0f}});
        }
        Column column{box.corners, box.planes, box.n, {}, {}, {}};
        std::array<unsigned, 3> starts{};
        for (std::size_t b = 0; b < blocks.size(); ++b)
            starts[b] = static_cast<unsigned>(blocks[b].size());
        for (std::size_t t = 0; t < box.mesh.attributes.size(); ++t) {
            std::size_t block = 0;
            if (box.mesh.attributes[t] == kTopSubset)
                block = 2;
            else if (box.mesh.attributes[t] != kSidesSubset)
                continue;
            else if (CoveredByNeighbour(box, t, cells))
                block = 1;
            for (std::size_t k = 0; k < 3; ++k)
                blocks[block].push_back(base + std::min<std::uint32_t>(box.mesh.indices[t * 3 + k], 23));
        }
        column.exposed = {starts[0], static_cast<unsigned>(blocks[0].size()) - starts[0]};
        column.covered = {starts[1], static_cast<unsigned>(blocks[1].size()) - starts[1]};
        column.top = {starts[2], static_cast<unsigned>(blocks[2].size()) - starts[2]};
        m_columns.push_back(column);
    }
    // One index buffer: the blocks one after the other.
    std::vector<std::uint32_t> indices;
    indices.reserve(blocks[0].size() + blocks[1].size() + blocks[2].size());
    const auto coveredStart = static_cast<unsigned>(blocks[0].size());
    const auto topStart = static_cast<unsigned>(blocks[0].size() + blocks[1].size());
    for (const auto& block : blocks)
        indices.insert(indices.end(), block.begin(), block.end());
    for (Column& column : m_columns) {
        column.covered.first += coveredStart;
        column.top.first += topStart;
    }

    glGenVertexArrays(1, &m_columnArray);
    glGenBuffers(1, &m_columnVertices);
    glGenBuffers(1, &m_columnIndices);
    glBindVertexArray(m_columnArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_columnVertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColumnVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_columnIndices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(ColumnVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColumnVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColumnVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColumnVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<const void*>(offsetof(ColumnVertex, colour)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(ColumnVertex, label)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    MakeLabels(model);
}

void ReliefRenderer::MakeLabels(const ReliefModel3D& model)
{
    const int total = m_numberCount + m_symbolCount;
    const int largest = GlInteger(GL_MAX_TEXTURE_SIZE);
    const int columns = std::clamp(largest / kLabelSize, 1, kLabelSheetColumns);
    const int rows = (total + columns - 1) / columns;
    if (total == 0 || rows * kLabelSize > largest)
        return;

    // All labels drawn in one pass on one sheet of 64 x 64 cells (one render target instead of
    // one per label), read back, then split into the two texture arrays.
    const int sheetWidth = columns * kLabelSize;
    const int sheetHeight = rows * kLabelSize;
    unsigned sheet = 0;
    glGenTextures(1, &sheet);
    glBindTexture(GL_TEXTURE_2D, sheet);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, sheetWidth, sheetHeight, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_labelFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, sheet, 0);
    std::vector<std::uint8_t> pixels;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, sheetWidth, sheetHeight);
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        // Each label sees its cell as a 64 x 64 target; the scissor keeps its text inside.
        glEnable(GL_SCISSOR_TEST);
        m_font.SetTargetRows(GlTextureFont::TargetRows::TopDown);
        for (int i = 0; i < total; ++i) {
            const int x = (i % columns) * kLabelSize;
            const int y = (i / columns) * kLabelSize;
            glViewport(x, y, kLabelSize, kLabelSize);
            glScissor(x, y, kLabelSize, kLabelSize);
            if (i < m_numberCount) {
                // Numbers from the top-left corner.
                m_font.DrawText(1.0f, 1.0f, 0xFF000000u, NumberText(i), kTextFiltered);
            } else {
                // Symbols in the middle.
                const auto z = static_cast<std::size_t>(i - m_numberCount);
                const std::string text = z < model.symbols.size() ? model.symbols[z] : std::string();
                m_font.DrawText(1.0f, 1.0f, 0xFF000000u, text, kTextCentreX | kTextCentreY | kTextFiltered);
            }
        }
        m_font.SetTargetRows(GlTextureFont::TargetRows::BottomUp);
        glDisable(GL_SCISSOR_TEST);
        pixels.resize(static_cast<std::size_t>(sheetWidth) * static_cast<std::size_t>(sheetHeight));
        const GLint pack = GlInteger(GL_PACK_ALIGNMENT);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, sheetWidth, sheetHeight, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
        glPixelStorei(GL_PACK_ALIGNMENT, pack);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteTextures(1, &sheet);
    if (pixels.empty())
        return;
    m_numberLabels = MakeLabelArray(pixels, columns, 0, m_numberCount);
    m_symbolLabels = MakeLabelArray(pixels, columns, m_numberCount, m_symbolCount);
}

unsigned ReliefRenderer::MakeLabelArray(const std::vector<std::uint8_t>& sheet, int columns, int first, int count)
{
    if (count <= 0)
        return 0;
    const std::size_t sheetWidth = static_cast<std::size_t>(columns) * kLabelSize;
    const std::size_t cell = static_cast<std::size_t>(kLabelSize) * kLabelSize;
    // Level 0: each label's cell, its rows in sheet order (row 0 is the top of the text).
    std::vector<std::uint8_t> level(cell * static_cast<std::size_t>(count));
    for (int layer = 0; layer < count; ++layer) {
        const int index = first + layer;
        const std::size_t x = static_cast<std::size_t>(index % columns) * kLabelSize;
        const std::size_t y = static_cast<std::size_t>(index / columns) * kLabelSize;
        for (std::size_t row = 0; row < static_cast<std::size_t>(kLabelSize); ++row) {
            const auto from = sheet.begin() + static_cast<std::ptrdiff_t>((y + row) * sheetWidth + x);
            std::copy_n(from, kLabelSize, level.begin() + static_cast<std::ptrdiff_t>(cell * static_cast<std::size_t>(layer) + row * kLabelSize));
        }
    }

    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
    const GLint unpack = GlInteger(GL_UNPACK_ALIGNMENT);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The smaller levels averaged here: the GL's own mipmap generation of a texture array is
    // far slower on software renderers.
    int side = kLabelSize;
    for (int mip = 0; mip < kLabelLevels; ++mip) {
        glTexImage3D(GL_TEXTURE_2D_ARRAY, mip, GL_R8, side, side, count, 0, GL_RED, GL_UNSIGNED_BYTE, level.data());
        if (side == 1)
            break;
        const int half = side / 2;
        std::vector<std::uint8_t> next(static_cast<std::size_t>(half) * half * static_cast<std::size_t>(count));
        for (int layer = 0; layer < count; ++layer) {
            const std::uint8_t* in = level.data() + static_cast<std::size_t>(layer) * side * side;
            std::uint8_t* out = next.data() + static_cast<std::size_t>(layer) * half * half;
            for (int y = 0; y < half; ++y) {
                for (int x = 0; x < half; ++x) {
                    const int sum = in[(2 * y) * side + 2 * x] + in[(2 * y) * side + 2 * x + 1] +
                                    in[(2 * y + 1) * side + 2 * x] + in[(2 * y + 1) * side + 2 * x + 1];
                    out[y * half + x] = static_cast<std::uint8_t>((sum + 2) / 4);
                }
            }
        }
        level = std::move(next);
        side = half;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, kLabelLevels - 1);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    return texture;
}

void ReliefRenderer::Render(const CameraFrame3D& camera, float eyeX, const Options& options)
{
    m_drawnColumns = 0;
    if (!IsReady())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_backBuffer);
    glViewport(0, 0, m_width, m_height);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(static_cast<float>((kBackground >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((kBackground >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(kBackground & 0xFF) / 255.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (m_clipControl)
        glClipControl(GL_LOWER_LEFT, GL_ZERO_TO_ONE);

    // Faces clockwise on screen are the front ones; the counter-clockwise ones are culled.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    for (DrawList* list : {&m_sides, &m_coveredSides, &m_plainTops, &m_labelledTops})
        list->Clear();
    // Faces against a neighbour are hidden by it, unless the eye is inside that neighbour or so
    // close to it that its faces fall before the near plane: then every face is drawn.
    const glm::vec3 eye(glm::inverse(camera.view)[3]);
    bool allSides = m_drawHiddenFaces;
    for (const Column& column : m_columns) {
        if (allSides)
            break;
        const glm::vec3 low = glm::min(column.corners[0], column.corners[7]) - kNearMargin;
        const glm::vec3 high = glm::max(column.corners[0], column.corners[7]) + kNearMargin;
        if (glm::all(glm::greaterThanEqual(eye, low)) && glm::all(glm::lessThanEqual(eye, high))) {
            allSides = true;
            break;
        }
    }
    for (const Column& column : m_columns) {
        if (!IsVisible3D(BoxInFrustum3D(camera.frustum, column.corners, column.planes)))
            continue;
        ++m_drawnColumns;
        if (options.boxes) {
            AddRange(m_sides, column.exposed);
            if (allSides)
                AddRange(m_coveredSides, column.covered);
        }
        const float leftEdge = kColumnSide3D * static_cast<float>(column.n);
        const bool labelled = options.symbols && std::fabs(leftEdge - eyeX) < kLabelDistance;
        AddRange(labelled ? m_labelledTops : m_plainTops, column.top);
    }
    const glm::mat4 viewProjection = camera.projection * camera.view;
    glUseProgram(m_columnProgram);
    glUniformMatrix4fv(glGetUniformLocation(m_columnProgram, "u_viewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_remapDepth"), m_clipControl ? 0 : 1);
    DrawColumns(m_sides, false);
    DrawColumns(m_coveredSides, false);
    DrawColumns(m_plainTops, false);
    DrawColumns(m_labelledTops, true);

    if (options.reticle)
        DrawReticle();
    if (m_clipControl)
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void ReliefRenderer::AddRange(DrawList& list, IndexRange range)
{
    if (range.second == 0)
        return;
    // A range that starts where the last one ends extends it.
    if (!list.firsts.empty() && list.firsts.back() + list.counts.back() == range.first) {
        list.counts.back() += range.second;
        return;
    }
    list.firsts.push_back(range.first);
    list.counts.push_back(range.second);
}

void ReliefRenderer::DrawColumns(DrawList& list, bool labelled)
{
    if (list.counts.empty())
        return;
    list.offsets.clear();
    for (unsigned first : list.firsts)
        list.offsets.push_back(reinterpret_cast<const void*>(static_cast<std::uintptr_t>(first) * sizeof(std::uint32_t)));
    list.sizes.assign(list.counts.begin(), list.counts.end());
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_labelled"), labelled ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_symbolLabels);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_numberLabels);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(m_columnArray);
    glMultiDrawElements(GL_TRIANGLES, list.sizes.data(), GL_UNSIGNED_INT, list.offsets.data(),
                        static_cast<GLsizei>(list.sizes.size()));
    glBindVertexArray(0);
}

void ReliefRenderer::DrawReticle()
{
    if (m_reticleTexture == 0)
        return;
    const auto x0 = static_cast<float>(m_reticlePosition.first);
    const auto y0 = static_cast<float>(m_reticlePosition.second);
    const float x1 = x0 + static_cast<float>(m_reticleWidth);
    const float y1 = y0 + static_cast<float>(m_reticleHeight);
    const float quad[16] = {x0, y1, 0.0f, 1.0f, x0, y0, 0.0f, 0.0f, x1, y1, 1.0f, 1.0f, x1, y0, 1.0f, 0.0f};
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_spriteProgram);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_reticleTexture);
    glBindVertexArray(m_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_spriteBuffer);
    glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof quad, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_BLEND);
}

void ReliefRenderer::Present(int windowWidth, int windowHeight)
{
    if (!IsReady() || windowWidth <= 0 || windowHeight <= 0)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_backBuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    const bool sameSize = windowWidth == m_width && windowHeight == m_height;
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RgbImage ReliefRenderer::ReadBackBuffer() const
{
    RgbImage image;
    if (!IsReady())
        return image;
    image.width = m_width;
    image.height = m_height;
    const std::size_t row = static_cast<std::size_t>(m_width) * 3;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(m_height));
    const GLint pack = GlInteger(GL_PACK_ALIGNMENT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_backBuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, pack);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.pixels.resize(bottomUp.size());
    for (int y = 0; y < m_height; ++y) {
        const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(m_height - 1 - y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return image;
}

RgbImage ReliefRenderer::ReadLabel(LabelSet set, int index) const
{
    const unsigned texture = set == LabelSet::Numbers ? m_numberLabels : m_symbolLabels;
    const int count = set == LabelSet::Numbers ? m_numberCount : m_symbolCount;
    RgbImage image;
    if (texture == 0 || index < 0 || index >= count)
        return image;
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(kLabelSize) * kLabelSize);
    const GLint pack = GlInteger(GL_PACK_ALIGNMENT);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_labelFramebuffer);
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, texture, 0, index);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kLabelSize, kLabelSize, GL_RED, GL_UNSIGNED_BYTE, grey.data());
    glPixelStorei(GL_PACK_ALIGNMENT, pack);
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.width = kLabelSize;
    image.height = kLabelSize;
    image.pixels.reserve(grey.size() * 3);
    for (std::uint8_t g : grey)
        image.pixels.insert(image.pixels.end(), {g, g, g});
    return image;
}

void ReliefRenderer::FreeModel()
{
    ReleaseModel(true);
}

void ReliefRenderer::ReleaseModel(bool live)
{
    Release(m_columnIndices, glDeleteBuffers, live);
    Release(m_columnVertices, glDeleteBuffers, live);
    Release(m_columnArray, glDeleteVertexArrays, live);
    Release(m_numberLabels, glDeleteTextures, live);
    Release(m_symbolLabels, glDeleteTextures, live);
    m_numberCount = 0;
    m_symbolCount = 0;
    m_columns.clear();
}

void ReliefRenderer::Free()
{
    // GL names belong to the context of Init: they are deleted only there; with another context
    // (or none) current they are forgotten and go with their own context.
    const bool live = m_context != nullptr && CurrentGlContext() == m_context;
    ReleaseModel(live);
    if (live)
        m_font.Destroy();
    else
        m_font.Abandon();
    Release(m_labelFramebuffer, glDeleteFramebuffers, live);
    Release(m_reticleTexture, glDeleteTextures, live);
    Release(m_spriteBuffer, glDeleteBuffers, live);
    Release(m_spriteArray, glDeleteVertexArrays, live);
    if (live && m_spriteProgram != 0)
        glDeleteProgram(m_spriteProgram);
    if (live && m_columnProgram != 0)
        glDeleteProgram(m_columnProgram);
    m_spriteProgram = m_columnProgram = 0;
    Release(m_backBuffer, glDeleteFramebuffers, live);
    Release(m_depthBuffer, glDeleteRenderbuffers, live);
    Release(m_colourBuffer, glDeleteRenderbuffers, live);
    m_reticleWidth = m_reticleHeight = 0;
    m_width = m_height = 0;
    m_reticlePosition = {0, 0};
    m_clipControl = false;
    m_drawnColumns = 0;
    m_context = nullptr;
}

}  // namespace vtr
