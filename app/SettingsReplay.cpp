#include "app/SettingsReplay.h"

#include "control/LegendSize.h"
#include "data/NuclideTable.h"

namespace vtr {

namespace {

bool Run(const std::function<bool()>& command) { return command && command(); }

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

}  // namespace

ConfigRecord ConfigFromState(const ViewState& s)
{
    ConfigRecord r;
    r.english = Flag(s.m_bEnglish);
    r.base = s.m_nBase;
    r.showShape = Flag(s.m_bShowShape);
    r.showDriplines = Flag(s.m_bShowDriplines);
    r.grid = Flag(s.m_bGrid);
    r.magic = Flag(s.m_bMagic);
    r.dots = Flag(s.m_bDots);
    r.dataType = s.m_nDataType;
    r.legend = Flag(s.m_bLegend);
    r.legendWidth = s.m_nLegendWidth;
    r.legendHeight = s.m_nLegendHeight;
    r.parity = s.m_nParity;
    r.symbols3D = Flag(s.m_b3DSymbols);
    r.boxes3D = Flag(s.m_b3DBoxes);
    r.reticle3D = Flag(s.m_b3DReticle);
    r.relief = s.m_nRelief;
    r.speed3D = s.m_f3DSpeed;
    r.width3D = s.m_n3DWidth;
    r.height3D = s.m_n3DHeight;
    return r;
}

void ReplaySettings(ViewState& s, AppLanguage& app, const ConfigRecord& r,
                    const ReplayCommands& commands)
{
    s.m_bRestoring = true;

    s.m_bEnglish = r.english != 0;
    s.m_nBase = r.base;
    s.m_bShowShape = r.showShape != 0;  // the contour number is not saved: contour 0
    s.m_bShowDriplines = r.showDriplines != 0;
    s.m_bGrid = r.grid != 0;
    s.m_bMagic = r.magic != 0;
    s.m_bDots = r.dots != 0;
    s.m_nDataType = r.dataType;
    s.m_bLegend = r.legend != 0;
    // A damaged file's sizes are brought into the range the legend can be drawn in.
    s.m_nLegendWidth = ClampLegendSize(r.legendWidth);
    s.m_nLegendHeight = ClampLegendSize(r.legendHeight);
    s.m_nParity = r.parity;
    s.m_b3DSymbols = r.symbols3D != 0;
    s.m_b3DBoxes = r.boxes3D != 0;
    s.m_b3DReticle = r.reticle3D != 0;
    s.m_nRelief = r.relief;
    s.m_f3DSpeed = r.speed3D;
    s.m_n3DWidth = r.width3D;
    s.m_n3DHeight = r.height3D;

    // 1. Language, for the view and for what the application opens.
    app.m_bEnglishUI = s.m_bEnglish;

    // 2. Colour table and legend of the display mode, in the language just read.
    if (s.m_nDataType == kDisplayModeComplementary) {
        if (!Run(commands.complementaryColouring)) {
            s.m_nDataType = 0;
            s.SelectDisplayMode(0);
        }
    } else {
        s.SelectDisplayMode(s.m_nDataType);
    }

    // 3. Driplines.
    if (s.m_bShowDriplines && !Run(commands.driplines))
        s.m_bShowDriplines = false;

    // 4. Theoretical base.
    if (s.m_nBase == kTheoreticalBase && !Run(commands.theoreticalBase))
        s.m_nBase = kEvaluatedBase;

    // 5. Personal base.
    if (s.m_nBase == kPersonalBase && !Run(commands.personalBase))
        s.m_nBase = kEvaluatedBase;

    s.m_bRestoring = false;
}

}  // namespace vtr
