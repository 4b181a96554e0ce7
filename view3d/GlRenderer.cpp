/*
 * Draws the relief's columns into an off-screen back buffer of fixed size and copies that to the
 * window. Init builds the back buffer, programs, font and reticle in the current core context and
 * must succeed before Render, Present or ReadBackBuffer do anything. Render culls the columns
 * against the camera frustum, sorts their index ranges into draw lists, draws these and lays the
 * reticle on top; Present then stretches the result over the window. The model's buffers and label
 * textures can be released on their own, while Free drops everything and is also how Init starts
 * and how it cleans up after a failure.
 */
#include "view3d/GlRenderer.h"

#include "view3d/GlCurrentContext.h"
#include "view3d/GlProgram.h"
#include "view3d/GlShaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vtr {

namespace {

// Whichever step of Init fails, the error callback receives this same pair of texts.
const std::string kScreenModeError = "Error : Cannot display 3D in this screen mode.";
const std::string kScreenModeErrorFrench = "Erreur : Impossible d'afficher en 3D dans ce mode d'ecran.";

// The scene's one directional light: white diffuse, grey ambient, shining down and slightly
// towards -x and +z.
constexpr glm::vec3 kLightDirection(-0.6f, -1.0f, 0.3f);
constexpr glm::vec3 kLightDiffuse(1.0f, 1.0f, 1.0f);
constexpr glm::vec3 kLightAmbient(0.4f, 0.4f, 0.4f);

// The reticle's top-left corner is this far up and left of the back buffer's centre.
constexpr int kReticleHalf = 32;

// The order of the checks matters: the version can only be asked with a context current, and the
// profile mask exists only from GL 3.2 on. epoxy encodes versions as 10 * major + minor, so 33 is
// 3.3.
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
    // The loop is bounded because glGetError may go on reporting an error when the context is
    // lost.
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Deletes a GL name with its glDelete* function when `live`, and forgets it either way.
template <class Delete>
void Release(unsigned& name, Delete remove, bool live = true)
{
    if (live && name != 0)
        remove(1, &name);
    name = 0;
}

// Distance from a column within which the eye may see its neighbours' hidden faces: beyond the
// near plane (1) with room to spare.
constexpr float kNearMargin = 2.0f;

}  // namespace

ReliefRenderer::~ReliefRenderer()
{
    Free();
}

