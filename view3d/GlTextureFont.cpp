/*
 * Builds the GL objects for text drawing once from a glyph atlas, then turns each string into
 * textured quads in pixels of the current viewport. Create uploads the coverage, makes the program
 * and vertex buffer and keeps the atlas without its pixels for layout. DrawText lays the string
 * out with that atlas, streams the quads through the one buffer in batches and blends them over
 * the target. Both put back the GL bindings they change, so text can be drawn in the middle of
 * other rendering. Destroy needs the context that Create used, while Abandon makes no GL call.
 */
#include "view3d/GlTextureFont.h"

#include "view3d/GlProgram.h"
#include "view3d/GlShaders.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <vector>

namespace vtr {

namespace {

// Room for 50 characters of two triangles each.
constexpr int kBatchVertices = 300;
constexpr int kFloatsPerVertex = 4;  // pixel x, y; texture u, v
// Alpha test reference: any glyph pixel with coverage passes, the background does not.
constexpr float kAlphaReference = 8.0f / 255.0f;

// The caller's state that drawing text changes, put back afterwards.
class SavedTextState {
public:
    SavedTextState()
    {
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &m_vertexArray);
        glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &m_arrayBuffer);
        glGetIntegerv(GL_ACTIVE_TEXTURE, &m_activeTexture);
        // Texture and sampler bindings belong to a unit, so unit 0 is selected before they are
        // read, and the caller's active unit is read before that. DrawText relies on unit 0
        // staying active.
        glActiveTexture(GL_TEXTURE0);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &m_texture);
        glGetIntegerv(GL_SAMPLER_BINDING, &m_sampler);
        glGetIntegerv(GL_BLEND_SRC_RGB, &m_blend[0]);
        glGetIntegerv(GL_BLEND_DST_RGB, &m_blend[1]);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &m_blend[2]);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &m_blend[3]);
        m_blendOn = glIsEnabled(GL_BLEND);
        m_depthOn = glIsEnabled(GL_DEPTH_TEST);
        m_cullOn = glIsEnabled(GL_CULL_FACE);
    }
    ~SavedTextState()
    {
        Set(GL_BLEND, m_blendOn);
        Set(GL_DEPTH_TEST, m_depthOn);
        Set(GL_CULL_FACE, m_cullOn);
        glBlendFuncSeparate(static_cast<GLenum>(m_blend[0]), static_cast<GLenum>(m_blend[1]),
                            static_cast<GLenum>(m_blend[2]), static_cast<GLenum>(m_blend[3]));
        glBindSampler(0, static_cast<GLuint>(m_sampler));
        // Goes back to unit 0, so it must come before the caller's active unit is restored.
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(m_texture));
        glActiveTexture(static_cast<GLenum>(m_activeTexture));
        glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(m_arrayBuffer));
        glBindVertexArray(static_cast<GLuint>(m_vertexArray));
        glUseProgram(static_cast<GLuint>(m_program));
    }
    SavedTextState(const SavedTextState&) = delete;
    SavedTextState& operator=(const SavedTextState&) = delete;

private:
    static void Set(GLenum capability, GLboolean on)
    {
        if (on == GL_TRUE)
            glEnable(capability);
        else
            glDisable(capability);
    }

    GLint m_program = 0;
    GLint m_vertexArray = 0;
    GLint m_arrayBuffer = 0;
    GLint m_activeTexture = GL_TEXTURE0;
    GLint m_texture = 0;
    GLint m_sampler = 0;
    std::array<GLint, 4> m_blend{};
    GLboolean m_blendOn = GL_FALSE;
    GLboolean m_depthOn = GL_FALSE;
    GLboolean m_cullOn = GL_FALSE;
};

// A bound sampler overrides the texture's own filter and wrap settings, which lets one glyph
// texture be drawn both sharp and smoothed.
GLuint MakeSampler(GLint filter)
{
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

}  // namespace

