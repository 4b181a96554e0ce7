/*
 * Pins the chart's fixed tables to literal values, so that an edit to a colour, a bin or a legend
 * text shows up as a failing row. The chain runs from a display mode to a pair of ids, then from
 * those ids to a colour table and a legend held by ChartTables. The palette is checked separately,
 * by index. The complementary pair is the exception: it is writable, and its test fills it through
 * the mutable accessors and reads it back through the ordinary lookups.
 */
#include "platform/core/Colour.h"
#include "view/ChartTables.h"

#include <gtest/gtest.h>

#include <array>

namespace vtr {
namespace {

TEST(ChartColours, PaletteHoldsColorRefsOfTheChartColours)
{
    struct Row {
        int index;
        ColorRef ref;
        int r, g, b;
    };
    // A ColorRef keeps red in its lowest byte and blue in its third, the reverse of the usual
    // RRGGBB reading. Entry 1, 0x00C8FC, therefore decodes to red 0xFC = 252, green 0xC8 = 200 and
    // blue 0. Listing both forms catches a swap of red and blue, which the grey, white, black and
    // pure green rows cannot reveal.
    const Row rows[] = {
        {0, 0xD2D2D2, 210, 210, 210}, {1, 0x00C8FC, 252, 200, 0},  {2, 0x0098FF, 255, 152, 0},
        {3, 0xFFFFFF, 255, 255, 255}, {4, 0x00FF00, 0, 255, 0},    {5, 0x00A000, 0, 160, 0},
        {6, 0xFFFFFF, 255, 255, 255}, {7, 0xFF6400, 0, 100, 255},  {8, 0xFF94A4, 164, 148, 255},
        {9, 0xFF74D0, 208, 116, 255}, {10, 0x00E000, 0, 224, 0},   {11, 0xB40000, 0, 0, 180},
        {12, 0x000000, 0, 0, 0},      {13, 0x3C2CFF, 255, 44, 60}, {14, 0x68FFFF, 255, 255, 104},
        {15, 0xFFFFFF, 255, 255, 255},
    };
    const ChartColours colours = StandardChartColours();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const ColorRef c = colours[row.index];
        EXPECT_EQ(c, row.ref);
        const Rgb rgb = RgbFromColorRef(c);
        EXPECT_EQ((std::array<int, 3>{rgb.r, rgb.g, rgb.b}),
                  (std::array<int, 3>{row.r, row.g, row.b}));
        EXPECT_EQ(c >> 24, 0u);
    }
}

TEST(ChartColours, IndexOutsideThePaletteGivesTheUncolouredGrey)
{
    const ChartColours colours = StandardChartColours();
    // The valid indices are 0 to 15, so -1 and 16 are the nearest misses on either side. The
    // fallback has the same value as palette entry 0.
    for (int index : {-1, 16, 255})
        EXPECT_EQ(colours[index], 0xD2D2D2u) << index;
}

TEST(ChartTables, ColourIndexTables)
{
    struct Row {
        ColourTableId id;
        ColourIndexTable bins;
    };
    // Each row holds nine numbers in the palette's range, 0 to 15. Shorter content is padded with
    // 0: Parity has four entries and then five zeros. Complementary is all zeros here because
    // nothing has been written to the freshly constructed tables. The order within a row matters,
    // as the whole array is compared.
    const Row rows[] = {
        {ColourTableId::Decay, {2, 7, 14, 5, 4, 13, 9, 12, 15}},
        {ColourTableId::HalfLife, {13, 2, 1, 14, 4, 7, 9, 12, 15}},
        {ColourTableId::SpinParity, {13, 2, 1, 14, 12, 4, 7, 9, 15}},
        {ColourTableId::Spin, {13, 2, 1, 14, 4, 7, 8, 12, 15}},
        {ColourTableId::Parity, {13, 4, 15, 12, 0, 0, 0, 0, 0}},
        {ColourTableId::Mass, {12, 9, 7, 4, 14, 1, 2, 13, 15}},
        {ColourTableId::Binding, {15, 13, 2, 1, 14, 4, 7, 9, 12}},
        {ColourTableId::Complementary, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {ColourTableId::Deviation, {13, 2, 1, 14, 15, 4, 5, 8, 7}},
    };
    const ChartTables tables;
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.id));
        EXPECT_EQ(tables.Colours(row.id), row.bins);
    }
}

