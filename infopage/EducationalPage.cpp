#include "infopage/EducationalPage.h"

#include "data/EducationalText.h"
#include "data/NuclideTable.h"
#include "data/NuclideTextFields.h"
#include "data/NuclideTextFile.h"
#include "infopage/InformationPage.h"
#include "infopage/PageStates.h"
#include "platform/core/CanvasStateGuard.h"
#include "view/ChartPalette.h"
#include "view/ViewState.h"

#include <algorithm>

namespace vtr {

namespace {

// A font of `face` whose height shrinks, when needed, so that the widest of `lines` fits
// `width` pixels (never below a few pixels): the page draws its texts whole, unwrapped.
FontSpec FittedFont(Canvas& c, FontSpec font, const std::vector<std::string>& lines, int width)
{
    for (int tries = 0; tries < 8; ++tries) {
        c.SetFont(font);
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, c.MeasureText(line).width);
        if (widest <= width || font.height <= 6)
            break;
        const int smaller = std::max(6, static_cast<int>(static_cast<long long>(font.height) * width / widest));
        font.height = smaller < font.height ? smaller : font.height - 1;
    }
    return font;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

}  // namespace

std::vector<std::string> EducationalDataLines(const NuclideTextRecord& r, int z, int n, bool en)
{
    std::vector<std::string> lines;
    lines.push_back((en ? "Number of protons : " : "Nombre de protons : ") + std::to_string(z));
    lines.push_back((en ? "Number of neutrons : " : "Nombre de neutrons : ") + std::to_string(n));
    lines.push_back(std::string(en ? "Radioactivity time : " : "P\xE9riode radioactive : ") + r.Field(6) + " " + r.Field(7));
    lines.push_back(std::string(en ? "Spin / Parity : " : "Spin / Parit\xE9 : ") + r.Field(9));
    lines.push_back(std::string(en ? "Atomic mass : " : "Masse atomique : ") + r.Field(17) + " (" + r.Field(18) + ")");
    if (r.Field(13).empty())
        lines.push_back(en ? "This nuclide has not been dicovered yet" : "Ce noyau n'a pas encore \xE9t\xE9 d\xE9" "couvert");
    else
        lines.push_back(std::string(en ? "Year of Discovery : " : "D\xE9" "couvert en : ") + r.Field(13));

    // The entries are field 16's texts between '/'. A field that begins with the abundance
    // ('A') shows its first entry alone, abundance and first decay as written, without the label.
    const std::string& field16 = r.Field(16);
    const std::vector<std::string> entries = SplitDecayEntries(field16);
    std::string main = field16.starts_with('A') ? std::string()
                       : std::string(en ? "Main decay mode : " : "D\xE9" "croissance Principale : ");
    if (!entries.empty())
        main += entries.front();
    if (main.empty() || main.back() != '?')
        main += '%';
    lines.push_back(std::move(main));
    if (entries.size() >= 2)
        lines.push_back(std::string(en ? "Secondary decay mode : " : "D\xE9" "croissance secondaire : ") +
                        WithPercent(entries[1]));
    return lines;
}

bool DrawEducationalPage(Canvas& canvas, const ViewState& view)
{
    const std::optional<NuclideTextOffsets> offsets = FindPageStates(view);
    if (!offsets)
        return false;
    const NuclideId id = *view.m_pNuclide;
    const NuclideTextRecord fields = PageRecordAt(view, offsets->ground);

    CanvasStateGuard restore(canvas);
    const int W = canvas.SurfaceSize().width;
    const int H = canvas.SurfaceSize().height;
    canvas.FillRect(Rect{0, 0, W, H}, PaletteColour(view, kPaletteBackground));
    canvas.SetTextColour(kBlack);

    const std::string label = NuclideLabel(view, id.z, id.n);
    FontSpec title = SizedFont("Impact", std::max(1, H / 8), std::max(1, W / 40));
    title.underline = true;
    canvas.SetFont(title);
    canvas.TextOut(W / 2 - static_cast<int>(label.size()) * (W / 80), H / 16, label);

    // The data lines keep their places; their font shrinks when the widest would cross the
    // separator between the two columns.
    const int lh = std::max(1, H / 20);
    const int x = W / 10;
    const int separator = (W + W / 10) / 2;
    const std::vector<std::string> lines = EducationalDataLines(fields, id.z, id.n, view.m_bEnglish);
    FontSpec dataFont = SizedFont(kProgramFontFace, lh);
    dataFont.italic = true;
    canvas.SetFont(FittedFont(canvas, dataFont, lines, separator - x - W / 50));
    for (std::size_t k = 0; k < lines.size(); ++k)
        canvas.TextOut(x, H / 4 + static_cast<int>(k) * lh, lines[k]);

    const std::string symbol = view.SymbolText(id.z);
    if (symbol.empty())
        return true;
    Result<std::string> text =
        ReadEducationalText(view.DataPath(EducationalTextPath(symbol, id.z + id.n)), view.m_bEnglish);
    if (!text)
        return true;  // no free text: no separator either
    canvas.SetPen(Pen{});
    canvas.Line(Point{separator, H / 4}, Point{separator, (3 * H) / 4});
    // The free text is drawn as its lines stand; its font shrinks so that it stays in the
    // window, right and bottom.
    const int left = W / 2 + W / 10;
    FontSpec textFont = SizedFont("Verdana", std::max(1, H / 30));
    const std::vector<std::string> textLines = Lines(*text);
    textFont = FittedFont(canvas, textFont, textLines, W - left - W / 50);
    const int rows = static_cast<int>(textLines.size());
    const int room = H - H / 4 - H / 50;
    if (rows > 0 && rows * textFont.height > room)
        textFont.height = std::max(6, room / rows);
    canvas.SetFont(textFont);
    canvas.DrawText(*text, Rect{left, H / 4, left, H / 4}, DT_NOCLIP);
    return true;
}

}  // namespace vtr
