/*
 * Turns the results of the theory dialogs into changes of the shared view state, and tells the
 * caller what to repaint or report. A null choice, or an empty scale, stands for a cancelled
 * dialog. For the mass comparison, the pair is stored, its table is read from disk into the view,
 * and the class of the current nuclide is then looked up again, so that step has to come after the
 * table and the scale are in place. While m_bRestoring is set, several functions behave
 * differently: the already-on checks are passed over, and a cancel or failure falls back to a
 * plain setting. The rows for one nuclide are built separately and do not touch the view state.
 */
#include "control/TheoryCommands.h"

#include "control/MenuTables.h"
#include "control/Navigation.h"
#include "data/Cp1252.h"
#include "data/DataPath.h"
#include "view/ViewState.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace vtr {

namespace {

constexpr int kDefaultScale = 4;
// An index counted from 0, so this is the fourth theory of the file.
constexpr int kDefaultSecondTheory = 3;

std::filesystem::path TheoryFile(const std::filesystem::path& folder) { return ResolveDataPath(folder, kTheoryFilePath); }
std::filesystem::path FatFile(const std::filesystem::path& folder) { return ResolveDataPath(folder, kTheoryFatFilePath); }
std::filesystem::path DripFile(const std::filesystem::path& folder) { return ResolveDataPath(folder, kDripFilePath); }

bool IsFile(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined gives false and is
    // then reported as missing.
    return std::filesystem::is_regular_file(file, ec);
}

// "... cannot be read from <file>: the file is missing." or "... is damaged (<why>)."
TheoryMessage FileMessage(const std::filesystem::path& file, const DataError& error, bool english, bool driplines)
{
    const std::string where = Utf8ToCp1252(file.string());
    std::string text;
    if (driplines)
        text = english ? "The theoretical driplines cannot be read from " : "Les driplines th\xE9oriques ne peuvent pas \xEAtre lues dans ";
    else
        text = english ? "The theoretical masses cannot be read from " : "Les masses th\xE9oriques ne peuvent pas \xEAtre lues dans ";
    text += where;
    if (!IsFile(file))
        text += english ? ": the file is missing." : " : le fichier est absent.";
    else
        text += (english ? ": the file is damaged (" : " : le fichier est endommag\xE9 (") + Utf8ToCp1252(error.why) + ").";
    return {text, english ? "Theoretical masses" : "Masses th\xE9oriques"};
}

// The file that an error names: Theofat.bin when it is that one, else Theo.bin.
std::filesystem::path FileOfError(const std::filesystem::path& folder, const DataError& error)
{
    const std::filesystem::path fat = FatFile(folder);
    // The comparison is on the path's text. An error that names anything else, such as the index
    // error of LoadTheoryCells, is put down to the main file.
    return error.file == fat.string() ? fat : TheoryFile(folder);
}

std::int32_t MassKeV(std::int32_t stored)
{
    // Stored in 10 keV; a value whose keV would not fit is no mass.
    const std::int64_t kev = std::int64_t{stored} * 10;
    // The product is formed in 64 bits so that this test sees the true value: 214748364 gives
    // 2147483640 and is kept, while 214748365 gives 2147483650, above the 32-bit limit of
    // 2147483647, and becomes 0.
    if (kev > std::numeric_limits<std::int32_t>::max() || kev < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(kev);
}

void ClearCells(ViewState& state)
{
    // The table is filled with default entries, not emptied, so it has the same length after a
    // failed load as after a good one.
    state.m_cells.assign(static_cast<std::size_t>(kTheoryCells), TheoryDeviationEntry{});
}

void TakePair(ViewState& state, const TheoryPair& pair)
{
    state.m_nTheory1 = pair.first;
    state.m_nTheory2 = pair.second;
    state.m_strTheory1 = pair.firstName;
    state.m_strTheory2 = pair.secondName;
}

// Loads the pair's table into the view; false (table cleared, message set) when it cannot.
bool LoadPair(ViewState& state, const TheoryPair& pair, TheoryOutcome& out)
{
    auto cells = LoadTheoryCells(state.m_strFolder, pair.first, pair.second);
    if (!cells) {
        ClearCells(state);
        out.message = FileMessage(FileOfError(state.m_strFolder, cells.error()), cells.error(), state.m_bEnglish, false);
        return false;
    }
    state.m_cells = std::move(*cells);
    // A file with fewer usable records is padded with default entries, which keeps m_cells at
    // kTheoryCells entries.
    state.m_cells.resize(static_cast<std::size_t>(kTheoryCells));
    return true;
}

void RecomputeCurrentClass(ViewState& state)
{
    // Only the regional chart with a current nuclide has its class refreshed; otherwise the stored
    // class is left alone. Callers run this after changing the table, base or edges, so that the
    // lookup works on the new state.
    if (state.m_nChartKind == kRegionalChart && state.m_pNuclide)
        state.m_nNuclideClass = ClassAfterLookup(state, state.LookUpNuclideClass(*state.m_pNuclide));
}

}  // namespace

std::vector<TheoryHeader> LoadTheoryHeaders(const std::filesystem::path& programFolder)
{
    auto headers = ReadTheoryHeaders(TheoryFile(programFolder));
    return headers ? std::move(*headers) : std::vector<TheoryHeader>{};
}

// A requested pair is taken or refused as a whole: one bad index brings back the default for both.
// With two theories the default is 0 and 1, and with a single one it is 0 and 0. The two indexes
// of a request may be equal.
std::optional<TheoryPairSelection> InitialTheoryPair(std::optional<TheoryPairSelection> requested, int theoryCount)
{
    if (theoryCount < 1)
        return std::nullopt;
    if (requested && requested->first >= 0 && requested->first < theoryCount && requested->second >= 0 &&
        requested->second < theoryCount)
        return requested;
    return TheoryPairSelection{0, std::min(kDefaultSecondTheory, theoryCount - 1)};
}

Result<std::vector<TheoryDeviationEntry>> LoadTheoryCells(const std::filesystem::path& programFolder, int first,
                                                          int second)
{
    auto base = ReadTheoryBase(TheoryFile(programFolder), FatFile(programFolder));
    if (!base)
        return base.error();
    const int count = static_cast<int>(base->table.theories.size());
    // Both indexes are checked once here, because the loop below uses them as unchecked subscripts
    // into each record's masses.
    if (first < 0 || first >= count || second < 0 || second >= count)
        return DataError{TheoryFile(programFolder).string(), "",
                         "theories " + std::to_string(first) + " and " + std::to_string(second) +
                             " are not both among its " + std::to_string(count)};
    std::vector<TheoryDeviationEntry> cells;
    cells.reserve(static_cast<std::size_t>(kTheoryCells));
    // Records of A = 0 are not part of the comparison (the table starts at the fat entry of A = 1).
    for (const TheoryRecord& rec : base->table.records) {
        // The limit counts the entries kept, not the records read, so skipped records take no room
        // in the table.
        if (cells.size() == static_cast<std::size_t>(kTheoryCells))
            break;
        if (rec.A() < 1)
            continue;
        TheoryDeviationEntry e;
        e.z = rec.z;
        e.n = rec.n;
        e.mass1 = MassKeV(rec.masses[static_cast<std::size_t>(first)]);
        e.mass2 = MassKeV(rec.masses[static_cast<std::size_t>(second)]);
        cells.push_back(e);
    }
    return cells;
}

bool TheoreticalBaseAlreadyShown(ViewState& state)
{
    // During the replay the answer is false even if m_nBase already says theoretical, so the
    // caller goes on to apply the base and load its table. Outside it, true means that the command
    // ends here.
    if (state.m_nBase != kTheoreticalBase || state.m_bRestoring)
        return false;
    state.m_bRedraw = true;
    return true;
}

// The pair and its names are stored before the file is read, so they stay in the view even when
// the load fails. Both early returns leave the scale, the menus and the accelerators alone; only a
// loaded table gets as far as changing them.
TheoryOutcome ApplyTheoreticalBase(ViewState& state, const TheoryPair* pair)
{
    TheoryOutcome out;
    out.command.handled = true;
    state.m_bRedraw = true;
    if (pair == nullptr) {
        if (state.m_bRestoring)
            state.m_nBase = kEvaluatedBase;
        return out;
    }
    TakePair(state, *pair);
    if (!LoadPair(state, *pair, out)) {
        // The base does not switch onto an empty or stale table.
        if (state.m_bRestoring || state.m_nBase == kTheoreticalBase)
            state.m_nBase = kEvaluatedBase;
        return out;
    }
    state.m_nBase = kTheoreticalBase;
    // A scale of 0 means that none has been chosen yet; one picked earlier is kept when the base
    // is switched on again.
    if (state.m_nScale == 0)
        state.m_nScale = kDefaultScale;
    // Run even when the scale has not changed, since it also puts the deviation colours and the
    // legend in place of those in use before.
    SelectDeviationScale(state, state.m_nScale);
    RecomputeCurrentClass(state);
    // The replay only needs the state set; it gets no menu switch and no repaint request from
    // here.
    if (!state.m_bRestoring) {
        // Any chart kind other than the global one gets the regional menus.
        const int kind = state.m_nChartKind == kGlobalChart ? kGlobalChart : kRegionalChart;
        const MenuState menus = MenuStateFor(kind, kTheoreticalBase, false);
        out.command.menuAndToolBar = MenuSwitch{menus.Menu(state.m_bEnglish), menus.toolbar, menus.toolbarEnabled};
        out.command.accelerators = menus.accelerators;
        out.command.invalidate = true;
    }
    return out;
}

TheoryOutcome ApplyTheoryChange(ViewState& state, const TheoryPair* pair)
{
    TheoryOutcome out;
    out.command.handled = true;
    state.m_bRedraw = true;
    if (pair == nullptr)
        return out;
    TakePair(state, *pair);
    // The result is not needed: on failure LoadPair has already cleared the table and filled in
    // the message. The class is looked up and the repaint asked for in both cases, so the view
    // follows the emptied table too.
    LoadPair(state, *pair, out);
    RecomputeCurrentClass(state);
    out.command.invalidate = true;
    return out;
}

std::optional<std::array<std::int32_t, 8>> DeviationEdges(int scale)
{
    if (scale < 1 || scale > kDeviationScales)
        return std::nullopt;
    // The shift doubles the step for each scale: scale 1 gives 10 and scale 4 gives 80, with edges
    // -640, -320, -160, -80, 80, 160, 320 and 640. The range check above keeps the shift count
    // from being negative.
    const std::int32_t e = 10 << (scale - 1);
    return std::array<std::int32_t, 8>{-8 * e, -4 * e, -2 * e, -e, e, 2 * e, 4 * e, 8 * e};
}

bool SelectDeviationScale(ViewState& state, int scale)
{
    const auto edges = DeviationEdges(scale);
    const auto legend = DeviationLegendForScale(scale);
    // Both lookups come before the first assignment, so a refused scale leaves the edges, colours
    // and legend as a matching set.
    if (!edges || !legend)
        return false;
    state.m_nScale = scale;
    state.m_nDevEdges = *edges;
    state.m_pColourMap = ColourTableId::Deviation;
    state.m_pLegend = LegendRef{*legend, state.m_bEnglish};
    return true;
}

CommandOutcome ApplyDeviationScale(ViewState& state, std::optional<int> scale)
{
    CommandOutcome out;
    out.handled = true;
    state.m_bRedraw = true;
    // An empty or refused scale still leaves the redraw flag set, but asks for no repaint.
    if (scale && SelectDeviationScale(state, *scale)) {
        RecomputeCurrentClass(state);
        out.invalidate = true;
    }
    return out;
}

int ScaleForDialog(const ViewState& state)
{
    return state.m_nScale == 0 ? 1 : state.m_nScale;
}

bool SwitchDriplinesOff(ViewState& state, CommandOutcome& outcome)
{
    // The command counts as handled whichever way this returns; the return value only tells
    // whether the driplines were switched off here. The replay gets false, so that it can go on to
    // apply the setting.
    outcome.handled = true;
    if (!state.m_bShowDriplines || state.m_bRestoring)
        return false;
    state.m_bShowDriplines = false;
    outcome.invalidate = true;
    return true;
}

TheoryOutcome ApplyDriplines(ViewState& state, const TheoryPick* pick)
{
    TheoryOutcome out;
    out.command.handled = true;
    state.m_bRedraw = true;
    if (pick == nullptr) {
        if (state.m_bRestoring)
            state.m_bShowDriplines = false;
        return out;
    }
    const std::filesystem::path file = DripFile(state.m_strFolder);
    auto tables = ReadDripFile(file);
    // An unreadable file and a theory outside the columns end up in the same error value, so one
    // branch reports both.
    Result<std::vector<DripPair>> column = tables ? DripColumn(*tables, pick->theory, pick->theoryCount, file.string())
                                                  : Result<std::vector<DripPair>>(tables.error());
    if (!column) {
        // The view's points are still untouched here, so driplines already shown outside the
        // replay stay up with their old caption.
        out.message = FileMessage(file, column.error(), state.m_bEnglish, true);
        if (state.m_bRestoring)
            state.m_bShowDriplines = false;
        return out;
    }
    // The copy stops at the shorter of the two lists, so neither is read or written past its end.
    for (std::size_t i = 0; i < state.m_dripPoints.size() && i < column->size(); ++i)
        state.m_dripPoints[i] = {(*column)[i].first, (*column)[i].second};
    state.m_bShowDriplines = true;
    state.m_strDripCaption = pick->name;
    out.command.invalidate = !state.m_bRestoring;
    return out;
}

bool SwitchShapeOff(ViewState& state, CommandOutcome& outcome)
{
    // Unlike the dripline switch, this takes no account of the replay: a contour that is shown is
    // switched off in either case.
    outcome.handled = true;
    state.m_bRedraw = true;
    if (!state.m_bShowShape)
        return false;
    state.m_bShowShape = false;
    outcome.invalidate = true;
    return true;
}

CommandOutcome ApplyShape(ViewState& state, const TheoryPick* pick)
{
    CommandOutcome out;
    out.handled = true;
    state.m_bRedraw = true;
    if (pick == nullptr)
        return out;
    state.m_bShowShape = true;
    // The theory's index is stored without a check against theoryCount.
    state.m_nContour = pick->theory;
    out.invalidate = true;
    return out;
}

std::vector<TheoryDataRow> LoadTheoryDataRows(const std::filesystem::path& programFolder, NuclideId nuclide)
{
    // Theo.bin is read once: whole with its index when both are sound, else its headers alone.
    auto base = ReadTheoryBase(TheoryFile(programFolder), FatFile(programFolder));
    // When the two files cannot be used together, the headers are tried on their own, so the
    // theories can still be listed without masses. If that fails too, the list is empty and so is
    // the result.
    const std::vector<TheoryHeader> headers = base ? base->table.theories : LoadTheoryHeaders(programFolder);
    std::vector<TheoryDataRow> rows;
    for (std::size_t t = 0; t < headers.size(); ++t)
        rows.push_back(TheoryDataRow{static_cast<int>(t), headers[t].name, headers[t].authors, std::nullopt});
    if (!base)
        return rows;
    const std::optional<std::size_t> record = base->FindRecord(nuclide.z, nuclide.n);
    if (!record)
        return rows;
    const std::vector<std::int32_t>& masses = base->table.records[*record].masses;
    // Widened before the multiplication, so a large stored value is shown in full here, whereas
    // MassKeV would turn it into 0.
    for (std::size_t t = 0; t < rows.size(); ++t)
        rows[t].mass = std::int64_t{masses[t]} * 10;
    return rows;
}

std::string TheoryMassText(const TheoryDataRow& row, bool english)
{
    // An absent value and a zero are kept apart: no record gives an empty text, while a record
    // with a stored 0 gives the words for no mass.
    if (!row.mass)
        return {};
    if (*row.mass == 0)
        return english ? "No Mass" : "Pas de masse";
    return std::to_string(*row.mass);
}

std::int64_t TheoryMassSortValue(const TheoryDataRow& row)
{
    return row.mass.value_or(0);
}

std::string TheoryDataCaption(const std::string& nuclideLabel, bool english)
{
    // The French literal is split because a hex escape takes in every hex digit that follows;
    // unsplit, the "e" after \xE9 would become part of the escape.
    return (english ? "Theoretical data for " : "Donn\xE9" "es th\xE9oriques pour ") + nuclideLabel;
}

// The rows are sorted afresh at each click, and the state only decides whether the result is then
// reversed. Three clicks on column 1 give states 2, -2 and 2 again. A click on another column
// starts ascending, whatever the state was. The state describes the rows of the last call, so the
// same list has to be passed each time.
void TheoryDataSort::Click(int column, std::vector<TheoryDataRow>& rows)
{
    const int code = column == 0 ? 1 : column == 1 ? 2 : 3;
    // Byte order, as the program's texts are code page 1252 bytes: upper case before lower.
    const auto bytes = [](const std::string& a, const std::string& b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // Where char is signed, an accented letter such as 0xE9 would be negative and sort
            // before "A"; as unsigned it is 233 and comes after the ASCII letters.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
        });
    };
    // Rows that compare equal keep the order they had, so sorting by authors after a sort by name
    // leaves the names in order within each group of authors.
    std::stable_sort(rows.begin(), rows.end(), [&](const TheoryDataRow& a, const TheoryDataRow& b) {
        switch (code) {
        case 1: return bytes(a.name, b.name);
        case 2: return bytes(a.authors, b.authors);
        default: return TheoryMassSortValue(a) < TheoryMassSortValue(b);
        }
    });
    if (m_state == code) {
        m_state = -code;
        // Reversing the whole list also turns round the rows that compare equal, which a sort with
        // the opposite comparison would not do.
        std::reverse(rows.begin(), rows.end());
    } else {
        m_state = code;
    }
}

}  // namespace vtr
