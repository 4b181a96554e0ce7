/*
 * Turns a chosen file into a ComplementaryChoice or a ComplementaryProblem, and words that problem
 * in French or English. LoadComplementaryChoice counts the nuclide table's records first, because
 * both size limits depend on that number, then checks the raw bytes before parsing them. The
 * dialog's state object takes each load, keeps the last good one and gives it out on OK.
 * ApplyComplementaryTables then copies its colours and legend into the view's tables.
 */
#include "control/ComplementaryChoice.h"

#include <limits>
#include <system_error>
#include <utility>

#include "data/Cp1252.h"
#include "data/DataPath.h"
#include "data/NuclideTable.h"
#include "data/PersonalFile.h"
#include "data/ReadFileBounded.h"

namespace vtr {

namespace {

// Class k has its colour code at 165 + (k - 1) * 16 + 15: byte 180 for class 1 and byte 308 for
// class 9, the last byte of the 309-byte header.
constexpr std::size_t kLegendOffset = 165;
constexpr std::size_t kLegendEntrySize = 16;
constexpr std::size_t kColourCodeOffset = 15;  // within a legend entry

// Leaves choice empty, which is how callers recognise a failure; value and needed stay 0 for the
// kinds that have no figures to report.
ComplementaryLoad Failed(ComplementaryProblem::Kind kind, const std::filesystem::path& file,
                         std::uint64_t value = 0, std::uint64_t needed = 0)
{
    ComplementaryLoad load;
    load.problem.kind = kind;
    load.problem.file = file;
    load.problem.value = value;
    load.problem.needed = needed;
    return load;
}

// Least size of a file for recordCount entries; the largest size_t when it cannot be reached.
std::uint64_t LeastSize(std::size_t recordCount)
{
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // Dividing before multiplying keeps the product from wrapping round to a small size that a
    // short file would pass. For 3000 records the result is 309 + 8 * 3000 = 24309.
    if (recordCount > (kMax - kComplementaryHeaderSize) / kComplementaryEntrySize)
        return kMax;
    return kComplementaryHeaderSize + std::uint64_t{kComplementaryEntrySize} * recordCount;
}

std::string Number(std::uint64_t n) { return std::to_string(n); }

// The texts are code page 1252 bytes. A literal is split after an escape such as \xE9 when a
// hexadecimal digit follows, since "\xE9e" would be read as one longer escape.
std::string Reason(const ComplementaryProblem& p, bool english)
{
    using Kind = ComplementaryProblem::Kind;
    switch (p.kind) {
    case Kind::NuclideTableUnreadable:
        return english ? "The nuclide table TamrixW/col2w.if1 of the program folder cannot be read, so the "
                         "file's entries cannot be counted."
                       : "La table des noyaux TamrixW/col2w.if1 du dossier du programme ne peut pas \xEAtre "
                         "lue : les entr\xE9" "es du fichier ne peuvent pas \xEAtre compt\xE9" "es.";
    case Kind::NuclideTableEmpty:
        return english ? "The nuclide table TamrixW/col2w.if1 of the program folder holds no state."
                       : "La table des noyaux TamrixW/col2w.if1 du dossier du programme ne contient aucun "
                         "\xE9tat.";
    case Kind::FileUnreadable:
        return english ? "The file cannot be opened or read."
                       : "Le fichier ne peut pas \xEAtre ouvert ou lu.";
    case Kind::FileTooLarge:
        return english ? "The file holds " + Number(p.value) +
                             " bytes: far too many for a complementary file of this nuclide table."
                       : "Le fichier contient " + Number(p.value) +
                             " octets : bien trop pour un fichier compl\xE9mentaire de cette table des noyaux.";
    case Kind::FileTooShort:
        return english ? "The file holds " + Number(p.value) + " bytes; the nuclide table needs at least " +
                             Number(p.needed) +
                             " (309 + 8 per state). The file was made for another nuclide table, or it "
                             "is damaged."
                       : "Le fichier contient " + Number(p.value) +
                             " octets ; la table des noyaux en demande au moins " + Number(p.needed) +
                             " (309 + 8 par \xE9tat). Le fichier a \xE9t\xE9 fait pour une autre table des "
                             "noyaux, ou il est endommag\xE9.";
    case Kind::BadColourCode:
        return english ? "Legend class " + Number(p.index) + " has the colour code " + Number(p.value) +
                             "; the codes go from 0 to 15."
                       : "La classe de l\xE9gende " + Number(p.index) + " a le code de couleur " +
                             Number(p.value) + " ; les codes vont de 0 \xE0 15.";
    }
    return {};
}

}  // namespace

LegendTable ComplementaryChoice::Legend() const
{
    // LegendTable gets its texts in French and English pairs, title first and then classes 1 to 9,
    // so each text is pushed twice: 20 strings in all. Changing the order would put labels against
    // the wrong class or language.
    std::vector<std::string> texts;
    texts.reserve(2 * (kLegendBins + 1));
    texts.push_back(title);  // French
    texts.push_back(title);  // English
    for (const std::string& label : legendTexts) {
        texts.push_back(label);
        texts.push_back(label);
    }
    return LegendTable(std::move(texts));
}

void ApplyComplementaryTables(const ComplementaryChoice& choice, ChartTables& tables)
{
    tables.ComplementaryColours() = choice.colourCodes;
    tables.ComplementaryLegend() = choice.Legend();
}

std::string ComplementaryDescriptionText(const ComplementaryHeader& header)
{
    std::string text;
    for (const std::string& field : header.descriptions) {
        // Zero bytes are skipped rather than taken as the end, so text after one is kept: A, B,
        // zero, C gives "ABC". The line end below is added even for an empty field, which keeps
        // the number of lines constant.
        for (char c : std::string_view(field).substr(0, kComplementaryDescriptionSize))
            if (c != '\0')
                text += c;
        text += "\r\n";
    }
    return text;
}

std::optional<ComplementaryProblem> CheckComplementaryBytes(std::string_view bytes, std::size_t recordCount,
                                                            const std::filesystem::path& file)
{
    ComplementaryProblem p;
    p.file = file;
    const std::uint64_t least = LeastSize(recordCount);
    // This test must come before the loop: it guarantees the whole header is present, so the
    // indexing below stays within the bytes.
    if (bytes.size() < least) {
        p.kind = ComplementaryProblem::Kind::FileTooShort;
        p.value = bytes.size();
        p.needed = least;
        return p;
    }
    for (std::size_t k = 0; k < kLegendBins; ++k) {
        // Read as unsigned, a byte above 127 stays positive, so it is refused and reported with
        // its real value, for example 200 and not -56.
        const auto code = static_cast<unsigned char>(bytes[kLegendOffset + k * kLegendEntrySize + kColourCodeOffset]);
        if (code >= kPaletteSize) {
            p.kind = ComplementaryProblem::Kind::BadColourCode;
            // Legend classes count from 1 in the message, while k counts from 0. The check ends at
            // the first bad code.
            p.index = k + 1;
            p.value = code;
            return p;
        }
    }
    return std::nullopt;
}

ComplementaryLoad LoadComplementaryChoice(const std::filesystem::path& programFolder,
                                          const std::filesystem::path& file)
{
    using Kind = ComplementaryProblem::Kind;
    Result<std::size_t> count = CountNuclideRecords(ResolveDataPath(programFolder, kNuclideTablePath));
    if (!count)
        return Failed(Kind::NuclideTableUnreadable, file);
    const std::size_t records = *count;
    if (records == 0)
        return Failed(Kind::NuclideTableEmpty, file);

    std::error_code ec;
    // The error_code overloads turn a missing file or a denied access into a FileUnreadable result
    // instead of an exception.
    if (!std::filesystem::is_regular_file(file, ec))
        return Failed(Kind::FileUnreadable, file);
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec)
        return Failed(Kind::FileUnreadable, file);
    const std::size_t maxBytes = ComplementaryFileMaxBytes(records);
    // Refusing by size before reading avoids loading a huge file and lets the message give its
    // length.
    if (size > maxBytes)
        return Failed(Kind::FileTooLarge, file, size);
    // The limit is passed again because the file may have grown since its size was taken.
    Result<std::string> bytes = ReadFileBounded(file, maxBytes);
    if (!bytes)
        return Failed(Kind::FileUnreadable, file);

