/*
 * Supplies the chart's standard palette, its bilingual legends and the tables that give each class
 * a palette entry. A drawing takes a display mode to a pair of ids with TablesForDisplayMode, then
 * looks both up in a ChartTables object. For deviations, DeviationBin gives the class and
 * DeviationLegendForScale the legend of the chosen scale. Class numbers start at 1 and tie the
 * parts together: class k is row k of the legend and entry k - 1 of the colour table, so the two
 * must be changed together. The complementary pair starts without content and is filled through
 * its mutable accessors.
 */
#include "view/ChartTables.h"

#include <cstddef>

namespace vtr {

namespace {

using LegendArray = std::array<LegendTable, kLegendCount>;

// The enum values serve directly as array positions, so they must run from 0 without gaps and stay
// below the size of the array they index.
std::size_t Index(LegendId id) { return static_cast<std::size_t>(id); }
std::size_t Index(ColourTableId id) { return static_cast<std::size_t>(id); }

// Text returns a reference, so its fallback must outlive the call; a function-local static does,
// where a temporary would leave the reference dangling.
const std::string& EmptyText()
{
    static const std::string empty;
    return empty;
}

// Replaces the whole legend. The texts come in pairs, French then English, with the heading as
// pair 0 and the classes from pair 1 on; one string left out would shift the languages of all that
// follow.
void Put(LegendArray& legends, LegendId id, std::vector<std::string> texts)
{
    legends[Index(id)] = LegendTable(std::move(texts));
}

// Labels hold the program font's symbol codes: 0xEE less-or-equal, 0xF1 pi, 0xE4 superscript
// plus, 0xE3 superscript minus, 0xE5 beta, 0xED alpha, 0xEC deviation; 0xBD is the cp1252 half.
// A literal is split after a hex escape that a hex digit follows.
LegendArray StandardLegends()
{
    // LegendId::Complementary gets no texts here and keeps its default-constructed table.
    LegendArray legends;
    Put(legends, LegendId::Decay, {
        "D\xC9" "CROISSANCES", "DECAY MODES",
        "\xE5\xE4 (EC + e\xE4)", "\xE5\xE4 (EC + e\xE4)",
        "\xE5\xE3", "\xE5\xE3",
        "\xED", "\xED",
        "Transition Interne", "Internal Transition",
        "Fission Spontan\xE9" "e", "Spontaneous Fission",
        "p", "p",
        "n", "n",
        "Noyau stable", "Stable nuclide",
        "D\xE9" "croissance inconnue", "Unknown decay",
    });
    // Lower limits belong to the class and upper limits do not: a half-life of exactly 3 s falls
    // in the third class, not the second. The two languages differ in their unit letters too, j
    // and a against d and y.
    Put(legends, LegendId::HalfLife, {
        "DEMI VIE T\xBD", "HALF LIFE T\xBD",
        "       T < 0.1s", "       T < 0.1s",
        "0.1s \xEE T < 3  s", "0.1s \xEE T < 3  s",
        "3  s \xEE T < 2  m", "3  s \xEE T < 2  m",
        "2  m \xEE T < 1  h", "2  m \xEE T < 1  h",
        "1  h \xEE T < 1  j", "1  h \xEE T < 1  d",
        "1  j \xEE T < 1  a", "1  d \xEE T < 1  y",
        "1  a \xEE T < 1 Ga", "1  y \xEE T < 1 Gy",
        "1 Ga \xEE T", "1 Gy \xEE T",
        "Demi-vie inconnue", "Unknown half-life",
    });
    // The classes run from high spin with positive parity down to J = 0 in the middle, which takes
    // both parities, and then up again with negative parity.
    Put(legends, LegendId::SpinParity, {
        "SPIN et PARIT\xC9  J\xF1", "SPIN and PARITY  J\xF1",
        "9/2\xE4 ...  4\xE4...", "9/2\xE4 ...  4\xE4...",
        "5/2\xE4 7/2\xE4 3\xE4   ", "5/2\xE4 7/2\xE4 3\xE4   ",
        "3/2\xE4      2\xE4   ", "3/2\xE4      2\xE4   ",
        "1/2\xE4      1\xE4   ", "1/2\xE4      1\xE4   ",
        "J\xF1  =  0\xE3 ou 0\xE4  ", "J\xF1  =  0\xE3 or 0\xE4  ",
        "1/2\xE3      1\xE3   ", "1/2\xE3      1\xE3   ",
        "3/2\xE3 5/2\xE3 2\xE3 3\xE3", "3/2\xE3 5/2\xE3 2\xE3 3\xE3",
        "7/2\xE3 ...  4\xE3...", "7/2\xE3 ...  4\xE3...",
        "J\xF1 Inconnu", "Unknown J\xF1",
    });
    // Each row pairs a half-integer spin with the integer just above it, for odd and even mass
    // numbers: 7/2 shares its class with 4. J = 0 has no partner and a class of its own.
    Put(legends, LegendId::Spin, {
        "SPIN J", "SPIN J",
        "  13/2   ou   7", "  13/2   or   7",
        "  11/2   ou   6", "  11/2   or   6",
        "   9/2   ou   5", "   9/2   or   5",
        "   7/2   ou   4", "   7/2   or   4",
        "   5/2   ou   3", "   5/2   or   3",
        "   3/2   ou   2", "   3/2   or   2",
        "   1/2   ou   1", "   1/2   or   1",
        "J = 0 ", "J = 0 ",
        "Spin inconnu", "Unknown Spin",
    });
    // Three classes only, where the other standard legends have nine.
    Put(legends, LegendId::Parity, {
        "PARIT\xC9", "PARITY",
        "+", "+",
        "-", "-",
        "Parit\xE9 inconnue", "Unknown parity",
    });
    Put(legends, LegendId::Precision, {
        "PR\xC9" "CISION sur la MASSE (keV)", "MASS ACCURACY (keV)",
        "       u  <   1", "       u  <   1",
        "  1 \xEE  u  <   2", "  1 \xEE  u  <   2",
        "  2 \xEE  u  <   4", "  2 \xEE  u  <   4",
        "  4 \xEE  u  <  12", "  4 \xEE  u  <  12",
        " 12 \xEE  u  <  60", " 12 \xEE  u  <  60",
        " 60 \xEE  u  < 200", " 60 \xEE  u  < 200",
        "200 \xEE  u", "200 \xEE  u",
        "Masse Extrapol\xE9" "e", "Extrapolated Mass",
        "Masse inconnue", "Unknown Mass",
    });
    // The last class takes in measured masses as well as unknown ones, since this legend grades
    // only the extrapolated values.
    Put(legends, LegendId::Extrapolated, {
        "MASSE EXTRAPOL\xC9" "E (keV)", "EXTRAPOLATED MASS (keV)",
        "       u <  200", "       u <  200",
        "200 \xEE  u <  300", "200 \xEE  u <  300",
        "300 \xEE  u <  400", "300 \xEE  u <  400",
        "400 \xEE  u <  500", "400 \xEE  u <  500",
        "500 \xEE  u <  600", "500 \xEE  u <  600",
        "600 \xEE  u <  700", "600 \xEE  u <  700",
        "700 \xEE  u <  800", "700 \xEE  u <  800",
        "800 \xEE  u", "800 \xEE  u",
        "Mesur\xE9" "e ou Inconnue", "Measured or Unknown",
    });
    // Unknown values share class 1 with the lowest energies here instead of having the last class,
    // which is why the Binding colour table has its white entry, 15, first.
    Put(legends, LegendId::Binding, {
        "\xC9NERGIE de LIAISON par A", "BINDING ENERGY per A",
        "B/A<5000 ou Inconnue", "B/A<5000 or Unknown",
        "5000 \xEE B/A < 6600", "5000 \xEE B/A < 6600",
        "6600 \xEE B/A < 7600", "6600 \xEE B/A < 7600",
        "7600 \xEE B/A < 8200", "7600 \xEE B/A < 8200",
        "8200 \xEE B/A < 8400", "8200 \xEE B/A < 8400",
        "8400 \xEE B/A < 8520", "8400 \xEE B/A < 8520",
        "8520 \xEE B/A < 8600", "8520 \xEE B/A < 8600",
        "8600 \xEE B/A < 8700", "8600 \xEE B/A < 8700",
        "8700 \xEE B/A < 9000", "8700 \xEE B/A < 9000",
    });
    // Both limits are inclusive, unlike those of the other ranges, so each class starts one year
    // after the last one ends: 1940 is in class 1 and 1941 in class 2.
    Put(legends, LegendId::Year, {
        "ANN\xC9" "E DE D\xC9" "COUVERTE", "YEAR OF DISCOVERY",
        "        a  \xEE 1940", "        y  \xEE 1940",
        "1941 \xEE  a  \xEE 1948", "1941 \xEE  y  \xEE 1948",
        "1949 \xEE  a  \xEE 1958", "1949 \xEE  y  \xEE 1958",
        "1959 \xEE  a  \xEE 1968", "1959 \xEE  y  \xEE 1968",
        "1969 \xEE  a  \xEE 1978", "1969 \xEE  y  \xEE 1978",
        "1979 \xEE  a  \xEE 1988", "1979 \xEE  y  \xEE 1988",
        "1989 \xEE  a  \xEE 1994", "1989 \xEE  y  \xEE 1994",
        "1995 \xEE  a        ", "1995 \xEE  y        ",
        "Pas encore observ\xE9", "Not yet observed",
    });
    Put(legends, LegendId::MassExcess, {
        "EXC\xC8S de MASSE (keV)", "MASS EXCESS (keV)",
        "        M< -89000", "        M< -89000",
        "-89000 \xEEM< -86000", "-89000 \xEEM< -86000",
        "-86000 \xEEM< -75000", "-86000 \xEEM< -75000",
        "-75000 \xEEM< -63000", "-75000 \xEEM< -63000",
        "-63000 \xEEM< -49000", "-63000 \xEEM< -49000",
        "-49000 \xEEM< -21000", "-49000 \xEEM< -21000",
        "-21000 \xEEM<  20000", "-21000 \xEEM<  20000",
        " 20000 \xEEM        ", " 20000 \xEEM        ",
        "Masse Inconnue", "Unknown Mass",
    });
    // The six deviation legends share one layout: four classes below, a middle class around zero
    // and four above. The limits double from one scale to the next: 10, 20, 40 and 80 keV here, 20
    // to 160 in Deviation2, up to 320 to 2560 in Deviation6. Each class excludes its lower limit
    // and includes its upper one, as DeviationBin does.
    Put(legends, LegendId::Deviation1, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE   -80", "        \xEC \xEE   -80",
        "  -80 < \xEC \xEE   -40", "  -80 < \xEC \xEE   -40",
        "  -40 < \xEC \xEE   -20", "  -40 < \xEC \xEE   -20",
        "  -20 < \xEC \xEE   -10", "  -20 < \xEC \xEE   -10",
        "  -10 < \xEC \xEE    10", "  -10 < \xEC \xEE    10",
        "   10 < \xEC \xEE    20", "   10 < \xEC \xEE    20",
        "   20 < \xEC \xEE    40", "   20 < \xEC \xEE    40",
        "   40 < \xEC \xEE    80", "   40 < \xEC \xEE    80",
        "   80 < \xEC", "   80 < \xEC",
    });
    Put(legends, LegendId::Deviation2, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE  -160", "        \xEC \xEE  -160",
        " -160 < \xEC \xEE   -80", " -160 < \xEC \xEE   -80",
        "  -80 < \xEC \xEE   -40", "  -80 < \xEC \xEE   -40",
        "  -40 < \xEC \xEE   -20", "  -40 < \xEC \xEE   -20",
        "  -20 < \xEC \xEE    20", "  -20 < \xEC \xEE    20",
        "   20 < \xEC \xEE    40", "   20 < \xEC \xEE    40",
        "   40 < \xEC \xEE    80", "   40 < \xEC \xEE    80",
        "   80 < \xEC \xEE   160", "   80 < \xEC \xEE   160",
        "  160 < \xEC", "  160 < \xEC",
    });
    Put(legends, LegendId::Deviation3, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE  -320", "        \xEC \xEE  -320",
        " -320 < \xEC \xEE  -160", " -320 < \xEC \xEE  -160",
        " -160 < \xEC \xEE   -80", " -160 < \xEC \xEE   -80",
        "  -80 < \xEC \xEE   -40", "  -80 < \xEC \xEE   -40",
        "  -40 < \xEC \xEE    40", "  -40 < \xEC \xEE    40",
        "   40 < \xEC \xEE    80", "   40 < \xEC \xEE    80",
        "   80 < \xEC \xEE   160", "   80 < \xEC \xEE   160",
        "  160 < \xEC \xEE   320", "  160 < \xEC \xEE   320",
        "  320 < \xEC", "  320 < \xEC",
    });
    Put(legends, LegendId::Deviation4, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE  -640", "        \xEC \xEE  -640",
        " -640 < \xEC \xEE  -320", " -640 < \xEC \xEE  -320",
        " -320 < \xEC \xEE  -160", " -320 < \xEC \xEE  -160",
        " -160 < \xEC \xEE   -80", " -160 < \xEC \xEE   -80",
        "  -80 < \xEC \xEE    80", "  -80 < \xEC \xEE    80",
        "   80 < \xEC \xEE   160", "   80 < \xEC \xEE   160",
        "  160 < \xEC \xEE   320", "  160 < \xEC \xEE   320",
        "  320 < \xEC \xEE   640", "  320 < \xEC \xEE   640",
        "  640 < \xEC", "  640 < \xEC",
    });
    Put(legends, LegendId::Deviation5, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE -1280", "        \xEC \xEE -1280",
        "-1280 < \xEC \xEE  -640", "-1280 < \xEC \xEE  -640",
        " -640 < \xEC \xEE  -320", " -640 < \xEC \xEE  -320",
        " -320 < \xEC \xEE  -160", " -320 < \xEC \xEE  -160",
        " -160 < \xEC \xEE   160", " -160 < \xEC \xEE   160",
        "  160 < \xEC \xEE   320", "  160 < \xEC \xEE   320",
        "  320 < \xEC \xEE   640", "  320 < \xEC \xEE   640",
        "  640 < \xEC \xEE  1280", "  640 < \xEC \xEE  1280",
        " 1280 < \xEC", " 1280 < \xEC",
    });
    Put(legends, LegendId::Deviation6, {
        "DEVIATION (keV)", "DEVIATION (keV)",
        "        \xEC \xEE -2560", "        \xEC \xEE -2560",
        "-2560 < \xEC \xEE -1280", "-2560 < \xEC \xEE -1280",
        "-1280 < \xEC \xEE  -640", "-1280 < \xEC \xEE  -640",
        " -640 < \xEC \xEE  -320", " -640 < \xEC \xEE  -320",
        " -320 < \xEC \xEE   320", " -320 < \xEC \xEE   320",
        "  320 < \xEC \xEE   640", "  320 < \xEC \xEE   640",
        "  640 < \xEC \xEE  1280", "  640 < \xEC \xEE  1280",
        " 1280 < \xEC \xEE  2560", " 1280 < \xEC \xEE  2560",
        " 2560 < \xEC", " 2560 < \xEC",
    });
    return legends;
}

}  // namespace

