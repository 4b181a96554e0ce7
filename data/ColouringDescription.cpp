/*
 * Turns the bytes of a colouring description into a ColouringDescription, or into an error that
 * says what is wrong and where. LineReader hands out the meaningful lines one by one, and Parse
 * takes them strictly in sequence: descriptions, title, colour lines, legend lines, then data
 * lines until the input ends. Only the header can make Parse fail; ParseDataLine replaces unusable
 * columns with defaults instead of reporting them.
 */
#include "data/ColouringDescription.h"

#include <array>
#include <cstddef>
#include <optional>

#include "data/Ascii.h"
#include "data/LeadingInteger.h"

namespace vtr {

namespace {

// A decimal number within one column field, converted as the C library does: leading blanks
// skipped, one optional sign, digits up to the first non-digit; nothing convertible gives 0.
int ColumnNumber(std::string_view line, std::size_t first, std::size_t width)
{
    // substr throws when its start lies past the end, so a line that ends before this column is
    // caught first. A field that the line end cuts short is still converted.
    if (first >= line.size())
        return 0;
    return ParseLeadingInt(line.substr(first, width), IntOutOfRange::Saturate).value_or(0);
}

// Reads the file line by line, whole lines, counting every line and skipping the comment and
// blank ones.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    // The returned view keeps its line end and points into the bytes given to the constructor,
    // which must outlive it. nullopt means the input is used up.
    std::optional<std::string_view> NextMeaningful()
    {
        while (m_pos < m_bytes.size()) {
            std::size_t lf = m_bytes.find('\n', m_pos);
            std::size_t end = (lf == std::string_view::npos) ? m_bytes.size() : lf + 1;
            std::string_view line = m_bytes.substr(m_pos, end - m_pos);
            m_pos = end;
            ++m_count;
            // line[0] exists because m_pos was below the size. The size includes the line end, so
            // "7\r\n" with its three bytes passes while a lone "\r\n" does not.
            if (line[0] != '*' && line.size() > 2)
                return line;
        }
        return std::nullopt;
    }

