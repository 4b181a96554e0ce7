// The relief renderer drawing for real into its off-screen back buffer (Mesa under Xvfb): columns
// built by hand, seen from fixed cameras, checked pixel by pixel against the lighting computed
// here.
#include "tests/view3dgl/GlTestContext.h"
#include "tests/view3dgl/TestAtlas.h"

#include "view3d/Camera3D.h"
#include "view3d/Frustum3D.h"
#include "view3d/GlRenderer.h"
#include "view3d/Relief3D.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vtr {
namespace {

using testing::GlTestContext;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
// Compared exactly where a test expects no column, unlike lit faces, which are compared within a
// tolerance.
constexpr std::uint32_t kBackground = 0xD2D2D2;

// ---- scene -------------------------------------------------------------------------------------

NuclideBox3D Column(int z, int n, float height, std::uint32_t colour, int darkLabel = 1)
{
    NuclideBox3D box = MakeNuclideColumn3D(z, n, height);
    // Callers give 24-bit RGB; the alpha is forced to opaque here, and bits carried above the red
    // channel vanish into it.
    box.colour = 0xFF000000u | colour;
    box.darkLabel = darkLabel;
    return box;
}

// Builds the label limits from the boxes as given: the largest Z + N and the largest Z. Tests that
// want limits that disagree with the boxes change the model afterwards.
ReliefModel3D Model(std::vector<NuclideBox3D> boxes, std::vector<std::string> symbols = {})
{
    ReliefModel3D model;
    for (const NuclideBox3D& box : boxes) {
        model.maxA = std::max(model.maxA, box.z + box.n);
        model.maxZ = std::max(model.maxZ, box.z);
    }
    // An empty list means "Fe" for each Z from 0 to maxZ. To get blank labels a test must pass a
    // list of empty strings, which is not itself empty.
    if (symbols.empty())
        symbols.assign(static_cast<std::size_t>(model.maxZ) + 1, "Fe");
    model.symbols = std::move(symbols);
    model.boxes = std::move(boxes);
    return model;
}

// The frustum is computed from the same two matrices that draw the picture, so culling and drawing
// agree. The up vector must not be parallel to the line of sight, or the view matrix is
// degenerate; a camera looking straight down has to pass another one.
CameraFrame3D Camera(glm::vec3 eye, glm::vec3 at, glm::vec3 up = {0, 1, 0}, int width = kWidth, int height = kHeight)
{
    CameraFrame3D camera;
    camera.view = glm::lookAtLH(eye, at, up);
    // The cast makes this a float division: 320 / 240 gives 1.333, where integers would give 1.
    camera.projection = glm::perspectiveLH_ZO(kCameraFieldOfView3D, static_cast<float>(width) / height,
                                              kCameraNear3D, kCameraFar3D);
    camera.frustum = ComputeFrustumPlanes3D(camera.view, camera.projection);
    return camera;
}

// The pixel (column, row from the top) where a world point is drawn.
struct Pixel {
    int x = 0;
    int y = 0;
};

// Repeats on the CPU the path a vertex takes to the screen, so a test can ask which pixel shows a
// given world point. It is meant for points in front of the eye, where w is positive, and does not
// check that the result lies inside the picture.
Pixel Project(const CameraFrame3D& camera, glm::vec3 p, int width = kWidth, int height = kHeight)
{
    const glm::vec4 clip = camera.projection * camera.view * glm::vec4(p, 1.0f);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // Clip space runs upwards and pixel rows downwards, so y is flipped: in a 320 x 240 picture
    // ndc (0, 0) gives pixel (160, 120), and ndc y = 1 gives row 0.
    return {static_cast<int>(std::floor((ndc.x + 1.0f) / 2.0f * width)),
            static_cast<int>(std::floor((1.0f - ndc.y) / 2.0f * height))};
}

// Direct3D's fixed-function lighting of a face: colour x (max(0, N . towards light) + 0.4),
// clamped, with the light shining along (-0.6, -1, 0.3).
std::uint32_t Lit(std::uint32_t colour, glm::vec3 normal)
{
    // The vector is the light's direction reversed, pointing from the face to the light. For a top
    // face the dot product is 1 / 1.204 = 0.830, for a -z face 0.249 and for a +x face 0.498; a
    // face turned away gets 0 and keeps just the ambient 0.4.
    const float lambert = std::max(0.0f, glm::dot(normal, glm::normalize(glm::vec3(0.6f, 1.0f, -0.3f))));
    std::uint32_t lit = 0;
    for (int shift : {16, 8, 0}) {
        const float channel = static_cast<float>((colour >> shift) & 0xFF) * (lambert + 0.4f);
        // Clamped before the shift, so a bright channel cannot spill into its neighbour: 0xF0 on a
        // top face is 240 * 1.23 = 295 and becomes 255.
        lit |= static_cast<std::uint32_t>(std::min(255.0f, std::round(channel))) << shift;
    }
    return lit;
}

int Channel(std::uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

::testing::AssertionResult Near(std::uint32_t actual, std::uint32_t expected, int tolerance = 3)
{
    // Red, green and blue are compared one by one and the top byte is ignored. The tolerance takes
    // up rounding differences between the GPU's lighting and Lit.
    for (int shift : {16, 8, 0}) {
        if (std::abs(Channel(actual, shift) - Channel(expected, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
    return ::testing::AssertionSuccess();
}

int Luminance(std::uint32_t colour)
{
    // The weights 3, 6 and 1 add up to 10, so white stays 255 and black 0.
    return (Channel(colour, 16) * 3 + Channel(colour, 8) * 6 + Channel(colour, 0)) / 10;
}

// Pixels of the screen rectangle [x0, x1) x [y0, y1) for which `pick` holds.
template <class Pick>
int CountPixels(const RgbImage& image, int x0, int y0, int x1, int y1, Pick pick)
{
    int count = 0;
    // The rectangle is cut to the image, so a label near the border cannot lead to a read outside
    // it. A rectangle with its corners swapped counts nothing.
    for (int y = std::max(y0, 0); y < std::min(y1, image.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, image.width); ++x)
            count += pick(image.At(x, y)) ? 1 : 0;
    return count;
}

// The live GL objects of the current context, by kind (names 1..2048 probed).
struct LiveObjects {
    int textures = 0, buffers = 0, framebuffers = 0, renderbuffers = 0, programs = 0, shaders = 0,
        vertexArrays = 0, samplers = 0;
    bool operator==(const LiveObjects&) const = default;
};

// Asks about names in whichever context is current, so two counts are comparable only if the same
// context was current for both. A texture or buffer name that was generated but not yet bound is
// not an object for GL and is not counted.
LiveObjects CountLiveObjects()
{
    LiveObjects live;
    for (GLuint name = 1; name <= 2048; ++name) {
        live.textures += glIsTexture(name) ? 1 : 0;
        live.buffers += glIsBuffer(name) ? 1 : 0;
        live.framebuffers += glIsFramebuffer(name) ? 1 : 0;
        live.renderbuffers += glIsRenderbuffer(name) ? 1 : 0;
        live.programs += glIsProgram(name) ? 1 : 0;
        live.shaders += glIsShader(name) ? 1 : 0;
        live.vertexArrays += glIsVertexArray(name) ? 1 : 0;
        live.samplers += glIsSampler(name) ? 1 : 0;
    }
    return live;
}

// googletest prints the counts through this when a comparison fails, which shows the kind of
// object that leaked.
std::ostream& operator<<(std::ostream& out, const LiveObjects& l)
{
    return out << "textures " << l.textures << ", buffers " << l.buffers << ", framebuffers " << l.framebuffers
               << ", renderbuffers " << l.renderbuffers << ", programs " << l.programs << ", shaders " << l.shaders
               << ", vertex arrays " << l.vertexArrays << ", samplers " << l.samplers;
}

// A 64 x 64 reticle: opaque white (the colour key) with a red cross through its middle.
RgbaImage Reticle()
{
    // Filling with 255 makes white and opaque at once; clearing green and blue below turns a pixel
    // red and leaves its alpha at 255.
    RgbaImage image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255)};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Two pixels wide in both directions, because the middle of 64 pixels lies between 31
            // and 32.
            if (x == 31 || x == 32 || y == 31 || y == 32) {
                std::uint8_t* p = &image.pixels[static_cast<std::size_t>(y * 64 + x) * 4];
                p[1] = p[2] = 0;
            }
        }
    }
    return image;
}

// ---- fixture -----------------------------------------------------------------------------------

class ReliefRendererTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so the tests can use the
    // context and the font atlas without checking them again.
    void SetUp() override
    {
        gl = GlTestContext::Current();
        ASSERT_NE(gl, nullptr) << "no OpenGL 3.3 core context";
        ASSERT_FALSE(testing::Arial16Atlas().Empty());
    }

    bool Init(ReliefRenderer& r, int width = kWidth, int height = kHeight)
    {
        // A failed Init hands over the English and the French text in one call, which leaves two
        // entries here. The list grows until a test clears it. The callback refers to the fixture,
        // which outlives the renderers made inside a test.
        return r.Init(width, height, testing::Arial16Atlas(), Reticle(), [this](const std::string& en, const std::string& fr) {
            errors.push_back(en);
            errors.push_back(fr);
        });
    }

    // Takes one picture through a renderer's whole life: Init, Load, Render, read back, Free. A
    // new renderer for each picture keeps earlier loads from affecting it. If Init fails the image
    // is empty, which is why callers check Valid before they look at pixels.
    RgbImage Frame(const ReliefModel3D& model, const CameraFrame3D& camera, float eyeX,
                   ReliefRenderer::Options options, bool depthRemap = false)
    {
        ReliefRenderer r;
        r.ForceDepthRemap(depthRemap);
        if (!Init(r))
            return {};
        r.Load(model);
        r.Render(camera, eyeX, options);
        drawn = r.DrawnColumns();
        // The picture and the column count are taken before Free, which gives up the back buffer.
        RgbImage image = r.ReadBackBuffer();
        r.Free();
        return image;
    }

    GlTestContext* gl = nullptr;
    std::vector<std::string> errors;
    // Number of columns drawn in the last call of Frame; it stays as it was if Init failed.
    int drawn = 0;
};

// The three options are, in order, the labels, the side faces and the reticle.
constexpr ReliefRenderer::Options kPlain{false, true, false};

// One column: Z = 2, N = 3, 40 high, from x 24..32, z 16..24; seen from the front (-z), right
// (+x) and above.
const NuclideBox3D kColumn = Column(2, 3, 40.0f, 0x3C78B4);
// Beyond x = 32, above y = 40 and before z = 16, so the top, +x and -z faces of kColumn are the
// three turned towards the eye.
const glm::vec3 kObliqueEye(70, 90, -40);
const glm::vec3 kColumnCentre(28, 20, 20);

TEST_F(ReliefRendererTest, LightsTheTopAndSidesOnTheBackground)
{
    const CameraFrame3D camera = Camera(kObliqueEye, kColumnCentre);
    const RgbImage image = Frame(Model({kColumn}), camera, kObliqueEye.x, kPlain);
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(image.At(2, 2), kBackground);
    EXPECT_EQ(image.At(kWidth - 3, kHeight - 3), kBackground);

    struct Face {
        const char* name;
        glm::vec3 centre;
        glm::vec3 normal;
    };
    const Face faces[] = {
        {"top", {28, 40, 20}, {0, 1, 0}},
        {"front (-z)", {28, 20, 16}, {0, 0, -1}},
        {"right (+x)", {32, 20, 20}, {1, 0, 0}},
    };
    // Sampled at the face centres, away from the edges. For 0x3C78B4, which is (60, 120, 180), the
    // top is expected at about (74, 148, 221), the front at (39, 78, 117) and the right side at
    // (54, 108, 162).
    for (const Face& face : faces) {
        const Pixel p = Project(camera, face.centre);
        EXPECT_TRUE(Near(image.At(p.x, p.y), Lit(kColumn.colour, face.normal))) << face.name;
    }
    // The lighting spreads the faces apart: the top clamps high, the front is darker.
    EXPECT_NE(Lit(kColumn.colour, {0, 1, 0}), Lit(kColumn.colour, {0, 0, -1}));
}

TEST_F(ReliefRendererTest, BoxesOffDrawsOnlyTheTops)
{
    const CameraFrame3D camera = Camera(kObliqueEye, kColumnCentre);
    // Same camera and column as with the sides on. The lines of sight through the two side centres
    // miss the top face, so background there means that no side was drawn.
    const RgbImage image = Frame(Model({kColumn}), camera, kObliqueEye.x, {false, false, false});
    ASSERT_TRUE(image.Valid());
    const Pixel top = Project(camera, {28, 40, 20});
    const Pixel front = Project(camera, {28, 20, 16});
    const Pixel right = Project(camera, {32, 20, 20});
    EXPECT_TRUE(Near(image.At(top.x, top.y), Lit(kColumn.colour, {0, 1, 0})));
    EXPECT_EQ(image.At(front.x, front.y), kBackground);
    EXPECT_EQ(image.At(right.x, right.y), kBackground);
}

TEST_F(ReliefRendererTest, TheNearerColumnHidesTheFartherWithEitherDepthMapping)
{
    // A short red column in front of a tall green one, on the line of sight.
    const NuclideBox3D front = Column(0, 3, 20.0f, 0xC00000);
    const NuclideBox3D back = Column(6, 3, 60.0f, 0x00C000);
    const CameraFrame3D camera = Camera({28, 15, -60}, {28, 15, 52});
    // The line from the eye at (28, 15, -60) through this point meets the green column's front, z
    // = 48, at y = 6. Both columns therefore lie on it, and depth must decide for the red one.
    const Pixel p = Project(camera, {28, 10, 0});
    for (bool remap : {false, true}) {
        const RgbImage image = Frame(Model({back, front}), camera, 28, kPlain, remap);
        ASSERT_TRUE(image.Valid());
        EXPECT_TRUE(Near(image.At(p.x, p.y), Lit(front.colour, {0, 0, -1}))) << "depth remapped " << remap;
        // Above the short column the tall one shows.
        const Pixel above = Project(camera, {28, 40, 48});
        EXPECT_TRUE(Near(image.At(above.x, above.y), Lit(back.colour, {0, 0, -1}))) << "depth remapped " << remap;
    }
    // Compared byte for byte, without a tolerance: the two depth mappings may not differ even at
    // the edges.
    const RgbImage clipControl = Frame(Model({back, front}), camera, 28, kPlain, false);
    const RgbImage remapped = Frame(Model({back, front}), camera, 28, kPlain, true);
    EXPECT_EQ(clipControl.pixels, remapped.pixels);
}

TEST_F(ReliefRendererTest, FacesThatNeighboursHideAreLeftOutWithoutChangingThePicture)
{
    // A 4 x 4 block of columns, some higher, some lower than their neighbours, some hanging
    // below the plane, one flat.
    const float heights[4][4] = {{30, 10, 45, -20}, {10, 10, 60, -35}, {0, 25, 25, -10}, {-40, -40, 15, 50}};
    // The step in colour raises blue by 8 for each column, from 0x60 to 0xD8, so no two columns
    // share a colour and a face drawn for the wrong one shows as a difference.
    std::vector<NuclideBox3D> boxes;
    for (int z = 0; z < 4; ++z)
        for (int n = 0; n < 4; ++n)
            boxes.push_back(Column(z, n, heights[z][n], 0x204060u + 0x301008u * static_cast<unsigned>(z * 4 + n)));
    const ReliefModel3D model = Model(boxes);
    const glm::vec3 centre(16, 0, 16);
    // Four eyes look down from different sides, one looks up from below the plane and one is
    // nearly level with it, so different faces are hidden in each picture.
    const glm::vec3 eyes[] = {{-40, 90, -50}, {80, 70, -30}, {70, 60, 90}, {-30, 80, 70}, {16, -80, -40}, {60, 5, 16}};
    for (const glm::vec3& eye : eyes) {
        const CameraFrame3D camera = Camera(eye, centre);
        ReliefRenderer r;
        ASSERT_TRUE(Init(r));
        r.Load(model);
        r.Render(camera, eye.x, kPlain);
        const RgbImage lean = r.ReadBackBuffer();
        // Switched on after Load and used by the next Render, so both pictures come from the same
        // loaded model.
        r.DrawHiddenFaces(true);
        r.Render(camera, eye.x, kPlain);
        const RgbImage full = r.ReadBackBuffer();
        r.Free();
        ASSERT_EQ(lean.pixels.size(), full.pixels.size());
        // Up to 320 * 240 / 1000 = 76 of the 76,800 pixels may differ.
        int differing = 0;
        for (int y = 0; y < lean.height; ++y)
            for (int x = 0; x < lean.width; ++x)
                differing += lean.At(x, y) != full.At(x, y) ? 1 : 0;
        // At most a few pixels along shared edges, where equal depths may tie either way.
        EXPECT_LE(differing, kWidth * kHeight / 1000) << "eye " << eye.x << ", " << eye.y << ", " << eye.z;
        // Two empty pictures would also agree, so this makes sure that the columns are really in
        // view.
        EXPECT_GT(CountPixels(lean, 0, 0, kWidth, kHeight, [](std::uint32_t p) { return p != kBackground; }), 1000);
    }
}

TEST_F(ReliefRendererTest, FromInsideAColumnTheNeighboursFacesAgainstItAreSeen)
{
    // The eye inside a tall column: its own faces all turn away, and the face of the shorter
    // neighbour that it stands against is in view.
    const NuclideBox3D shorter = Column(2, 3, 40.0f, 0x3C78B4);
    const NuclideBox3D taller = Column(2, 4, 100.0f, 0xC08020);
    // The taller column covers x from 32 to 40 and reaches up to 100, so the eye is inside it. The
    // shorter column's face at x = 32 is covered from outside, but from here it must be drawn, so
    // leaving out hidden faces has to allow for this case.
    const glm::vec3 eye(38, 60, 20);
    const CameraFrame3D camera = Camera(eye, {28, 20, 20});
    const RgbImage image = Frame(Model({shorter, taller}), camera, eye.x, kPlain);
    ASSERT_TRUE(image.Valid());
    const Pixel face = Project(camera, {32, 20, 20});
    EXPECT_TRUE(Near(image.At(face.x, face.y), Lit(shorter.colour, {1, 0, 0})));
}

TEST_F(ReliefRendererTest, AColumnOutsideTheFrustumIsNotDrawn)
{
    const NuclideBox3D behind = Column(0, 3, 20.0f, 0xC00000);
    const NuclideBox3D ahead = Column(10, 3, 20.0f, 0x00C000);
    // The eye is at z = 40 looking towards +z: the red column, z 0 to 8, is behind it and the
    // green one, z 80 to 88, ahead.
    const CameraFrame3D camera = Camera({28, 30, 40}, {28, 10, 120});
    const RgbImage image = Frame(Model({behind, ahead}), camera, 28, kPlain);
    ASSERT_TRUE(image.Valid());
    EXPECT_EQ(drawn, 1);
}

// Looking straight down onto the top of a column from close by: +x (N) to the right, +z (Z) up.
struct TopView {
    CameraFrame3D camera;
    Pixel lowNHighZ;   // screen corners of the top face
    Pixel highNLowZ;
};

// Places the eye 14 units above the top. With the 60 degree lens the picture then covers about
// 16.2 units of height, so the 8-unit top is about 119 of the 240 pixels wide, large enough to
// examine the label on it.
TopView LookDownOnto(const NuclideBox3D& box)
{
    const float x0 = 8.0f * box.n;
    const float z0 = 8.0f * box.z;
    const glm::vec3 centre(x0 + 4.0f, box.height, z0 + 4.0f);
    TopView view;
    // The line of sight is -y, parallel to the default up vector, so +z is passed as up instead.
    // This is also what puts high Z at the top of the screen.
    view.camera = Camera(centre + glm::vec3(0, 14, 0), centre, {0, 0, 1});
    // High Z is at the top of the screen, so this is the top-left pixel of the face and the next
    // one its bottom-right.
    view.lowNHighZ = Project(view.camera, {x0, box.height, z0 + 8.0f});
    view.highNLowZ = Project(view.camera, {x0 + 8.0f, box.height, z0});
    return view;
}

TEST_F(ReliefRendererTest, LabelsAreDarkOnLightColumnsAndWhiteOnBlackOnes)
{
    // The column's left edge is at x = 24 (N = 3).
    struct Case {
        const char* what;
        std::uint32_t colour;
        int darkLabel;
        bool symbols;
        // Passed to Render on its own; the camera stays where it is. The cases show that the label
        // distance is measured from the column's left edge, x = 24, and that it must be below 150.
        float eyeX;
        bool labelled;
    };
    const Case cases[] = {
        {"light column", 0xF0E060, 1, true, 28.0f, true},
        {"black column, dark label 0", 0x000000, 0, true, 28.0f, true},
        {"symbols off", 0xF0E060, 1, false, 28.0f, false},
        {"black column, symbols off", 0x000000, 0, false, 28.0f, false},
        {"eye 149.5 units right of the left edge", 0xF0E060, 1, true, 24.0f + 149.5f, true},
        {"eye 150 units right of the left edge", 0xF0E060, 1, true, 24.0f + 150.0f, false},
        {"eye 149.5 units left of the left edge", 0x000000, 0, true, 24.0f - 149.5f, true},
        {"eye 150 units left of the left edge", 0x000000, 0, true, 24.0f - 150.0f, false},
    };
    for (const Case& c : cases) {
        const NuclideBox3D box = Column(2, 3, 40.0f, c.colour, c.darkLabel);
        const TopView view = LookDownOnto(box);
        const RgbImage image = Frame(Model({box}), view.camera, c.eyeX, {c.symbols, true, false});
        ASSERT_TRUE(image.Valid()) << c.what;
        const std::uint32_t top = Lit(box.colour, {0, 1, 0});
        // Label pixels: far from the top's colour, towards black on light tops, white on black.
        const auto label = [&](std::uint32_t p) {
            // For 0xF0E060 the lit top has a luminance of 241, so label pixels are those below
            // 120. On a black column the top is 0 and label pixels are those above 160.
            return c.darkLabel == 0 ? Luminance(p) > 160 : Luminance(p) < Luminance(top) / 2;
        };
        // The 2-pixel margin keeps the background out. Its luminance is 210, which would count as
        // white label text on a black column.
        const int x0 = view.lowNHighZ.x + 2, y0 = view.lowNHighZ.y + 2;
        const int x1 = view.highNLowZ.x - 2, y1 = view.highNLowZ.y - 2;
        ASSERT_GT(x1 - x0, 50) << c.what;
        ASSERT_GT(y1 - y0, 50) << c.what;
        const int labelPixels = CountPixels(image, x0, y0, x1, y1, label);
        // The symbol in the middle third, the number in the top-left quarter (low N, high Z).
        const int w = x1 - x0, h = y1 - y0;
        // Two areas are counted separately, so a picture with just the symbol or just the number
        // does not pass.
        const int symbolPixels = CountPixels(image, x0 + w / 3, y0 + h / 3, x1 - w / 3, y1 - h / 3, label);
        const int numberPixels = CountPixels(image, x0, y0, x0 + w / 3, y0 + h / 3, label);
        if (c.labelled) {
            EXPECT_GE(symbolPixels, 40) << c.what;
            EXPECT_GE(numberPixels, 20) << c.what;
        } else {
            // The whole top is searched here, not just the two label areas.
            EXPECT_EQ(labelPixels, 0) << c.what;
        }
        // Whatever is not text keeps the top's lit colour.
        const int other = CountPixels(image, x0, y0, x1, y1, [&](std::uint32_t p) { return !Near(p, top, 40) && !label(p); });
        EXPECT_LT(other, (x1 - x0) * (y1 - y0) / 10) << c.what;
    }
}

TEST_F(ReliefRendererTest, TheNumberSitsAtTheLowNHighZCornerOfTheTop)
{
    // No symbol text: only the number is on the top.
    const NuclideBox3D box = Column(2, 3, 40.0f, 0xF0E060);
    const TopView view = LookDownOnto(box);
    // Three empty strings cover Z = 0 to 2. An empty list would bring in the default "Fe".
    const RgbImage image = Frame(Model({box}, {"", "", ""}), view.camera, 28.0f, {true, true, false});
    ASSERT_TRUE(image.Valid());
    const std::uint32_t top = Lit(box.colour, {0, 1, 0});
    const auto dark = [&](std::uint32_t p) { return Luminance(p) < Luminance(top) / 2; };
    const int midX = (view.lowNHighZ.x + view.highNLowZ.x) / 2;
    const int midY = (view.lowNHighZ.y + view.highNLowZ.y) / 2;
    // Screen: low N on the left, high Z at the top.
    EXPECT_GT(CountPixels(image, view.lowNHighZ.x, view.lowNHighZ.y, midX, midY, dark), 20);
    // The right half over its full height and then the lower half over its full width must be
    // blank, which leaves the top-left quarter as the one place for the number.
    EXPECT_EQ(CountPixels(image, midX, view.lowNHighZ.y, view.highNLowZ.x, view.highNLowZ.y, dark), 0);
    EXPECT_EQ(CountPixels(image, view.lowNHighZ.x, midY, view.highNLowZ.x, view.highNLowZ.y, dark), 0);
}

// The bounding box of a label's dark pixels, in texture pixels (row 0 at v = 0).
struct Ink {
    // The box starts inside out, so the first dark pixel sets all four sides. A label without ink
    // keeps pixels = 0 and these start values, so its sides mean nothing.
    int left = 64, top = 64, right = -1, bottom = -1, pixels = 0;
};

Ink InkOf(const RgbImage& label)
{
    Ink ink;
    for (int y = 0; y < label.height; ++y) {
        for (int x = 0; x < label.width; ++x) {
            // Red alone is enough, since the labels hold dark text on white.
            if (Channel(label.At(x, y), 16) < 128) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
                ++ink.pixels;
            }
        }
    }
    return ink;
}