ChartColours StandardChartColours()
{
    // The values are in COLORREF order, 0xBBGGRR, with red in the low byte: entry 7, 0xFF6400, is
    // a blue with red 0, green 0x64 and blue 0xFF, not an orange. The positions matter as well,
    // because the colour tables and the kPalette constants refer to entries by number.
    return ChartColours{{
        0xD2D2D2, 0x00C8FC, 0x0098FF, 0xFFFFFF, 0x00FF00, 0x00A000, 0xFFFFFF, 0xFF6400,
        0xFF94A4, 0xFF74D0, 0x00E000, 0xB40000, 0x000000, 0x3C2CFF, 0x68FFFF, 0xFFFFFF,
    }};
}

const std::string& LegendTable::Text(int bin, bool english) const
{
    // Bin 0 is the heading, so both 0 and Bins() are accepted; anything outside gives an empty
    // text instead of an out-of-range read.
    if (bin < 0 || bin > Bins())
        return EmptyText();
    // Each bin holds two neighbouring strings, French at 2 * bin and English right after it. In
    // the decay legend, bin 4 in English is string 9, "Internal Transition".
    return m_texts[static_cast<std::size_t>(2 * bin + (english ? 1 : 0))];
}

void LegendTable::SetText(int bin, bool english, std::string text)
{
    // A bin outside the table is ignored without notice: SetText replaces existing texts and does
    // not add rows.
    if (bin < 0 || bin > Bins())
        return;
    m_texts[static_cast<std::size_t>(2 * bin + (english ? 1 : 0))] = std::move(text);
}

