#pragma once
// ReliefRenderer: the OpenGL 3.3 core renderer of the relief. It owns an off-screen back buffer
// of the configured size (colour and depth), draws the visible columns of a ReliefModel3D into
// it with their element and mass-number labels and the centred reticle, presents it scaled into
// the window's framebuffer and reads it back for captures.
//
// Context rule: every member but the constructor and the destructor needs the context that was
// current at Init to be current. The owner calls Free with that context current before the
// context goes; the destructor frees only when that same context is current, and otherwise
// leaves the objects to the context's own destruction.

#include "view3d/Camera3D.h"
#include "view3d/GlImage.h"
#include "view3d/GlTextureFont.h"
#include "view3d/GlyphAtlas.h"
#include "view3d/Relief3D.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vtr {

class ReliefRenderer {
public:
    using ErrorCallback = std::function<void(const std::string& english, const std::string& french)>;

    struct Options {
        bool symbols = true;
        bool boxes = true;
        bool reticle = true;
    };

    // Where a test makes Init fail, as the GL step of that name failing would.
    enum class InitFault { None, Context, BackBuffer, Shaders, Font };

    // Label textures are 64 x 64.
    static constexpr int kLabelSize = 64;
    // Labels are laid on tops whose left edge lies closer than this to the eye along x.
    static constexpr float kLabelDistance = 150.0f;
    static constexpr std::uint32_t kBackground = 0xD2D2D2;

    ReliefRenderer() = default;
    ~ReliefRenderer();
    ReliefRenderer(const ReliefRenderer&) = delete;
    ReliefRenderer& operator=(const ReliefRenderer&) = delete;

    // Needs a current OpenGL 3.3 core context. Makes the width x height back buffer with its
    // depth buffer, the programs, the texture font from the atlas (an atlas without coverage gives blank
    // labels) and the reticle texture (opaque white becomes transparent; an invalid image gives
    // no reticle). On failure (no 3.3 core context, a size the GL cannot hold, a framebuffer,
    // shader or font texture that cannot be made) tells onError the message in both languages,
    // frees what it made and returns false.
    bool Init(int width, int height, const GlyphAtlas& atlas, const RgbaImage& reticle, ErrorCallback onError);

    // Uploads the columns and renders the label textures: numbers 0..maxA, symbols 0..maxZ (both
    // widened to the largest A and Z among the columns, so that every column has its labels).
    // Replaces what an earlier Load made. Nothing happens before Init. `step`, when given, is
    // called every few milliseconds of work, so the caller can keep its windows alive; the
    // context must be current again when it returns.
    void Load(const ReliefModel3D& model, const std::function<void()>& step = {});

    // One frame into the back buffer: the background, the columns the frustum test keeps, then
    // the reticle. eyeX is the eye's x, which decides which tops get labels.
    void Render(const CameraFrame3D& camera, float eyeX, const Options& options);

    // Copies the back buffer into the current context's default framebuffer (its back buffer),
    // scaled to the window size; the caller swaps the buffers.
    void Present(int windowWidth, int windowHeight);

    // The back buffer, row 0 at the top; empty before Init.
    RgbImage ReadBackBuffer() const;

    // Safe at any time, also twice (see the context rule above).
    void Free();

    bool IsReady() const { return m_backBuffer != 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Top-left pixel of the reticle: (width / 2 - 32, height / 2 - 32), integer halves.
    std::pair<int, int> ReticlePosition() const { return m_reticlePosition; }
    // Whether depth goes through clip control (else the shaders remap it).
    bool UsesClipControl() const { return m_clipControl; }
    // Columns drawn by the last Render (after the frustum test).
    int DrawnColumns() const { return m_drawnColumns; }

    enum class LabelSet { Numbers, Symbols };
    // A label texture as sampled, row 0 at v = 0 (grey: R = G = B); empty when it does not exist.
    RgbImage ReadLabel(LabelSet set, int index) const;

    // Test hooks: make the next Init fail at a step; use the depth remapping of the shaders even
    // where clip control exists (set before Init); draw the side faces that neighbouring columns
    // hide as well, as when the eye is inside a column (the picture must not change).
    void InjectInitFault(InitFault fault) { m_fault = fault; }
    void ForceDepthRemap(bool force) { m_forceDepthRemap = force; }
    void DrawHiddenFaces(bool always) { m_drawHiddenFaces = always; }

private:
    // First index and count in the column index buffer.
    using IndexRange = std::pair<unsigned, unsigned>;
    struct Column {
        std::array<glm::vec3, 8> corners;
        std::array<Plane3D, 6> planes;
        int n = 0;
        IndexRange exposed;  // side and bottom faces that no neighbour hides
        IndexRange covered;  // side faces against a neighbour at least as high
        IndexRange top;
    };
    // The index ranges of one multi-draw.
    struct DrawList {
        std::vector<unsigned> firsts;
        std::vector<unsigned> counts;
        std::vector<int> sizes;
        std::vector<const void*> offsets;
        void Clear()
        {
            firsts.clear();
            counts.clear();
        }
    };

    bool MakeBackBuffer();
    bool MakePrograms();
    void MakeReticle(const RgbaImage& reticle);
    void FreeModel();
    void ReleaseModel(bool live);
    void MakeLabels(const ReliefModel3D& model, const std::function<void()>& step);
    unsigned MakeLabelArray(const std::vector<std::uint8_t>& sheet, int columns, int first, int count);
    static void AddRange(DrawList& list, IndexRange range);
    void DrawColumns(DrawList& list, bool labelled);
    void DrawReticle();

    InitFault m_fault = InitFault::None;
    bool m_forceDepthRemap = false;
    bool m_drawHiddenFaces = false;
    const void* m_context = nullptr;

    int m_width = 0;
    int m_height = 0;
    std::pair<int, int> m_reticlePosition{0, 0};
    bool m_clipControl = false;

    unsigned m_backBuffer = 0;      // framebuffer
    unsigned m_colourBuffer = 0;    // renderbuffers
    unsigned m_depthBuffer = 0;
    unsigned m_columnProgram = 0;
    unsigned m_spriteProgram = 0;
    unsigned m_spriteArray = 0;
    unsigned m_spriteBuffer = 0;
    unsigned m_reticleTexture = 0;
    int m_reticleWidth = 0;
    int m_reticleHeight = 0;
    unsigned m_labelFramebuffer = 0;
    GlTextureFont m_font;

    // From Load.
    unsigned m_columnArray = 0;
    unsigned m_columnVertices = 0;
    unsigned m_columnIndices = 0;
    unsigned m_numberLabels = 0;   // texture arrays, one 64 x 64 layer per label
    unsigned m_symbolLabels = 0;
    int m_numberCount = 0;
    int m_symbolCount = 0;
    std::vector<Column> m_columns;

    // Per-frame draws, kept to avoid allocating each frame.
    DrawList m_sides;
    DrawList m_coveredSides;
    DrawList m_plainTops;
    DrawList m_labelledTops;
    int m_drawnColumns = 0;
};

}  // namespace vtr
