#include "app/SettingsReplay.h"

#include "control/LegendSize.h"
#include "control/Options3D.h"
#include "data/NuclideTable.h"

#include <algorithm>
#include <cmath>

namespace vtr {

namespace {

bool Run(const std::function<bool()>& command) { return command && command(); }

std::uint8_t Flag(bool b) { return b ? 1 : 0; }

int KnownBase(std::int32_t base)
{
    switch (base) {
    case kEvaluatedBase:
    case kEducationalBase:
    case kTheoreticalBase:
    case kPersonalBase:
        return base;
    default:
        return kEvaluatedBase;
    }
}

// A speed the options dialog can show: finite, in its range; anything else the default.
float UsableSpeed3D(float speed)
{
    if (!std::isfinite(speed))
        return ConfigRecord{}.speed3D;
    return std::clamp(speed, static_cast<float>(kSpeed3DMin), static_cast<float>(kSpeed3DMax));
}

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

    // Every value is brought into the range the program can use: a damaged or hand-edited
    // file must not ask for a huge picture or an unknown table.
    s.m_bEnglish = r.english != 0;
    s.m_nBase = KnownBase(r.base);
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
    s.m_nParity = r.parity >= 0 && r.parity <= 4 ? r.parity : 0;
    s.m_b3DSymbols = r.symbols3D != 0;
    s.m_b3DBoxes = r.boxes3D != 0;
    s.m_b3DReticle = r.reticle3D != 0;
    s.m_nRelief = r.relief >= 0 && r.relief <= 2 ? r.relief : 0;
    s.m_f3DSpeed = UsableSpeed3D(r.speed3D);
    const bool offered = IsOffered3DSize(r.width3D, r.height3D);
    s.m_n3DWidth = offered ? r.width3D : ConfigRecord{}.width3D;
    s.m_n3DHeight = offered ? r.height3D : ConfigRecord{}.height3D;

    // 1. Language, for the view and for what the application opens.
    app.m_bEnglishUI = s.m_bEnglish;

    // 2. Colour table and legend of the display mode, in the language just read.
    if (s.m_nDataType == kDisplayModeComplementary) {
        if (!Run(commands.complementaryColouring)) {
            s.m_nDataType = 0;
            s.SelectDisplayMode(0);
        }
    } else if (!s.SelectDisplayMode(s.m_nDataType)) {
        s.m_nDataType = 0;  // no such display mode
        s.SelectDisplayMode(0);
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
