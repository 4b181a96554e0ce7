#pragma once
// GlTextureFont: text drawn in OpenGL from a glyph atlas, as screen-space quads in batches of up
// to 50 characters. The atlas keeps 4 bits of coverage per pixel as alpha (white glyphs on a
// transparent background), and fragments with no coverage are dropped before blending.
//
// All members but the constructor need the context that Create ran in to be current; the
// destructor does not free GL objects (the owner calls Destroy with the context current, or lets
// the context's destruction free them).

#include "view3d/GlyphAtlas.h"

#include <cstdint>
#include <string_view>

namespace vtr {

class GlTextureFont {
public:
    // How the target's rows are read: a window shows its last row at the top (BottomUp); a label
    // texture is sampled with row 0 as the top of its picture (TopDown).
    enum class TargetRows { BottomUp, TopDown };

    GlTextureFont() = default;
    GlTextureFont(const GlTextureFont&) = delete;
    GlTextureFont& operator=(const GlTextureFont&) = delete;

    // Uploads the atlas and makes the program and vertex buffer. False (nothing kept) when the
    // atlas has no coverage picture, larger than the largest texture, or a GL object cannot be made.
    bool Create(const GlyphAtlas& atlas);
    // Deletes the GL objects; safe at any time, also twice.
    void Destroy();
    // Forgets the GL objects without deleting them, for when their context is no longer current
    // (its destruction frees them).
    void Abandon();
    bool IsCreated() const { return m_texture != 0; }
    // The atlas description (its coverage dropped once uploaded).
    const GlyphAtlas& Atlas() const { return m_atlas; }

    void SetTargetRows(TargetRows rows) { m_rows = rows; }

    // Draws a code page 1252 string into the current framebuffer at (x, y), pixels of the current
    // viewport from its top-left corner, in colour 0xAARRGGBB. Flags: kTextCentreX, kTextCentreY,
    // kTextFiltered (bilinear sampling; point sampling without it). Leaves the caller's program,
    // vertex array, buffer and texture bindings, blending, depth test and culling as it found
    // them. Nothing happens before Create.
    void DrawText(float x, float y, std::uint32_t colour, std::string_view text, unsigned flags);

private:
    void DrawBatch(int vertexCount);

    GlyphAtlas m_atlas;
    TargetRows m_rows = TargetRows::BottomUp;
    unsigned m_texture = 0;
    unsigned m_pointSampler = 0;
    unsigned m_linearSampler = 0;
    unsigned m_program = 0;
    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    int m_targetSizeUniform = -1;
    int m_flipRowsUniform = -1;
    int m_colourUniform = -1;
};

}  // namespace vtr