std::optional<DisplayModeTables> TablesForDisplayMode(int mode)
{
    using C = ColourTableId;
    using L = LegendId;
    // The mode numbers have a gap: 6 to 9, like any other number not listed, give nullopt, so the
    // caller must test the result before using it. Modes 5, 10, 12 and 13 share the Mass colours
    // but have separate legends; a change to those colours therefore shows in all four.
    switch (mode) {
    case 0: return DisplayModeTables{C::Decay, L::Decay};
    case 1: return DisplayModeTables{C::HalfLife, L::HalfLife};
    case 2: return DisplayModeTables{C::SpinParity, L::SpinParity};
    case 3: return DisplayModeTables{C::Spin, L::Spin};
    case 4: return DisplayModeTables{C::Parity, L::Parity};
    case 5: return DisplayModeTables{C::Mass, L::Precision};
    case 10: return DisplayModeTables{C::Mass, L::Extrapolated};
    case 11: return DisplayModeTables{C::Binding, L::Binding};
    case 12: return DisplayModeTables{C::Mass, L::Year};
    case 13: return DisplayModeTables{C::Mass, L::MassExcess};
    case 14: return DisplayModeTables{C::Complementary, L::Complementary};
    default: return std::nullopt;
    }
}

std::optional<LegendId> DeviationLegendForScale(int scale)
{
    // The check must come before the cast, since a scale outside 1 to kDeviationScales would
    // otherwise turn into the id of some unrelated legend or of none.
    if (scale < 1 || scale > kDeviationScales)
        return std::nullopt;
    // Relies on Deviation1 to Deviation6 being consecutive in LegendId: scale 3 gives Deviation1 +
    // 2, which is Deviation3.
    return static_cast<LegendId>(static_cast<int>(LegendId::Deviation1) + scale - 1);
}

