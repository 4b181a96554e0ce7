// The help and information texts: infobe.doc, infobf.doc and helpbf.doc read from a program
// folder. Normalised text has only LF line ends and no NUL; the sections joined by '$' are the
// text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "data/HelpTexts.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

namespace {

// Built once per process: the three text paths are links to one file, "input", so a single write
// per run changes what every reader sees. The links can be made before "input" exists.
const std::filesystem::path& HelpFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path f = vtr::fuzz::ScratchFolder() / "help";
        std::filesystem::create_directories(f / "TamrixW");
        for (std::string_view name : {vtr::kInfoTextEnglishPath, vtr::kInfoTextFrenchPath, vtr::kHelpTextPath}) {
            // A link that is already there makes the call fail; taking the error in ec keeps that
            // from throwing.
            std::error_code ec;
            std::filesystem::create_symlink(f / "input", f / name, ec);
        }
        return f;
    }();
    return folder;
}

// Line ends in the text: CR LF, lone CR and lone LF count one each.
std::size_t LineEnds(std::string_view text)
{
    // A CR before an LF is skipped and the LF counted in its place, so "a\r\nb\rc\n" gives 3.
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    return count;
}

void CheckNormalised(std::string_view from, const std::string& text)
{
    // The explicit length 2 keeps the NUL in the set searched for; as a plain C string it would
    // end after the CR.
    Check(text.find_first_of(std::string_view("\r\0", 2)) == std::string::npos);
    Check(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) == LineEnds(from));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    vtr::fuzz::WriteScratchFile(HelpFolder() / "input", bytes);

    const std::string normalised = vtr::NormaliseLineEnds(bytes);
    CheckNormalised(bytes, normalised);
    // Normalising twice must change nothing more.
    Check(vtr::NormaliseLineEnds(normalised) == normalised);
    Check(vtr::ReadInfoText(HelpFolder(), true) == normalised && vtr::ReadInfoText(HelpFolder(), false) == normalised);

    // n separators make n + 1 sections, empty ones included: "a$$b" gives "a", "" and "b", and
    // joining them must restore both separators.
    const auto separators = static_cast<int>(std::count(bytes.begin(), bytes.end(), vtr::kHelpSectionSeparator));
    std::string joined;
    for (int i = 0; i <= separators; ++i) {
        const std::string_view section = vtr::HelpSection(bytes, i);
        Check(section.find(vtr::kHelpSectionSeparator) == std::string_view::npos);
        joined.append(section);
        if (i < separators)
            joined += vtr::kHelpSectionSeparator;
    }
    Check(joined == bytes);
    Check(vtr::HelpSection(bytes, separators + 1).empty() && vtr::HelpSection(bytes, -1).empty());

    // The number of sections is fixed, however many separators the input has; those past the last
    // separator come out empty, as HelpSection gives for such an index.
    const std::vector<std::string> sections = vtr::ReadHelpSections(HelpFolder());
    Check(sections.size() == static_cast<std::size_t>(vtr::kHelpSectionCount));
    for (int i = 0; i < vtr::kHelpSectionCount; ++i) {
        Check(sections[static_cast<std::size_t>(i)] == vtr::NormaliseLineEnds(vtr::HelpSection(bytes, i)));
        CheckNormalised(vtr::HelpSection(bytes, i), sections[static_cast<std::size_t>(i)]);
    }
    return 0;
}
