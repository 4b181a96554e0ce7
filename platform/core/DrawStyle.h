#pragma once
// What a drawing selects before it draws: pen, brush and font, described by value as GDI's
// CreatePen / ExtCreatePen, CreateSolidBrush and CreateFont would create them.

#include "platform/core/Colour.h"

#include <string>

namespace vtr {

enum class PenStyle { Solid, Dash, Dot, None };

struct Pen {
    Rgb colour = kBlack;
    int width = 1;                     // pixels; 0 draws one pixel wide, as in GDI
    PenStyle style = PenStyle::Solid;
    // ExtCreatePen(PS_GEOMETRIC ...): styled lines keep their pattern at any width. A plain
    // (cosmetic) pen wider than one pixel draws solid whatever its style, as GDI does.
    bool geometric = false;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    Rgb colour = kWhite;
    bool hollow = false;               // HOLLOW_BRUSH: shapes are outlined only
    static Brush Solid(Rgb c) { return Brush{c, false}; }
    static Brush Hollow() { return Brush{kBlack, true}; }
    friend bool operator==(const Brush&, const Brush&) = default;
};

// The program's own text font: an installed sans face plus the symbol codes of its byte
// values (see FontFaces.h).
inline constexpr const char* kProgramFontFace = "Vantrel-Arial";

struct FontSpec {
    // Face name as the drawings name it ("Vantrel-Arial", "Impact", "Arial", "Comic Sans MS",
    // "Verdana", "MS Shell Dlg"); FontFaces.h maps it to an installed face.
    std::string face = "MS Shell Dlg";
    // CreateFont height: > 0 the line (cell) height in pixels, < 0 minus the character height,
    // 0 a default height of 16 pixels.
    int height = 16;
    // Nominal average character width; 0 = the face's own. A text in such a font is laid out
    // as (number of characters x width) wide and its glyphs are scaled to fill exactly that.
    int width = 0;
    int weight = 400;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// CFont::CreatePointFont: tenths of a point converted at the given logical resolution (96 dpi
// for the screen, whose pixels the printout maps onto the page).
FontSpec PointFont(std::string face, int tenthsOfPoint, int dpi = 96);

// A font of a face with a height and a width, weight 400, as CreateFontA calls them.
FontSpec SizedFont(std::string face, int height, int width = 0);

}  // namespace vtr
