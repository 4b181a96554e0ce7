#include "tools/sampledata/NubaseTexts.h"

#include <charconv>
#include <cstdint>

#include "data/Ascii.h"

namespace vtr::sample {

namespace {

// The half-life unit as the program shows it: microseconds with the micro sign (code page 1252).
std::string HalfLifeUnitText(std::string_view unit)
{
    return unit == "us" ? std::string("\xB5s") : std::string(unit);
}

constexpr const char* kBeta = "\xE5";
constexpr const char* kBetaMinus = "\xE5\xE3";
constexpr const char* kBetaPlus = "\xE5\xE4";
constexpr const char* kEpsilon = "\xE7";
constexpr const char* kAlpha = "\xED";
constexpr const char* kPositron = "e\xE4";
// Beta-minus-delayed alpha: the emitted alpha as the letter a, like the n and p of the other
// delayed emissions; the level scheme draws its branch from this spelling.
constexpr const char* kBetaMinusAlpha = "\xE5\xE3" "a";

// keV to micro-u: x keV = x * 10^11 / 93149410242 micro-u (1 u = 931494.10242 keV).
constexpr std::int64_t kKeVPerUScaled = 93149410242;
constexpr int kKeVToMicroUShift = 11;
// The table's mass excesses of the hydrogen atom and the neutron, in 10^-6 keV.
constexpr std::int64_t kHydrogenMicroKeV = 7288971064;
constexpr std::int64_t kNeutronMicroKeV = 8071318100;
// Largest magnitude a value may have in units of its last decimal, so that no product below
// can overflow.
constexpr std::int64_t kMaxUnits = 1'000'000'000'000'000;
constexpr int kMaxPlaces = 9;

std::int64_t PowerOfTen(int k)
{
    std::int64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// A plain decimal number held as an integer count of its last decimal: "-60607.16" is
// -6060716 units at 2 places.
struct Fixed {
    std::int64_t units = 0;
    int places = 0;
};

std::optional<Fixed> ParseFixed(std::string_view s)
{
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    const std::size_t dot = s.find('.');
    const std::string_view whole = s.substr(0, dot);
    const std::string_view frac = dot == std::string_view::npos ? std::string_view() : s.substr(dot + 1);
    if ((whole.empty() && frac.empty()) || !AllAsciiDigits(whole) || !AllAsciiDigits(frac) ||
        frac.size() > static_cast<std::size_t>(kMaxPlaces))
        return std::nullopt;
    Fixed f;
    f.places = static_cast<int>(frac.size());
    for (std::string_view part : {whole, frac})
        for (char c : part) {
            f.units = f.units * 10 + (c - '0');
            if (f.units > kMaxUnits)
                return std::nullopt;
        }
    if (negative)
        f.units = -f.units;
    return f;
}

// num / den rounded half away from zero; den > 0.
std::int64_t DivideRounded(std::int64_t num, std::int64_t den)
{
    std::int64_t q = num / den;
    const std::int64_t r = num % den;
    if (2 * (r < 0 ? -r : r) >= den)
        q += num < 0 ? -1 : 1;
    return q;
}

// The value in units of 10^-places, rounded half away from zero when places drop; nothing
// when it would outgrow kMaxUnits.
std::optional<std::int64_t> Rescaled(const Fixed& f, int places)
{
    if (places < f.places)
        return DivideRounded(f.units, PowerOfTen(f.places - places));
    const std::int64_t factor = PowerOfTen(places - f.places);
    if ((f.units < 0 ? -f.units : f.units) > kMaxUnits / factor)
        return std::nullopt;
    return f.units * factor;
}

// units keV (at any scale) to micro-u at that scale times 10^-drop, rounded half away from
// zero once. Long division one decimal at a time keeps every step within 64 bits.
std::int64_t KeVToMicroU(std::int64_t units, int drop = 0)
{
    const bool negative = units < 0;
    const std::int64_t x = negative ? -units : units;
    std::int64_t q = x / kKeVPerUScaled;
    std::int64_t r = x % kKeVPerUScaled;
    for (int k = 0; k < kKeVToMicroUShift - drop; ++k) {
        r *= 10;
        q = q * 10 + r / kKeVPerUScaled;
        r %= kKeVPerUScaled;
    }
    if (2 * r >= kKeVPerUScaled)
        ++q;
    return negative ? -q : q;
}

std::string IntegerText(std::int64_t v)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// v / 10^places with every decimal written: (-5, 3) -> "-0.005".
std::string FixedText(std::int64_t v, int places)
{
    const bool negative = v < 0;
    std::string digits = IntegerText(negative ? -v : v);
    const std::size_t need = static_cast<std::size_t>(places) + 1;
    if (digits.size() < need)
        digits.insert(0, need - digits.size(), '0');
    if (places > 0)
        digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    return negative ? "-" + digits : digits;
}

// "00.56" -> "0.56": leading zeros before another digit add nothing.
std::string WithoutLeadingZeros(std::string_view v)
{
    while (v.size() > 1 && v.front() == '0' && IsAsciiDigit(v[1]))
        v.remove_prefix(1);
    return std::string(v);
}

std::string WithSystematics(std::string text, bool systematics)
{
    if (systematics && !text.empty())
        text += '#';
    return text;
}

// A half-life uncertainty proper: a number, perhaps from systematics ("0.006", "5#").
bool IsPlainUncertainty(std::string_view s)
{
    if (!s.empty() && s.back() == '#')
        s.remove_suffix(1);
    return ParseFixed(s).has_value() && s.front() != '-' && s.front() != '+';
}

// Fields 6-8. A value written in the table comes with its unit, and with its uncertainty when
// that is a number. A limit in the uncertainty column beside a value ("2# ms >1.5us", or a
// stable state's ">45 Py") is a bound in a unit of its own, not an uncertainty of the value,
// and is left out. A limit standing alone there ("<30ns") is the only half-life known and
// becomes the value and unit.
void SetHalfLife(NuclideTextRecord& t, const NubaseState& s)
{
    if (s.IsStable()) {
        t.SetField(6, kStableHalfLifeText);
        return;
    }
    if (s.IsParticleUnstable()) {
        t.SetField(6, kParticleUnstableHalfLifeText);
        return;
    }
    const std::optional<NubaseHalfLife> written = WrittenHalfLife(s);
    if (!written)
        return;
    t.SetField(6, written->value);
    t.SetField(7, HalfLifeUnitText(written->unit));
    if (!s.halfLife.empty() && IsPlainUncertainty(s.halfLifeUncertainty))
        t.SetField(8, s.halfLifeUncertainty);
}

std::string IntensityText(const NubaseDecay& d)
{
    if (!d.Known())
        return "?";
    std::string text(1, d.relation);
    text += WithoutLeadingZeros(d.value);
    return WithSystematics(text, d.fromSystematics);
}

DataError NamedStateError(const NubaseState& s, const std::string& why)
{
    return DataError{"", "line " + std::to_string(s.line),
                     std::to_string(s.a) + s.symbol + ": " + why};
}

}  // namespace

std::string NubaseDecaySymbolText(std::string_view mode)
{
    std::string out;
    std::size_t i = 0;
    auto take = [&](std::string_view token, std::string_view text) {
        if (mode.substr(i, token.size()) != token)
            return false;
        out += text;
        i += token.size();
        return true;
    };
    while (i < mode.size()) {
        if (take("IT", "IT") || take("SF", "SF") || take("EC", kEpsilon) || take("e+", kPositron) ||
            take("B-A", kBetaMinusAlpha) || take("B-", kBetaMinus) || take("B+", kBetaPlus) ||
            take("B", kBeta) || take("A", kAlpha))
            continue;
        if (IsAsciiDigit(mode[i])) {
            std::size_t k = i;
            while (k < mode.size() && IsAsciiDigit(mode[k]))
                ++k;
            // A multiplicity before a beta ("2B-") or a particle ("2p"): the digits alone; the
            // symbol follows on the next turn.
            const bool beta = k + 1 < mode.size() && mode[k] == 'B' && (mode[k + 1] == '-' || mode[k + 1] == '+');
            // A nucleus ("14C", "24Ne", "3He"): mass number and element symbol as written.
            if (!beta && k < mode.size() && mode[k] >= 'A' && mode[k] <= 'Z') {
                ++k;
                if (k < mode.size() && mode[k] >= 'a' && mode[k] <= 'z')
                    ++k;
            }
            out += mode.substr(i, k - i);
            i = k;
            continue;
        }
        out += mode[i++];
    }
    return out;
}

std::string NubaseDecayModesField(const NubaseDecayModes& modes)
{
    std::string decays;
    for (const NubaseDecay& d : modes.decays) {
        if (!decays.empty())
            decays += '/';
        decays += NubaseDecaySymbolText(d.mode) + IntensityText(d);
    }
    if (!modes.abundance)
        return decays;
    std::string field = "Abundance" + IntensityText(*modes.abundance);
    if (!decays.empty())
        field += "," + decays;
    return field;
}

std::string NubaseSpinParityText(std::string_view written)
{
    std::string_view s = written.substr(0, written.find("T="));
    s = TrimBlanks(s);
    constexpr std::string_view kFragmented = "frg";
    if (s.size() >= kFragmented.size() && s.substr(s.size() - kFragmented.size()) == kFragmented)
        s = TrimBlanks(s.substr(0, s.size() - kFragmented.size()));
    std::string out;
    for (char c : s)
        if (c != '*')
            out += c;
    return out;
}

std::optional<std::string> AtomicMassText(std::string_view massExcess, int a)
{
    const std::optional<Fixed> me = ParseFixed(massExcess);
    if (!me || a < 0 || a > 999)
        return std::nullopt;
    // Micro-u to the mass excess's decimals, then the point moved six places further for u.
    const std::int64_t microU = static_cast<std::int64_t>(a) * PowerOfTen(6 + me->places) + KeVToMicroU(me->units);
    return FixedText(microU, me->places + 6);
}

std::optional<std::string> AtomicMassUncertaintyText(std::string_view massExcess,
                                                     std::string_view uncertainty)
{
    const std::optional<Fixed> me = ParseFixed(massExcess);
    const std::optional<Fixed> u = ParseFixed(uncertainty);
    if (!me || !u)
        return std::nullopt;
    // In units of the mass's last digit, rounded once: more decimals than the mass excess are
    // divided off within the conversion.
    if (u->places > me->places)
        return IntegerText(KeVToMicroU(u->units, u->places - me->places));
    const std::optional<std::int64_t> units = Rescaled(*u, me->places);
    if (!units)
        return std::nullopt;
    return IntegerText(KeVToMicroU(*units));
}

std::optional<std::string> BindingEnergyPerNucleonText(std::string_view massExcess, int z, int n)
{
    const std::optional<Fixed> me = ParseFixed(massExcess);
    if (!me || z < 0 || n < 0 || z + n == 0 || z + n > 999)
        return std::nullopt;
    const std::optional<std::int64_t> microKeV = Rescaled(*me, 6);
    if (!microKeV)
        return std::nullopt;
    const std::int64_t binding = z * kHydrogenMicroKeV + n * kNeutronMicroKeV - *microKeV;
    return FixedText(DivideRounded(binding, static_cast<std::int64_t>(z + n) * 1000), 3);
}

Result<NuclideTextRecord> MakeStateTexts(const NubaseState& s)
{
    NuclideTextRecord t;
    t.SetField(1, std::to_string(s.a) + s.symbol);

    t.SetField(2, WithSystematics(s.massExcess, s.massFromSystematics));
    t.SetField(3, WithSystematics(s.massExcessUncertainty, s.massFromSystematics));
    if (!s.massExcess.empty()) {
        const std::optional<std::string> mass = AtomicMassText(s.massExcess, s.a);
        const std::optional<std::string> binding = BindingEnergyPerNucleonText(s.massExcess, s.z, s.n);
        if (!mass || !binding)
            return NamedStateError(s, "the mass excess \"" + s.massExcess + "\" is not a plain decimal number");
        t.SetField(17, WithSystematics(*mass, s.massFromSystematics));
        t.SetField(19, WithSystematics(*binding, s.massFromSystematics));
        if (!s.massExcessUncertainty.empty()) {
            const std::optional<std::string> u = AtomicMassUncertaintyText(s.massExcess, s.massExcessUncertainty);
            if (!u)
                return NamedStateError(s, "the mass excess uncertainty \"" + s.massExcessUncertainty +
                                         "\" is not a plain decimal number");
            t.SetField(18, WithSystematics(*u, s.massFromSystematics));
        }
    }

    if (s.excitation == kNonExistent) {
        t.SetField(4, kNonExistent);
    } else {
        t.SetField(4, WithSystematics(s.excitation, s.excitationFromSystematics));
        t.SetField(5, WithSystematics(s.excitationUncertainty, s.excitationFromSystematics));
    }

    SetHalfLife(t, s);
    t.SetField(9, NubaseSpinParityText(s.spinParity));
    t.SetField(12, s.excitationOrigin);
    t.SetField(13, s.discoveryYear);
    std::string flags;
    if (s.orderUncertain)
        flags += '*';
    if (s.orderReversed)
        flags += '&';
    t.SetField(14, flags);
    t.SetField(15, s.ensdfYear);

    Result<NubaseDecayModes> modes = ParseNubaseDecayModes(s.decayModes);
    if (!modes)
        return NamedStateError(s, modes.error().why);
    t.SetField(16, NubaseDecayModesField(*modes));
    return t;
}

}  // namespace vtr::sample
