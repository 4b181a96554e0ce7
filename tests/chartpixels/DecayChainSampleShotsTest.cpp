// Decay chains of the sample installation drawn through WxCanvas and written as pictures
// (build folder tests/chartpixels/shots): uranium-238 and thorium-232 down to lead, cobalt-60,
// and the isomer of americium-242.
#include "chart/DecayChain.h"

#include "data/DecayTable.h"
#include "platform/WxCanvas.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace vtr {
namespace {

#ifdef VANTREL_SAMPLE_FOLDER

void Shoot(const ViewState& view, const DecayChain& chain, const std::string& name)
{
    const std::filesystem::path shots(VANTREL_SHOT_FOLDER);
    std::filesystem::create_directories(shots);
    for (const wxSize size : {wxSize(1000, 740), wxSize(1920, 1080)}) {
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            WxCanvas canvas(dc);
            EXPECT_TRUE(DrawDecayChain(canvas, view, chain, std::nullopt));
        }
        const std::string file = (shots / ("chain_" + name + "_" + std::to_string(size.x) + ".png")).string();
        EXPECT_TRUE(bitmap.ConvertToImage().SaveFile(file, wxBITMAP_TYPE_PNG)) << file;
    }
}

bool EndsAt(const DecayChain& chain, int a, int z)
{
    return !chain.mainLine.empty() && chain.mainLine.back().member.a == a && chain.mainLine.back().member.z == z &&
           chain.mainLine.back().endOfChain;
}

TEST(DecayChainSampleShots, HeavyChainsEndOnLead)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    ASSERT_TRUE(std::filesystem::exists(view.m_strFolder / "TamrixW" / "atofil.if1"));
    view.m_nChartKind = kDecayChain;
    view.m_nGenerations = 8;
    const struct {
        const char* name;
        int z, n;
        int endA, endZ;
    } chains[] = {{"238U", 92, 146, 206, 82}, {"232Th", 90, 142, 208, 82}, {"60Co", 27, 33, 60, 28}};
    for (const auto& c : chains) {
        SCOPED_TRACE(c.name);
        view.m_pNuclide = NuclideId{c.z, c.n};
        const DecayChain chain = LoadDecayChain(view);
        EXPECT_TRUE(EndsAt(chain, c.endA, c.endZ));
        Shoot(view, chain, c.name);
    }
}

TEST(DecayChainSampleShots, TheIsomerOfAmericium242)
{
    ViewState view{std::filesystem::path(VANTREL_SAMPLE_FOLDER)};
    view.m_nChartKind = kDecayChain;
    view.m_nGenerations = 8;
    view.m_pNuclide = NuclideId{95, 147};
    DecayChain chain = LoadDecayChain(view);
    // The chain is found by Z and N, which names the ground state; the isomer's own record
    // follows it in the table.
    const auto isomer = std::find_if(chain.table.begin(), chain.table.end(), [](const DecayRecord& r) {
        return r.a == 242 && r.z == 95 && r.codes[0] == kDecayCodeIsomericTransition;
    });
    ASSERT_NE(isomer, chain.table.end());
    chain.members = BuildDecayChain(chain.table, *isomer);
    chain.mainLine = BuildMainLine(chain.table, chain.members);
    EXPECT_EQ(chain.mainLine.size(), 1u);  // its internal transition leads to itself: the line stops
    EXPECT_GT(chain.members.size(), 5u);   // its alpha branch goes on
    Shoot(view, chain, "242Am-m");
}

#endif

}  // namespace
}  // namespace vtr