// The old font goes first, so a failed Create leaves no font at all rather than the previous one.
bool GlTextureFont::Create(const GlyphAtlas& atlas)
{
    Destroy();
    if (!atlas.HasCoverage())
        return false;
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (atlas.width > largest || atlas.height > largest)
        return false;
    // Empties the error queue, so that the checks below don't blame this function for an earlier
    // caller's error.
    while (glGetError() != GL_NO_ERROR) {
    }

    // White glyphs whose alpha is the coverage cut to 4 bits (the look of a 4-4-4-4 texture):
    // one red byte per pixel, read as (1, 1, 1, red).
    std::vector<std::uint8_t> alpha(atlas.coverage.size());
    // Multiplying by 17 spreads 0..15 over 0..255: coverage 156 gives 9, stored as 153, and 255
    // stays 255. Coverage below 16 becomes 0 and is dropped by the alpha test; the next step, 17,
    // passes the reference of 8.
    for (std::size_t i = 0; i < alpha.size(); ++i)
        alpha[i] = static_cast<std::uint8_t>((atlas.coverage[i] >> 4) * 17);
    GLint unpack = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &m_texture);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    // The rows are packed without padding. With an alignment of 4, a 10-pixel row would be read as
    // 12 bytes, skewing the glyphs and running past the end of the vector.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, unpack);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    const std::array<GLint, 4> swizzle = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle.data());
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    m_pointSampler = MakeSampler(GL_NEAREST);
    m_linearSampler = MakeSampler(GL_LINEAR);

    m_program = CompileGlProgram(glsl::kScreenVertex, glsl::kScreenFragment);
    if (m_program == 0 || glGetError() != GL_NO_ERROR) {
        // Also deletes the texture and samplers already made.
        Destroy();
        return false;
    }
    m_targetSizeUniform = glGetUniformLocation(m_program, "u_targetSize");
    m_flipRowsUniform = glGetUniformLocation(m_program, "u_flipRows");
    m_colourUniform = glGetUniformLocation(m_program, "u_colour");
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glUseProgram(m_program);
    // Uniform values stay with the program, so these two are set once here; DrawText sets those
    // that change per call.
    glUniform1i(glGetUniformLocation(m_program, "u_texture"), 0);
    glUniform1f(glGetUniformLocation(m_program, "u_alphaReference"), kAlphaReference);
    glUseProgram(static_cast<GLuint>(program));

    GLint vertexArray = 0;
    GLint arrayBuffer = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vertexArray);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer);
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    // Allocates one full batch, 300 x 4 floats or 4800 bytes, without contents.
    glBufferData(GL_ARRAY_BUFFER, kBatchVertices * kFloatsPerVertex * sizeof(float), nullptr, GL_STREAM_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // The attribute pointers record the buffer bound at this moment, so it is bound first.
    // Locations 0 and 1 match kScreenVertex, with u, v starting 8 bytes into each 16-byte vertex.
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glBindVertexArray(static_cast<GLuint>(vertexArray));
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer));

    if (glGetError() != GL_NO_ERROR) {
        Destroy();
        return false;
    }
    // Stored only once every GL step has succeeded. Layout still needs the rest of the atlas, but
    // the coverage now lives in the texture.
    m_atlas = atlas;
    m_atlas.coverage.clear();
    m_atlas.coverage.shrink_to_fit();
    return true;
}

// With all names at zero this makes no GL call, so it can be repeated.
void GlTextureFont::Destroy()
{
    if (m_vertexBuffer != 0)
        glDeleteBuffers(1, &m_vertexBuffer);
    if (m_vertexArray != 0)
        glDeleteVertexArrays(1, &m_vertexArray);
    if (m_program != 0)
        glDeleteProgram(m_program);
    if (m_pointSampler != 0)
        glDeleteSamplers(1, &m_pointSampler);
    if (m_linearSampler != 0)
        glDeleteSamplers(1, &m_linearSampler);
    if (m_texture != 0)
        glDeleteTextures(1, &m_texture);
    m_vertexBuffer = m_vertexArray = m_program = m_pointSampler = m_linearSampler = m_texture = 0;
    m_atlas = GlyphAtlas{};
}

