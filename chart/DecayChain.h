#pragma once
// The decay chain (chart kind 3): the members reached from the current nuclide by its decay
// modes, drawn in a frame of the chart just large enough for them, with the stable nuclides
// outlined, the magic-number lines, the axis numbers, the decay-mode legend, the main line of
// descent step by step and the branch generations. The first showing of a chain unfolds its
// main line step by step with a sound for each; the drawing itself is a function of the number
// of steps revealed, and the script of the animation (steps, sounds, pauses) is built here for
// the window to play.

#include "data/DecayTable.h"
#include "data/NuclideRecord.h"
#include "platform/core/Canvas.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtr {

class ViewState;

// Branch generations a chain shows at most (More and Less move between 0 and this).
inline constexpr std::int16_t kMaxChainGenerations = 8;

// One step of the main line: a member, drawn filled; the chain either goes on to its first-code
// daughter, ends there (fission 24, stable 30: an end sound), or stops (its daughter is not in
// the chain or was already on the line).
struct MainLineStep {
    DecayRecord member;
    bool endOfChain = false;  // first code 24 or 30
};

struct DecayChain {
    std::vector<DecayRecord> table;       // atofil.if1
    std::vector<DecayRecord> members;     // in the order first reached; empty when not found
    std::vector<MainLineStep> mainLine;
    std::vector<NuclideRecord> nuclides;  // col2w.if1, for the stable outlines
};

// Reads the files of the view's folder and builds the chain of view.m_pNuclide. Missing files
// or a nuclide not in the decay table give an empty chain (the frame alone is drawn).
DecayChain LoadDecayChain(const ViewState& view);

// The main line from the first member: each member's first-code daughter, until a first code
// of 0 (not drawn), an end of chain, a daughter that is not a member, or one already on the
// line (an internal transition, an unknown code or a cycle in the data).
std::vector<MainLineStep> BuildMainLine(const std::vector<DecayRecord>& table,
                                        const std::vector<DecayRecord>& members);

// The frame: the chain's bounding box, its span S rounded up to ten, the cell size c (at least
// 1) and the visible ranges, in the drawing area w x h (the client less the legend column).
struct ChainFrame {
    int w = 0, h = 0;
    int span = 10;
    int cell = 1;
    int zMin = 0, zMax = 0, nMin = 0, nMax = 0;
    int ox = 0, oy = 0;

    Rect Cell(int z, int n) const;
    Rect Square(int z, int n) const;  // the cell shrunk by c/4 on every side
};
ChainFrame ComputeChainFrame(const std::vector<DecayRecord>& members, int currentZ, int currentN,
                             int width, int height);

// The line joining a parent's square to a daughter's, by where the daughter lies.
std::pair<Point, Point> ChainConnection(const Rect& parent, int parentZ, int parentN,
                                        const Rect& daughter, int daughterZ, int daughterN);

// Draws the chain on the canvas (its surface is the client area). revealed: how many main-line
// steps the animation has shown (the first showing); nothing draws the whole picture with its
// branch generations. Returns the number of branch generations drawn (what m_nGenerations
// becomes), or nothing when nothing was drawn (no current nuclide).
std::optional<int> DrawDecayChain(Canvas& canvas, const ViewState& view, const DecayChain& chain,
                                  std::optional<std::size_t> revealed);

// What the first showing does, in order: show step i, play a sound, pause.
struct ChainAnimationAction {
    enum class Kind { Show, Sound, Pause };
    Kind kind = Kind::Show;
    std::size_t step = 0;             // Show: main-line steps shown after it (i + 1)
    std::filesystem::path sound;      // Sound: the WAV file
    // Pause: how long; Sound: how long the sound lasts (0 when its file is missing or not a
    // WAV file: the default beep then sounds instead), which the animation waits for.
    int milliseconds = 0;
    bool operator==(const ChainAnimationAction&) const = default;
};
inline constexpr int kChainStepPauseMs = 500;

// The script of a first showing: for each step, show it; for the first, the opening sound
// (electron capture or any other); then, for an end of chain its end sound, else a pause and
// the sound of its first code. Sounds are program folder + "Sons/" + stem + "e.wav" / "f.wav";
// each sound's length is read from its file.
std::vector<ChainAnimationAction> ChainAnimationScript(const std::vector<MainLineStep>& line,
                                                       const std::filesystem::path& folder,
                                                       bool english);

}  // namespace vtr
