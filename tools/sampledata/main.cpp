// vantrel_sampledata: builds the sample installation's data files from the NUBASE2020 table.
// Usage: vantrel_sampledata <nubase_4.mas20.txt> <installation folder> [--counts]
// Exit status 0 on success, 1 on any error (with the file, place and reason on stderr). The files
// are written beside the installation first and moved in together: on an error the installation
// is left as it was.

#include <cstdio>
#include <string>
#include <string_view>

#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/SampleInstallation.h"
#include "tools/sampledata/StagedInstallation.h"
#include "tools/sampledata/ToolMain.h"

namespace {

// Prints one row per display mode and one column per class, 0 to 9. The names in modes are matched
// to counts by position, so a reordered ClassCounts needs the same change here, and an eleventh
// row would read past the end of modes.
void PrintCounts(const char* title, const vtr::sample::ClassCounts& counts)
{
    std::printf("%s\n", title);
    const char* modes[10] = {"decay mode",        "half-life",        "spin and parity",
                             "spin",              "parity",           "mass precision",
                             "extrapolated mass", "binding energy/A", "discovery year",
                             "mass excess"};
    std::printf("%-18s", "class:");
    for (int c = 0; c <= 9; ++c)
        std::printf("%6d", c);
    std::printf("\n");
    for (std::size_t d = 0; d < counts.size(); ++d) {
        std::printf("%-18s", modes[d]);
        for (std::size_t c = 0; c <= 9; ++c)
            std::printf("%6d", counts[d][c]);
        std::printf("\n");
    }
}

int Run(int argc, char** argv)
{
    // argc counts the program name, so two arguments give 3 and the option gives 4; argv[3] is
    // read only once argc is known to be 4.
    if (argc < 3 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "--counts")) {
        std::fprintf(stderr, "usage: vantrel_sampledata <nubase_4.mas20.txt> <installation folder> [--counts]\n");
        return 1;
    }
    auto table = vtr::sample::ReadNubaseTable(argv[1]);
    if (!table) {
        std::fprintf(stderr, "vantrel_sampledata: %s\n", table.error().Message().c_str());
        return 1;
    }
    const std::size_t lineCount = table->size();
    // The whole sample is built before staging begins, so a table that cannot be used ends the run
    // before argv[2] is looked at.
    auto sample = vtr::sample::BuildSampleInstallation(*table);
    if (!sample) {
        // The builder gets the parsed table without its path, so the file name is put into a copy
        // of the error before it is printed.
        vtr::DataError e = sample.error();
        e.file = argv[1];
        std::fprintf(stderr, "vantrel_sampledata: %s\n", e.Message().c_str());
        return 1;
    }
    auto staged = vtr::sample::StagedInstallation::Begin(argv[2], "vantrel_sampledata");
    if (!staged) {
        std::fprintf(stderr, "vantrel_sampledata: %s\n", staged.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = vtr::sample::WriteSampleInstallation(staged->Folder(), *sample); !s) {
        std::fprintf(stderr, "vantrel_sampledata: %s\n", s.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = staged->Commit(); !s) {
        std::fprintf(stderr, "vantrel_sampledata: %s\n", s.error().Message().c_str());
        return 1;
    }
    std::printf("vantrel_sampledata: %zu states read, %zu ground states and isomers written to %s\n",
                lineCount, sample->records.size(), argv[2]);
    // The counts are taken from the same records that were just written; passing true narrows them
    // to the ground states.
    if (argc == 4) {
        PrintCounts("ground states", vtr::sample::CountClasses(sample->records, true));
        PrintCounts("ground states and isomers", vtr::sample::CountClasses(sample->records));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return vtr::sample::RunSampleTool("vantrel_sampledata", Run, argc, argv); }