    // Checked ahead of the parser so that the user gets the exact reason, such as the needed size
    // or the bad class, where a parser failure is reported only as unreadable.
    if (std::optional<ComplementaryProblem> problem = CheckComplementaryBytes(*bytes, records, file)) {
        ComplementaryLoad load;
        load.problem = std::move(*problem);
        return load;
    }
    // The bytes are moved into the parser and must not be used after this call.
    Result<ComplementaryFile> parsed = ParseComplementaryFile(std::move(*bytes), records, file.string());
    if (!parsed)  // the checks above cover what the parser refuses
        return Failed(Kind::FileUnreadable, file);

    ComplementaryChoice choice;
    choice.file = file;
    const ComplementaryHeader& header = parsed->header;
    choice.description = ComplementaryDescriptionText(header);
    choice.title = ComplementaryFieldText(header.title);
    for (std::size_t k = 0; k < kLegendBins; ++k) {
        choice.legendTexts[k] = ComplementaryFieldText(header.legend[k].text);
        choice.colourCodes[k] = header.legend[k].colourCode;
    }
    // Moved last; header refers to another member of parsed and is no longer needed.
    choice.entries = std::move(parsed->entries);
    ComplementaryLoad load;
    load.choice = std::move(choice);
    return load;
}

std::string ComplementaryProblemMessage(const ComplementaryProblem& problem, bool english)
{
    std::string text = english ? "The complementary file cannot be used:"
                               : "Le fichier compl\xE9mentaire ne peut pas \xEAtre utilis\xE9 :";
    text += "\n";
    // The path is converted because the rest of the message is already in code page 1252.
    text += Utf8ToCp1252(problem.file.string());
    text += "\n\n";
    text += Reason(problem, english);
    return text;
}