TEST_F(ReliefRendererTest, LabelTexturesHoldNumbersAtTheTopLeftAndSymbolsInTheMiddle)
{
    ReliefRenderer r;
    ASSERT_TRUE(Init(r));
    // 27 entries make Z = 26 the last index; the others stay blank.
    std::vector<std::string> symbols(27);
    symbols[26] = "Fe";
    ReliefModel3D model = Model({Column(26, 30, 10.0f, 0x808080)}, symbols);
    r.Load(model);

    // Number labels are indexed by A: 26 + 30 = 56. This is also the largest A, so 57 below is the
    // first index past the set. Labels can be read after Load, without a Render.
    const RgbImage number = r.ReadLabel(ReliefRenderer::LabelSet::Numbers, 56);
    ASSERT_TRUE(number.Valid());
    const Ink digits = InkOf(number);
    EXPECT_GT(digits.pixels, 20);
    EXPECT_GE(digits.left, 1);
    EXPECT_LE(digits.left, 4);
    EXPECT_LE(digits.top, 8);
    EXPECT_LT(digits.right, 32);
    EXPECT_LT(digits.bottom, 32);
    EXPECT_EQ(number.At(63, 63), 0xFFFFFFu);

    const RgbImage symbol = r.ReadLabel(ReliefRenderer::LabelSet::Symbols, 26);
    ASSERT_TRUE(symbol.Valid());
    const Ink fe = InkOf(symbol);
    EXPECT_GT(fe.pixels, 20);
    // Pixel positions run from 0 to 63, so the middle is 31.5. The letters need not be exactly
    // centred, and the limit is a little wider vertically.
    EXPECT_NEAR((fe.left + fe.right) / 2.0, 31.5, 2.5);
    EXPECT_NEAR((fe.top + fe.bottom) / 2.0, 31.5, 3.5);

    // Labels that exist but hold no text are white; indexes past the sets are no label.
    EXPECT_EQ(InkOf(r.ReadLabel(ReliefRenderer::LabelSet::Symbols, 0)).pixels, 0);
    EXPECT_FALSE(r.ReadLabel(ReliefRenderer::LabelSet::Numbers, 57).Valid());
    EXPECT_FALSE(r.ReadLabel(ReliefRenderer::LabelSet::Symbols, -1).Valid());
    r.Free();
}

