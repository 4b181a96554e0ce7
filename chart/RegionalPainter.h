#pragma once
// One paint of the regional chart without its legend: background, magic-number lines, every
// state of the window with its fill, isomer parts, '*' arrows, texts and frame, and the red
// frame of the current cell. Keeps what the isomer records that follow a ground state need:
// the class colour, visibility and texts of that ground state and of its first isomer.

#include "chart/RegionalCellText.h"
#include "chart/RegionalGeometry.h"
#include "chart/RegionalTextSource.h"
#include "data/NuclideRecord.h"
#include "platform/core/Canvas.h"

#include <cstddef>
#include <string>

namespace vtr {

class ViewState;

class RegionalPainter {
public:
    // view.m_pNuclide must be set. Counts displayed states into view.m_nDisplayed.
    RegionalPainter(Canvas& canvas, ViewState& view, const Rect& client);

    // Draws everything but the legend; returns the number of states in the window.
    int Paint();

private:
    // What is known of a state once it is drawn.
    struct DrawnState {
        bool valid = false;
        int z = 0;
        int n = 0;
        bool visible = false;
        Rgb fill;  // class colour when visible, else the background
        Rgb textColour = kBlack;
        RegionalStateTexts texts;

        bool Matches(int zz, int nn) const { return valid && z == zz && n == nn; }
    };

    void DrawMagicLines();
    void PaintTableStates();
    void PaintTheoryCells();
    DrawnState Describe(int z, int n, int c) const;
    RegionalStateTexts ReadTexts(std::size_t index, int state) const;
    std::string ValueLine(std::size_t index) const;
    void PaintGround(const Rect& cell, const NuclideRecord& r, std::size_t index, int c);
    DrawnState GroundOf(int z, int n) const;
    void PaintFirstIsomer(const Rect& cell, const NuclideRecord& r, std::size_t index, int c);
    void PaintSecondIsomer(const Rect& cell, const NuclideRecord& r, std::size_t index, int c);
    void FillPart(const Rect& part, const DrawnState& s);
    void DrawArrow(const DrawnState& ground, int x1, int x2, int bandTop);
    void ClosedFrame(const Rect& r);
    void OpenFrame(const Rect& r);
    Rgb Blue() const;

    Canvas& m_canvas;
    ViewState& m_view;
    RegionalLayout m_layout;
    int m_cW;
    Rgb m_background;
    Pen m_cellPen;
    RegionalTextSource m_texts;
    int m_windowCount = 0;
    DrawnState m_ground;  // the last ground state read
    DrawnState m_first;   // the last first isomer read
};

}  // namespace vtr
