#pragma once
// The 3D relief view's wiring tests: the real view on the sample installation, with helpers to
// wait for frames, pick a column and read the relief's colours.

#include "tests/wiring/WiringFixture.h"

#include "app/Relief3DCanvas.h"

#include <wx/image.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <utility>

namespace vtr::test {

inline constexpr std::uint32_t kSky = 0xD2D2D2;

class View3DWiringTest : public WiringTest {
protected:
    // Runs the event loop until the 3D timer has drawn `frames` more frames.
    bool WaitFrames(int frames)
    {
        Relief3DCanvas* canvas = m_view->Canvas3D();
        if (canvas == nullptr)
            return false;
        const int target = canvas->FramesDrawn() + frames;
        return PumpUntil([&] { return canvas->FramesDrawn() >= target; }, std::chrono::seconds(20));
    }
    RgbImage Frame() { return m_view->Canvas3D()->ReadLastFrame(); }
    // From straight above iron-56's top, looking down steeply, Space picks its column.
    void PickIron()
    {
        const NuclideBox3D* iron = nullptr;
        for (const NuclideBox3D& b : m_view->Canvas3D()->Boxes())
            if (b.z == 26 && b.n == 30)
                iron = &b;
        ASSERT_NE(iron, nullptr);
        const float top = std::max(iron->height, 0.0f);
        m_view->m_qOrient3D = Quatf{};
        m_view->m_fDragY3D = 1.5f;  // pitched down, short of vertical
        m_view->m_fVelocity3D = 0.0f;
        ASSERT_TRUE(WaitFrames(1));
        const Vec3f dir = m_view->m_vDir3D;
        ASSERT_LT(dir.y, -0.5f);
        const float t = 60.0f;
        m_view->m_vEye3D = Vec3f{8 * 30 + 4 - t * dir.x, top - t * dir.y, 8 * 26 + 4 - t * dir.z};
        PressKey(WXK_SPACE);
    }
    // The colour of each column of the relief loaded now, by (Z, N).
    std::map<std::pair<int, int>, Rgb> ColumnColours() const
    {
        std::map<std::pair<int, int>, Rgb> colours;
        for (const NuclideBox3D& b : m_view->Canvas3D()->Boxes())
            colours[{b.z, b.n}] = Rgb{static_cast<std::uint8_t>(b.colour >> 16), static_cast<std::uint8_t>(b.colour >> 8),
                                      static_cast<std::uint8_t>(b.colour)};
        return colours;
    }
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("VANTREL_WIRING_SHOTS");
        if (folder == nullptr || *folder == '\0')
            return;
        const RgbImage frame = Frame();
        wxImage image(frame.width, frame.height);
        std::copy(frame.pixels.begin(), frame.pixels.end(), image.GetData());
        image.SaveFile(wxString::FromUTF8((std::filesystem::path(folder) / (name + ".png")).string()),
                       wxBITMAP_TYPE_PNG);
    }
    static double SkyShare(const RgbImage& frame)
    {
        int sky = 0;
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                sky += frame.At(x, y) == kSky;
        return static_cast<double>(sky) / (frame.width * frame.height);
    }
    // Top-level windows on screen (a closed one may wait for the idle time to be deleted).
    static int TopLevelWindows()
    {
        int shown = 0;
        for (const wxWindow* w : wxTopLevelWindows)
            shown += w->IsShown();
        return shown;
    }
};

}  // namespace vtr::test
