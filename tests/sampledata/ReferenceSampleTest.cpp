// The sample installation's reference files: every chart state names the evaluation under the
// label the program builds for it, the citations resolve through the publication file, the
// comments name real states, and the installed files read back through the dialog's own loader.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "control/NuclideReferences.h"
#include "data/DataPath.h"
#include "data/ElementNames.h"
#include "data/NuclideTable.h"
#include "data/ReferenceFiles.h"
#include "tests/fixtures/TempDir.h"
#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/ReferenceSample.h"

namespace vtr::sample {
namespace {

const std::filesystem::path kTable = std::filesystem::path(VANTREL_SAMPLEDATA_DIR) / "nubase_4.mas20.txt";
const std::filesystem::path kInstallation = VANTREL_SAMPLE_FOLDER;

// Opened in binary so that the CR LF checks see the bytes on disk. A missing file gives an empty
// string, which then fails the comparison with the built text.
std::string ReadAll(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Makes a state with just enough filled in for the label and build tests. N follows from A and Z,
// so State(180, 73, 1, "Ta") has N 107; the half-life is a placeholder of 1 s, and the other
// members keep their defaults.
NubaseState State(int a, int z, int index, std::string symbol)
{
    NubaseState s;
    s.a = a;
    s.z = z;
    s.n = a - z;
    s.index = index;
    s.symbol = std::move(symbol);
    s.halfLife = "1";
    s.halfLifeUnit = "s";
    return s;
}

TEST(ReferenceSampleLabels, IsomersNumberedAsTheChartNumbersThem)
{
    EXPECT_EQ(ChartStateLabel(State(1, 0, 0, "n"), 0), "1n");
    EXPECT_EQ(ChartStateLabel(State(56, 26, 0, "Fe"), 0), "56Fe");
    // The isomer index picks the suffix: none for index 0, m for 1, n for 2. These letters are
    // glued to the symbol, which is how a label can come to look like that of another element.
    EXPECT_EQ(ChartStateLabel(State(180, 73, 1, "Ta"), 1), "180Tam");
    EXPECT_EQ(ChartStateLabel(State(180, 73, 2, "Ta"), 2), "180Tan");
}

TEST(ReferenceSampleLabels, ACommentOnAStateTheChartLacksIsAnError)
{
    // A table without the neutron: the comment on 1n names no state.
    const std::vector<NubaseState> table = {State(56, 26, 0, "Fe")};
    Result<ReferenceSampleFiles> files = BuildReferenceSampleFiles(table);
    ASSERT_FALSE(files.ok());
    EXPECT_NE(files.error().why.find("1n"), std::string::npos) << files.error().Message();
}

class ReferenceSampleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto read = ReadNubaseTable(kTable);
        // On failure this returns with files still null. SetUp then fails each test of the suite
        // before its body can dereference the pointer.
        ASSERT_TRUE(read) << read.error().Message();
        auto built = BuildReferenceSampleFiles(*read);
        ASSERT_TRUE(built) << built.error().Message();
        files = new ReferenceSampleFiles(std::move(*built));
    }
    static void TearDownTestSuite()
    {
        delete files;
        files = nullptr;
    }
    void SetUp() override { ASSERT_NE(files, nullptr) << "cannot build from " << kTable; }

