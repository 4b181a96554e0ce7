/*
 * Supplies the about box with its page tables and turns credits files into text. The tables are
 * built once and handed out by reference; a credits page then goes to CreditsFilePath for its file
 * in the chosen language, and that path to ReadCreditsText, which reads it within a size limit and
 * evens out its line ends. Failures come back as an empty text or an unresolved path, not as an
 * error code.
 */
#include "control/AboutContent.h"

#include "data/DataPath.h"
#include "data/ReadFileBounded.h"

#include <system_error>

namespace vtr {
namespace {

// A credits text is a few pages; anything far larger is not one.
constexpr std::size_t kMaxCreditsBytes = 1 << 20;

// Shared by all five credits pages. The views in the tables point at string literals, which live
// as long as the program.
constexpr std::string_view kProgrammer = "Programmer (placeholder)";

}  // namespace

const std::array<CreditsPageContent, 5>& CreditsPages()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Entries are filled by position: the English file comes before the French one, and swapping
    // them would still compile. A new page also needs the array size raised here and in the
    // header.
    static const std::array<CreditsPageContent, 5> pages = {{
        {{"Driver", "Pilote"}, 1064, 1065, "VtrinfoWe.doc", "VtrinfoWf.doc", true,
         {kProgrammer}, {"Supervisor (placeholder)", "Physicist (placeholder)"}},
        {{"Tamrix", "Tamrix"}, 1064, 1065, "TaminfoWe.doc", "TaminfoWf.doc", true,
         {kProgrammer}, {"Evaluator (placeholder)"}},
        {{"Educational", "Grand Public"}, 1066, 1065, "gruinfoWe.doc", "gruinfoWf.doc", true,
         {kProgrammer}, {"Author of the texts (placeholder)"}},
        {{"Theoretical Masses", "Masses Th\xE9oriques"}, 1064, 1065, "kelinfoWe.doc", "kelinfoWf.doc", false,
         {kProgrammer}, {"Theorist (placeholder)"}},
        {{"Personal", "Personal"}, 1064, 1065, "perinfoWe.doc", "perinfoWf.doc", false,
         {kProgrammer}, {"Supervisor (placeholder)"}},
    }};
    return pages;
}

const std::array<LaboratoryPageContent, 4>& LaboratoryPages()
{
    // The third entry keeps its web button id but has an empty target, while the fourth has
    // contact id 0 and so leaves both contact strings empty.
    static const std::array<LaboratoryPageContent, 4> pages = {{
        {"KVORN",
         "Laboratory name\nDepartment\nStreet address\nPostcode and city\nCountry\n"
         "Tel.: telephone number\nFax: fax number",
         1037, "https://kvorn.example.org/", 1038, "Contact person (placeholder)",
         "mailto:contact@kvorn.example.org"},
        {"Dostrane",
         "Partner laboratory name\nDepartment\nStreet address\nPostcode and city\nCountry\n"
         "Fax: fax number\n\n"
         "Second partner institute name\nDepartment\nStreet address\nPostcode and city\nCountry\n"
         "Fax: fax number",
         1033, "https://dostrane.example.org/", 1035, "Contact person (placeholder)",
         "mailto:contact@dostrane.example.org"},
        {"Sandrel",
         "Partner institute name\nDepartment\nStreet address\nPostcode and city\nCountry\n"
         "Fax: fax number",
         1033, "", 1038, "Contact person (placeholder)", "mailto:contact@sandrel.example.org"},
        {"Gruvel",
         "Museum name\nStreet address\nPostcode and city\nCountry\nTel.: telephone number\n"
         "Fax: fax number",
         1037, "https://gruvel.example.org/", 0, "", ""},
    }};
    return pages;
}

std::filesystem::path CreditsFilePath(const std::filesystem::path& programFolder, const CreditsPageContent& page,
                                      bool english)
{
    // The file name is a string_view, so it is made a string before it is joined to the folder.
    // The first page in English gives "IFilesW/VtrinfoWe.doc".
    return ResolveDataPath(programFolder, "IFilesW/" + std::string(english ? page.englishFile : page.frenchFile));
}

std::string MakersPageTarget(const std::filesystem::path& programFolder)
{
    std::filesystem::path page = ResolveDataPath(programFolder, "IFilesW/" + std::string(about::kMakersPage));
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(page, error);
    // The error_code overload reports failure without throwing a filesystem error, and the
    // resolved path is then used as it is. Making a path absolute does not check that the page
    // exists.
    return (error ? page : absolute).string();
}

std::string CreditsTextOf(std::string_view fileBytes)
{
    std::string text;
    text.reserve(fileBytes.size());
    for (std::size_t i = 0; i < fileBytes.size(); ++i) {
        if (fileBytes[i] == '\r') {
            // The bound check covers a CR as the last byte. "a\r\n\rb" becomes "a\n\nb": the pair
            // is taken as one line end, the lone CR as another.
            if (i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n')
                ++i;
            text += '\n';
        } else {
            text += fileBytes[i];
        }
    }
    return text;
}

std::string ReadCreditsText(const std::filesystem::path& file)
{
    Result<std::string> bytes = ReadFileBounded(file, kMaxCreditsBytes);
    // An empty file and a failed read give the same empty text, so a caller cannot tell them
    // apart.
    return bytes ? CreditsTextOf(*bytes) : std::string();
}

}  // namespace vtr
