#pragma once
// The choice of a complementary colouring file (.bin) in the personal folder: the chooser
// request, the reading and checking of the chosen file against the nuclide table before
// anything of it is used, what the choosing dialog shows, and the colouring the view takes
// over. Texts are code page 1252 bytes. No wx here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/ComplementaryFile.h"
#include "platform/core/Desktop.h"
#include "view/ChartTables.h"

namespace vtr {

// A complementary file read and checked: everything the view needs to colour by it.
struct ComplementaryChoice {
    std::filesystem::path file;  // as the chooser gave it
    // The six descriptions, each its non-zero bytes followed by CR LF.
    std::string description;
    // The title and the legend texts of classes 1..9, each up to its first CR or zero byte.
    // The file has one language: the view gives these texts to both.
    std::string title;
    std::array<std::string, kLegendBins> legendTexts;
    // Palette index 0..15 of each legend class 1..9 (entry k - 1 for class k).
    ColourIndexTable colourCodes{};
    // One entry per record of the nuclide table; a legend class outside 1..9 is a state that is
    // not drawn.
    ComplementaryEntries entries;

    // The complementary legend: title and labels, the same in French and English.
    LegendTable Legend() const;
};

// Sets the view's complementary colour-index table and legend from a choice.
void ApplyComplementaryTables(const ComplementaryChoice& choice, ChartTables& tables);

// Why a chosen file cannot be used.
struct ComplementaryProblem {
    enum class Kind {
        NuclideTableUnreadable,  // TamrixW/col2w.if1 cannot be read
        NuclideTableEmpty,       // it holds no whole record
        FileUnreadable,          // the chosen file cannot be opened or read
        FileTooLarge,            // far larger than a complementary file for this table
        FileTooShort,            // shorter than 309 bytes + 8 per record of the table
        BadColourCode,           // a legend entry's colour code above 15
    };
    Kind kind = Kind::FileUnreadable;
    std::filesystem::path file;
    std::size_t index = 0;       // BadColourCode: legend class 1..9
    std::uint64_t value = 0;     // the code or class found; FileTooShort: the file's size
    std::uint64_t needed = 0;    // FileTooShort: the least size for the table

    bool operator==(const ComplementaryProblem&) const = default;
};

// A complementary file as read: a choice or the reason it cannot be used.
struct ComplementaryLoad {
    std::optional<ComplementaryChoice> choice;
    ComplementaryProblem problem;  // meaningful when there is no choice
};

// The six description lines of a header: from each 25-byte field its non-zero bytes in order,
// then CR LF.
std::string ComplementaryDescriptionText(const ComplementaryHeader& header);

// Checks the bytes of a complementary file for a table of recordCount records: its size and the
// colour codes of the nine legend entries (0..15). An entry's legend class outside 1..9 does not
// refuse the file. Nothing when the file can be used. The file name goes into the problem.
std::optional<ComplementaryProblem> CheckComplementaryBytes(std::string_view bytes, std::size_t recordCount,
                                                            const std::filesystem::path& file = {});

// Reads the chosen file for the nuclide table of programFolder (TamrixW/col2w.if1, which gives
// the number of entries), checks it and builds the choice. Nothing is kept of a file that fails.
ComplementaryLoad LoadComplementaryChoice(const std::filesystem::path& programFolder,
                                          const std::filesystem::path& file);

// The message box text for a file that cannot be used (the path, then the reason), and its
// caption, in the dialog's language.
std::string ComplementaryProblemMessage(const ComplementaryProblem& problem, bool english);
std::string ComplementaryProblemCaption(bool english);

// The file chooser of the Browse button: .bin files (either case of the extension) of the
// personal folder PersonalW of the program folder.
FileChoice ComplementaryFileRequest(const std::filesystem::path& programFolder, bool english);

// What the choosing dialog holds between browses: the last file read successfully. A browse
// that is cancelled or whose file fails leaves it as it was.
class ComplementaryChoiceState {
public:
    const std::optional<ComplementaryChoice>& Loaded() const { return m_loaded; }
    // The text of the path field (the native name turned into code page 1252) and of the
    // description field (CR LF line ends).
    std::string PathText() const;
    std::string DescriptionText() const;

    // Takes the outcome of a browse: a choice replaces the earlier one; a problem keeps it and
    // is handed back for the message.
    std::optional<ComplementaryProblem> Take(ComplementaryLoad load);

    // The choice the view takes over on OK: the loaded file when it has entries.
    std::optional<ComplementaryChoice> Accepted() const;

private:
    std::optional<ComplementaryChoice> m_loaded;
};

}  // namespace vtr
