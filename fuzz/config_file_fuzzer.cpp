// The settings file as read from disk: ReadConfigFile gives what the record decoder gives for the
// file's first 46 bytes, and LoadConfig picks the copy the rules say. The input is the program
// folder's config.cfg; its last byte picks what the user's configuration folder holds.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "data/ConfigFile.h"
#include "fuzz/FuzzSupport.h"

using vtr::fuzz::Check;

namespace {

bool Same(const vtr::DecodedConfig& a, const vtr::DecodedConfig& b)
{
    return a.record == b.record && a.fieldsRead == b.fieldsRead && a.rejected == b.rejected;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes = vtr::fuzz::AsText(data, size);
    const auto folder = vtr::fuzz::ScratchFolder();
    const auto program = folder / "program", user = folder / "user";
    std::error_code ec;
    std::filesystem::remove_all(program, ec);
    std::filesystem::remove_all(user, ec);
    std::filesystem::create_directories(program);
    const auto programCopy = program / vtr::kConfigFileName, userCopy = user / vtr::kConfigFileName;
    vtr::fuzz::WriteScratchFile(programCopy, bytes);

    const vtr::DecodedConfig decoded = vtr::DecodeConfigRecord(bytes.substr(0, vtr::kConfigFileSize));
    auto read = vtr::ReadConfigFile(programCopy);
    Check(read && read->has_value() && Same(**read, decoded));
    auto missing = vtr::ReadConfigFile(program / "none.cfg");
    Check(missing && !missing->has_value());

    // 0: no user folder; 1: a user folder without a copy; 2: a user copy holding the input's second
    // half; 3: the program copy only, the user folder named but missing; 4: a folder in the place
    // of the user's copy, which cannot be read and gives way to the program copy.
    const int scenario = size > 0 ? data[size - 1] % 5 : 0;
    std::filesystem::path userFolder = scenario == 0 ? std::filesystem::path() : user;
    if (scenario == 1)
        std::filesystem::create_directories(user);
    if (scenario == 4)
        std::filesystem::create_directories(userCopy);
    const std::string_view userBytes = bytes.substr(size / 2);
    if (scenario == 2)
        vtr::fuzz::WriteScratchFile(userCopy, userBytes);

    auto loaded = vtr::LoadConfig(program, userFolder);
    Check(loaded && loaded->has_value());
    if (scenario == 2)
        Check((*loaded)->path == userCopy &&
              Same((*loaded)->config, vtr::DecodeConfigRecord(userBytes.substr(0, vtr::kConfigFileSize))));
    else
        Check((*loaded)->path == programCopy && Same((*loaded)->config, decoded));

    // Without the program copy: the user copy or nothing.
    std::filesystem::remove(programCopy, ec);
    auto onlyUser = vtr::LoadConfig(program, userFolder);
    if (scenario == 4)
        Check(!onlyUser);
    else
        Check(onlyUser && onlyUser->has_value() == (scenario == 2));
    return 0;
}