ChartTables::ChartTables() : m_legends(StandardLegends())
{
    using C = ColourTableId;
    // The values are palette entries, not colours, so a changed palette recolours every table. In
    // this table the eighth entry, 12, paints stable nuclides black and the ninth, 15, paints
    // unknown decays white.
    m_colourTables[Index(C::Decay)] = {2, 7, 14, 5, 4, 13, 9, 12, 15};
    m_colourTables[Index(C::HalfLife)] = {13, 2, 1, 14, 4, 7, 9, 12, 15};
    m_colourTables[Index(C::SpinParity)] = {13, 2, 1, 14, 12, 4, 7, 9, 15};
    m_colourTables[Index(C::Spin)] = {13, 2, 1, 14, 4, 7, 8, 12, 15};
    // Three bins; the fourth entry is never reached by a class but kept as the table holds it.
    m_colourTables[Index(C::Parity)] = {13, 4, 15, 12, 0, 0, 0, 0, 0};
    // Shared by the precision, extrapolated mass, year and mass excess legends. It works for all
    // four because each has nine classes with the unknown or unobserved case last, on white.
    m_colourTables[Index(C::Mass)] = {12, 9, 7, 4, 14, 1, 2, 13, 15};
    m_colourTables[Index(C::Binding)] = {15, 13, 2, 1, 14, 4, 7, 9, 12};
    // All zeros, so every class points at palette entry 0, the background, until the table is
    // filled through ComplementaryColours.
    m_colourTables[Index(C::Complementary)] = {};
    // One table serves all six scales, as their classes have the same layout; the middle class,
    // the deviations near zero, is white.
    m_colourTables[Index(C::Deviation)] = {13, 2, 1, 14, 15, 4, 5, 8, 7};
}

