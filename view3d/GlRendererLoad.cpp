// The relief renderer's load: the columns' vertices and indices in one pair of buffers, and the
// label textures of the mass numbers and the element symbols, drawn on one sheet and split into
// two texture arrays.
#include "view3d/GlRenderer.h"

#include "view3d/GlProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace vtr {

namespace {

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

std::string NumberText(int a)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d", a);
    return text;
}

// Mip levels of a 64 x 64 label: 64, 32, ..., 1.
constexpr int kLabelLevels = 7;
// Labels a row of the sheet they are drawn on holds.
constexpr int kLabelSheetColumns = 32;
// How much of the load runs between two calls of the caller's step.
constexpr std::size_t kColumnsPerStep = 256;
constexpr int kLabelsPerStep = 32;

}  // namespace

void ReliefRenderer::Load(const ReliefModel3D& model, const std::function<void()>& step)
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
    std::size_t done = 0;
    for (const NuclideBox3D& box : model.boxes) {
        if (step && ++done % kColumnsPerStep == 0)
            step();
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

    if (step)
        step();
    MakeLabels(model, step);
}

void ReliefRenderer::MakeLabels(const ReliefModel3D& model, const std::function<void()>& step)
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
            if (step && i > 0 && i % kLabelsPerStep == 0) {
                // The labels so far drawn now, not all at the read-back.
                glFinish();
                step();
            }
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

}  // namespace vtr