    static inline ReferenceSampleFiles* files = nullptr;
};

TEST_F(ReferenceSampleTest, EveryChartStateNamesTheEvaluationUnderTheProgramsLabel)
{
    // The labels as the program builds them from the installed table and symbol file.
    Result<std::vector<NuclideRecord>> records = ReadNuclideTable(ResolveDataPath(kInstallation, kNuclideTablePath));
    ASSERT_TRUE(records) << records.error().Message();
    Result<ElementNames> names = ReadElementNameFile(ResolveDataPath(kInstallation, "IFilesW/nameng.if0"));
    ASSERT_TRUE(names) << names.error().Message();
    // The label alone does not identify a state, so the set holds label and Z together. The map
    // counts how many states share a label, which decides below whether a line has to carry a Z.
    std::set<std::pair<std::string, int>> states;
    std::map<std::string, int> statesOfLabel;
    for (const NuclideRecord& r : *records) {
        const std::string label = StateLabel(std::to_string(r.A()) + names->Symbol(r.Z()), r.State());
        EXPECT_TRUE(states.insert({label, r.Z()}).second) << label << " twice";
        ++statesOfLabel[label];
        const std::vector<UpdateReference> updates = FindUpdateReferences(files->updates, label, r.Z());
        // Fatal, because the next check reads the first element.
        ASSERT_FALSE(updates.empty()) << label;
        EXPECT_EQ(updates[0].key, kNubaseReferenceKey) << label;
        // Ground states with a mass name AME2020 for it; isomers do not.
        EXPECT_LE(updates.size(), r.IsGroundState() ? 2u : 1u) << label << " Z=" << r.Z();
    }
    // Every line names one state of the chart: by its label alone, or by label and Z where two
    // states share the label.
    std::size_t lines = 0;
    // The loop above goes from states to lines; this one goes from lines back to states, so a line
    // left over for a state that is not on the chart is caught too.
    for (std::string_view line : SplitReferenceFileLines(files->updates)) {
        ++lines;
        const auto entry = SplitLabelledLine(line);
        ASSERT_TRUE(entry) << line;
        const std::string label(entry->label);
        if (entry->z) {
            EXPECT_TRUE(states.contains({label, *entry->z})) << line;
            EXPECT_GT(statesOfLabel[label], 1) << line;
        } else {
            // The lookup with [] adds a count of 0 for an unknown label, so a line that names no
            // chart state fails here as well as one whose label is ambiguous.
            EXPECT_EQ(statesOfLabel[label], 1) << line;
        }
    }
    EXPECT_GT(lines, records->size());
}

// The clash comes from the suffix: 120I with isomer index 2 becomes 120I + n, the same text as the
// ground state label of indium-120. Only the Z passed to the lookup separates them.
TEST_F(ReferenceSampleTest, IndiumGroundStateAndIodineSecondIsomerKeepTheirOwnLines)
{
    // 120In is both indium-120 (Z 49) and the second isomer of iodine-120 (Z 53).
    const std::vector<UpdateReference> indium = FindUpdateReferences(files->updates, "120In", 49);
    ASSERT_EQ(indium.size(), 2u);
    EXPECT_EQ(indium[1], (UpdateReference{"2021Wa", "m"}));
    const std::vector<UpdateReference> iodine = FindUpdateReferences(files->updates, "120In", 53);
    ASSERT_EQ(iodine.size(), 1u);
    // rfind with position 0 can match only at the start, so this is a prefix test. The isomer has
    // no separate AME2020 entry, so its one entry carries the m code itself, after the e.
    EXPECT_EQ(iodine[0].codes.rfind("em", 0), 0u);
}

TEST_F(ReferenceSampleTest, CodesSayWhatTheTableGives)
{
    // For a ground state the mass is credited to 2021Wa, so the 2021Ko codes leave out m. For the
    // isomer 180Tam everything comes from 2021Ko, which adds e and m in front.
    EXPECT_EQ(FindUpdateReferences(files->updates, "56Fe", 26),
              (std::vector<UpdateReference>{{"2021Ko", "tjdy"}, {"2021Wa", "m"}}));
    EXPECT_EQ(FindUpdateReferences(files->updates, "180Tam", 73), (std::vector<UpdateReference>{{"2021Ko", "emtjdy"}}));
}

TEST_F(ReferenceSampleTest, CitationsResolveThroughThePublicationFile)
{
    // Both citations share journal, volume and year. Comparing the full text, with page 030001 or
    // 030003 and the authors, shows that each key reaches its own publication.
    EXPECT_EQ(CitationText(files->references, files->publications, kNubaseReferenceKey),
              "Chinese Physics C 45, 030001 (2021), F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, "
              "\"The NUBASE2020 evaluation of nuclear physics properties\"");
    EXPECT_EQ(CitationText(files->references, files->publications, kAmeReferenceKey),
              "Chinese Physics C 45, 030003 (2021), M. Wang et al., AME2020 atomic mass evaluation");
}

TEST_F(ReferenceSampleTest, CommentsOfOneOrTwoLinesOnWellKnownStates)
{
    const std::pair<const char*, int> states[] = {
        {"1n", 0},     {"3H", 1},     {"12C", 6},    {"14C", 6},    {"40K", 19},   {"56Fe", 26},
        {"60Co", 27},  {"99Tc", 43},  {"99Tcm", 43}, {"131I", 53},  {"137Cs", 55}, {"208Pb", 82},
        {"235U", 92},  {"238U", 92},  {"239Pu", 94}, {"180Tam", 73}};
    for (const auto& [label, z] : states) {
        const std::vector<std::string> comments = FindComments(files->comments, label, z);
        EXPECT_GE(comments.size(), 1u) << label;
        EXPECT_LE(comments.size(), 2u) << label;
    }
    // The comment belongs to the isomer 180Tam. The ground state has the same Z, so this shows
    // that the lookup matches the whole label and not just its beginning.
    EXPECT_TRUE(FindComments(files->comments, "180Ta", 73).empty());
}

TEST_F(ReferenceSampleTest, InstalledFilesAreTheBuiltOnesWithCrLfEnds)
{
    const std::pair<std::string_view, const std::string*> installed[] = {
        {kUpdateReferencesPath, &files->updates},
        {kCommentsPath, &files->comments},
        {kReferenceListPath, &files->references},
        {kPublicationCodesPath, &files->publications},
    };
    for (const auto& [relative, built] : installed) {
        const std::string bytes = ReadAll(kInstallation / relative);
        // The built strings already contain the CR LF ends, so the installed bytes must equal them
        // exactly. A writer in text mode on Windows would turn each CR LF into CR CR LF and fail
        // here.
        EXPECT_EQ(bytes, *built) << relative;
        // Every line feed is preceded by a CR, and the file ends with a line end.
        std::size_t lf = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\n') {
                ++lf;
                EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << relative << " byte " << i;
            }
        }
        EXPECT_EQ(lf, SplitReferenceFileLines(bytes).size()) << relative;
    }
}

