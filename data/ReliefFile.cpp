/*
 * Turns the text of a relief file into a grid of heights by Z and N, and writes lines in the same
 * layouts. ReadReliefFile loads the file of the mode, ParseReliefText cuts the text at line feeds,
 * ScanLine pulls the numbers out through a LineScanner, and each height inside the grid lands in
 * one flat vector. Writing goes through the FormatReliefLine overloads, which the Encode functions
 * call for each line. Path and parser must get the same mode, since it picks both the column order
 * and the divisor.
 */
#include "data/ReliefFile.h"

#include "data/AtomicFile.h"
#include "data/DataPath.h"
#include "data/ReadFileBounded.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace vtr {

namespace {

// Indexed by mode, so the order here must match the layouts ScanLine applies to modes 0, 1 and 2.
constexpr std::array<std::string_view, kReliefModes> kReliefPaths = {
    "TamrixW/vtr3dm.if1", "TamrixW/vtr3d.if1", "TamrixW/vtr3d.epp"};

int ValidMode(int mode) { return mode >= 0 && mode < kReliefModes ? mode : 0; }

// '\r' counts as a blank, so the CR of a CR LF ending needs no handling of its own; '\n' is left
// out because ParseReliefText has already cut the text there.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Reads the numbers of one line left to right, as a scan format does: blanks before each number
// are skipped, a number ends where its characters end, and whatever follows the last one wanted
// is not looked at.
class LineScanner {
public:
    explicit LineScanner(std::string_view line) : m_p(line.data()), m_end(line.data() + line.size()) {}

    // Gives nothing when the number is missing or beyond the int range. Parsing stops at the first
    // character that is no digit, so "12.5" yields 12 and leaves ".5" for the next read.
    std::optional<int> Integer()
    {
        if (!StartNumber())
            return std::nullopt;
        int value = 0;
        const auto [next, ec] = std::from_chars(m_p, m_end, value);
        if (ec != std::errc())
            return std::nullopt;
        m_p = next;
        return value;
    }

    // A finite float; "inf", "nan" and values beyond the float range do not count as numbers.
    std::optional<float> Real()
    {
        if (!StartNumber())
            return std::nullopt;
        float value = 0.0f;
        const auto [next, ec] = std::from_chars(m_p, m_end, value, std::chars_format::general);
        if (ec != std::errc() || !std::isfinite(value))
            return std::nullopt;
        m_p = next;
        return value;
    }

private:
    // Skips the blanks and an explicit '+' (from_chars takes only '-').
    bool StartNumber()
    {
        while (m_p != m_end && IsSpace(*m_p))
            ++m_p;
        if (m_p != m_end && *m_p == '+') {
            // A second sign or the end of the line after '+' is refused here; once the '+' is
            // skipped, from_chars would take "+-5" as -5.
            if (m_p + 1 == m_end || *(m_p + 1) == '-' || *(m_p + 1) == '+')
                return false;
            ++m_p;
        }
        return m_p != m_end;
    }

    const char* m_p;
    const char* m_end;
};

bool IsBlankLine(std::string_view line)
{
    for (char c : line)
        if (!IsSpace(c))
            return false;
    return true;
}

struct ScannedLine {
    long long z = 0;
    long long n = 0;
    float height = 0.0f;
};

// The numbers of one line in the layout of `mode`; nothing when a number is missing.
std::optional<ScannedLine> ScanLine(std::string_view line, int mode)
{
    LineScanner scan(line);
    if (mode == 2) {
        const auto a = scan.Integer();
        // Each read runs only when the one before it gave a number, so testing the last one covers
        // all four.
        const auto z = a ? scan.Integer() : std::nullopt;
        const auto unused = z ? scan.Integer() : std::nullopt;
        const auto value = unused ? scan.Real() : std::nullopt;
        if (!value)
            return std::nullopt;
        // N is formed as A - Z in long long, where two ints cannot overflow: "208 82 0 100" gives
        // Z = 82, N = 126 and height 2.
        return ScannedLine{*z, static_cast<long long>(*a) - *z, *value / 50.0f};
    }
    const auto z = scan.Integer();
    const auto n = z ? scan.Integer() : std::nullopt;
    if (!n)
        return std::nullopt;
    if (mode == 1) {
        const auto value = scan.Integer();
        if (!value)
            return std::nullopt;
        return ScannedLine{*z, *n, static_cast<float>(*value) / 5.0f};
    }
    const auto value = scan.Real();
    if (!value)
        return std::nullopt;
    return ScannedLine{*z, *n, *value / 50.0f};
}

bool InGrid(long long v) { return v >= 0 && v < kReliefGridSide; }

// '.' as the decimal point whatever the locale, three decimals.
void AppendFixed3(std::string& out, double value)
{
    if (!std::isfinite(value))
        value = 0.0;
    std::array<char, 400> buf{};  // the largest double in fixed notation fits
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 3);
    if (ec == std::errc())
        out.append(buf.data(), end);
    else
        out += "0.000";
}

