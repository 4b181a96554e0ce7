/*
 * Composes the display texts of a ground state by editing decimal strings, without converting them
 * to floating point, so the table's digits and trailing zeros survive. Numbers are split into
 * sign, integer and fraction digits, and one helper puts the point back at a new place. The record
 * builder at the end calls the small formatters; a text they cannot read becomes an empty field.
 */
#include "tools/sampledata/NuclideTexts.h"

#include "data/Ascii.h"
#include "tools/sampledata/DecayModeText.h"

namespace vtr::sample {

namespace {

bool AllDigits(std::string_view s)
{
    // An empty text is refused here, so callers that allow a missing part test for that
    // themselves.
    if (s.empty())
        return false;
    for (char c : s)
        if (!IsAsciiDigit(c))
            return false;
    return true;
}

// Splits "-123.45" into sign, integer digits and fraction digits; false if not that shape.
bool SplitDecimal(std::string_view v, std::string& sign, std::string& whole, std::string& frac)
{
    sign.clear();
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        if (v.front() == '-')
            sign = "-";
        // A plus is dropped and leaves the sign empty; only a minus is carried over.
        v.remove_prefix(1);
    }
    std::size_t dot = v.find('.');
    whole = std::string(v.substr(0, dot));
    frac = dot == std::string_view::npos ? std::string() : std::string(v.substr(dot + 1));
    // A lone sign or point has no digits and is refused, while ".5" and "5." pass.
    if (whole.empty() && frac.empty())
        return false;
    return (whole.empty() || AllDigits(whole)) && (frac.empty() || AllDigits(frac));
}

// Digits with a point put `decimals` places from the right, leading zeros trimmed: "0.268".
std::string PlaceDecimalPoint(std::string digits, std::size_t decimals)
{
    // Pads so that one digit stays before the point: "4" with 3 decimals becomes "0004", then
    // "0.004".
    if (digits.size() <= decimals)
        digits.insert(0, decimals - digits.size() + 1, '0');
    std::string whole = digits.substr(0, digits.size() - decimals);
    std::string frac = digits.substr(digits.size() - decimals);
    std::size_t nz = whole.find_first_not_of('0');
    whole = nz == std::string::npos ? "0" : whole.substr(nz);
    return frac.empty() ? whole : whole + "." + frac;
}

}  // namespace

std::string LastDigitUncertainty(std::string_view value, std::string_view digits)
{
    std::string sign, whole, frac;
    if (!AllDigits(digits) || !SplitDecimal(value, sign, whole, frac))
        return {};
    // The uncertainty takes as many decimals as the value has; the value's sign and integer part
    // play no role.
    return PlaceDecimalPoint(std::string(digits), frac.size());
}

std::string ShiftDecimalPoint(std::string_view value, int places)
{
    std::string sign, whole, frac;
    if (places < 0 || !SplitDecimal(value, sign, whole, frac))
        return {};
    // The new point counts from the right: 3 fraction digits moved by 6 places leave 9 decimals.
    return sign + PlaceDecimalPoint(whole + frac, frac.size() + static_cast<std::size_t>(places));
}

std::string EnsdfYear(std::string_view date)
{
    std::size_t dash = date.rfind('-');
    // A text without a dash is taken whole, so a bare "2005" also gives "05".
    std::string_view year = dash == std::string_view::npos ? date : date.substr(dash + 1);
    if (year.size() != 4 || !AllDigits(year))
        return {};
    return std::string(year.substr(2));
}

std::string HalfLifeValueText(const GroundState& row)
{
    if (row.halfLife.empty() || row.halfLife == "?")
        return {};
    const std::string& op = row.halfLifeOperator;
    std::string prefix = op == "LT" ? "<" : op == "GT" ? ">" : op == "LE" ? "<=" : op == "GE" ? ">="
                       : op == "AP" ? "~" : "";
    // An operator outside the five known ones adds no prefix.
    return prefix + row.halfLife;
}

std::string HalfLifeUnitText(std::string_view unit)
{
    if (unit == "Y")
        return "y";
    if (unit == "us")
        return "\xB5s";  // micro sign in code page 1252
    return std::string(unit);
}

NuclideTextRecord MakeGroundStateTexts(const GroundState& row, std::string_view label)
{
    NuclideTextRecord t;
    t.SetField(1, std::string(label));
    t.SetField(2, row.massExcess);
    t.SetField(3, LastDigitUncertainty(row.massExcess, row.massExcessUncertainty));
    const std::string value = HalfLifeValueText(row);
    t.SetField(6, value);
    // A stable or unknown half-life gets neither unit nor uncertainty.
    if (!value.empty() && !row.IsStable()) {
        t.SetField(7, HalfLifeUnitText(row.halfLifeUnit));
        t.SetField(8, row.halfLifeUncertainty);
    }
    t.SetField(9, row.jp);
    t.SetField(15, EnsdfYear(row.ensdfCutOff));
    t.SetField(16, DecayModesField(row));
    std::string mass = ShiftDecimalPoint(row.atomicMass, 6);  // micro-u to u
    t.SetField(17, mass);
    // Moving the point keeps the last digit, so the last-digit uncertainty fits the value in u
    // unchanged. Without a mass it would stand alone, so it is left out.
    if (!mass.empty())
        t.SetField(18, row.atomicMassUncertainty);
    t.SetField(19, row.binding);
    return t;
}

}  // namespace vtr::sample
