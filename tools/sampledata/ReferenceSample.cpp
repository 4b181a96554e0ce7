/*
 * Turns the nuclide table into four small reference texts and writes them below an installation
 * folder. The builder first labels and numbers the chart's states, then makes lines that credit
 * each state's data to an evaluation, followed by the fixed comments, the two citations and the
 * publication they share. Labels tie these parts together, so all of them are collected before any
 * line is formatted. Building works in memory and stops at the first error; writing is a separate
 * step that takes the finished texts.
 */
#include "tools/sampledata/ReferenceSample.h"

#include <map>
#include <optional>
#include <utility>
#include <string_view>

#include "data/AtomicFile.h"
#include "data/ReferenceFiles.h"
#include "tools/sampledata/ElementTable.h"

namespace vtr::sample {

namespace {

// The rest of each citation after the publication's name: volume, article, year, authors, as
// the table's README credits them.
constexpr std::string_view kNubaseCitation =
    " 45, 030001 (2021), F.G. Kondev, M. Wang, W.J. Huang, S. Naimi and G. Audi, "
    "\"The NUBASE2020 evaluation of nuclear physics properties\"";
constexpr std::string_view kAmeCitation = " 45, 030003 (2021), M. Wang et al., AME2020 atomic mass evaluation";

// The label must be spelled exactly as ChartStateLabel spells it, isomer letter included. A state
// with a longer text has several entries, and their order here is their order in the output.
struct Comment {
    std::string_view label;
    std::string_view line;
};

// Short facts on well-known states, one or two lines each; values as the NUBASE2020 table gives
// them.
constexpr Comment kComments[] = {
    {"1n", "A free neutron decays by beta minus emission to a proton, with a half-life of 609.8 s."},
    {"3H", "Tritium, the only radioactive isotope of hydrogen: beta minus decay to 3He, half-life 12.32 years."},
    {"12C", "The unified atomic mass unit is one twelfth of the mass of a 12C atom,"},
    {"12C", "so the mass excess of 12C is zero by definition."},
    {"14C", "Made in the atmosphere from 14N by cosmic-ray neutrons; its half-life of 5700 years"},
    {"14C", "is the clock of radiocarbon dating."},
    {"40K", "0.0117 % of natural potassium, half-life 1.248 billion years. It decays mostly by beta minus"},
    {"40K", "emission to 40Ca, otherwise by electron capture to 40Ar: the clock of potassium-argon dating."},
    {"56Fe", "The most abundant iron isotope (91.754 %). Among the most tightly bound nuclides:"},
    {"56Fe", "only 62Ni and 58Fe have a higher binding energy per nucleon."},
    {"60Co", "Beta minus decay to 60Ni (half-life 5.27 years), followed by gamma rays of 1173 and 1332 keV;"},
    {"60Co", "a common radiation source."},
    {"99Tc", "A long-lived fission product (half-life 211 thousand years); technetium is the lightest"},
    {"99Tc", "element without a stable isotope."},
    {"99Tcm", "Isomer at 142.7 keV (half-life 6.0 h): the radionuclide most used in medical imaging,"},
    {"99Tcm", "for the 140.5 keV gamma ray of its decay."},
    {"131I", "A fission product with a half-life of 8.02 days, used to diagnose and treat thyroid disease."},
    {"137Cs", "A fission product with a half-life of 30.04 years. Most of its decays feed the 661.7 keV"},
    {"137Cs", "isomer of 137Ba, whose gamma ray is the usual signature of 137Cs."},
    {"208Pb", "Doubly magic (Z = 82, N = 126) and the heaviest stable nuclide; the end of the thorium"},
    {"208Pb", "decay series."},
    {"235U", "0.7204 % of natural uranium; the only naturally occurring nuclide that undergoes fission"},
    {"235U", "with thermal neutrons."},
    {"238U", "99.2742 % of natural uranium, half-life 4.463 billion years; the head of the uranium decay"},
    {"238U", "series, which ends at 206Pb."},
    {"239Pu", "Made in reactors from 238U by neutron capture and two beta minus decays (through 239U"},
    {"239Pu", "and 239Np); fissile with thermal neutrons."},
    {"180Tam", "The only nuclear isomer found in nature (0.01201 % of natural tantalum); its decay has"},
    {"180Tam", "never been observed (half-life above 45 Py, that is 4.5e16 years)."},
};

// What the NUBASE2020 evaluation gives the state.
std::string NubaseCodes(const NubaseState& s, bool isomer)
{
    std::string codes;
    // Excitation and mass are credited here for isomers only. With every field filled, an isomer
    // gets six codes and a ground state four; the builder credits a ground state's mass in a line
    // of its own.
    if (isomer && !s.excitation.empty())
        codes += kExcitationCode;
    if (isomer && !s.massExcess.empty())
        codes += kMassCode;
    if (!s.halfLife.empty())
        codes += kHalfLifeCode;
    if (!s.spinParity.empty())
        codes += kSpinParityCode;
    if (!s.decayModes.empty())
        codes += kDecayModesCode;
    if (!s.discoveryYear.empty())
        codes += kDiscoveryYearCode;
    return codes;
}

// Adds a formatted line to the text, or passes the formatter's error on and leaves the text as it
// was.
Status Append(std::string& file, Result<std::string> line)
{
    if (!line)
        return line.error();
    file += *line;
    return Success();
}

}  // namespace

// Mass number, element symbol, then "m" for isomer 1 or "n" for isomer 2: A = 99, Z = 43, isomer 1
// gives "99Tcm". Other isomer numbers add no letter and so would read like the ground state, which
// is why the builder refuses a third isomer. A Z outside the element table leaves the symbol out.
std::string ChartStateLabel(const NubaseState& state, int isomer)
{
    std::string label = std::to_string(state.a);
    if (state.z >= 0 && state.z <= kLastElementZ)
        label += kElements[static_cast<std::size_t>(state.z)].symbol;
    if (isomer == 1)
        label += 'm';
    else if (isomer == 2)
        label += 'n';
    return label;
}

Result<ReferenceSampleFiles> BuildReferenceSampleFiles(const std::vector<NubaseState>& table)
{
    Result<std::vector<NubaseState>> chart = ChartStates(table);
    if (!chart)
        return chart.error();
    struct Labelled {
        // Points into the chart above, which must stay alive and unchanged while the states are
        // used.
        const NubaseState* state;
        int isomer;
        std::string label;
    };
    std::vector<Labelled> states;
    states.reserve(chart->size());
    // Holds one Z for each state with that label, so a size above 1 means the label is shared. The
    // transparent comparison lets the comments look up a string_view directly.
    std::map<std::string, std::vector<int>, std::less<>> zOfLabel;
    int isomer = 0;
    for (const NubaseState& s : *chart) {
        // Checked before labelling, because ChartStateLabel would quietly drop the symbol.
        if (s.z < 0 || s.z > kLastElementZ)
            return StateLineError(s, "no element has Z = " + std::to_string(s.z));
        // Numbered as the chart numbers them: an isomer 2 without an isomer 1 is the first.
        isomer = s.index == 0 ? 0 : isomer + 1;
        // The count restarts only at a state with index 0, so each ground state has to come before
        // its isomers. State indexes 0, 2, 3 become isomers 0, 1, 2.
        if (isomer > 2)
            return StateLineError(s, "a third isomer");
        states.push_back(Labelled{&s, isomer, ChartStateLabel(s, isomer)});
        zOfLabel[states.back().label].push_back(s.z);
    }
    // A label that two states share ("120In": indium's ground state, iodine's second isomer)
    // is written with the Z of the state each line is about.
    const auto zWord = [&](const std::string& label, int z) -> std::optional<int> {
        // Valid only once the loop above has seen every state, as a later one may share the label.
        // For "120In" it gives 49 for indium's state and 53 for iodine's; for an unshared label it
        // gives nothing.
        return zOfLabel[label].size() > 1 ? std::optional<int>(z) : std::nullopt;
    };

    ReferenceSampleFiles files;
    for (const Labelled& l : states) {
        const NubaseState& s = *l.state;
        const std::optional<int> z = zWord(l.label, s.z);
        Status st = Append(files.updates,
                           FormatUpdateReferenceLine(l.label, kNubaseReferenceKey, NubaseCodes(s, l.isomer > 0), z));
        // A ground state with a mass excess gets this second line, crediting its mass to the other
        // evaluation. It is skipped when the first line failed, so that error is kept.
        if (st && l.isomer == 0 && !s.massExcess.empty())
            st = Append(files.updates, FormatUpdateReferenceLine(l.label, kAmeReferenceKey, std::string(1, kMassCode), z));
        if (!st)
            return StateLineError(s, st.error().why);
    }
    for (const Comment& c : kComments) {
        const auto found = zOfLabel.find(c.label);
        // Every commented state must be in the chart, so a table reduced to a few nuclides fails
        // here.
        if (found == zOfLabel.end())
            return DataError{"", "", "a comment names " + std::string(c.label) + ", which is not a state of the chart"};
        // A comment line is formatted without a Z, so a shared label could not tell which state is
        // meant.
        if (found->second.size() > 1)
            return DataError{"", "", "a comment names " + std::string(c.label) + ", which two states share"};
        if (Status st = Append(files.comments, FormatCommentLine(c.label, c.line)); !st)
            return st.error();
    }
    if (Status st = Append(files.references, FormatReferenceEntryLine(kNubaseReferenceKey, kPublicationCode, kNubaseCitation));
        !st)
        return st.error();
    // Both citations use the same publication code, so the single publication line below serves
    // them both.
    if (Status st = Append(files.references, FormatReferenceEntryLine(kAmeReferenceKey, kPublicationCode, kAmeCitation)); !st)
        return st.error();
    if (Status st = Append(files.publications, FormatPublicationLine(kPublicationCode, kPublicationName)); !st)
        return st.error();
    return files;
}

Status WriteReferenceSampleFiles(const std::filesystem::path& installation, const ReferenceSampleFiles& files)
{
    // An existing folder is no error. The output paths are joined to the installation, not to this
    // folder.
    const std::filesystem::path folder = installation / "TamrixW";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec)
        return DataError{folder.string(), "", "cannot create the folder: " + ec.message()};
    const std::pair<std::string_view, const std::string*> outputs[] = {
        {kUpdateReferencesPath, &files.updates},
        {kCommentsPath, &files.comments},
        {kReferenceListPath, &files.references},
        {kPublicationCodesPath, &files.publications},
    };
    for (const auto& [relative, bytes] : outputs) {
        // Each file is replaced atomically, but the four are not replaced as a set: after a
        // failure, the files already written stay.
        if (Status s = WriteFileAtomically(installation / relative, *bytes); !s)
            return s;
    }
    return Success();
}

}  // namespace vtr::sample