TEST_F(ReliefRendererTest, EveryColumnHasItsLabelsEvenPastTheTablesLastMassNumber)
{
    // The last record of a table need not hold the largest A: a column beyond it still gets one.
    ReliefRenderer r;
    ASSERT_TRUE(Init(r));
    ReliefModel3D model = Model({Column(8, 12, 10.0f, 0x808080)});
    // The model now claims less than its column needs: the column has A = 20 and Z = 8, but the
    // limits are 5 and 2 with three symbols. Load has to take the boxes into account as well, or
    // the labels read below would not exist.
    model.maxA = 5;
    model.maxZ = 2;
    model.symbols.resize(3);
    r.Load(model);
    EXPECT_GT(InkOf(r.ReadLabel(ReliefRenderer::LabelSet::Numbers, 20)).pixels, 20);
    EXPECT_TRUE(r.ReadLabel(ReliefRenderer::LabelSet::Symbols, 8).Valid());
    r.Free();
}

TEST_F(ReliefRendererTest, TheReticleIsDrawnCentredWithItsWhiteTransparent)
{
    ReliefRenderer big;
    ASSERT_TRUE(Init(big, 1024, 768));
    // Half of what the 64-pixel reticle leaves free: (1024 - 64) / 2 = 480 and (768 - 64) / 2 =
    // 352.
    EXPECT_EQ(big.ReticlePosition(), std::make_pair(480, 352));
    big.Free();

    const CameraFrame3D camera = Camera(kObliqueEye, kColumnCentre);
    ReliefRenderer r;
    ASSERT_TRUE(Init(r, 321, 241));
    // Odd sizes round down: 257 / 2 gives 128 and 177 / 2 gives 88.
    EXPECT_EQ(r.ReticlePosition(), std::make_pair(128, 88));
    for (bool reticle : {true, false}) {
        // Nothing was loaded into this renderer, so whatever is not reticle must be background.
        r.Render(camera, 0.0f, {false, true, reticle});
        const RgbImage image = r.ReadBackBuffer();
        ASSERT_TRUE(image.Valid());
        const auto [x, y] = r.ReticlePosition();
        // Column 31 and row 32 belong to the cross, tested away from its middle so that the two
        // bars are checked separately.
        EXPECT_EQ(image.At(x + 31, y + 5), reticle ? 0xFF0000u : kBackground);
        EXPECT_EQ(image.At(x + 5, y + 32), reticle ? 0xFF0000u : kBackground);
        EXPECT_EQ(image.At(x + 5, y + 5), kBackground);
        // The pixel directly beside the bar. Background here shows that the cross was drawn sharp,
        // with no red or white bleeding over its edge. The next check is the first column to the
        // right of the reticle.
        EXPECT_EQ(image.At(x + 30, y + 5), kBackground);
        EXPECT_EQ(image.At(x + 64, y + 31), kBackground);
    }
    r.Free();
}