// Forgets the names without deleting the objects, which then last until their context is
// destroyed.
void GlTextureFont::Abandon()
{
    m_vertexBuffer = m_vertexArray = m_program = m_pointSampler = m_linearSampler = m_texture = 0;
    m_atlas = GlyphAtlas{};
}

void GlTextureFont::DrawText(float x, float y, std::uint32_t colour, std::string_view text, unsigned flags)
{
    if (!IsCreated())
        return;
    std::array<GLint, 4> viewport{};
    // Only the viewport's size is used: x and y count from its corner, so a caller can aim text at
    // one cell of a larger target by setting the viewport.
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    const std::vector<GlyphQuad> quads =
        LayoutGlyphText(m_atlas, x, y, text, flags, viewport[2], viewport[3]);
    if (quads.empty())
        return;

    // Made after the early returns and before the first state change; its destructor restores the
    // state when the function ends.
    const SavedTextState saved;
    glDisable(GL_DEPTH_TEST);
    // Flipping the rows reverses the winding of the quads, so culling could drop the text for one
    // of the two row orders.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(m_program);
    glUniform2f(m_targetSizeUniform, static_cast<float>(viewport[2]), static_cast<float>(viewport[3]));
    // With the flip, pixel y = 0 lands at the target's row 0; without it, at the top of the
    // viewport.
    glUniform1i(m_flipRowsUniform, m_rows == TargetRows::TopDown ? 1 : 0);
    // The colour is packed as alpha, red, green, blue from the high byte down: 0xFF000000 gives
    // opaque black. It multiplies white texels, so the glyphs take exactly this colour.
    glUniform4f(m_colourUniform, static_cast<float>((colour >> 16) & 0xFF) / 255.0f,
                static_cast<float>((colour >> 8) & 0xFF) / 255.0f, static_cast<float>(colour & 0xFF) / 255.0f,
                static_cast<float>((colour >> 24) & 0xFF) / 255.0f);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindSampler(0, (flags & kTextFiltered) != 0 ? m_linearSampler : m_pointSampler);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);

    std::array<float, kBatchVertices * kFloatsPerVertex> batch{};
    int vertices = 0;
    for (const GlyphQuad& q : quads) {
        // 300 is a multiple of 6, so a batch fills exactly and a glyph is never split. For 120
        // glyphs, the 51st and the 101st each flush 50, and the last 20 are drawn after the loop.
        if (vertices + 6 > kBatchVertices) {
            // Reusing the start of the buffer is fine because GL runs commands in order: an
            // earlier draw still sees the earlier data.
            glBufferSubData(GL_ARRAY_BUFFER, 0, vertices * kFloatsPerVertex * sizeof(float), batch.data());
            DrawBatch(vertices);
            vertices = 0;
        }
        // Two triangles sharing the diagonal from top left to bottom right, both wound the same
        // way.
        const std::array<std::array<float, 4>, 6> corners = {{
            {q.x0, q.y1, q.uv.left, q.uv.bottom},
            {q.x0, q.y0, q.uv.left, q.uv.top},
            {q.x1, q.y1, q.uv.right, q.uv.bottom},
            {q.x1, q.y0, q.uv.right, q.uv.top},
            {q.x1, q.y1, q.uv.right, q.uv.bottom},
            {q.x0, q.y0, q.uv.left, q.uv.top},
        }};
        for (const auto& corner : corners) {
            std::copy(corner.begin(), corner.end(), batch.begin() + vertices * kFloatsPerVertex);
            ++vertices;
        }
    }
    // At least one glyph is left here, since a flush inside the loop is followed by adding the
    // current one.
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertices * kFloatsPerVertex * sizeof(float), batch.data());
    DrawBatch(vertices);
}

// Draws from the start of the buffer with whatever DrawText has bound, so the vertices must be
// uploaded before the call.
void GlTextureFont::DrawBatch(int vertexCount)
{
    if (vertexCount > 0)
        glDrawArrays(GL_TRIANGLES, 0, vertexCount);
}

}  // namespace vtr