// May be called again at any time to change size or context, since the old state is freed first. A
// failure at any step leaves the renderer freed, calls onError if one is given and returns false.
bool ReliefRenderer::Init(int width, int height, const GlyphAtlas& atlas, const RgbaImage& reticle,
                          ErrorCallback onError)
{
    Free();
    // Taking the fault resets it, so a requested failure hits one Init and the next runs normally.
    const InitFault fault = std::exchange(m_fault, InitFault::None);
    auto fail = [&] {
        Free();
        if (onError)
            onError(kScreenModeError, kScreenModeErrorFrench);
        return false;
    };
    if (fault == InitFault::Context || !HasCoreContext33())
        return fail();
    // Recorded before the first GL object is made: Free deletes names only when the current
    // context equals m_context, so a later failure can clean up.
    m_context = CurrentGlContext();
    // Errors left by earlier GL calls would otherwise be taken for failures by the glGetError
    // checks below.
    ClearGlErrors();
    m_width = width;
    m_height = height;
    if (fault == InitFault::BackBuffer || !MakeBackBuffer())
        return fail();
    if (fault == InitFault::Shaders || !MakePrograms())
        return fail();
    // An atlas without coverage is no failure; the font is simply not created.
    if (fault == InitFault::Font || (atlas.HasCoverage() && !m_font.Create(atlas)))
        return fail();
    // The reticle is optional: if it cannot be made, its texture stays 0 and DrawReticle skips it.
    MakeReticle(reticle);
    glGenFramebuffers(1, &m_labelFramebuffer);
    // Clip control is core from GL 4.5 and an extension before that. Without it, or when the remap
    // is forced, Render sets u_remapDepth for the shader instead.
    m_clipControl = !m_forceDepthRemap && (epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control"));
    // An 800 x 600 buffer puts the corner at (368, 268).
    m_reticlePosition = {width / 2 - kReticleHalf, height / 2 - kReticleHalf};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (glGetError() != GL_NO_ERROR)
        return fail();
    return true;
}

// Makes the colour and depth renderbuffers and joins them in one framebuffer. On failure the names
// made so far stay in their members, where the Free in Init's failure path finds them.
bool ReliefRenderer::MakeBackBuffer()
{
    // A side of 0 or one above the smaller of the two limits is refused before anything is
    // allocated.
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
    // The check looks at the bound framebuffer, so it must come before the unbinding.
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete && glGetError() == GL_NO_ERROR;
}

// Compiles both programs and sets the uniforms that stay the same from frame to frame. If just one
// program compiles, it stays in its member for Free to delete.
bool ReliefRenderer::MakePrograms()
{
    m_columnProgram = CompileGlProgram(glsl::kColumnVertex, glsl::kColumnFragment);
    m_spriteProgram = CompileGlProgram(glsl::kScreenVertex, glsl::kScreenFragment);
    if (m_columnProgram == 0 || m_spriteProgram == 0)
        return false;

    // Direct3D's lights shine along their direction, normalised.
    const glm::vec3 towardLight = glm::normalize(-kLightDirection);
    // glUniform* writes to the program in use, and the values stay with that program, so each
    // block needs its own glUseProgram first.
    glUseProgram(m_columnProgram);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_towardLight"), towardLight.x, towardLight.y, towardLight.z);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_lightDiffuse"), kLightDiffuse.x, kLightDiffuse.y, kLightDiffuse.z);
    glUniform3f(glGetUniformLocation(m_columnProgram, "u_lightAmbient"), kLightAmbient.x, kLightAmbient.y, kLightAmbient.z);
    // These unit numbers must match the ones DrawColumns binds: symbols on unit 0, numbers on unit
    // 1.
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_symbols"), 0);
    glUniform1i(glGetUniformLocation(m_columnProgram, "u_numbers"), 1);
    glUseProgram(m_spriteProgram);
    glUniform1i(glGetUniformLocation(m_spriteProgram, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(m_spriteProgram, "u_flipRows"), 0);
    glUniform4f(glGetUniformLocation(m_spriteProgram, "u_colour"), 1.0f, 1.0f, 1.0f, 1.0f);
    glUniform1f(glGetUniformLocation(m_spriteProgram, "u_alphaReference"), 0.0f);
    // The target size is set only here; a new size therefore needs a new Init.
    glUniform2f(glGetUniformLocation(m_spriteProgram, "u_targetSize"), static_cast<float>(m_width),
                static_cast<float>(m_height));
    glUseProgram(0);

    glGenVertexArrays(1, &m_spriteArray);
    glGenBuffers(1, &m_spriteBuffer);
    glBindVertexArray(m_spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_spriteBuffer);
    // Room for one quad: four vertices of x, y, u, v, 64 bytes in all. The stride is 16 bytes and
    // u, v start at byte 8. DrawReticle fills it anew for each draw.
    glBufferData(GL_ARRAY_BUFFER, 4 * 4 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return glGetError() == GL_NO_ERROR;
}

// Uploads the reticle with its colour key applied to a copy of the pixels. An invalid picture or a
// GL error leaves no texture, and Init carries on.
void ReliefRenderer::MakeReticle(const RgbaImage& reticle)
{
    if (!reticle.Valid())
        return;
    // Opaque white is the colour key: those pixels become transparent black.
    std::vector<std::uint8_t> pixels = reticle.pixels;
    // The match is exact: 255, 255, 255, 255 is keyed out, while 254, 255, 255, 255 stays as it
    // is.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        if (pixels[i] == 255 && pixels[i + 1] == 255 && pixels[i + 2] == 255 && pixels[i + 3] == 255)
            std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(i), 4, std::uint8_t{0});
    }
    const GLint unpack = GlInteger(GL_UNPACK_ALIGNMENT);
    glGenTextures(1, &m_reticleTexture);
    glBindTexture(GL_TEXTURE_2D, m_reticleTexture);
    // Rows are packed at width * 4 bytes, so an inherited alignment of 8 would skew pictures of
    // odd width. The previous value is put back after the upload.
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
    // Reading the error also clears it, so a failed upload costs only the reticle and not the
    // whole Init.
    if (glGetError() != GL_NO_ERROR) {
        Release(m_reticleTexture, glDeleteTextures);
        return;
    }
    m_reticleWidth = reticle.width;
    m_reticleHeight = reticle.height;
}