    std::uint64_t LineCount() const { return m_count; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
    // Skipped lines count too, so right after NextMeaningful this is the 1-based number of the
    // line it returned.
    std::uint64_t m_count = 0;
};

std::string_view WithoutLineEnd(std::string_view line)
{
    // The LF must go first: only then is the CR of a CR LF pair the last character.
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The cut at 14 bytes may take in the line end, which then turns into blanks. "AB\r\n" becomes
// "AB" and two blanks and is trimmed to "AB"; "X\r\n" becomes "X" and two blanks and stays so.
std::string DataText(std::string_view line)
{
    if (line.size() <= 12)
        return {};
    std::string text(line.substr(12, kComplementaryMaxTextLength));
    // Readers stop at a zero byte, so the text does too.
    if (std::size_t nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    // Trailing blanks are cut, never the first character; a text whose characters after the
    // first are all blanks keeps them.
    const bool restBlank = text.size() > 1 && text.find_first_not_of(' ', 1) == std::string::npos;
    if (!restBlank)
        while (text.size() > 1 && text.back() == ' ')
            text.pop_back();
    return text;
}

// Offsets are 0-based, one less than the columns of the format. "238  92 0 3 text" gives a = 238,
// z = 92, state 0, class 3 and the text "text".
ColouringDataLine ParseDataLine(std::string_view line, std::uint64_t lineNumber)
{
    ColouringDataLine d;
    d.lineNumber = lineNumber;
    d.a = ColumnNumber(line, 0, 3);
    d.z = ColumnNumber(line, 4, 3);
    char state = line.size() > 8 ? line[8] : ' ';
    d.state = (state >= '0' && state <= '9') ? state - '0' : 0;
    char legend = line.size() > 10 ? line[10] : ' ';
    // '0' is left out of the range on purpose, so it gives class 9 just as a letter or a blank
    // does.
    d.legendClass = (legend >= '1' && legend <= '9') ? legend - '0' : 9;
    d.text = DataText(line);
    return d;
}

ColouringDescriptionError Error(ColouringDescriptionError::Kind kind, std::uint64_t line, int k)
{
    ColouringDescriptionError e;
    e.kind = kind;
    e.line = line;
    e.legendClass = k;
    return e;
}

}  // namespace

int ColourCodeOfLine(std::string_view line)
{
    struct ColourName {
        std::string_view first, second;
        int code;
    };
    // Order matters: the compound names come before the names they contain.
    static constexpr std::array<ColourName, 10> kNames{{
        {"LIGHT ORANGE", "ORANGE CLAIR", 1},
        {"ORANGE", "ORANGE", 2},
        {"YELLOW", "JAUNE", 14},
        {"RED", "ROUGE", 13},
        {"BLUE", "BLEU", 7},
        {"GREEN LIGHT", "VERT CLAIR", 4},
        {"GREEN", "VERT", 10},
        {"BLACK", "NOIR", 12},
        {"WHITE", "BLANC", 15},
        {"ROSE", "PINK", 8},
    }};
    std::string upper = AsciiUpperCased(line);
    // The first row with either name anywhere in the line wins: "6 green light" matches GREEN
    // LIGHT and gives 4, where the later GREEN row would give 10.
    for (const ColourName& n : kNames)
        if (upper.find(n.first) != std::string::npos || upper.find(n.second) != std::string::npos)
            return n.code;
    return -1;
}

std::variant<ColouringDescription, ColouringDescriptionError>
ColouringDescription::Parse(std::string_view bytes)
{
    using Kind = ColouringDescriptionError::Kind;
    ColouringDescription d;
    LineReader reader(bytes);
    const ColouringDescriptionError tooShort = Error(Kind::TooShort, 0, 0);

    for (std::string& description : d.header.descriptions) {
        auto line = reader.NextMeaningful();
        if (!line)
            return tooShort;
        if ((*line)[0] != '-')
            return Error(Kind::NotADescriptionLine, reader.LineCount(), 0);
        // Cutting the line end leaves at least the '-', so substr(1) is valid even for "-\r\n",
        // which gives an empty description.
        description = std::string(WithoutLineEnd(*line).substr(1, kComplementaryDescriptionSize));
    }

    auto title = reader.NextMeaningful();
    if (!title)
        return tooShort;
    d.header.title = std::string(title->substr(0, kComplementaryTitleSize));

    std::array<std::string, 9> colourLines;
    std::array<std::uint64_t, 9> colourLineNumbers{};
    for (int k = 1; k <= 9; ++k) {
        auto line = reader.NextMeaningful();
        if (!line)
            return tooShort;
        // The digit may stand anywhere in the line, not just at its start.
        if (line->find(static_cast<char>('0' + k)) == std::string_view::npos)
            return Error(Kind::MissingColourNumber, reader.LineCount(), k);
        // Kept with its line end and its number, because the colour check runs after the legend
        // lines are read and its error needs both.
        colourLines[k - 1] = std::string(*line);
        colourLineNumbers[k - 1] = reader.LineCount();
    }

    for (int k = 1; k <= 9; ++k) {
        auto line = reader.NextMeaningful();
        if (!line)
            return tooShort;
        if (line->find(static_cast<char>('0' + k)) == std::string_view::npos)
            return Error(Kind::MissingLegendNumber, reader.LineCount(), k);
        // A meaningful line has more than two bytes: column 3 always exists.
        d.header.legend[k - 1].text = std::string(line->substr(2, kComplementaryLegendTextSize));
    }

    // Colour names are checked once the whole header stands.
    for (int k = 1; k <= 9; ++k) {
        int code = ColourCodeOfLine(colourLines[k - 1]);
        if (code < 0) {
            ColouringDescriptionError e = Error(Kind::UnknownColour, colourLineNumbers[k - 1], k);
            e.lineText = AsciiUpperCased(colourLines[k - 1]);
            return e;
        }
        d.header.legend[k - 1].colourCode = static_cast<std::uint8_t>(code);
    }

    // No data lines at all is valid and leaves dataLines empty.
    while (auto line = reader.NextMeaningful())
        d.dataLines.push_back(ParseDataLine(*line, reader.LineCount()));
    return d;
}

}  // namespace vtr