TEST_F(ReliefRendererTest, PresentCopiesTheBackBufferScaledIntoTheWindow)
{
    ReliefRenderer r;
    ASSERT_TRUE(Init(r));
    r.Load(Model({kColumn}));
    const CameraFrame3D camera = Camera(kObliqueEye, kColumnCentre);
    r.Render(camera, 0.0f, kPlain);
    // Read before Present, as the reference for the window's contents.
    const RgbImage back = r.ReadBackBuffer();

    // Reads the window itself, framebuffer 0, and turns the rows over, since GL returns the bottom
    // row first and RgbImage starts at the top. The back buffer's contents are undefined after a
    // swap, so the read must come before one.
    auto readWindow = [](int width, int height) {
        std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 3);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        // By default GL pads rows to a multiple of four bytes, but the buffer holds exactly width
        // * 3 bytes per row.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
        RgbImage image{width, height, std::vector<std::uint8_t>(bottomUp.size())};
        const std::size_t row = static_cast<std::size_t>(width) * 3;
        for (int y = 0; y < height; ++y)
            std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * (height - 1 - y)), row,
                        image.pixels.begin() + static_cast<std::ptrdiff_t>(row * y));
        return image;
    };
    r.Present(kWidth, kHeight);
    EXPECT_EQ(readWindow(kWidth, kHeight).pixels, back.pixels);

    // Into a window half the size: the picture shrinks with it, from the window's top-left.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Black differs from the grey background, so pixels that the smaller Present leaves alone can
    // be told from those it writes.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    r.Present(kWidth / 2, kHeight / 2);
    const RgbImage half = readWindow(kWidth, kHeight);
    // The window's default framebuffer is kWidth x kHeight: the half picture is its bottom-left.
    const Pixel top = Project(camera, {28, 40, 20});
    // The half picture fills the lower 120 rows of the 240 read, so its row y / 2 is found at 120
    // + y / 2. The wider tolerance allows for the scaling.
    EXPECT_TRUE(Near(half.At(top.x / 2, kHeight / 2 + top.y / 2), Lit(kColumn.colour, {0, 1, 0}), 8));
    EXPECT_EQ(half.At(1, kHeight / 2 + 1), kBackground);
    // Near the top right, outside the half picture: still the black of the clear.
    EXPECT_EQ(half.At(kWidth - 2, 1), 0x000000u);
    r.Free();
}