TEST(ChartTables, DisplayModeSelectsTableAndLegend)
{
    using C = ColourTableId;
    using L = LegendId;
    struct Row {
        int mode;
        C colours;
        L legend;
    };
    // Mode numbers are not contiguous: they run 0 to 5 and then 10 to 14. Modes 5, 10, 12 and 13
    // share the Mass colours and differ only in their legend, so a colour table alone does not
    // identify the mode.
    const Row rows[] = {
        {0, C::Decay, L::Decay},          {1, C::HalfLife, L::HalfLife},
        {2, C::SpinParity, L::SpinParity}, {3, C::Spin, L::Spin},
        {4, C::Parity, L::Parity},        {5, C::Mass, L::Precision},
        {10, C::Mass, L::Extrapolated},   {11, C::Binding, L::Binding},
        {12, C::Mass, L::Year},           {13, C::Mass, L::MassExcess},
        {14, C::Complementary, L::Complementary},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.mode);
        EXPECT_EQ(TablesForDisplayMode(row.mode), (DisplayModeTables{row.colours, row.legend}));
    }
    // The gap from 6 to 9 must yield no value, just like numbers outside the range, so callers
    // have to test the result before using it.
    for (int unused : {-1, 6, 7, 8, 9, 15, 255})
        EXPECT_FALSE(TablesForDisplayMode(unused).has_value()) << unused;
}

// Expected bytes are code page 1252 with the program font's symbol codes: 0xEE <=, 0xF1 pi,
// 0xE4 superscript plus, 0xE3 superscript minus, 0xE5 beta, 0xED alpha, 0xEC deviation.
TEST(ChartTables, LegendTextsAreExactBytes)
{
    // Bin 0 is the legend's title; the coloured bins count from 1.
    struct Row {
        LegendId legend;
        int bin;
        const char* french;
        const char* english;
    };
    using L = LegendId;
    // Some literals are split because a hex escape takes in every hex digit that follows. Unsplit,
    // the C after \xC9 in the first title would join the escape as \xC9C, which does not fit a
    // char. The same goes for an e or E after an accented letter. \xC9NERGIE needs no split, since
    // N is not a hex digit. Runs of blanks inside the texts are part of the expected bytes.
    const Row rows[] = {
        {L::Decay, 0, "D\xC9" "CROISSANCES", "DECAY MODES"},
        {L::Decay, 1, "\xE5\xE4 (EC + e\xE4)", "\xE5\xE4 (EC + e\xE4)"},
        {L::Decay, 2, "\xE5\xE3", "\xE5\xE3"},
        {L::Decay, 3, "\xED", "\xED"},
        {L::Decay, 5, "Fission Spontan\xE9" "e", "Spontaneous Fission"},
        {L::Decay, 9, "D\xE9" "croissance inconnue", "Unknown decay"},
        {L::HalfLife, 0, "DEMI VIE T\xBD", "HALF LIFE T\xBD"},
        {L::HalfLife, 1, "       T < 0.1s", "       T < 0.1s"},
        {L::HalfLife, 5, "1  h \xEE T < 1  j", "1  h \xEE T < 1  d"},
        {L::HalfLife, 8, "1 Ga \xEE T", "1 Gy \xEE T"},
        {L::SpinParity, 0, "SPIN et PARIT\xC9  J\xF1", "SPIN and PARITY  J\xF1"},
        {L::SpinParity, 1, "9/2\xE4 ...  4\xE4...", "9/2\xE4 ...  4\xE4..."},
        {L::SpinParity, 5, "J\xF1  =  0\xE3 ou 0\xE4  ", "J\xF1  =  0\xE3 or 0\xE4  "},
        {L::SpinParity, 7, "3/2\xE3 5/2\xE3 2\xE3 3\xE3", "3/2\xE3 5/2\xE3 2\xE3 3\xE3"},
        {L::SpinParity, 9, "J\xF1 Inconnu", "Unknown J\xF1"},
        {L::Spin, 0, "SPIN J", "SPIN J"},
        {L::Spin, 1, "  13/2   ou   7", "  13/2   or   7"},
        {L::Spin, 8, "J = 0 ", "J = 0 "},
        {L::Parity, 0, "PARIT\xC9", "PARITY"},
        {L::Parity, 1, "+", "+"},
        {L::Parity, 3, "Parit\xE9 inconnue", "Unknown parity"},
        {L::Precision, 0, "PR\xC9" "CISION sur la MASSE (keV)", "MASS ACCURACY (keV)"},
        {L::Precision, 2, "  1 \xEE  u  <   2", "  1 \xEE  u  <   2"},
        {L::Precision, 8, "Masse Extrapol\xE9" "e", "Extrapolated Mass"},
        {L::Extrapolated, 0, "MASSE EXTRAPOL\xC9" "E (keV)", "EXTRAPOLATED MASS (keV)"},
        {L::Extrapolated, 1, "       u <  200", "       u <  200"},
        {L::Extrapolated, 9, "Mesur\xE9" "e ou Inconnue", "Measured or Unknown"},
        {L::Binding, 0, "\xC9NERGIE de LIAISON par A", "BINDING ENERGY per A"},
        {L::Binding, 1, "B/A<5000 ou Inconnue", "B/A<5000 or Unknown"},
        {L::Binding, 9, "8700 \xEE B/A < 9000", "8700 \xEE B/A < 9000"},
        {L::Year, 0, "ANN\xC9" "E DE D\xC9" "COUVERTE", "YEAR OF DISCOVERY"},
        {L::Year, 2, "1941 \xEE  a  \xEE 1948", "1941 \xEE  y  \xEE 1948"},
        {L::Year, 8, "1995 \xEE  a        ", "1995 \xEE  y        "},
        {L::Year, 9, "Pas encore observ\xE9", "Not yet observed"},
        {L::MassExcess, 0, "EXC\xC8S de MASSE (keV)", "MASS EXCESS (keV)"},
        {L::MassExcess, 2, "-89000 \xEEM< -86000", "-89000 \xEEM< -86000"},
        {L::MassExcess, 8, " 20000 \xEEM        ", " 20000 \xEEM        "},
        {L::MassExcess, 9, "Masse Inconnue", "Unknown Mass"},
        {L::Deviation1, 0, "DEVIATION (keV)", "DEVIATION (keV)"},
        {L::Deviation1, 1, "        \xEC \xEE   -80", "        \xEC \xEE   -80"},
        {L::Deviation1, 5, "  -10 < \xEC \xEE    10", "  -10 < \xEC \xEE    10"},
        {L::Deviation1, 9, "   80 < \xEC", "   80 < \xEC"},
        {L::Deviation4, 5, "  -80 < \xEC \xEE    80", "  -80 < \xEC \xEE    80"},
        {L::Deviation6, 2, "-2560 < \xEC \xEE -1280", "-2560 < \xEC \xEE -1280"},
        {L::Deviation6, 9, " 2560 < \xEC", " 2560 < \xEC"},
    };
    const ChartTables tables;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "legend " << static_cast<int>(row.legend) << " bin "
                                        << row.bin);
        // The flag picks the language: false gives French, true gives English.
        EXPECT_EQ(tables.Legend(row.legend).Text(row.bin, false), row.french);
        EXPECT_EQ(tables.Legend(row.legend).Text(row.bin, true), row.english);
    }
}

