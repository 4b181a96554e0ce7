#pragma once
// The chart's 16-colour palette, the colour-index tables that map a legend bin (1..9) to a
// palette entry, and the bilingual legend texts, with the display mode that selects each.
// Legend texts are code page 1252 bytes; the codes 0xE3, 0xE4, 0xE5, 0xEC, 0xED, 0xEE and 0xF1
// are symbols of the program font "Vantrel-Arial".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vtr {

// A colour as the tables store it: 0x00BBGGRR.
using ColorRef = std::uint32_t;

inline constexpr int kPaletteSize = 16;
inline constexpr int kLegendBins = 9;

struct ChartColours {
    std::array<ColorRef, kPaletteSize> entries{};

    // An index outside the palette (a complementary file names its own) gives entry 0, the
    // colour of an uncoloured cell.
    ColorRef operator[](int index) const
    {
        return index >= 0 && index < kPaletteSize ? entries[static_cast<std::size_t>(index)]
                                                  : entries[0];
    }
};

ChartColours StandardChartColours();

// Entry k - 1 is the palette index of legend bin k.
using ColourIndexTable = std::array<int, kLegendBins>;

enum class ColourTableId {
    Decay,
    HalfLife,
    SpinParity,
    Spin,
    Parity,
    Mass,  // precision, extrapolated mass, year of discovery, mass excess
    Binding,
    Complementary,
    Deviation,
};
inline constexpr int kColourTableCount = 9;

enum class LegendId {
    Decay,
    HalfLife,
    SpinParity,
    Spin,
    Parity,
    Precision,
    Extrapolated,
    Binding,
    Year,
    MassExcess,
    Complementary,
    Deviation1,  // Deviation1 + (scale - 1) for scales 1..6
    Deviation2,
    Deviation3,
    Deviation4,
    Deviation5,
    Deviation6,
};
inline constexpr int kLegendCount = 17;
inline constexpr int kDeviationScales = 6;

// Index 0 French title, 1 English title, then 2k French and 2k + 1 English label of bin k.
// Twenty texts (nine bins); the parity legend has eight (three bins).
class LegendTable {
public:
    LegendTable() : LegendTable(std::vector<std::string>(2 * (kLegendBins + 1))) {}
    explicit LegendTable(std::vector<std::string> texts) : m_texts(std::move(texts)) {}

    int Bins() const { return static_cast<int>(m_texts.size()) / 2 - 1; }
    // Bin 0 is the title; a bin outside 0..Bins() gives an empty text.
    const std::string& Text(int bin, bool english) const;
    const std::string& Title(bool english) const { return Text(0, english); }
    // Sets a text of an existing bin (the complementary legend is filled from its file).
    void SetText(int bin, bool english, std::string text);

    const std::vector<std::string>& Texts() const { return m_texts; }

private:
    std::vector<std::string> m_texts;
};

// The current legend: a legend in one language (the title the view points at).
struct LegendRef {
    LegendId legend = LegendId::Decay;
    bool english = true;

    bool operator==(const LegendRef&) const = default;
};

struct DisplayModeTables {
    ColourTableId colours;
    LegendId legend;

    bool operator==(const DisplayModeTables&) const = default;
};

// Display modes 0-5 and 10-14; nothing for 6-9 and any other value.
std::optional<DisplayModeTables> TablesForDisplayMode(int mode);

// Legend bin 1..9 of a theory deviation d (keV) on the eight ascending edges: 1 + the number
// of edges that d exceeds. A deviation equal to an edge falls in the lower bin.
int DeviationBin(std::int64_t deviation, const std::array<std::int32_t, 8>& edges);

// The deviation legend of scale 1..6; nothing for another scale.
std::optional<LegendId> DeviationLegendForScale(int scale);

// Every colour-index and legend table, by identifier. The standard ones are fixed; the
// complementary pair starts empty and is filled from a loaded complementary file.
class ChartTables {
public:
    ChartTables();

    const ColourIndexTable& Colours(ColourTableId id) const;
    const LegendTable& Legend(LegendId id) const;

    ColourIndexTable& ComplementaryColours();
    LegendTable& ComplementaryLegend();

private:
    std::array<ColourIndexTable, kColourTableCount> m_colourTables{};
    std::array<LegendTable, kLegendCount> m_legends;
};

}  // namespace vtr