// Draws one frame into the back buffer; nothing reaches the window until Present. The eye for the
// hidden-face test comes from the inverse view matrix, while eyeX alone decides which columns
// carry labels.
void ReliefRenderer::Render(const CameraFrame3D& camera, float eyeX, const Options& options)
{
    m_drawnColumns = 0;
    if (!IsReady())
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, m_backBuffer);
    glViewport(0, 0, m_width, m_height);
    // glClear obeys the scissor and the write masks, so these are reset first; otherwise state
    // left by other drawing could keep parts of the old frame.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glClearColor(static_cast<float>((kBackground >> 16) & 0xFF) / 255.0f,
                 static_cast<float>((kBackground >> 8) & 0xFF) / 255.0f,
                 static_cast<float>(kBackground & 0xFF) / 255.0f, 1.0f);
    glClearDepth(1.0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The camera's clip space has depth 0 at the near plane and 1 at the far one, as in
    // ComputeFrustumPlanes3D, whereas the GL's default range is -1 to 1.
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
    // One column close to the eye is enough to switch the hidden faces on for the whole frame, so
    // the search stops at the first.
    bool allSides = m_drawHiddenFaces;
    for (const Column& column : m_columns) {
        if (allSides)
            break;
        // Corners 0 and 7 are diagonally opposite, so their minimum and maximum give the box. With
        // the margin of 2, a column from x = 0 to x = 10 counts as near for an eye from x = -2 to
        // x = 12, ends included.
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
        // Counts the columns that pass the frustum test, whether or not their sides are drawn.
        ++m_drawnColumns;
        if (options.boxes) {
            // Without the boxes option only the tops are drawn.
            AddRange(m_sides, column.exposed);
            if (allSides)
                AddRange(m_coveredSides, column.covered);
        }
        // Only the distance along x counts, measured from the column's left edge and not its
        // middle; at exactly kLabelDistance the top is plain.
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

    // Comes after the columns, as it is blended over them without a depth test.
    if (options.reticle)
        DrawReticle();
    // Goes back to the GL's default depth range, so that other drawing in this context is not
    // affected.
    if (m_clipControl)
        glClipControl(GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Appends a range of (first index, index count) to a list. For example (0, 24) followed by (24, 6)
// becomes the single range (0, 30), and a following (60, 6) starts a new one. Only the last range
// is compared, so merging relies on columns being added in index order.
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

// Draws a whole list with one call. The column program must already be in use, because u_labelled
// is set on it here.
void ReliefRenderer::DrawColumns(DrawList& list, bool labelled)
{
    if (list.counts.empty())
        return;
    list.offsets.clear();
    // glMultiDrawElements wants byte offsets into the index buffer, not index numbers: first index
    // 30 becomes offset 120 with 4-byte indices.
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

// Draws the reticle at its own pixel size as a two-triangle strip. Depth test and culling are left
// off afterwards; Render turns both on again at the start of each frame.
void ReliefRenderer::DrawReticle()
{
    if (m_reticleTexture == 0)
        return;
    const auto x0 = static_cast<float>(m_reticlePosition.first);
    const auto y0 = static_cast<float>(m_reticlePosition.second);
    const float x1 = x0 + static_cast<float>(m_reticleWidth);
    const float y1 = y0 + static_cast<float>(m_reticleHeight);
    // Each vertex is x, y, u, v, in the order of the strip: bottom left, top left, bottom right,
    // top right. The picture's row 0 is its top, so v = 0 goes with y0.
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

// Stretches the whole back buffer over the window without keeping its proportions. At equal sizes
// GL_NEAREST copies pixel for pixel; otherwise GL_LINEAR smooths the scaling.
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

// Returns the last rendered frame with row 0 at the top, or an empty image, for which Valid() is
// false, when the renderer is not ready.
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
    // With the usual alignment of 4, a row of 5 pixels would take 16 bytes instead of 15 and the
    // rows would no longer fit the packed buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_width, m_height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPixelStorei(GL_PACK_ALIGNMENT, pack);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.pixels.resize(bottomUp.size());
    for (int y = 0; y < m_height; ++y) {
        // The GL delivers the bottom row first, so the rows are copied in reverse: at height 3,
        // row 0 comes from row 2.
        const auto from = bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(m_height - 1 - y));
        std::copy(from, from + static_cast<std::ptrdiff_t>(row),
                  image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    }
    return image;
}

// Reads one layer of a label texture array and repeats its single channel as R, G and B. Rows keep
// the order of the texture, without the flip ReadBackBuffer makes. An index out of range or a set
// that has no texture gives an empty image.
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
    // Detached again because a texture attached to an unbound framebuffer keeps its storage even
    // after its name is deleted.
    glFramebufferTextureLayer(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0, 0, 0);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    image.width = kLabelSize;
    image.height = kLabelSize;
    image.pixels.reserve(grey.size() * 3);
    for (std::uint8_t g : grey)
        image.pixels.insert(image.pixels.end(), {g, g, g});
    return image;
}

// Needs the context of Init to be current, since the names are deleted without comparing contexts
// as Free does.
void ReliefRenderer::FreeModel()
{
    ReleaseModel(true);
}

// Drops the columns but keeps the programs, font and back buffer. With m_columns empty Render
// still clears the frame, and with the counts at 0 ReadLabel returns empty images.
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
    // glDeleteProgram takes one name by value, not a count and a pointer, so Release cannot be
    // used here.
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
    // With every name 0 and no context recorded, a second Free, such as the destructor's, deletes
    // nothing.
    m_context = nullptr;
}

}  // namespace vtr
