// The references and comments of a nuclide's states: labels, the ENSDF year, the updates and
// their reference tabs, the comments and the citations, from small reference files and a small
// evaluated base.
#include "control/NuclideReferences.h"

#include "data/NuclideTextFile.h"
#include "tests/fixtures/NuclideTableFixture.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {
namespace {

using fixtures::NuclideRow;
using fixtures::TempDir;
using fixtures::WriteRawFile;

TEST(NuclideReferenceTexts, EnsdfYearOfTwoDigits)
{
    struct Case {
        std::string_view field;
        std::string_view english;
        std::string_view french;
    };
    // Years below 30 belong to 20xx and the rest to 19xx, so 29 gives 2029 and 30 gives 1930. Text
    // that is no number gets the prefix 20 but is itself kept. The French literals are split after
    // \xE9 because the hex escape would otherwise take the following f as one more digit.
    const Case cases[] = {
        {"98", "ENSDF 1998", "ENSDF 1998"},
        {"29", "ENSDF 2029", "ENSDF 2029"},
        {"30", "ENSDF 1930", "ENSDF 1930"},
        {"03", "ENSDF 2003", "ENSDF 2003"},
        {"00", "ENSDF 2000", "ENSDF 2000"},
        {"xy", "ENSDF 20xy", "ENSDF 20xy"},  // no number reads as 0
        {"", "No references from ENSDF", "Pas de r\xE9" "f\xE9rence ENSDF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnsdfText(c.field, true), c.english) << c.field;
        EXPECT_EQ(EnsdfText(c.field, false), c.french) << c.field;
    }
}

TEST(NuclideReferenceTexts, StateLabelsAndFixedTexts)
{
    // The suffix is m for the first isomer and n for the second. The ground state has none, so the
    // n of 1n is part of the name, and a label by itself does not prove the state.
    EXPECT_EQ(StateLabel("133Cs", 0), "133Cs");
    EXPECT_EQ(StateLabel("133Cs", 1), "133Csm");
    EXPECT_EQ(StateLabel("133Cs", 2), "133Csn");
    EXPECT_EQ(StateLabel("1n", 0), "1n");

    struct Case {
        std::string english;
        std::string french;
        std::string_view wantedEnglish;
        std::string_view wantedFrench;
    };
    // ReferencesGroupTitle and ReferenceGroupTitle differ by one letter: the first is the plural
    // title, the second the singular.
    const Case cases[] = {
        {ReferencesCaption(true), ReferencesCaption(false), "References and Comments",
         "R\xE9" "f\xE9rences et Commentaires"},
        {StateTabName(0, true), StateTabName(0, false), "Ground State", "Etat Fondamental"},
        {StateTabName(1, true), StateTabName(1, false), "First Isomeric State", "Premier Isom\xE8re"},
        {StateTabName(2, true), StateTabName(2, false), "Second Isomeric State", "Second Isom\xE8re"},
        {CommentsTabName(true), CommentsTabName(false), "Comments", "Commentaires"},
        {ReferencesGroupTitle(true), ReferencesGroupTitle(false), "References", "R\xE9" "f\xE9rences"},
        {CommentsGroupTitle(true), CommentsGroupTitle(false), "Comments", "Commentaires"},
        {ReferenceGroupTitle(true), ReferenceGroupTitle(false), "Reference", "R\xE9" "f\xE9rence"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.english, c.wantedEnglish);
        EXPECT_EQ(c.french, c.wantedFrench);
    }
}

TEST(NuclideReferenceTexts, EnsdfPageOfTheMassNumber)
{
    // The page name uses the mass number without leading zeros, so 1 gives a1.ens. A second
    // argument replaces the default host but not the path after it.
    EXPECT_EQ(EnsdfPageTarget(133), "http://nuclear-data.example.org/ZOPR/ens/a133.ens");
    EXPECT_EQ(EnsdfPageTarget(1, "http://host"), "http://host/ZOPR/ens/a1.ens");
}

TEST(NuclideReferenceTexts, UpdateLines)
{
    struct Case {
        UpdateReference update;
        std::string_view english;
        std::string_view french;
    };
    // Each character of the codes is put in upper case and set apart by a comma, so tj reads T, J;
    // a digit passes through as it is. The key is shown whole, even when it is as short as Ab.
    const Case cases[] = {
        // A value of exactly the key: no codes, so two blanks in a row.
        {{"2021Ko", ""}, "updated for  by 2021Ko", "mise \xE0 jour pour  par 2021Ko"},
        {{"2021Ko", "tj"}, "updated for T, J by 2021Ko", "mise \xE0 jour pour T, J par 2021Ko"},
        {{"2021Wa", "m"}, "updated for M by 2021Wa", "mise \xE0 jour pour M par 2021Wa"},
        {{"2021Ko", "T1"}, "updated for T, 1 by 2021Ko", "mise \xE0 jour pour T, 1 par 2021Ko"},
        {{"Ab", ""}, "updated for  by Ab", "mise \xE0 jour pour  par Ab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UpdateText(c.update, true), c.english);
        EXPECT_EQ(UpdateText(c.update, false), c.french);
    }
    EXPECT_EQ(UpdatesText({}, true), "No additional references");
    EXPECT_EQ(UpdatesText({}, false), "Pas de r\xE9" "f\xE9rence suppl\xE9mentaire");
    // CR LF goes between the lines and not after the last, so the text can be shown without a
    // trailing blank line.
    EXPECT_EQ(UpdatesText({{"2021Ko", "t"}, {"2021Wa", "m"}}, true),
              "updated for T by 2021Ko\r\nupdated for M by 2021Wa");
}

TEST(NuclideReferenceTexts, CitationIsThePublicationNameOrItsCodeThenTheRest)
{
    // A line holds the key, two blanks, the publication code and the rest of the citation. The
    // name replaces the code only if the code list has it: CHPHC becomes Chinese Physics C, while
    // NOPUB stays. The last line is shorter than a five-character code, so a reader of fixed
    // widths must allow for its end.
    const std::string_view tamref =
        "2021Ko  CHPHC 45, 030001 (2021), F.G. Kondev et al.\r\n"
        "1998Xy  NOPUB 12, 34 (1998)\r\n"
        "2000Sh  AB\r\n";
    const std::string_view coden = "CHPHC Chinese Physics C\r\n";
    EXPECT_EQ(CitationText(tamref, coden, "2021Ko"), "Chinese Physics C 45, 030001 (2021), F.G. Kondev et al.");
    EXPECT_EQ(CitationText(tamref, coden, "1998Xy"), "NOPUB 12, 34 (1998)");
    EXPECT_EQ(CitationText(tamref, coden, "2000Sh"), "AB");
    // A key that the list lacks gives an empty citation, not an error.
    EXPECT_EQ(CitationText(tamref, coden, "1999Zz"), "");
    EXPECT_EQ(CitationText(tamref, "", "2021Ko"), "CHPHC 45, 030001 (2021), F.G. Kondev et al.");
    EXPECT_EQ(CitationText("", coden, "2021Ko"), "");
}

// Small texts for the four reference files, all with the given line end, so that the same contents
// can be read with CR LF, LF or CR.
ReferenceFileTexts Files(std::string_view lineEnd)
{
    auto lines = [lineEnd](std::vector<std::string_view> ls) {
        std::string s;
        for (std::string_view l : ls)
            s.append(l).append(lineEnd);
        return s;
    };
    ReferenceFileTexts f;
    // After the colon come six characters of key and then the codes: 2021Kotj is key 2021Ko with t
    // and j. Lines of the isomer and of 133CS stand between those of the ground state, so lines
    // must be picked by exact label, case included, and not as one block.
    f.updates = lines({"133Cs : 2021Kotj", "133CS : 1111Aa", "133Csm : 2021Koe", "133Cs : 2021Wam"});
    f.comments = lines({"133Cs:The only stable caesium isotope.", "133Csm:An isomer.", "133Cs:Second line."});
    f.references = lines({"2021Ko  CHPHC 45, 030001 (2021)", "2021Wa  CHPHC 45, 030003 (2021)"});
    f.publications = lines({"CHPHC Chinese Physics C"});
    return f;
}

TEST(StateReferencesTexts, UpdatesCommentsAndTabsOfOneState)
{
    // Z = 55 and N = 78 add up to the mass number 133 in the page target. The year is handed in by
    // the caller; updates, citations and comments come from the texts.
    const StateReferences ground = MakeStateReferences(0, 55, 78, "133Cs", "98", Files("\r\n"), true);
    EXPECT_EQ(ground.label, "133Cs");
    EXPECT_EQ(ground.tabName, "Ground State");
    EXPECT_EQ(ground.ensdfText, "ENSDF 1998");
    EXPECT_EQ(ground.ensdfTarget, "http://nuclear-data.example.org/ZOPR/ens/a133.ens");
    // Two update lines: two lines of updates and two reference tabs; 133CS is another label.
    EXPECT_EQ(ground.updates, "updated for T, J by 2021Ko\r\nupdated for M by 2021Wa");
    ASSERT_EQ(ground.references.size(), 2u);
    EXPECT_EQ(ground.references[0].key, "2021Ko");
    EXPECT_EQ(ground.references[0].citation, "Chinese Physics C 45, 030001 (2021)");
    EXPECT_EQ(ground.references[1].key, "2021Wa");
    EXPECT_EQ(ground.references[1].citation, "Chinese Physics C 45, 030003 (2021)");
    // The two comment lines are joined in file order although the isomer's line lies between them.
    EXPECT_EQ(ground.comments, "The only stable caesium isotope.\r\nSecond line.");

    // The ground-state label does not take the isomer's lines, nor the isomer the ground state's.
    const StateReferences isomer = MakeStateReferences(1, 55, 78, "133Cs", "", Files("\r\n"), false);
    // The call passes the plain label 133Cs; the m is added for state 1, and the lines are matched
    // against the result.
    EXPECT_EQ(isomer.label, "133Csm");
    EXPECT_EQ(isomer.tabName, "Premier Isom\xE8re");
    EXPECT_EQ(isomer.ensdfText, "Pas de r\xE9" "f\xE9rence ENSDF");
    EXPECT_EQ(isomer.updates, "mise \xE0 jour pour E par 2021Ko");
    ASSERT_EQ(isomer.references.size(), 1u);
    EXPECT_EQ(isomer.comments, "An isomer.");

    // No line carries the label 133Csn. The updates still get their fixed sentence, while
    // references and comments stay empty.
    const StateReferences second = MakeStateReferences(2, 55, 78, "133Cs", "05", Files("\r\n"), true);
    EXPECT_EQ(second.updates, "No additional references");
    EXPECT_TRUE(second.references.empty());
    EXPECT_TRUE(second.comments.empty());
}

TEST(StateReferencesTexts, LineEndsOfTheFilesNeverDoubleTheBreaks)
{
    // A file saved with CR LF, LF or CR ends shows the same texts: one CR LF between lines and
    // no CR inside a line or a citation.
    const StateReferences crlf = MakeStateReferences(0, 55, 78, "133Cs", "98", Files("\r\n"), true);
    // The CR LF result is the measure. A reader that splits only on LF would take the whole CR
    // file for one single line.
    for (std::string_view end : {"\n", "\r"}) {
        const StateReferences other = MakeStateReferences(0, 55, 78, "133Cs", "98", Files(end), true);
        EXPECT_EQ(other.updates, crlf.updates);
        EXPECT_EQ(other.comments, crlf.comments);
        ASSERT_EQ(other.references.size(), crlf.references.size());
        for (std::size_t i = 0; i < other.references.size(); ++i)
            EXPECT_EQ(other.references[i].citation, crlf.references[i].citation);
    }
    // A CR LF counted as two line ends would leave an empty line between the comments.
    EXPECT_EQ(crlf.comments.find("\r\n\r\n"), std::string::npos);
    EXPECT_EQ(crlf.references[0].citation.find('\r'), std::string::npos);
}

TEST(StateReferencesTexts, TwoStatesOfOneLabelKeepTheirOwnLines)
{
    // Indium-120's ground state and iodine-120's second isomer are both "120In".
    ReferenceFileTexts f;
    // The Z= after the label settles which nuclide a line belongs to. Indium takes the two lines
    // of Z = 49 and iodine the one of Z = 53, although all three begin with 120In.
    f.updates = "120In Z=49 : 2021Kot\r\n120In Z=49 : 2021Wam\r\n120In Z=53 : 2021Koe\r\n";
    f.comments = "120In Z=53:Iodine.\r\n";
    const StateReferences indium = MakeStateReferences(0, 49, 71, "120In", "", f, true);
    EXPECT_EQ(indium.updates, "updated for T by 2021Ko\r\nupdated for M by 2021Wa");
    EXPECT_EQ(indium.references.size(), 2u);
    EXPECT_TRUE(indium.comments.empty());
    // State 2 turns 120I into 120In, the very label of the call before; only Z = 53 keeps the two
    // apart.
    const StateReferences iodine = MakeStateReferences(2, 53, 67, "120I", "", f, true);
    EXPECT_EQ(iodine.label, "120In");
    EXPECT_EQ(iodine.updates, "updated for E by 2021Ko");
    EXPECT_EQ(iodine.comments, "Iodine.");
}

// A small evaluated base: 133Cs with a ground state and a first isomer (and no second), 134Cs
// with an isomer without a text record, and a copy of 133Cs placed after a heavier record.
class NuclideReferencesFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuclideTextRecord cs133;
        cs133.SetField(1, "133Cs");
        cs133.SetField(15, "98");
        NuclideTextRecord cs133m;
        cs133m.SetField(15, "03");
        NuclideTextRecord cs134;
        cs134.SetField(15, "");
        NuclideTextRecord late;
        late.SetField(15, "77");
        // The order is part of the test. The row of Z = 54 comes first and must be passed over; Z
        // = 55, N = 80 is heavier than 133Cs and stands before the last 133Cs row, which the walk
        // therefore does not reach.
        const std::vector<NuclideRow> rows = {
            {54, 78, 0, {}}, {55, 78, 0, {}}, {55, 78, 1, {}}, {55, 79, 0, {}}, {55, 79, 1, {}},
            {55, 80, 0, {}}, {55, 78, 2, {}}};
        // Each text belongs to the row at the same index, so both lists must keep the same length
        // and order. The nullopt at index 4 is the isomer of 134Cs.
        const std::vector<std::optional<NuclideTextRecord>> texts = {
            NuclideTextRecord{}, cs133, cs133m, cs134, std::nullopt, NuclideTextRecord{}, late};
        fixtures::WriteNuclideTableFixture(m_dir.path(), rows);
        Status s = WriteNuclideTextFiles(m_dir / kNuclideTextPath, m_dir / kNuclideTextPointerPath, texts);
        // An exception from SetUp fails the test and skips its body, so no test runs on a
        // half-written base.
        if (!s)
            throw std::runtime_error(s.error().Message());
    }

    // Called by the test that needs the files and not from SetUp, so that another can start from a
    // base without them.
    void WriteReferenceFiles()
    {
        const ReferenceFileTexts f = Files("\n");
        WriteRawFile(m_dir / kUpdateReferencesPath, f.updates);
        WriteRawFile(m_dir / kCommentsPath, f.comments);
        WriteRawFile(m_dir / kReferenceListPath, f.references);
        WriteRawFile(m_dir / kPublicationCodesPath, f.publications);
    }

    TempDir m_dir;
};

TEST_F(NuclideReferencesFolder, StatesWithTextRecordsInOrderAndTheWalkStopsAtAHeavierRecord)
{
    WriteReferenceFiles();
    // 133Cs: ground state and first isomer; the second isomer's record lies after a heavier
    // record, where the walk has stopped.
    const std::vector<StateReferences> cs133 = LoadNuclideReferences(m_dir.path(), 55, 78, "133Cs", true);
    // A third entry would mean that the record with the year 77 had been picked up from behind the
    // heavier one.
    ASSERT_EQ(cs133.size(), 2u);
    EXPECT_EQ(cs133[0].tabName, "Ground State");
    EXPECT_EQ(cs133[0].ensdfText, "ENSDF 1998");
    EXPECT_EQ(cs133[0].references.size(), 2u);
    EXPECT_EQ(cs133[1].tabName, "First Isomeric State");
    EXPECT_EQ(cs133[1].label, "133Csm");
    EXPECT_EQ(cs133[1].ensdfText, "ENSDF 2003");
    EXPECT_EQ(cs133[1].a, 133);

    // 134Cs: the isomer has no text record and is left out.
    const std::vector<StateReferences> cs134 = LoadNuclideReferences(m_dir.path(), 55, 79, "134Cs", true);
    ASSERT_EQ(cs134.size(), 1u);
    EXPECT_EQ(cs134[0].ensdfText, "No references from ENSDF");
    EXPECT_EQ(cs134[0].updates, "No additional references");

    // Not in the table: no state at all.
    EXPECT_TRUE(LoadNuclideReferences(m_dir.path(), 56, 78, "134Ba", true).empty());
}

TEST_F(NuclideReferencesFolder, MissingReferenceFilesLeaveTheDefaults)
{
    // The year comes from the evaluated base and is there without the reference files. A missing
    // file counts as one without lines, which gives the French default text and empty lists.
    const std::vector<StateReferences> cs133 = LoadNuclideReferences(m_dir.path(), 55, 78, "133Cs", false);
    ASSERT_EQ(cs133.size(), 2u);
    EXPECT_EQ(cs133[0].ensdfText, "ENSDF 1998");
    EXPECT_EQ(cs133[0].updates, "Pas de r\xE9" "f\xE9rence suppl\xE9mentaire");
    EXPECT_TRUE(cs133[0].comments.empty());
    EXPECT_TRUE(cs133[0].references.empty());

    // A comref.dat naming a key that tamref.dat lacks: the tab is there, its citation empty.
    WriteRawFile(m_dir / kUpdateReferencesPath, "133Cs : 1999Zzq\n");
    // The files are read again on this call, so the one just written counts. From 1999Zzq the
    // first six characters are the key and q is the code.
    const std::vector<StateReferences> again = LoadNuclideReferences(m_dir.path(), 55, 78, "133Cs", true);
    ASSERT_EQ(again[0].references.size(), 1u);
    EXPECT_EQ(again[0].references[0].key, "1999Zz");
    EXPECT_EQ(again[0].references[0].citation, "");
}

TEST(NuclideReferencesMissingBase, NoTableGivesNoState)
{
    TempDir dir;
    // An empty folder has no nuclide table; both functions then return an empty list and do not
    // throw.
    EXPECT_TRUE(LoadNuclideReferences(dir.path(), 55, 78, "133Cs", true).empty());
    EXPECT_TRUE(ReadStateEnsdfFields(dir.path(), 55, 78).empty());
}

}  // namespace
}  // namespace vtr