std::string ComplementaryProblemCaption(bool english)
{
    return english ? "Complementary data" : "Donn\xE9" "es compl\xE9mentaires";
}

FileChoice ComplementaryFileRequest(const std::filesystem::path& programFolder, bool english)
{
    FileChoice request;
    // Both spellings of the extension: files copied from a case-insensitive system keep theirs.
    request.filter = english ? "Complementary files (*.bin)|*.bin;*.BIN||"
                             : "Fichiers compl\xE9mentaires (*.bin)|*.bin;*.BIN||";
    request.defaultName = "*.bin";
    request.defaultExtension = "bin";
    request.folder = ResolveDataPath(programFolder, kPersonalFolder);
    return request;
}

std::string ComplementaryChoiceState::PathText() const
{
    return m_loaded ? Utf8ToCp1252(m_loaded->file.string()) : std::string();
}

std::string ComplementaryChoiceState::DescriptionText() const
{
    return m_loaded ? m_loaded->description : std::string();
}

std::optional<ComplementaryProblem> ComplementaryChoiceState::Take(ComplementaryLoad load)
{
    // m_loaded is assigned only when there is a choice, so a failed browse cannot lose the earlier
    // good file.
    if (load.choice) {
        m_loaded = std::move(load.choice);
        return std::nullopt;
    }
    // The explicit move is needed: a member of a local object is not moved implicitly on return.
    return std::move(load.problem);
}

std::optional<ComplementaryChoice> ComplementaryChoiceState::Accepted() const
{
    // Returns a copy, so the state still holds the file afterwards. No entries gives nothing,
    // which ApplyComplementaryColouring treats like a cancelled dialog.
    if (m_loaded && !m_loaded->entries.empty())
        return m_loaded;
    return std::nullopt;
}

}  // namespace vtr
