// The installed evaluated base read as the program reads it, against the NUBASE2020 text read
// here on its own: the beta-plus Q values, the half-life bins of limits and approximations, and
// the decay-mode entries that the level scheme draws arrows for.
#include "data/NuclideTable.h"
#include "data/NuclideTextFile.h"
#include "data/QValueFile.h"
#include "infopage/LevelScheme.h"
#include "infopage/ScientificPage.h"
#include "platform/core/RecordingCanvas.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vtr {
namespace {

const std::filesystem::path kSampleFolder = VANTREL_SAMPLE_FOLDER;
const std::filesystem::path kTable = std::filesystem::path(VANTREL_SAMPLEDATA_DIR) / "nubase_4.mas20.txt";

// Two and four electron masses, keV: what a positron emission needs beyond electron capture.
constexpr double kTwoElectrons = 1021.998;
constexpr double kFourElectrons = 2043.996;

// Returns a view into the caller's text, without copying. The carriage return is removed at the
// end only, where a line with Windows line ends leaves it.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Reads a number with an optional '#' behind it, the mark of an estimated value. The whole text
// must be used up, so "-84257#" gives -84257, while "*", an empty cell or a number with other text
// after it gives nothing.
std::optional<double> Number(std::string_view s)
{
    s = Trimmed(s);
    if (!s.empty() && s.back() == '#')
        s.remove_suffix(1);
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// One line of the table, by the columns its header gives.
struct Row {
    // The isomer index as the table writes it, 0 for the ground state. It may skip numbers, so it
    // isn't the program's state number.
    int a = 0, z = 0, index = 0;
    std::string symbol;
    // Mass excess and its uncertainty in keV. Parent and daughter of a beta decay have the same A,
    // so the difference of two excesses is the difference of the masses.
    std::optional<double> mass, massUncertainty;
    bool massFromSystematics = false;
    // Kept as text, because limits such as "<1" and entries in the uncertainty column must still
    // be told apart later.
    std::string halfLife, unit, halfLifeUncertainty;
};

// Reads the table independently of the sample data tools, so an error in their reader can't hide
// itself in the comparison.
std::vector<Row> TableRows()
{
    std::ifstream in(kTable);
    EXPECT_TRUE(in) << kTable;
    std::vector<Row> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // Short lines are padded with blanks, because substr throws when a column starts beyond
        // the end of the line.
        line.resize(std::max<std::size_t>(line.size(), 120), ' ');
        // Takes columns counted from 1 with both ends included: col(1, 3) is substr(0, 3). The
        // result points into the line buffer, which the next getline overwrites, so the row must
        // hold copies.
        auto col = [&](std::size_t first, std::size_t last) {
            return Trimmed(std::string_view(line).substr(first - 1, last - first + 1));
        };
        Row r;
        r.a = static_cast<int>(*Number(col(1, 3)));
        r.z = static_cast<int>(*Number(col(5, 7)));
        // The eighth character of the line is the isomer digit.
        r.index = line[7] - '0';
        const std::string_view label = col(12, 16);
        // Skips the mass number in front of the symbol: "140Nd" gives "Nd".
        r.symbol = std::string(label.substr(label.find_first_not_of("0123456789")));
        r.mass = Number(col(19, 31));
        r.massUncertainty = Number(col(32, 42));
        r.massFromSystematics = col(19, 31).ends_with('#');
        r.halfLife = col(70, 78);
        r.unit = col(79, 80);
        r.halfLifeUncertainty = col(82, 88);
        rows.push_back(r);
    }
    return rows;
}

// The Q-value files are searched with upper-case symbols, "ND" for "Nd". Only ASCII letters are
// changed.
std::string Upper(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Counts the printed decimals, which set the rounding step of a value: "-593.0" has 1, "-84257#"
// has 0.
int Decimals(std::string_view t)
{
    if (t.ends_with('#'))
        t.remove_suffix(1);
    const std::size_t dot = t.find('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(t.size() - dot - 1);
}

// ---------------------------------------------------------------------------------------------
// Q(beta+) = Q(EC) - 2 me c^2 and Q(2beta+) = Q(2EC) - 4 me c^2, from the two ground-state masses

TEST(InstalledEvaluatedBase, BetaPlusQValuesArePositronValues)
{
    // Keyed by Z and N so that a daughter is found by shifting both numbers.
    std::map<std::pair<int, int>, Row> ground;  // (Z, N)
    for (const Row& r : TableRows())
        if (r.index == 0)
            ground[{r.z, r.a - r.z}] = r;
    // Guards against a table that was read only in part, with which the loop below would check
    // little and still pass.
    ASSERT_GT(ground.size(), 3000u);

    int checked = 0, negative = 0;
    std::vector<std::string> wrong;
    for (const auto& [zn, parent] : ground) {
        const auto [z, n] = zn;
        const std::optional<QValueLines> lines = FindQValueLines(kSampleFolder, parent.a, Upper(parent.symbol));
        ASSERT_TRUE(lines) << parent.a << parent.symbol;
        ASSERT_TRUE(lines->second) << parent.a << parent.symbol;
        // Runs the same check on both files. A single decay lowers Z by 1 and costs two electron
        // masses, a double one lowers it by 2 and costs four.
        for (const auto& [file, fields, dz, electrons] :
             {std::tuple{"qbin.dat", &lines->first.fields, 1, kTwoElectrons},
              std::tuple{"qbinw.dat", &lines->second->fields, 2, kFourElectrons}}) {
            // The beta-plus value and its uncertainty are the last two of 14 fields, so the count
            // must hold before they are indexed.
            ASSERT_EQ(fields->size(), 14u) << parent.a << parent.symbol << " " << file;
            const std::string& value = (*fields)[12];
            const std::string& uncertainty = (*fields)[13];
            const std::string shown =
                std::to_string(parent.a) + parent.symbol + " " + file + ": " + value + " (" + uncertainty + ")";
            // A stays the same, so N grows by what Z loses: 40K at (19, 21) leads to 40Ar at (18,
            // 22).
            const auto daughter = ground.find({z - dz, n + dz});
            // Without a daughter or one of the masses there is no Q value; the file must then show
            // "*" with an empty uncertainty.
            if (daughter == ground.end() || !parent.mass || !daughter->second.mass) {
                if (value != "*" || !uncertainty.empty())
                    wrong.push_back(shown + ", expected *");
                continue;
            }
            const Row& d = daughter->second;
            // For 40K: -33535.50 + 35039.90 - 1021.998 = 482.402 keV.
            const double q = *parent.mass - *d.mass - electrons;
            // The two uncertainties add in quadrature: 3 and 6 keV give 6.7.
            const double u = std::hypot(*parent.massUncertainty, *d.massUncertainty);
            const bool systematics = parent.massFromSystematics || d.massFromSystematics;
            const std::optional<double> v = Number(value), vu = Number(uncertainty);
            // Rounded to the printed decimals; an uncertainty below half a digit shows as one digit.
            const double digit = std::pow(10.0, -Decimals(value));
            // With one decimal the digit is 0.1. An uncertainty of 0.03 would round to 0.0 and
            // look exact, so 0.1 is expected; 0.06 rounds to 0.1 in the normal way. The small
            // extra tolerance takes up floating-point error at a rounding edge.
            const bool uncertaintyGood =
                u > 0 && u < digit / 2 ? std::abs(*vu - digit) < 1e-9 : std::abs(*vu - u) <= digit / 2 + 1e-6;
            // One estimated mass makes the result an estimate, so both texts must carry '#' then
            // and neither may otherwise.
            const bool good = v && vu && std::abs(*v - q) <= digit / 2 + 1e-6 && uncertaintyGood &&
                              value.ends_with('#') == systematics && uncertainty.ends_with('#') == systematics;
            // Differences are collected instead of failing one by one, so a systematic error shows
            // as a single failure with a count and at most ten examples.
            if (!good)
                wrong.push_back(shown + ", expected " + std::to_string(q) + " (" + std::to_string(u) + ")" +
                                (systematics ? "#" : ""));
            ++checked;
            negative += q < 0;
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " values differ from their definition, the first: "
                               << (wrong.empty() ? "" : wrong.front());
    for (std::size_t i = 0; i < std::min<std::size_t>(wrong.size(), 10); ++i)
        std::cout << "[ info     ]   " << wrong[i] << "\n";
    std::cout << "[ info     ] " << checked << " beta-plus Q values checked, " << negative << " negative\n";
    // Pairs expected to show "*" aren't counted, so this proves that enough real values were
    // compared.
    EXPECT_GT(checked, 6000);

    // By hand: 140Nd -84257(3) -> 140Pr -84686(6): Q(EC) = 429(6.7), Q(beta+) = -592.998;
    // 40K -33535.50(0.06) -> 40Ar -35039.9000(0.0022): Q(EC) = 1504.4, Q(beta+) = 482.402(0.06);
    // 106Cd -87132.2(1.1) -> 106Pd -89907.5(1.1): Q(2EC) = 2775.3, Q(2beta+) = 731.304(1.556).
    const struct {
        // These texts don't depend on the formula above: -592.998 must be written as "-593.0" and
        // 731.304 as "731.3". They catch an error that the formula and the files have in common.
        int a;
        const char* key;
        bool doubleDecay;
        const char* value;
        const char* uncertainty;
    } hand[] = {
        {140, "ND", false, "-593.0", "6.7"}, {40, "K", false, "482.4", "0.1"}, {106, "CD", true, "731.3", "1.6"}};
    for (const auto& h : hand) {
        const std::optional<QValueLines> lines = FindQValueLines(kSampleFolder, h.a, h.key);
        ASSERT_TRUE(lines && lines->second) << h.a << h.key;
        const std::vector<std::string>& fields = h.doubleDecay ? lines->second->fields : lines->first.fields;
        EXPECT_EQ(fields[12], h.value) << h.a << h.key;
        EXPECT_EQ(fields[13], h.uncertainty) << h.a << h.key;
    }
}

// The scientific page shows those values on its Q(beta+) rows and on the energy ladder, a
// negative one below the zero line.
TEST(InstalledEvaluatedBase, ScientificPageShowsThePositronQValues)
{
    constexpr Size kClient{1200, 900};
    // With a height of 900, h is 25 and the zero line lies at H / 2 - h = 425.
    const int H = kClient.height, h = H / 36;
    const struct {
        int z, n;
        const char* label;
        const char* text;   // the row's "value (uncertainty)"
        const char* rung;   // the ladder's text of that value
        bool belowZero;
    } cases[] = {
        {60, 80, "Q\xE5\xE4 =  ", "-593.0 (6.7)", "-593.0  ", true},
        {19, 21, "Q\xE5\xE4 =  ", "482.4 (0.1)", "482.4  ", false},
        {48, 58, "Q(2\xE5\xE4) =  ", "731.3 (1.6)", "731.3  ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.z) + " " + std::to_string(c.n));
        ViewState view(kSampleFolder);
        view.m_pNuclide = NuclideId{c.z, c.n};
        RecordingCanvas canvas(kClient);
        ASSERT_TRUE(DrawScientificPage(canvas, view));
        const CanvasOp* label = canvas.FindText(c.label);
        const CanvasOp* text = canvas.FindText(c.text);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(text, nullptr);
        // The same y proves that the value stands in the row of this label and not in another row
        // with an equal text.
        EXPECT_EQ(text->points.front().y, label->points.front().y);
        // The two blanks at the end tell the ladder's text from the row's, where a blank and a
        // bracket follow the number.
        const CanvasOp* rung = canvas.FindText(c.rung);
        ASSERT_NE(rung, nullptr);
        // y grows downwards, so a negative value must lie at more than 425.
        EXPECT_EQ(rung->points.front().y > H / 2 - h, c.belowZero) << rung->points.front().y;
    }
}

// ---------------------------------------------------------------------------------------------
// Half-lives given as a limit or an approximation are binned by their value

struct Bin {
    // The upper limit of the bin, itself not included.
    double below;  // seconds
    int bin;
};

// Takes the first bin whose limit lies above the value: 26 ns falls in bin 1, and exactly 3 s is
// no longer below 3 and goes to bin 3. From 1e9 years on the result is 8. The limits must stay in
// rising order for this search.
int ExpectedHalfLifeBin(double seconds)
{
    constexpr double year = 365.2422 * 86400;
    const Bin bins[] = {{0.1, 1}, {3, 2}, {120, 3}, {3600, 4}, {86400, 5}, {year, 6}, {1e9 * year, 7}};
    for (const Bin& b : bins)
        if (seconds < b.below)
            return b.bin;
    return 8;
}

// Converts a number and its unit to seconds, for instance "26" and "ns" to 2.6e-8. Upper and lower
// case matter, as "ms" is a thousandth of a second and "My" a million years. An unknown unit or an
// unreadable number gives nothing, and the caller must have removed a limit sign before.
std::optional<double> Seconds(std::string_view value, std::string_view unit)
{
    constexpr double year = 365.2422 * 86400;
    const std::map<std::string_view, double> units = {
        {"ys", 1e-24}, {"zs", 1e-21}, {"as", 1e-18}, {"fs", 1e-15}, {"ps", 1e-12}, {"ns", 1e-9}, {"us", 1e-6},
        {"ms", 1e-3},  {"s", 1},      {"m", 60},     {"h", 3600},   {"d", 86400},  {"y", year}, {"ky", 1e3 * year},
        {"My", 1e6 * year}, {"Gy", 1e9 * year}, {"Ty", 1e12 * year}, {"Py", 1e15 * year}, {"Ey", 1e18 * year},
        {"Zy", 1e21 * year}, {"Yy", 1e24 * year}};
    const std::optional<double> v = Number(value);
    const auto u = units.find(unit);
    if (!v || u == units.end())
        return std::nullopt;
    return *v * u->second;
}

TEST(InstalledEvaluatedBase, LimitHalfLivesAreBinnedByTheirValue)
{
    auto records = ReadNuclideTable(kSampleFolder / "TamrixW/col2w.if1");
    ASSERT_TRUE(records) << records.error().Message();
    // The bin the installed table gives each state, under the program's own state number.
    std::map<std::tuple<int, int, int>, int> halfLifeBin;  // (Z, N, state)
    for (const NuclideRecord& r : *records)
        halfLifeBin[{r.Z(), r.N(), r.State()}] = r.HalfLifeClass();

    int groundStates = 0, isomers = 0, inUncertaintyColumn = 0;
    int state = 0;
    for (const Row& r : TableRows()) {
        // Higher indices are passed over before the state counter moves, so they can't shift it.
        if (r.index > 2)
            continue;
        // Counts the states of a nuclide in table order, so its ground state row must come first.
        // Indices 0 and 2 alone become states 0 and 1.
        state = r.index == 0 ? 0 : state + 1;  // an isomer 2 without an isomer 1 is the first
        // "<26 ns" alone in the uncertainty column, or "<1" "us" in the value columns.
        std::string value = r.halfLife, unit = r.unit;
        if (value.empty() && !r.halfLifeUncertainty.empty()) {
            // Finds where the unit starts. In "<26 ns" that is position 4, so the value becomes
            // "<26" after trimming and the unit "ns". If no unit is found, the value takes the
            // whole text and the unit stays empty.
            const std::size_t u = r.halfLifeUncertainty.find_first_not_of("<>~0123456789. ");
            value = Trimmed(std::string_view(r.halfLifeUncertainty).substr(0, u));
            unit = u == std::string::npos ? "" : r.halfLifeUncertainty.substr(u);
            // Counts ground states only, to match the number expected at the end.
            inUncertaintyColumn += r.index == 0;
        }
        // Plain half-lives are skipped here. The test for an empty value comes first because
        // front() must not be called on an empty text.
        if (value.empty() || std::string_view("<>~").find(value.front()) == std::string_view::npos)
            continue;
        // The sign is cut off, so a limit is judged by its number alone, whichever way the sign
        // points.
        const std::optional<double> seconds = Seconds(std::string_view(value).substr(1), unit);
        ASSERT_TRUE(seconds) << r.a << r.symbol << ": " << value << " " << unit;
        const std::string what =
            std::to_string(r.a) + r.symbol + " state " + std::to_string(state) + ": " + value + " " + unit;
        const auto found = halfLifeBin.find({r.z, r.a - r.z, state});
        ASSERT_NE(found, halfLifeBin.end()) << what;
        EXPECT_EQ(found->second, ExpectedHalfLifeBin(*seconds)) << what;
        (r.index == 0 ? groundStates : isomers) += 1;
    }
    std::cout << "[ info     ] " << groundStates << " ground states (" << inUncertaintyColumn
              << " written in the uncertainty column) and " << isomers << " isomers with a limit half-life\n";
    // Exact counts for the bundled table: a change in the column reading that loses or adds limits
    // fails here, even if every remaining bin is right.
    EXPECT_EQ(groundStates, 57);
    EXPECT_EQ(inUncertaintyColumn, 38);
}

// ---------------------------------------------------------------------------------------------
// Decay-mode entries and the level scheme's arrows

using Kind = DecayArrowKind;

// Every mode written in field 16 (the text before its intensity) and the arrow it draws: the
// level scheme's kind for it, or none. A mode that is not listed here is a mode nobody decided
// an arrow for.
const std::map<std::string, std::optional<Kind>>& ModeArrows()
{
    // Built once and shared by reference. A literal is split before a, d or a digit, since these
    // would extend the hex escape in front of them. A mode listed with nullopt is decided to have
    // no arrow, which differs from a mode that is absent and fails the test.
    static const std::map<std::string, std::optional<Kind>> arrows = {
        {"\xED", Kind::Alpha},
        {"\xE5\xE3", Kind::BetaMinus},
        {"2\xE5\xE3", Kind::BetaMinus},
        {"\xE5\xE3n", Kind::BetaMinusN},
        {"\xE5\xE3" "a", Kind::BetaMinusN},      // beta-minus alpha
        {"\xE5\xE3" "2n", Kind::BetaMinus2n},
        // Beta-minus followed by particles or fission the scheme has no branch for: the
        // beta-minus arrow.
        {"\xE5\xE3" "3n", Kind::BetaMinus},
        {"\xE5\xE3" "4n", Kind::BetaMinus},
        {"\xE5\xE3p", Kind::BetaMinus},
        {"\xE5\xE3" "d", Kind::BetaMinus},
        {"\xE5\xE3t", Kind::BetaMinus},
        {"\xE5\xE3SF", Kind::BetaMinus},
        {"\xE5\xE4", Kind::BetaPlus},
        {"2\xE5\xE4", Kind::BetaPlus},
        {"\xE7", Kind::BetaPlus},                // electron capture
        {"e\xE4", Kind::BetaPlus},               // positron emission
        {"\xE7+\xE5\xE4", Kind::BetaPlus},
        {"\xE5\xE4p", Kind::BetaPlusP},
        {"\xE5\xE4p\xED", Kind::BetaPlusP},
        {"\xE5\xE4" "2p", Kind::BetaPlus2p},
        {"\xE5\xE4" "3p", Kind::BetaPlus},
        {"\xE5\xE4\xED", Kind::BetaPlus},
        {"\xE5\xE4SF", Kind::BetaPlus},
        {"IT", Kind::IsomericTransition},
        {"SF", Kind::Fission},
        {"p", Kind::Proton},
        {"2p", Kind::Proton},
        {"n", Kind::Neutron},
        // A leading digit draws the cluster arrow, multi-nucleon emission included.
        {"2n", Kind::Cluster},
        {"3n", Kind::Cluster},
        {"3p", Kind::Cluster},
        {"3H", Kind::Cluster},
        {"3He", Kind::Cluster},
        {"12C", Kind::Cluster},
        {"14C", Kind::Cluster},
        {"18O", Kind::Cluster},
        {"20O", Kind::Cluster},
        {"20Ne", Kind::Cluster},
        {"22Ne", Kind::Cluster},
        {"23F", Kind::Cluster},
        {"24Ne", Kind::Cluster},
        {"24Ne+26Ne", Kind::Cluster},
        {"25Ne", Kind::Cluster},
        {"28Mg", Kind::Cluster},
        {"28Mg+30Mg", Kind::Cluster},
        {"30Mg", Kind::Cluster},
        {"32Si", Kind::Cluster},
        {"34Si", Kind::Cluster},
        // No arrow: a beta decay of unknown sign, and a deuteron emission.
        {"\xE5", std::nullopt},
        {"d", std::nullopt},
    };
    return arrows;
}

// The entries of field 16: separated by '/', the abundance ("Abundance=x,") before the first.
std::vector<std::string> DecayEntries(std::string_view field)
{
    // "Abundance=0.0117,X=89.28/Y=10.72" gives the entries X=89.28 and Y=10.72.
    std::vector<std::string> entries;
    if (field.starts_with("Abundance")) {
        // A stable nuclide has the abundance alone, without a comma, and so gives no entries.
        const std::size_t comma = field.find(',');
        field = comma == std::string_view::npos ? std::string_view() : field.substr(comma + 1);
    }
    while (!field.empty()) {
        // Without a further slash, npos makes substr take the whole rest, and the field is then
        // emptied to end the loop.
        const std::size_t slash = field.find('/');
        entries.emplace_back(field.substr(0, slash));
        field = slash == std::string_view::npos ? std::string_view() : field.substr(slash + 1);
    }
    return entries;
}

TEST(InstalledEvaluatedBase, EveryDecayModeHasTheArrowDecidedForIt)
{
    const std::filesystem::path tamrix = kSampleFolder / "TamrixW";
    auto pointers = ReadNuclideTextPointers(tamrix / "pointerw.if1");
    ASSERT_TRUE(pointers) << pointers.error().Message();
    // Opened as binary because the pointers are byte offsets into this file, which any translation
    // of line ends would shift.
    std::ifstream in(tamrix / "atomesw.if1", std::ios::binary);
    // The extra brackets around the first argument keep this line from being read as a function
    // declaration.
    const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(texts.empty());

    std::map<std::string, int> seen;  // mode -> entries
    for (std::uint32_t offset : *pointers) {
        const NuclideTextRecord record = ParseNuclideTextRecord(texts, offset);
        for (const std::string& entry : DecayEntries(record.Field(16))) {
            // The mode ends at the first sign of an intensity, so "2n=5", "2n<5" and "2n?" all
            // give "2n". An entry without such a sign is a mode as a whole.
            const std::string mode = entry.substr(0, entry.find_first_of("=<>~?"));
            ++seen[mode];
            const auto expected = ModeArrows().find(mode);
            if (expected == ModeArrows().end()) {
                // The failure doesn't end the test, so one run names every entry that lacks a
                // decision.
                ADD_FAILURE() << record.Field(1) << ": the mode \"" << mode << "\" of \"" << entry
                              << "\" has no arrow decided for it";
                continue;
            }
            // Made anew for each entry, so that no result depends on the entries classified before
            // it.
            OnceOnlyArrows none;
            EXPECT_EQ(ClassifyDecayToken(entry, 1, LevelBlock::Ground, none), expected->second)
                << record.Field(1) << ": " << entry;
        }
    }
    // Makes sure that the beta-minus alpha entries, written with a plain "a", really occur in the
    // installed texts; their row in the map would otherwise never be tried.
    EXPECT_GT(seen["\xE5\xE3" "a"], 10);
    std::cout << "[ info     ] " << seen.size() << " modes written in field 16\n";
}

// 8Li decays by beta-minus and beta-minus alpha, both 100%: its ground level has the
// beta-minus arrow and the beta-minus-alpha branch, each labelled with its entry.
TEST(InstalledEvaluatedBase, LithiumEightHasItsBetaMinusAlphaBranch)
{
    constexpr Size kClient{1200, 960};
    const int W = kClient.width, H = kClient.height;
    // Height of the ground level on the page: 480 for H = 960. All arrow points below are counted
    // from it.
    const int L = (8 * H) / 16;
    ViewState view(kSampleFolder);
    view.m_pNuclide = NuclideId{3, 5};
    RecordingCanvas canvas(kClient);
    ASSERT_TRUE(DrawScientificPage(canvas, view));
    // With W = 1200 and H = 960 the beta-minus arrow runs from (900, 480) to (907, 564), its label
    // at (885, 564); the branch runs through (906, 522), (930, 528) and (930, 540). Each product
    // is formed before the division, as 121 * 1200 / 160 = 907.5 is cut to 907 and another order
    // could give a different pixel.
    const struct {
        std::vector<Point> polyline;
        Point label;
        std::string text;
    } arrows[] = {
        // Beta-minus: (3/4, L) to (121/160, L + 7H/80), label centred at (61/80, L + 7H/80).
        // Six characters of W/120 each.
        {{{(3 * W) / 4, L}, {(121 * W) / 160, L + (7 * H) / 80}},
         {(61 * W) / 80 - (6 * (W / 120)) / 2, L + (7 * H) / 80},
         "\xE5\xE3=100"},
        // Its branch: (151/200, L + 7H/160), (31/40, L + H/20), (31/40, L + H/16), label at the end.
        {{{(151 * W) / 200, L + (7 * H) / 160}, {(31 * W) / 40, L + H / 20}, {(31 * W) / 40, L + H / 16}},
         {(31 * W) / 40, L + H / 16}, "\xE5\xE3" "a=100"},
    };
    for (const auto& a : arrows) {
        SCOPED_TRACE(a.text);
        bool drawn = false;
        // The page draws other polylines too, so the expected one is searched among all of them
        // and must match in every point.
        for (const CanvasOp& op : canvas.OpsOf(CanvasOp::Kind::Polyline))
            drawn = drawn || op.points == a.polyline;
        EXPECT_TRUE(drawn);
        const CanvasOp* label = canvas.FindText(a.text);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->points.front(), a.label);
    }
}

}  // namespace
}  // namespace vtr