TEST_F(ReliefRendererTest, LoadingAgainReplacesTheColumnsWithoutLeaking)
{
    ReliefRenderer r;
    ASSERT_TRUE(Init(r));
    r.Load(Model({kColumn}));
    const LiveObjects once = CountLiveObjects();
    // The second column raises the largest A from 5 to 12 and the largest Z from 2 to 5, so the
    // columns and labels change in number both on this load and on the next.
    r.Load(Model({kColumn, Column(5, 7, 12.0f, 0x102030)}));
    r.Load(Model({kColumn}));
    EXPECT_EQ(CountLiveObjects(), once);
    r.Free();
}

TEST_F(ReliefRendererTest, AFailedInitReportsBothTextsAndLeavesNothingAllocated)
{
    struct Case {
        const char* what;
        ReliefRenderer::InitFault fault;
        int width;
        int height;
    };
    // The first four stop Init by an injected fault; the last three inject none and must fail
    // because of their size.
    const Case cases[] = {
        {"no 3.3 core context", ReliefRenderer::InitFault::Context, kWidth, kHeight},
        {"back buffer", ReliefRenderer::InitFault::BackBuffer, kWidth, kHeight},
        {"shaders", ReliefRenderer::InitFault::Shaders, kWidth, kHeight},
        {"font texture", ReliefRenderer::InitFault::Font, kWidth, kHeight},
        {"zero width", ReliefRenderer::InitFault::None, 0, kHeight},
        {"negative height", ReliefRenderer::InitFault::None, kWidth, -5},
        {"wider than any framebuffer", ReliefRenderer::InitFault::None, 1 << 20, kHeight},
    };
    for (const Case& c : cases) {
        const LiveObjects before = CountLiveObjects();
        // The list is shared by the cases. The exact comparison below needs it empty, and it also
        // shows that the failure was reported once.
        errors.clear();
        ReliefRenderer r;
        r.InjectInitFault(c.fault);
        EXPECT_FALSE(Init(r, c.width, c.height)) << c.what;
        EXPECT_EQ(errors, (std::vector<std::string>{"Error : Cannot display 3D in this screen mode.",
                                                    "Erreur : Impossible d'afficher en 3D dans ce mode d'ecran."}))
            << c.what;
        EXPECT_FALSE(r.IsReady()) << c.what;
        EXPECT_EQ(CountLiveObjects(), before) << c.what;
        // Everything else is harmless on a renderer that is not ready.
        r.Load(Model({kColumn}));
        // Load, Render and Present must do nothing after a failed Init, and Free may be called
        // repeatedly. The count afterwards shows that none of them created an object.
        r.Render(Camera(kObliqueEye, kColumnCentre), 0.0f, {});
        r.Present(kWidth, kHeight);
        EXPECT_FALSE(r.ReadBackBuffer().Valid()) << c.what;
        r.Free();
        r.Free();
        EXPECT_EQ(CountLiveObjects(), before) << c.what;
        // The fault is for one Init only.
        EXPECT_TRUE(Init(r)) << c.what;
        r.Free();
        EXPECT_EQ(CountLiveObjects(), before) << c.what;
    }
}