TEST(ChartTables, ParityLegendHasThreeBinsEveryOtherNine)
{
    const ChartTables tables;
    // Ids are walked by casting 0 to kLegendCount - 1, so the enumerators must stay contiguous
    // from 0. A legend added within that range is checked here too, and must have nine bins unless
    // the exception below is extended.
    for (int id = 0; id < kLegendCount; ++id) {
        const LegendId legend = static_cast<LegendId>(id);
        const LegendTable& table = tables.Legend(legend);
        SCOPED_TRACE(id);
        const int bins = legend == LegendId::Parity ? 3 : 9;
        EXPECT_EQ(table.Bins(), bins);
        // Each language stores a title plus one text per bin: 2 * (3 + 1) = 8 for Parity, 2 * (9 +
        // 1) = 20 for the others.
        EXPECT_EQ(table.Texts().size(), static_cast<std::size_t>(2 * (bins + 1)));
        // The complementary legend gets its texts through SetText, so no wording is demanded of it
        // before it is filled.
        if (legend != LegendId::Complementary) {
            for (int bin = 0; bin <= bins; ++bin)
                EXPECT_FALSE(table.Text(bin, false).empty() || table.Text(bin, true).empty());
        }
        // Past the last bin (and before the title) there is no text.
        EXPECT_EQ(table.Text(bins + 1, true), "");
        EXPECT_EQ(table.Text(-1, false), "");
    }
}

TEST(ChartTables, DeviationLegendByScale)
{
    // Scales count from 1 and map by offset: scale 4 gives Deviation1 + 3. The deviation
    // enumerators must therefore stay consecutive and in scale order.
    for (int scale = 1; scale <= kDeviationScales; ++scale)
        EXPECT_EQ(DeviationLegendForScale(scale),
                  static_cast<LegendId>(static_cast<int>(LegendId::Deviation1) + scale - 1));
    EXPECT_FALSE(DeviationLegendForScale(0).has_value());
    EXPECT_FALSE(DeviationLegendForScale(7).has_value());
}

TEST(ChartTables, ComplementaryPairIsFilledFromItsFileAndStaysBounded)
{
    ChartTables tables;
    // The accessor hands out the stored table itself, so this assignment must be visible through
    // Colours() below: the ninth value, 9, comes back at index 8.
    tables.ComplementaryColours() = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    tables.ComplementaryLegend().SetText(0, true, "My colouring");
    tables.ComplementaryLegend().SetText(9, false, "Neuf");
    // Bins 10 and -1 lie just outside the valid 0 to 9. Such writes are dropped rather than
    // growing the table, which the final size check of 20 confirms.
    tables.ComplementaryLegend().SetText(10, false, "ignored");
    tables.ComplementaryLegend().SetText(-1, true, "ignored");
    EXPECT_EQ(tables.Colours(ColourTableId::Complementary)[8], 9);
    // Title reads the text that was set as bin 0 in the same language.
    EXPECT_EQ(tables.Legend(LegendId::Complementary).Title(true), "My colouring");
    EXPECT_EQ(tables.Legend(LegendId::Complementary).Text(9, false), "Neuf");
    EXPECT_EQ(tables.Legend(LegendId::Complementary).Texts().size(), 20u);
}

}  // namespace
}  // namespace vtr
