// vantrel_relief3d: builds the sample installation's files of the 3D view: the relief files
// TamrixW/vtr3dm.if1 (mass excess), vtr3d.if1 (binding energy per nucleon), vtr3d.epp (first 2+
// energies) and the pictures IFilesW/viseur.png (reticle) and IFilesW/vantrel3d.bmp (splash).
// Usage: vantrel_relief3d <nubase_4.mas20.txt> <e2plus.txt> <installation folder>
// Exit status 0 on success, 1 on any error (with the file, place and reason on stderr). The files
// are written beside the installation first and moved in together: on an error the installation
// is left as it was.

#include <cstdio>

#include "tools/sampledata/NubaseTable.h"
#include "tools/sampledata/Pictures3D.h"
#include "tools/sampledata/Relief3D.h"
#include "tools/sampledata/StagedInstallation.h"
#include "tools/sampledata/ToolMain.h"

namespace {

int Run(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: vantrel_relief3d <nubase_4.mas20.txt> <e2plus.txt> <installation folder>\n");
        return 1;
    }
    auto table = vtr::sample::ReadNubaseTable(argv[1]);
    if (!table) {
        std::fprintf(stderr, "vantrel_relief3d: %s\n", table.error().Message().c_str());
        return 1;
    }
    auto levels = vtr::sample::ReadE2PlusTable(argv[2]);
    if (!levels) {
        std::fprintf(stderr, "vantrel_relief3d: %s\n", levels.error().Message().c_str());
        return 1;
    }
    auto staged = vtr::sample::StagedInstallation::Begin(argv[3], "vantrel_relief3d");
    if (!staged) {
        std::fprintf(stderr, "vantrel_relief3d: %s\n", staged.error().Message().c_str());
        return 1;
    }
    auto summary = vtr::sample::WriteReliefFiles(staged->Folder(), *table, *levels);
    if (!summary) {
        vtr::DataError e = summary.error();
        if (e.file.empty())
            e.file = argv[1];
        std::fprintf(stderr, "vantrel_relief3d: %s\n", e.Message().c_str());
        return 1;
    }
    if (vtr::Status s = vtr::sample::WritePictures3D(staged->Folder()); !s) {
        std::fprintf(stderr, "vantrel_relief3d: %s\n", s.error().Message().c_str());
        return 1;
    }
    if (vtr::Status s = staged->Commit(); !s) {
        std::fprintf(stderr, "vantrel_relief3d: %s\n", s.error().Message().c_str());
        return 1;
    }
    std::printf("vantrel_relief3d: %d mass, %d binding-energy and %d E2+ relief lines and the 3D pictures "
                "written to %s\n",
                summary->massLines, summary->bindingLines, summary->e2Lines, argv[3]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return vtr::sample::RunSampleTool("vantrel_relief3d", Run, argc, argv); }
