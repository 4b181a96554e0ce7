// The sample tool's source reader: the NUBASE2020 table in fixed columns, from memory and from
// disk, and the chart states picked from it. Every state accepted has the ranges the parser
// promises.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/Ascii.h"
#include "fuzz/FuzzSupport.h"
#include "tools/sampledata/NubaseTable.h"

using vtr::fuzz::Check;

namespace {

// A year may be absent: an empty string passes whatever the count, provided AllAsciiDigits accepts
// it.
bool Digits(const std::string& s, std::size_t count)
{
    return (s.empty() || s.size() == count) && vtr::AllAsciiDigits(s);
}

bool Same(const vtr::sample::NubaseState& a, const vtr::sample::NubaseState& b)
{
    return a.line == b.line && a.a == b.a && a.z == b.z && a.n == b.n && a.index == b.index &&
           a.symbol == b.symbol && a.letter == b.letter && a.massExcess == b.massExcess &&
           a.excitation == b.excitation && a.halfLife == b.halfLife && a.spinParity == b.spinParity &&
           a.decayModes == b.decayModes && a.discoveryYear == b.discoveryYear;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text = vtr::fuzz::AsText(data, size);
    // The name given here differs from the path read below, so only success and the states are
    // compared, not the errors.
    auto states = vtr::sample::ParseNubaseTable(text, "nubase.txt");

    const auto file = vtr::fuzz::ScratchFolder() / "nubase_4.mas20.txt";
    vtr::fuzz::WriteScratchFile(file, text);
    auto fromDisk = vtr::sample::ReadNubaseTable(file);
    Check(static_cast<bool>(fromDisk) == static_cast<bool>(states));
    if (!states)
        return 0;
    // An accepted table has at least one state, and equal sizes are needed before the loop indexes
    // both lists with i.
    Check(!states->empty() && fromDisk->size() == states->size());

    // Starting from 0 makes the first line number at least 1; the strict increase then means file
    // order and at most one state per line.
    int lastLine = 0;
    for (std::size_t i = 0; i < states->size(); ++i) {
        const vtr::sample::NubaseState& s = (*states)[i];
        Check(Same(s, (*fromDisk)[i]));
        Check(s.line > lastLine && s.a >= 1 && s.z >= 0 && s.n == s.a - s.z && s.n >= 0 && s.n <= 255);
        Check(s.index >= 0 && s.index <= 9 && !s.symbol.empty());
        Check(Digits(s.ensdfYear, 2) && Digits(s.discoveryYear, 4));
        lastLine = s.line;
    }

    // ChartStates can refuse a table that the parser accepted, which ends the run without a
    // failure.
    auto chart = vtr::sample::ChartStates(*states);
    if (!chart)
        return 0;
    // The order checks look one state back, so an isomer can never come first. Indexes need not be
    // consecutive: 2 straight after 0 passes, while 2 after 2 fails. Mass numbers may repeat but
    // not fall.
    for (std::size_t i = 0; i < chart->size(); ++i) {
        const vtr::sample::NubaseState& s = (*chart)[i];
        Check(s.IsChartState());
        if (i > 0)
            Check((*chart)[i - 1].a <= s.a);
        // An isomer follows a lower state of the same nuclide.
        if (s.index > 0)
            Check(i > 0 && (*chart)[i - 1].z == s.z && (*chart)[i - 1].n == s.n && (*chart)[i - 1].index < s.index);
    }
    return 0;
}
