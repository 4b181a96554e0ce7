#pragma once
// What the program says at start when its data cannot be found or read, or is damaged: the
// chart would be empty or wrong without a word otherwise.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtr {

// One file the chart needs that is missing, unreadable or damaged.
struct DataFileProblem {
    std::string file;     // relative to the program folder, e.g. "TamrixW/col2w.if1"
    std::string english;  // what is wrong, code page 1252
    std::string french;
};

// Every problem of the files the charts need: the data folder TamrixW, the nuclide table and its
// index, the element-name files and the version file. A missing data folder is the only
// problem reported (nothing else can be looked at). Empty when all is sound.
std::vector<DataFileProblem> FindDataFileProblems(const std::filesystem::path& programFolder);

// One message in English then French (code page 1252) naming the folder looked in and every
// problem; nothing when there is none.
std::optional<std::string> DataFolderProblem(const std::filesystem::path& programFolder);

}  // namespace vtr
