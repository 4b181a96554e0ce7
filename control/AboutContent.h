#pragma once
// What the about box shows, without wx: its own labels in both languages, and the content of the
// installation in one table (the people of each module and the laboratories' addresses, buttons
// and targets are placeholders to be filled in by whoever ships the program; every address is on
// example.org, a domain reserved for documentation), the credits files and their reading.
// Texts are code page 1252.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

struct AboutText {
    std::string_view english;
    std::string_view french;
    std::string_view Of(bool inEnglish) const { return inEnglish ? english : french; }
};

namespace about {

inline constexpr AboutText kCaption{"About Vantrel", "\xC0 propos de Vantrel"};
inline constexpr AboutText kTitle{"Vantrel-Win (Version 2.1)", "Vantrel-Win (Version Beta)"};
inline constexpr AboutText kSubtitle{"A Driver Program For Nuclear Data Visualisation",
                                     "Programme Pilote pour la Visualisation de Donn\xE9" "es Nucl\xE9" "aires"};
inline constexpr AboutText kProducer{"Produced by: Laboratory (placeholder)",
                                     "R\xE9" "alisation : Laboratoire (placeholder)"};
inline constexpr AboutText kModulesGroup{"Modules", "Modules"};
inline constexpr AboutText kLaboratoriesGroup{"Laboratories / Partners", "Laboratories / Partners"};
inline constexpr AboutText kOk{"OK", "OK"};

// Credits pages.
inline constexpr AboutText kProgrammingGroup{"Programming", "Programmation"};
inline constexpr AboutText kSupervisionGroup{"Supervision", "Conception"};

// Laboratory pages.
inline constexpr AboutText kAddressGroup{"Address / Tel / Fax", "Coordon\xE9" "es"};
inline constexpr AboutText kInternetGroup{"On the Internet", "Sur le Web"};
inline constexpr AboutText kWebsiteLabel{"Website :", "Site Internet :"};
inline constexpr AboutText kContactLabel{"Contact :", "Contact :"};
inline constexpr AboutText kWebNotYetAvailable{"Web pages not yet available", "Pages Web pas encore disponibles"};

// The logo links: the data centre's and the laboratory's home pages.
inline constexpr std::string_view kDataCentreHome = "https://kvorn.example.org/data-centre/";
inline constexpr std::string_view kLaboratoryHome = "https://kvorn.example.org/";

// The local page about the program's makers, in the IFilesW folder of the program folder.
inline constexpr std::string_view kMakersPage = "Felmar.htm";

}  // namespace about

// One page of the "Modules" notebook.
struct CreditsPageContent {
    AboutText tab;                         // the tab's name
    int programmingGroupId = 1064;         // the group box ids of its template
    int supervisionGroupId = 1065;
    std::string_view englishFile;          // the credits text, in IFilesW
    std::string_view frenchFile;
    bool hasLink = false;                  // the first programmer's name opens the makers' page
    std::vector<std::string_view> programmers;  // names of the people (same in both languages)
    std::vector<std::string_view> supervisors;
};

// One page of the "Laboratories / Partners" notebook.
struct LaboratoryPageContent {
    std::string_view tab;                  // the short name, the same in both languages
    std::string_view address;              // lines separated by '\n'
    int webButtonId = 0;
    std::string_view webTarget;            // empty: the button is disabled and says so
    int contactButtonId = 0;               // 0: no contact button
    std::string_view contactText;          // names the contact
    std::string_view contactTarget;        // "mailto:..."
};

// The five module pages in tab order: driver, evaluated base, educational base, theoretical
// masses, personal base.
const std::array<CreditsPageContent, 5>& CreditsPages();
// The four laboratory pages in tab order: the maker's laboratory and the three partners.
const std::array<LaboratoryPageContent, 4>& LaboratoryPages();

// The credits file of a page in the language: <programFolder>/IFilesW/<file>, each component
// matched without regard to case.
std::filesystem::path CreditsFilePath(const std::filesystem::path& programFolder, const CreditsPageContent& page,
                                      bool english);

// The makers' page as a link target: the absolute path of <programFolder>/IFilesW/Felmar.htm.
std::string MakersPageTarget(const std::filesystem::path& programFolder);

// A credits text as an edit shows it: every line end (CR LF, LF alone, CR alone) one '\n'.
std::string CreditsTextOf(std::string_view fileBytes);

// The credits text of a file; empty when the file is missing, unreadable or implausibly large.
std::string ReadCreditsText(const std::filesystem::path& file);

}  // namespace vtr
