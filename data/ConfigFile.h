#pragma once
// The settings file config.cfg: 46 bytes, no header, little-endian, fields packed in a fixed
// order (see EncodeConfigRecord). Written when the user keeps the configuration on closing,
// read and replayed at start.

#include "data/Result.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtr {

inline constexpr std::size_t kConfigFileSize = 46;
inline constexpr const char* kConfigFileName = "config.cfg";

// The saved display settings, with the defaults of a first start.
struct ConfigRecord {
    std::uint8_t english = 1;        // 1 English, 0 French
    std::int32_t base = 0;           // 0 evaluated, 1 educational, 2 theoretical, 4 personal
    std::uint8_t showShape = 0;
    std::uint8_t showDriplines = 0;
    std::uint8_t grid = 1;
    std::uint8_t magic = 1;
    std::uint8_t dots = 1;
    std::int32_t dataType = 0;       // display mode 0-5, 10-14
    std::uint8_t legend = 1;
    std::int32_t legendWidth = 240;
    std::int32_t legendHeight = 240;
    std::int32_t parity = 0;         // 0 all .. 4 odd-odd
    std::uint8_t symbols3D = 1;
    std::uint8_t boxes3D = 1;
    std::uint8_t reticle3D = 1;
    std::int32_t relief = 0;         // 0 mass, 1 binding energy per nucleon, 2 third relief
    float speed3D = 10.0f;
    std::int32_t width3D = 640;
    std::int32_t height3D = 480;

    bool operator==(const ConfigRecord&) const = default;
};

// The fields in file order; used to name a field that was read short or rejected.
enum class ConfigField {
    English, Base, ShowShape, ShowDriplines, Grid, Magic, Dots, DataType, Legend, LegendWidth,
    LegendHeight, Parity, Symbols3D, Boxes3D, Reticle3D, Relief, Speed3D, Width3D, Height3D
};
inline constexpr int kConfigFieldCount = 19;

const char* ConfigFieldName(ConfigField field);

// Largest legend or 3D window side accepted from the file, in pixels: a damaged file must not
// ask for a back buffer of gigabytes. A larger size keeps its default.
inline constexpr std::int32_t kConfigMaxSize = 16384;

// Value checks shared by the reader and by callers that build a record.
bool IsValidDisplayMode(std::int32_t mode);  // 0-5, 10-14
bool IsValidBase(std::int32_t base);          // 0, 1, 2, 4
bool IsValidParity(std::int32_t parity);      // 0-4

// The 46 bytes of the file, each field stored in its place byte by byte.
std::string EncodeConfigRecord(const ConfigRecord& record);

struct DecodedConfig {
    ConfigRecord record;
    int fieldsRead = 0;                  // whole fields present in the bytes (19 for a full file)
    std::vector<ConfigField> rejected;   // fields out of range, replaced by their defaults
};

// Decodes up to 46 bytes. Fields that a short input does not hold keep their defaults; a field
// whose value is out of range keeps its default and is listed in `rejected`; flag bytes other
// than 0 count as 1. Bytes beyond 46 are ignored.
DecodedConfig DecodeConfigRecord(std::string_view bytes);

// Reads one settings file. nullopt when it does not exist; an error when it exists but cannot
// be read.
Result<std::optional<DecodedConfig>> ReadConfigFile(const std::filesystem::path& path);

// Writes the 46 bytes atomically.
Status WriteConfigFile(const std::filesystem::path& path, const ConfigRecord& record);

// Where the settings of the program installed in programFolder go when that folder cannot be
// written: $XDG_CONFIG_HOME/vantrel (or ~/.config/vantrel) / "install-" and 16 hex digits of a hash
// of the program folder's absolute, normalised path, so that two installations never read or
// remove each other's settings. Empty when neither variable gives an absolute folder.
std::filesystem::path UserConfigFolder(const std::filesystem::path& programFolder);

// The settings of a program installed in programFolder: the copy in the user's configuration
// folder when there is one (it exists only because the program folder could not be written at
// the last save), else the program folder's own config.cfg. A copy that exists but cannot be
// read gives way to the other. nullopt when neither exists; the first read error when none
// could be read.
struct LoadedConfig {
    DecodedConfig config;
    std::filesystem::path path;
};
Result<std::optional<LoadedConfig>> LoadConfig(const std::filesystem::path& programFolder,
                                               const std::filesystem::path& userFolder);

// Saves into programFolder; when that fails, into userFolder (created if needed). A save into
// programFolder removes the user's copy, which would otherwise be read in its place (when it
// cannot be removed it is overwritten with the same settings, else the save fails). Returns the
// path written, or the error of the last attempt (and of the first, in its text) when both fail.
Result<std::filesystem::path> SaveConfig(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& userFolder,
                                         const ConfigRecord& record);

}  // namespace vtr