TEST_F(ReferenceSampleTest, ReadmeCreditsThePublicationsAndDocumentsTheCodes)
{
    // The six codes are searched as table cells, with bars and backticks, because a bare letter
    // such as m would be found in almost any text.
    const std::string readme = ReadAll(kInstallation / "TamrixW/references.README.md");
    for (const char* text : {"Chinese Physics C 45, 030001 (2021)", "Chinese Physics C 45, 030003 (2021)",
                             "F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi",
                             "Creative Commons Attribution 3.0", "| `m` |", "| `e` |", "| `t` |", "| `j` |",
                             "| `d` |", "| `y` |"})
        EXPECT_NE(readme.find(text), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(kInstallation / "TamrixW/nubase2020.README.md"));
}

TEST(ReferenceSampleInstalled, TheDialogsLoaderReadsTheSample)
{
    // Iron-56: the ground state only, its ENSDF year from the table, two references, a comment.
    const std::vector<StateReferences> fe56 = LoadNuclideReferences(kInstallation, 26, 30, "56Fe", true);
    ASSERT_EQ(fe56.size(), 1u);
    EXPECT_EQ(fe56[0].ensdfText, "ENSDF 2011");
    EXPECT_EQ(fe56[0].updates, "updated for T, J, D, Y by 2021Ko\r\nupdated for M by 2021Wa");
    ASSERT_EQ(fe56[0].references.size(), 2u);
    EXPECT_EQ(fe56[0].references[1].citation.rfind("Chinese Physics C 45, 030003 (2021)", 0), 0u);
    EXPECT_EQ(fe56[0].comments.find("The most abundant iron isotope"), 0u);
    // The lines of a comment are joined with CR LF, like the update lines above, so the second
    // line is looked for together with the break before it.
    EXPECT_NE(fe56[0].comments.find("\r\nonly 62Ni"), std::string::npos);

    // Tantalum-180: ground state and two isomers, the comment on the first isomer.
    const std::vector<StateReferences> ta180 = LoadNuclideReferences(kInstallation, 73, 107, "180Ta", false);
    // The states come in isomer order, ground state first, which is why index 1 is 180Tam below.
    // The size check is fatal to protect those accesses.
    ASSERT_EQ(ta180.size(), 3u);
    EXPECT_EQ(ta180[1].label, "180Tam");
    EXPECT_EQ(ta180[1].updates, "mise \xE0 jour pour E, M, T, J, D, Y par 2021Ko");
    EXPECT_NE(ta180[1].comments.find("only nuclear isomer found in nature"), std::string::npos);
    EXPECT_TRUE(ta180[0].comments.empty());
}

}  // namespace
}  // namespace vtr::sample
