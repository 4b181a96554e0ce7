#pragma once
// The theoretical-mass base: the comparison table of two chosen theories, the deviation scale,
// the theoretical driplines and the shape contour, as plain functions on the view state. The
// window runs the theory dialogs and hands their results here; each function says what the
// window must do next and, when a file could not be used, the message to show. Also the table
// of one nuclide's masses in every theory, with its sorting. No wx here.

#include "control/DisplayCommands.h"
#include "data/TheoryFiles.h"
#include "view/ViewTypes.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtr {

class ViewState;

// A theory file problem to show in a message box, in the view's language.
struct TheoryMessage {
    std::string text;
    std::string caption;
};

struct TheoryOutcome {
    CommandOutcome command;
    std::optional<TheoryMessage> message;
};

// The theory headers that the choice dialogs list, from programFolder/KelbrinW/Theo.bin; an
// empty list when the file is missing or its headers are damaged.
std::vector<TheoryHeader> LoadTheoryHeaders(const std::filesystem::path& programFolder);

// The two theories chosen in the pair dialog, with their names.
struct TheoryPair {
    int first = 0;
    int second = 0;
    std::string firstName;
    std::string secondName;
};

// The pair selected when the pair dialog opens: the opener's pair when it gives one and both
// indexes are below the theory count, else theories 0 and 3 (the last theory when there are
// fewer than four). Nothing when there is no theory.
struct TheoryPairSelection {
    int first = 0;
    int second = 0;
};
std::optional<TheoryPairSelection> InitialTheoryPair(std::optional<TheoryPairSelection> requested,
                                                     int theoryCount);

// The comparison table of theories `first` and `second` from Theo.bin and Theofat.bin: one entry
// per record from A = 1 on (at most kTheoryCells), masses in keV. An index outside the file's
// theories is an error.
Result<std::vector<TheoryDeviationEntry>> LoadTheoryCells(const std::filesystem::path& programFolder,
                                                          int first, int second);

// Command 134, before its dialog: true when the base is already the theoretical one outside the
// settings replay; the view then only asks for a full redraw and opens no dialog.
bool TheoreticalBaseAlreadyShown(ViewState& state);

// Command 134 after its dialog (`pair` is null on Cancel). OK: the pair and its names are taken
// and the comparison table loaded; when it loads, the base becomes the theoretical one, the
// scale defaults to 4, and outside the replay the theoretical menus and the global toolbar go
// up. A table that cannot be loaded is cleared and reported, and the base stays as it was.
// Cancel during the replay, or a failed load during the replay, leaves the evaluated base.
TheoryOutcome ApplyTheoreticalBase(ViewState& state, const TheoryPair* pair);

// Command 272 after its dialog: on OK the pair and the table as above; the base, scale and menus
// stay. A table that cannot be loaded is cleared and reported.
TheoryOutcome ApplyTheoryChange(ViewState& state, const TheoryPair* pair);

// The eight deviation edges of scale 1..6: e = 10 x 2^(scale-1) keV, edges -8e -4e -2e -e e 2e
// 4e 8e. Nothing for another scale.
std::optional<std::array<std::int32_t, 8>> DeviationEdges(int scale);

// Sets the scale with its edges, the deviation colours and the scale's legend (view's
// language); false, and nothing changed, for a scale outside 1..6.
bool SelectDeviationScale(ViewState& state, int scale);

// Command 271 after its dialog: on OK (`scale` set) the scale as above; a full redraw in every case.
CommandOutcome ApplyDeviationScale(ViewState& state, std::optional<int> scale);

// The scale the scale dialog opens on: the view's, or 1 when it has none.
int ScaleForDialog(const ViewState& state);

// One theory chosen in the dripline/shape dialog.
struct TheoryPick {
    int theory = 0;
    int theoryCount = 0;  // theories in Theo.bin when the dialog read it
    std::string name;
};

// Command 281 before its dialog: when the driplines are shown (outside the replay) they are
// switched off and true is returned; no dialog then.
bool SwitchDriplinesOff(ViewState& state, CommandOutcome& outcome);

// Commands 281 and 282 after the dialog (`pick` null on Cancel): the theory's column of both
// Drip.bin tables becomes the view's dripline pairs and the driplines are shown under the
// theory's name. A Drip.bin that cannot be read, or a theory outside its columns, is reported
// and the driplines are not turned on (pairs unchanged). Cancel during the replay, or a failure
// during the replay, turns them off.
TheoryOutcome ApplyDriplines(ViewState& state, const TheoryPick* pick);

// Command 283 before its dialog: as SwitchDriplinesOff for the shape contour.
bool SwitchShapeOff(ViewState& state, CommandOutcome& outcome);

// Commands 283 and 284 after the dialog: the chosen theory becomes the contour number and the
// shape is shown.
CommandOutcome ApplyShape(ViewState& state, const TheoryPick* pick);

// --- the masses of one nuclide in every theory ---

struct TheoryDataRow {
    int theory = 0;
    std::string name;
    std::string authors;
    // The stored mass x 10 (keV); 0 when the theory has no mass; nothing when the nuclide has
    // no record (the mass column stays empty).
    std::optional<std::int64_t> mass;

    bool operator==(const TheoryDataRow&) const = default;
};

// Every theory of Theo.bin in file order with the nuclide's masses; the masses stay empty when
// Theofat.bin is missing or damaged or the nuclide has no record; no rows without Theo.bin.
std::vector<TheoryDataRow> LoadTheoryDataRows(const std::filesystem::path& programFolder, NuclideId nuclide);

// The mass column's text: the mass, "No Mass" / "Pas de masse" for 0, empty without a record.
std::string TheoryMassText(const TheoryDataRow& row, bool english);
// The value the mass sort compares: the text read as a number, so "No Mass" and empty are 0.
std::int64_t TheoryMassSortValue(const TheoryDataRow& row);

// "Theoretical data for 133Cs" / "Données théoriques pour 133Cs".
std::string TheoryDataCaption(const std::string& nuclideLabel, bool english);

// The header clicks: column 0 by name, 1 by authors, any other by mass. A second click on the
// column sorted ascending by the previous click sorts it descending (the ascending order
// reversed); otherwise ascending. Names and authors compare byte by byte (upper case first).
class TheoryDataSort {
public:
    void Click(int column, std::vector<TheoryDataRow>& rows);
    int State() const { return m_state; }  // +-1 name, +-2 authors, +-3 mass, 0 unsorted

private:
    int m_state = 0;
};

}  // namespace vtr