const ColourIndexTable& ChartTables::Colours(ColourTableId id) const
{
    return m_colourTables[Index(id)];
}

const LegendTable& ChartTables::Legend(LegendId id) const { return m_legends[Index(id)]; }

// Gives write access to the stored table itself, so a change shows in the next
// Colours(ColourTableId::Complementary). The reference is valid only as long as this object; the
// same holds for ComplementaryLegend.
ColourIndexTable& ChartTables::ComplementaryColours()
{
    return m_colourTables[Index(ColourTableId::Complementary)];
}

LegendTable& ChartTables::ComplementaryLegend()
{
    return m_legends[Index(LegendId::Complementary)];
}

int DeviationBin(std::int64_t deviation, const std::array<std::int32_t, 8>& edges)
{
    // Counts the edges that lie below the deviation, which gives 1 to 9. With the edges of
    // Deviation1 (-80, -40, -20, -10, 10, 20, 40, 80), a deviation of 0 exceeds four and gets bin
    // 5, while 81 exceeds all eight and gets bin 9. The edges must be in ascending order for the
    // count to name an interval.
    int bin = 1;
    for (std::int32_t edge : edges) {
        // The comparison is strict, so a value on an edge stays in the lower bin: -80 gives bin 1
        // and -79 gives bin 2. It is made in 64 bits, so a deviation beyond the s32 range still
        // lands in an end bin.
        if (deviation > edge)
            ++bin;
    }
    return bin;
}

}  // namespace vtr
