// vantrel_theorydata: builds the sample installation's theoretical-mass base (KelbrinW/Theo.bin,
// Theofat.bin, Drip.bin, contour.bin) from the mass-model tables, the NUBASE2020 table and the
// FRDM95 deformations.
// Usage: vantrel_theorydata <nubase_4.mas20.txt> <mass-models folder> <deformations.dat> <installation folder>
// Every model table is checked as it is read (ValidateMassModel); one that fails stops the tool.
// Exit status 0 on success, 1 on any error (with the file, place and reason on stderr). The files
// are written beside the installation first and moved in together: on an error the installation
// is left as it was.

#include <cstdio>

#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/StagedInstallation.h"
#include "tools/sampledata/TheoryTables.h"
#include "tools/sampledata/ToolMain.h"

namespace {

int Run(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: vantrel_theorydata <nubase_4.mas20.txt> <mass-models folder> "
                             "<deformations.dat> <installation folder>\n");
        return 1;
    }
    auto table = vtr::sample::ReadNubaseTable(argv[1]);
    if (!table) {
        std::fprintf(stderr, "vantrel_theorydata: %s\n", table.error().Message().c_str());
        return 1;
    }
    auto staged = vtr::sample::StagedInstallation::Begin(argv[4], "vantrel_theorydata");
    if (!staged) {
        std::fprintf(stderr, "vantrel_theorydata: %s\n", staged.error().Message().c_str());
        return 1;
    }
    auto summary = vtr::sample::WriteTheoryBase(*table, argv[2], argv[3], staged->Folder());
    if (!summary) {
        std::fprintf(stderr, "vantrel_theorydata: %s\n", summary.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = staged->Commit(); !s) {
        std::fprintf(stderr, "vantrel_theorydata: %s\n", s.error().Message().c_str());
        return 1;
    }
    std::printf("vantrel_theorydata: %d theories (%d AME2020 masses, %d model lines), %d records written to %s\n",
                summary->theories, summary->experimental, summary->modelLines, summary->records, argv[4]);
    for (const auto& [name, lines] : summary->rekeyed)
        std::printf("vantrel_theorydata: %s: %d lines re-keyed from their place in the table\n", name.c_str(), lines);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return vtr::sample::RunSampleTool("vantrel_theorydata", Run, argc, argv); }
