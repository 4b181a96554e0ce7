// vantrel_references: writes the sample installation's reference files (TamrixW/comref.dat,
// comm.dat, tamref.dat, coden.dat) from the NUBASE2020 table.
// Usage: vantrel_references <nubase_4.mas20.txt> <installation folder>
// Exit status 0 on success, 1 on any error (with the file, place and reason on stderr). The files
// are written beside the installation first and moved in together: on an error the installation
// is left as it was.

#include <cstdio>

#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/ReferenceSample.h"
#include "tools/sampledata/StagedInstallation.h"
#include "tools/sampledata/ToolMain.h"

namespace {

int Run(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrel_references <nubase_4.mas20.txt> <installation folder>\n");
        return 1;
    }
    auto table = vtr::sample::ReadNubaseTable(argv[1]);
    if (!table) {
        std::fprintf(stderr, "vantrel_references: %s\n", table.error().Message().c_str());
        return 1;
    }
    auto files = vtr::sample::BuildReferenceSampleFiles(*table);
    if (!files) {
        vtr::DataError e = files.error();
        e.file = argv[1];
        std::fprintf(stderr, "vantrel_references: %s\n", e.Message().c_str());
        return 1;
    }
    auto staged = vtr::sample::StagedInstallation::Begin(argv[2], "vantrel_references");
    if (!staged) {
        std::fprintf(stderr, "vantrel_references: %s\n", staged.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = vtr::sample::WriteReferenceSampleFiles(staged->Folder(), *files); !s) {
        std::fprintf(stderr, "vantrel_references: %s\n", s.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = staged->Commit(); !s) {
        std::fprintf(stderr, "vantrel_references: %s\n", s.error().Message().c_str());
        return 1;
    }
    std::printf("vantrel_references: reference files written to %s/TamrixW\n", argv[2]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return vtr::sample::RunSampleTool("vantrel_references", Run, argc, argv); }