template <class T>
void AppendInteger(std::string& out, T value)
{
    std::array<char, 24> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    (void)ec;  // an int always fits
    out.append(buf.data(), end);
}

}  // namespace

std::string_view ReliefFilePath(int mode) { return kReliefPaths[static_cast<std::size_t>(ValidMode(mode))]; }

float ReliefGrid::At(int z, int n) const
{
    if (!InGrid(z) || !InGrid(n))
        return 0.0f;
    const std::size_t index = static_cast<std::size_t>(z) * kReliefGridSide + static_cast<std::size_t>(n);
    // heights is a public vector that a caller may have resized, so the index is checked against
    // its real size too.
    return index < heights.size() ? heights[index] : 0.0f;
}

ReliefGrid ParseReliefText(std::string_view text, int mode)
{
    mode = ValidMode(mode);
    ReliefGrid grid;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t lf = text.find('\n', pos);
        const std::size_t lineEnd = lf == std::string_view::npos ? text.size() : lf;
        const std::string_view line = text.substr(pos, lineEnd - pos);
        // Moved on before the line is judged, so that both continue statements below still
        // advance; a last line without a line feed ends the loop.
        pos = lf == std::string_view::npos ? text.size() : lf + 1;
        // A blank line holds no nuclide; the lines after it still count.
        if (IsBlankLine(line))
            continue;
        const auto scanned = ScanLine(line, mode);
        if (!scanned)
            break;
        if (!InGrid(scanned->z) || !InGrid(scanned->n))
            continue;
        // Z = 82, N = 126 lands at 82 * 256 + 126 = 21118. A nuclide given twice keeps the height
        // of its later line.
        grid.heights[static_cast<std::size_t>(scanned->z * kReliefGridSide + scanned->n)] = scanned->height;
    }
    return grid;
}

Result<ReliefGrid> ReadReliefFile(const std::filesystem::path& programFolder, int mode)
{
    // ReliefFilePath and ParseReliefText both send the mode through ValidMode, so a mode out of
    // range gets the path and the layout of mode 0 together.
    const std::filesystem::path file = ResolveDataPath(programFolder, ReliefFilePath(mode));
    auto bytes = ReadFileBounded(file, kMaxReliefFileSize);
    if (!bytes)
        return bytes.error();
    return ParseReliefText(*bytes, mode);
}

namespace {

// "first second " of a line.
std::string TwoIntegers(int first, int second)
{
    std::string out;
    AppendInteger(out, first);
    out += ' ';
    AppendInteger(out, second);
    out += ' ';
    return out;
}

}  // namespace

std::string FormatReliefLine(const ReliefRealLine& line)
{
    std::string out = TwoIntegers(line.z, line.n);
    AppendFixed3(out, line.value);
    return out + "\r\n";
}

std::string FormatReliefLine(const ReliefIntegerLine& line)
{
    std::string out = TwoIntegers(line.z, line.n);
    AppendInteger(out, line.value);
    return out + "\r\n";
}

// A = 208, Z = 82 and value 1.5 become "208 82 0 1.500"; the fixed 0 fills the third column, which
// ScanLine reads and drops.
std::string FormatReliefLine(const ReliefE2Line& line)
{
    std::string out = TwoIntegers(line.a, line.z) + "0 ";
    AppendFixed3(out, line.value);
    return out + "\r\n";
}

namespace {

template <class Line>
std::string EncodeLines(const std::vector<Line>& lines)
{
    std::string out;
    for (const Line& line : lines)
        out += FormatReliefLine(line);
    return out;
}

}  // namespace

std::string EncodeReliefMassText(const std::vector<ReliefRealLine>& lines) { return EncodeLines(lines); }
std::string EncodeReliefBindingText(const std::vector<ReliefIntegerLine>& lines) { return EncodeLines(lines); }
std::string EncodeReliefE2Text(const std::vector<ReliefE2Line>& lines) { return EncodeLines(lines); }

Status WriteReliefText(const std::filesystem::path& file, std::string_view text)
{
    return WriteFileAtomically(file, text);
}

}  // namespace vtr
