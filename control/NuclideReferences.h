#pragma once
// What the references-and-comments dialog shows for one nuclide of the evaluated base: one
// entry per nuclear state that has a text record (ground state, first isomer, second isomer),
// each with the year of its ENSDF evaluation (field 15 of its text record), the updates and
// comments that comref.dat and comm.dat give for its label, and the citation of every reference
// key named in the updates (tamref.dat, coden.dat). Texts are code page 1252; lines are joined
// by CR LF. A file that is missing or cannot be read leaves its texts at their defaults.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/ReferenceFiles.h"

namespace vtr {

// The host of the per-mass-number evaluated-data pages that the ENSDF line links to; the
// sample installation has no server of its own, so this is a placeholder address.
inline constexpr std::string_view kEnsdfPageHost = "http://nuclear-data.example.org";

// The dialog's fixed texts.
std::string ReferencesCaption(bool english);         // "References and Comments"
std::string StateTabName(int state, bool english);   // 0 "Ground State", 1, 2 the isomers
std::string CommentsTabName(bool english);           // "Comments"
std::string ReferencesGroupTitle(bool english);      // "References"
std::string CommentsGroupTitle(bool english);        // "Comments"
std::string ReferenceGroupTitle(bool english);       // "Reference"

// The label of a state: the ground-state label ("133Cs"), + "m" for the first isomer, + "n" for
// the second.
std::string StateLabel(std::string_view groundLabel, int state);

// "ENSDF 1998" from "98", "ENSDF 2003" from "03" (a leading number below 30 is of the 2000s,
// text without a number too); "No references from ENSDF" for an empty field.
std::string EnsdfText(std::string_view ensdfField, bool english);

// The evaluated-data page of mass number A: host + "/ZOPR/ens/a<A>.ens".
std::string EnsdfPageTarget(int a, std::string_view host = kEnsdfPageHost);

// "updated for T, J by 2021Ko": the codes in upper case separated by ", ", then the key.
std::string UpdateText(const UpdateReference& update, bool english);

// The update lines joined by CR LF, or "No additional references" when there is none.
std::string UpdatesText(const std::vector<UpdateReference>& updates, bool english);

// The citation of a key: the publication's name (or its code when coden.dat lacks it) followed
// by the rest of the tamref.dat line; empty when tamref.dat has no such key.
std::string CitationText(std::string_view tamrefBytes, std::string_view codenBytes, std::string_view key);

// The four reference files' bytes; empty for a file that is missing or cannot be read.
struct ReferenceFileTexts {
    std::string updates;       // comref.dat
    std::string comments;      // comm.dat
    std::string references;    // tamref.dat
    std::string publications;  // coden.dat
};
ReferenceFileTexts LoadReferenceFileTexts(const std::filesystem::path& programFolder);

struct ReferenceTab {
    std::string key;       // the tab's name
    std::string citation;  // empty when the key is not in tamref.dat
};

struct StateReferences {
    int state = 0;  // 0 ground state, 1 first isomer, 2 second isomer
    int a = 0;
    std::string label;        // "133Csm"
    std::string tabName;      // "First Isomeric State"
    std::string ensdfText;    // "ENSDF 1998"
    std::string ensdfTarget;  // the page the ENSDF text links to
    std::string updates;      // UpdatesText
    std::string comments;     // the comments joined by CR LF; empty when none
    std::vector<ReferenceTab> references;  // one per update line, in file order
};

// The texts of state `state` of nuclide {Z, N} from its ENSDF field and the reference files.
StateReferences MakeStateReferences(int state, int z, int n, std::string_view groundLabel, std::string_view ensdfField,
                                    const ReferenceFileTexts& files, bool english);

// The ENSDF fields (field 15) of a nuclide's states, read through col2w.if1, pointerw.if1 and
// atomesw.if1: one entry per state whose text offset is not 0, ground state first. Empty when
// the nuclide is not in the table or a file cannot be read.
struct StateEnsdfField {
    int state = 0;
    std::string field;
};
std::vector<StateEnsdfField> ReadStateEnsdfFields(const std::filesystem::path& programFolder, int z, int n);

// Everything the dialog shows for nuclide {Z, N} whose ground-state label is groundLabel.
std::vector<StateReferences> LoadNuclideReferences(const std::filesystem::path& programFolder, int z, int n,
                                                   std::string_view groundLabel, bool english);

}  // namespace vtr
