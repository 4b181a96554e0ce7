#pragma once
// Everything the chart view shows and remembers: chart kind, current nuclide, display mode and
// its tables, base, filters, legend, theory comparison, decay-chain depth, capture request and
// 3D camera. The wx view, the drawings and the commands read and write these members directly;
// dialogs get copies. No wx here, so the state is tested without a display.

#include "data/ComplementaryFile.h"
#include "data/ElementNames.h"
#include "view/ChartTables.h"
#include "view/ViewTypes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr int kTheoryCells = 10000;
inline constexpr int kDriplineRows = 200;
inline constexpr int kDeviationEdges = 8;

class ViewState {
public:
    // Prepares everything the charts need before the first paint: tables, palette and the
    // element names of programFolder/IFilesW. The settings file is not read here.
    explicit ViewState(std::filesystem::path programFolder);

    // Points the colour-index table and the legend (in the view's language) at those of a
    // display mode. Modes without tables (6-9, unknown) change nothing and return false.
    // m_nDataType is the caller's to set.
    bool SelectDisplayMode(int mode);

    const ColourIndexTable& ColourMap() const { return m_tables.Colours(m_pColourMap); }
    const LegendTable& CurrentLegend() const { return m_tables.Legend(m_pLegend.legend); }
    // Bin 0 is the title; bins 1..LegendBins() the labels, in the current legend's language.
    const std::string& LegendText(int bin) const;
    int LegendBins() const { return CurrentLegend().Bins(); }
    // Colour of a colour class under the current table; nothing for a class outside 1..9.
    std::optional<ColorRef> ClassColour(int colourClass) const;

    // Colour class of a nuclide in the current base. Theoretical base: from the comparison
    // table m_cells (both masses needed), its deviation bin; other bases: from the nuclide
    // table, its class in the current display mode.
    NuclideClassLookup LookUpNuclideClass(NuclideId id) const;
    // The class of the current nuclide as above; -1 when there is no current nuclide or it
    // was not found.
    int CurrentNuclideClass() const;

    // Bounded element lookups: outside the table a symbol is {0, 0} and a name empty.
    ElementSymbol SymbolOf(int z) const;
    std::string SymbolText(int z) const;  // "H", "He"
    const std::string& ElementName(int z, bool english) const;
    const std::string& ElementName(int z) const { return ElementName(z, m_bEnglish); }

    // A data file by the program folder and a relative path, matched without regard to case.
    std::filesystem::path DataPath(std::string_view relative) const;

    // --- members, named as every part of the program uses them ---
    std::filesystem::path m_strFolder;
    bool m_bRestoring = false;
    int m_nChartKind = kGlobalChart;
    std::optional<NuclideId> m_pNuclide;
    int m_nNuclideClass = -1;
    // The current nuclide of the last regional paint that showed states; an empty window
    // goes back to it. Unset until such a paint.
    std::optional<NuclideId> m_lastShownNuclide;
    int m_nBase = kEvaluatedBase;
    std::string m_strTheory1;
    std::string m_strTheory2;
    int m_nTheory1 = 0;
    int m_nTheory2 = 0;
    bool m_bShowShape = false;
    int m_nContour = 0;
    bool m_bShowDriplines = false;
    std::string m_strDripCaption;
    // Pair k: the neutron-side value (drawn as N at Z = k) and the proton-side value.
    std::array<std::array<std::int32_t, 2>, kDriplineRows> m_dripPoints{};
    std::array<std::int32_t, kDeviationEdges> m_nDevEdges{};
    int m_nScale = 0;
    std::filesystem::path m_strPersoFile;
    std::vector<TheoryDeviationEntry> m_cells;
    bool m_bRedraw = true;
    int m_nDisplayed = 0;
    bool m_bGrid = true;
    bool m_bMagic = true;
    bool m_bDots = true;
    int m_nDataType = 0;
    ChartColours m_colours;
    ComplementaryEntries m_pCompEntries;  // empty when no complementary file is loaded
    std::filesystem::path m_strCompFile;
    ChartTables m_tables;  // the complementary pair is filled from the loaded file
    ColourTableId m_pColourMap = ColourTableId::Decay;
    LegendRef m_pLegend;
    bool m_bLegend = true;
    int m_nLegendWidth = 240;
    int m_nLegendHeight = 240;
    int m_nParity = 0;  // 0 all, 1 even-even, 2 even-odd, 3 odd-even, 4 odd-odd
    std::array<bool, kLegendBins> m_bBinVisible{};
    int m_nCellWidth = 1;
    int m_nCellHeight = 1;
    std::array<std::string, kElementNameLines> m_strNameFr;
    std::array<std::string, kElementNameLines> m_strNameEn;
    // One more entry than lines: the entry after the last line read is {0, 0} even when the
    // file holds all 130 lines.
    std::array<ElementSymbol, kElementNameLines + 1> m_symbols{};
    bool m_bChainShown = false;
    std::int16_t m_nGenerations = 0;
    bool m_bEnglish = true;
    bool m_bCapture = false;
    std::filesystem::path m_strCapturePath;
    bool m_b3D = false;
    bool m_b3DLoaded = false;
    Vec3f m_vEye3D{32.0f, 122.0f, 36.0f};
    Vec3f m_vDir3D{0.0f, 0.0f, 0.0f};
    Vec3f m_vRight3D{1.0f, 0.0f, 0.0f};
    Vec3f m_vUp3D{0.0f, 1.0f, 0.0f};
    Quatf m_qOrient3D;  // set by the constructor: a turn about the up axis
    float m_fVelocity3D = 0.0f;
    float m_fDragX3D = 0.0f;
    float m_fDragY3D = 0.0f;
    float m_fYaw3D = 0.0f;
    float m_fPitch3D = 0.0f;
    MousePoint m_ptLastMouse;
    int m_n3DWidth = 640;
    int m_n3DHeight = 480;
    int m_nRelief = 0;  // 0 mass, 1 binding energy per nucleon, 2 third relief file
    float m_f3DSpeed = 10.0f;
    bool m_b3DSymbols = true;
    bool m_b3DBoxes = true;
    bool m_b3DReticle = true;
    bool m_bModal = false;

private:
    void LoadElementNames();
};

}  // namespace vtr