TEST_F(ReliefRendererTest, FreeDeletesEverythingItMade)
{
    const LiveObjects before = CountLiveObjects();
    {
        ReliefRenderer r;
        ASSERT_TRUE(Init(r));
        r.Load(Model({kColumn}));
        r.Render(Camera(kObliqueEye, kColumnCentre), 0.0f, {});
        // Shows that the count does see the renderer's objects; without this, the equal counts
        // after Free would prove nothing.
        EXPECT_NE(CountLiveObjects(), before);
        r.Free();
        EXPECT_EQ(CountLiveObjects(), before);
        // A second Free must find nothing left to do, since GL may already have given the old
        // names to other objects.
        r.Free();
    }
    {
        // The destructor frees when the renderer's context is current.
        ReliefRenderer r;
        ASSERT_TRUE(Init(r));
        r.Load(Model({kColumn}));
    }
    EXPECT_EQ(CountLiveObjects(), before);
}

TEST_F(ReliefRendererTest, FreeWithAnotherContextCurrentLeavesThatContextsObjectsAlone)
{
    ReliefRenderer r;
    ASSERT_TRUE(Init(r));
    r.Load(Model({kColumn}));

    // The other context's objects have the same small names as the renderer's.
    wxGLContext& other = gl->OtherContext();
    ASSERT_TRUE(other.IsOK());
    // From here on GL calls act on the other context, although the renderer's objects belong to
    // the first one.
    ASSERT_TRUE(gl->Canvas().SetCurrent(other));
    std::vector<GLuint> textures(8);
    glGenTextures(8, textures.data());
    // Binding turns a generated name into a texture. Without it glIsTexture would say no, and the
    // count could not show a deletion.
    for (GLuint t : textures)
        glBindTexture(GL_TEXTURE_2D, t);
    glBindTexture(GL_TEXTURE_2D, 0);
    const LiveObjects otherBefore = CountLiveObjects();
    // Deleting by name here would hit this context's textures, because GL looks names up in the
    // current context. The renderer has to notice the change of context, delete nothing and still
    // end up not ready.
    r.Free();
    EXPECT_EQ(CountLiveObjects(), otherBefore);
    EXPECT_FALSE(r.IsReady());
    // Deleted while their own context is still current; after the switch back the same names would
    // mean the first context's objects.
    glDeleteTextures(8, textures.data());
    // Restores the fixture's context before the renderer is destroyed and the next test starts.
    gl->MakeCurrent();
}

}  // namespace
}  // namespace vtr
