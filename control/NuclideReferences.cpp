/*
 * Builds the texts of the references dialog by joining a nuclide's own text records with four
 * reference files. LoadNuclideReferences first gathers one ENSDF field per recorded state and
 * stops there if it gets none; otherwise the reference files are read once and shared by the
 * states. MakeStateReferences derives the state's label, which together with Z selects the updates
 * and comments, and the key of each update leads on to a citation. A reference file that fails to
 * load thins the texts but does not stop the load.
 */
#include "control/NuclideReferences.h"

#include "data/Ascii.h"
#include "data/DataPath.h"
#include "data/LeadingInteger.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"

#include <cstdint>
#include <optional>

namespace vtr {

namespace {

// ENSDF years below this two-digit value are of the 2000s.
constexpr int kEnsdfCenturyPivot = 30;
constexpr int kEnsdfYearField = 15;
constexpr std::string_view kLineBreak = "\r\n";

std::string Pick(bool english, std::string_view en, std::string_view fr) { return std::string(english ? en : fr); }

std::string FileText(const std::filesystem::path& programFolder, std::string_view relative)
{
    // Callers cannot tell a failed read from an empty file: both give an empty string.
    Result<std::string> bytes = ReadReferenceFile(ResolveDataPath(programFolder, relative));
    return bytes ? std::move(*bytes) : std::string();
}

template <class Range>
std::string JoinLines(const Range& lines)
{
    std::string joined;
    for (const auto& line : lines) {
        // The break is added only once joined holds text, so empty lines at the start leave no
        // blank line: "", "a", "b" gives a, CR LF, b.
        if (!joined.empty())
            joined += kLineBreak;
        joined += line;
    }
    return joined;
}

}  // namespace

std::string ReferencesCaption(bool english)
{
    // The French literal is split after \xE9 because a hex escape takes in every hex digit that
    // follows, and the f would be read as part of it.
    return Pick(english, "References and Comments", "R\xE9" "f\xE9rences et Commentaires");
}

std::string StateTabName(int state, bool english)
{
    switch (state) {
    case 1:
        return Pick(english, "First Isomeric State", "Premier Isom\xE8re");
    case 2:
        return Pick(english, "Second Isomeric State", "Second Isom\xE8re");
    default:
        return Pick(english, "Ground State", "Etat Fondamental");
    }
}

std::string CommentsTabName(bool english) { return Pick(english, "Comments", "Commentaires"); }
std::string ReferencesGroupTitle(bool english) { return Pick(english, "References", "R\xE9" "f\xE9rences"); }
std::string CommentsGroupTitle(bool english) { return Pick(english, "Comments", "Commentaires"); }
std::string ReferenceGroupTitle(bool english) { return Pick(english, "Reference", "R\xE9" "f\xE9rence"); }

std::string StateLabel(std::string_view groundLabel, int state)
{
    std::string label(groundLabel);
    if (state == 1)
        label += 'm';
    else if (state == 2)
        label += 'n';
    return label;
}

std::string EnsdfText(std::string_view ensdfField, bool english)
{
    if (ensdfField.empty())
        return Pick(english, "No references from ENSDF", "Pas de r\xE9" "f\xE9rence ENSDF");
    // Only the leading number chooses the century; the field is then appended whole, so whatever
    // follows the digits is shown too. A huge positive number saturates and falls on the 19 side.
    const int year = ParseLeadingInt(ensdfField, IntOutOfRange::Saturate).value_or(0);
    return (year < kEnsdfCenturyPivot ? "ENSDF 20" : "ENSDF 19") + std::string(ensdfField);
}

std::string EnsdfPageTarget(int a, std::string_view host)
{
    return std::string(host) + "/ZOPR/ens/a" + std::to_string(a) + ".ens";
}

std::string UpdateText(const UpdateReference& update, bool english)
{
    std::string text = Pick(english, "updated for ", "mise \xE0 jour pour ");
    for (std::size_t i = 0; i < update.codes.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += AsciiUpper(update.codes[i]);
    }
    text += english ? " by " : " par ";
    text += update.key;
    return text;
}

std::string UpdatesText(const std::vector<UpdateReference>& updates, bool english)
{
    if (updates.empty())
        return Pick(english, "No additional references", "Pas de r\xE9" "f\xE9rence suppl\xE9mentaire");
    std::vector<std::string> lines;
    lines.reserve(updates.size());
    for (const UpdateReference& u : updates)
        lines.push_back(UpdateText(u, english));
    return JoinLines(lines);
}

std::string CitationText(std::string_view tamrefBytes, std::string_view codenBytes, std::string_view key)
{
    const std::optional<ReferenceEntry> entry = FindReferenceEntry(tamrefBytes, key);
    if (!entry)
        return {};
    std::string citation =
        FindPublicationName(codenBytes, entry->publicationCode).value_or(entry->publicationCode);
    // Nothing is put between the name and the rest, so any spacing has to be in the rest already.
    citation += entry->rest;
    return citation;
}

ReferenceFileTexts LoadReferenceFileTexts(const std::filesystem::path& programFolder)
{
    // The values follow the member order of ReferenceFileTexts: updates, comments, references,
    // publications. All four are strings, so a swapped pair would still compile.
    return ReferenceFileTexts{FileText(programFolder, kUpdateReferencesPath), FileText(programFolder, kCommentsPath),
                              FileText(programFolder, kReferenceListPath),
                              FileText(programFolder, kPublicationCodesPath)};
}

StateReferences MakeStateReferences(int state, int z, int n, std::string_view groundLabel, std::string_view ensdfField,
                                    const ReferenceFileTexts& files, bool english)
{
    StateReferences s;
    s.state = state;
    s.a = z + n;
    // The label must be set before the lookups of updates and comments below: Z is the same for
    // all states of a nuclide, and the suffix tells them apart, as in 133Cs and 133Csm.
    s.label = StateLabel(groundLabel, state);
    s.tabName = StateTabName(state, english);
    s.ensdfText = EnsdfText(ensdfField, english);
    s.ensdfTarget = EnsdfPageTarget(s.a);
    const std::vector<UpdateReference> updates = FindUpdateReferences(files.updates, s.label, z);
    s.updates = UpdatesText(updates, english);
    // Tabs follow the order of the updates, and keys that occur twice are not merged here.
    for (const UpdateReference& u : updates)
        s.references.push_back(ReferenceTab{u.key, CitationText(files.references, files.publications, u.key)});
    s.comments = JoinLines(FindComments(files.comments, s.label, z));
    return s;
}

std::vector<StateEnsdfField> ReadStateEnsdfFields(const std::filesystem::path& programFolder, int z, int n)
{
    Result<std::optional<NuclideTextOffsets>> offsets =
        FindNuclideTextOffsets(ResolveDataPath(programFolder, kNuclideTablePath),
                               ResolveDataPath(programFolder, kNuclideTextPointerPath), z, n);
    // The outer test catches a file that could not be read, the inner one a nuclide that was not
    // found; both end in the same empty list.
    if (!offsets || !*offsets)
        return {};
    const std::filesystem::path textFile = ResolveDataPath(programFolder, kNuclideTextPath);
    // The array index doubles as the state number, so this order must stay.
    const std::uint32_t byState[3] = {(*offsets)->ground, (*offsets)->firstIsomer, (*offsets)->secondIsomer};
    std::vector<StateEnsdfField> fields;
    for (int state = 0; state < 3; ++state) {
        // A state without a record is skipped, not taken as the end: offsets 500, 0, 900 give
        // entries for states 0 and 2.
        if (byState[state] == 0)
            continue;
        Result<NuclideTextRecord> record = ReadNuclideTextRecord(textFile, byState[state]);
        // One unreadable record discards the fields already gathered, so the caller gets either
        // every state that has a record or none.
        if (!record)
            return {};
        fields.push_back(StateEnsdfField{state, record->Field(kEnsdfYearField)});
    }
    return fields;
}

std::vector<StateReferences> LoadNuclideReferences(const std::filesystem::path& programFolder, int z, int n,
                                                   std::string_view groundLabel, bool english)
{
    const std::vector<StateEnsdfField> fields = ReadStateEnsdfFields(programFolder, z, n);
    if (fields.empty())
        return {};
    const ReferenceFileTexts files = LoadReferenceFileTexts(programFolder);
    std::vector<StateReferences> states;
    states.reserve(fields.size());
    for (const StateEnsdfField& f : fields)
        states.push_back(MakeStateReferences(f.state, z, n, groundLabel, f.field, files, english));
    return states;
}

}  // namespace vtr
