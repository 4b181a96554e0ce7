// The program on a nuclide table that could block or swamp it: a FIFO in its place, and a table
// grown to 3 GiB (a sparse file). The start-up check names it, the chart paints at once with no
// nuclide, and the process never holds the file in memory.
#include "tests/app/ShellFixture.h"

#include "data/FatIndex.h"
#include "tests/control/ElementNamesToOganesson.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "view/CommandIds.h"

#include <wx/statusbr.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vtr::test {
namespace {

// Largest resident size of this process so far, in bytes.
long long PeakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<long long>(usage.ru_maxrss) * 1024;
}

TEST_F(ShellTest, ABlockingOrHugeNuclideTableIsNamedAndNeverRead)
{
    namespace fs = std::filesystem;
    const fs::path table = ProgramFolder() / "TamrixW" / "col2w.if1";
    NuclideClasses stable;
    stable.decay = 8;
    const std::vector<NuclideRecord> records =
        fixtures::MakeNuclideRecords({{1, 0, 0, stable}, {1, 1, 0, stable}, {2, 2, 0, stable}});
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* english;
        const char* french;
    };
    const Case cases[] = {
        {"FIFO", [&] { fs::remove(table); ASSERT_EQ(::mkfifo(table.c_str(), 0600), 0); },
         "- TamrixW/col2w.if1: cannot be read (", "- TamrixW/col2w.if1 : illisible ("},
        {"3 GiB sparse table",
         [&] {
             fs::resize_file(table, 3ull << 30);
         },
         "- TamrixW/col2w.if1: damaged: ", "- TamrixW/col2w.if1 : endommag\xE9 : "},
    };
    // A read that blocks ends the run here instead of hanging it.
    alarm(120);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(ProgramFolder());
        vtr::testing::WriteElementNamesToOganesson(ProgramFolder());
        fixtures::WriteNuclideTableFixture(ProgramFolder(), records);
        ASSERT_TRUE(WriteFatIndex(ProgramFolder() / "TamrixW" / "Fat.if1", *BuildFatIndex(records)));
        c.make();
        m_desktop.ClearCalls();
        OpenFrame();
        m_frame->WarnIfDataMissing();
        const std::vector<DesktopCall> messages = m_desktop.CallsOf(DesktopCall::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        const std::string& text = messages[0].text;
        const std::size_t frenchPart = text.find("\n\n");
        EXPECT_LT(text.find(c.english), frenchPart) << text;
        EXPECT_NE(text.find(c.french, frenchPart), std::string::npos) << text;
        // Every kind of chart paints, more than once, and shows no nuclide.
        for (int command : {0, static_cast<int>(ID_DATA_HALF_LIFE), 0}) {
            if (command != 0)
                m_view->RunCommand(command);
            PaintNow();
            EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(1).utf8_string(), "Number of displayed nuclides : 0");
        }
        EXPECT_LT(PeakResidentBytes(), 1ll << 30);
        m_desktop.QueueMessageAnswer(MessageAnswer::No);
        EXPECT_TRUE(CloseFrame());
    }
    alarm(0);
}

}  // namespace
}  // namespace vtr::test
