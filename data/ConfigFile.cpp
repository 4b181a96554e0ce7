/*
 * Turns the display settings into a fixed byte image and back, and decides in which of two folders
 * that image lives. One table gives each field its place; encoding and decoding both walk it and
 * reach the record's members through two lookup helpers, so the two directions cannot drift apart.
 * Loading tries the user's folder before the program's and stops at the first copy it can read.
 * Saving goes the other way round, program folder first, and a success there must also clear the
 * user's copy, or the next load would prefer the older settings.
 */
#include "data/ConfigFile.h"

#include "data/AtomicFile.h"
#include "data/BinaryIo.h"
#include "data/ReadFileBounded.h"

#include <bit>
#include <cmath>
#include <cstdlib>

namespace vtr {

namespace {

// Offset and width of each field, in file order.
struct FieldPlace {
    ConfigField field;
    std::size_t offset;
    std::size_t width;
    const char* name;
};

// The offsets leave no gaps: each one is the previous offset plus the previous width, as Base at 1
// with width 4 puts ShowShape at 5. The order matters as well, because decoding stops at the first
// field that does not fit.
constexpr FieldPlace kPlaces[kConfigFieldCount] = {
    {ConfigField::English, 0, 1, "language"},
    {ConfigField::Base, 1, 4, "data base"},
    {ConfigField::ShowShape, 5, 1, "shape contour shown"},
    {ConfigField::ShowDriplines, 6, 1, "driplines shown"},
    {ConfigField::Grid, 7, 1, "grid"},
    {ConfigField::Magic, 8, 1, "magic-number lines"},
    {ConfigField::Dots, 9, 1, "dots"},
    {ConfigField::DataType, 10, 4, "display mode"},
    {ConfigField::Legend, 14, 1, "legend shown"},
    {ConfigField::LegendWidth, 15, 4, "legend width"},
    {ConfigField::LegendHeight, 19, 4, "legend height"},
    {ConfigField::Parity, 23, 4, "parity filter"},
    {ConfigField::Symbols3D, 27, 1, "3D symbols"},
    {ConfigField::Boxes3D, 28, 1, "3D boxes"},
    {ConfigField::Reticle3D, 29, 1, "3D reticle"},
    {ConfigField::Relief, 30, 4, "relief mode"},
    {ConfigField::Speed3D, 34, 4, "3D speed"},
    {ConfigField::Width3D, 38, 4, "3D window width"},
    {ConfigField::Height3D, 42, 4, "3D window height"},
};
// Checks the end of the last field only (42 + 4 = 46); a wrong offset in the middle of the table
// would still compile.
static_assert(kPlaces[kConfigFieldCount - 1].offset + kPlaces[kConfigFieldCount - 1].width ==
              kConfigFileSize);

// Points into r, so the result lives no longer than the record. Null means the field is not a
// one-byte flag, and callers then ask IntOf.
std::uint8_t* FlagOf(ConfigRecord& r, ConfigField f)
{
    switch (f) {
    case ConfigField::English: return &r.english;
    case ConfigField::ShowShape: return &r.showShape;
    case ConfigField::ShowDriplines: return &r.showDriplines;
    case ConfigField::Grid: return &r.grid;
    case ConfigField::Magic: return &r.magic;
    case ConfigField::Dots: return &r.dots;
    case ConfigField::Legend: return &r.legend;
    case ConfigField::Symbols3D: return &r.symbols3D;
    case ConfigField::Boxes3D: return &r.boxes3D;
    case ConfigField::Reticle3D: return &r.reticle3D;
    default: return nullptr;
    }
}

// Speed3D has no case here or in FlagOf: null from both is how the encoder and decoder recognise
// the float field. A new field left out of both would be stored and read as the speed.
std::int32_t* IntOf(ConfigRecord& r, ConfigField f)
{
    switch (f) {
    case ConfigField::Base: return &r.base;
    case ConfigField::DataType: return &r.dataType;
    case ConfigField::LegendWidth: return &r.legendWidth;
    case ConfigField::LegendHeight: return &r.legendHeight;
    case ConfigField::Parity: return &r.parity;
    case ConfigField::Relief: return &r.relief;
    case ConfigField::Width3D: return &r.width3D;
    case ConfigField::Height3D: return &r.height3D;
    default: return nullptr;
    }
}

bool IsValidSize(std::int32_t v) { return v > 0 && v <= kConfigMaxSize; }

// Each field that IntOf knows has a case here. One added there alone would reach the default and
// be accepted with any value.
bool IsValidInt(ConfigField f, std::int32_t v)
{
    switch (f) {
    case ConfigField::Base: return IsValidBase(v);
    case ConfigField::DataType: return IsValidDisplayMode(v);
    case ConfigField::Parity: return IsValidParity(v);
    case ConfigField::Relief: return v >= 0 && v <= 2;
    case ConfigField::LegendWidth:
    case ConfigField::LegendHeight:
    case ConfigField::Width3D:
    case ConfigField::Height3D: return IsValidSize(v);
    default: return true;
    }
}

// After a save in the program folder, a copy left in the user's folder by an earlier save would
// be read in its place at the next start: remove it. When it cannot be removed it is given the
// same settings, so what is read back is what was saved. Anything but a file is left alone: it
// cannot be read, so it hides nothing.
Status RemoveStaleUserCopy(const std::filesystem::path& saved, const std::filesystem::path& userFolder,
                           const ConfigRecord& record)
{
    if (userFolder.empty())
        return Success();
    const std::filesystem::path user = userFolder / kConfigFileName;
    std::error_code ec;
    // Looks at the link itself, not its target, so a link that leads nowhere is still found and
    // removed.
    const auto status = std::filesystem::symlink_status(user, ec);
    if (ec || !(std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)))
        return Success();
    // Must come before the removal, which would otherwise delete the settings just written. An
    // error here yields false and the removal goes ahead.
    if (std::filesystem::equivalent(user, saved, ec))
        return Success();  // the two folders are one: that is the file just saved
    if (std::filesystem::remove(user, ec) && !ec)
        return Success();
    // Kept before the rewrite is tried, so that a failure reports why the removal failed, not why
    // the rewrite did.
    const std::string why = ec ? ec.message() : std::string("not removed");
    if (Status rewritten = WriteConfigFile(user, record); !rewritten)
        return DataError{user.string(), "",
                         "an older copy of the settings could not be removed (" + why + ")"};
    return Success();
}

}  // namespace

const char* ConfigFieldName(ConfigField field)
{
    // A linear search is enough for so few fields. The result is a string literal that the caller
    // need not free or copy.
    for (const FieldPlace& p : kPlaces)
        if (p.field == field)
            return p.name;
    return "?";
}

bool IsValidDisplayMode(std::int32_t mode) { return (mode >= 0 && mode <= 5) || (mode >= 10 && mode <= 14); }
bool IsValidBase(std::int32_t base) { return base == 0 || base == 1 || base == 2 || base == 4; }
bool IsValidParity(std::int32_t parity) { return parity >= 0 && parity <= 4; }

std::string EncodeConfigRecord(const ConfigRecord& record)
{
    std::string bytes(kConfigFileSize, '\0');
    // FlagOf and IntOf need a record they may modify; the copy lets them serve a const argument.
    ConfigRecord r = record;
    for (const FieldPlace& p : kPlaces) {
        char* at = bytes.data() + p.offset;
        // The flag byte is written as it stands, so a 2 in the record goes to the file as 2 and
        // comes back from decoding as 1.
        if (std::uint8_t* flag = FlagOf(r, p.field))
            *at = static_cast<char>(*flag);
        else if (std::int32_t* v = IntOf(r, p.field))
            StoreLe32(at, static_cast<std::uint32_t>(*v));
        else
            StoreLe32(at, std::bit_cast<std::uint32_t>(r.speed3D));
    }
    return bytes;
}

DecodedConfig DecodeConfigRecord(std::string_view bytes)
{
    DecodedConfig out;
    ConfigRecord& r = out.record;
    ConfigRecord defaults;
    for (const FieldPlace& p : kPlaces) {
        // With 12 bytes, for example, Dots ends at 10 and fits, but DataType would need 14: seven
        // fields are read and the other twelve stay at their defaults.
        if (p.offset + p.width > bytes.size())
            break;  // a short file: this field and the ones after keep their defaults
        // Counted before the value is checked, so a rejected field is included.
        ++out.fieldsRead;
        const char* at = bytes.data() + p.offset;
        if (std::uint8_t* flag = FlagOf(r, p.field)) {
            *flag = *at != 0 ? 1 : 0;
        } else if (std::int32_t* v = IntOf(r, p.field)) {
            // The conversion to signed makes the bytes FF FF FF FF read as -1, which the range
            // checks then refuse.
            auto value = static_cast<std::int32_t>(LoadLe32(at));
            if (IsValidInt(p.field, value)) {
                *v = value;
            } else {
                *v = *IntOf(defaults, p.field);
                out.rejected.push_back(p.field);
            }
        } else {
            float speed = std::bit_cast<float>(LoadLe32(at));
            // NaN, infinities, zero and negative speeds are refused; there is no upper limit.
            if (std::isfinite(speed) && speed > 0.0f) {
                r.speed3D = speed;
            } else {
                r.speed3D = defaults.speed3D;
                out.rejected.push_back(p.field);
            }
        }
    }
    return out;
}

Result<std::optional<DecodedConfig>> ReadConfigFile(const std::filesystem::path& path)
{
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return std::optional<DecodedConfig>{};
    // Read at most one record; anything after it is not ours.
    Result<std::string> bytes = ReadFilePrefix(path, kConfigFileSize);
    if (!bytes)
        return bytes.error();
    // Zero bytes also decode to a value, with fieldsRead 0 and every setting at its default, so an
    // empty file is told apart from an absent one.
    return std::optional<DecodedConfig>{DecodeConfigRecord(*bytes)};
}

Status WriteConfigFile(const std::filesystem::path& path, const ConfigRecord& record)
{
    return WriteFileAtomically(path, EncodeConfigRecord(record));
}

namespace {

// "install-" and the FNV-1a hash of the folder's absolute, normalised path in 16 hex digits.
std::string InstallationKey(const std::filesystem::path& programFolder)
{
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(programFolder, ec);
    if (ec)
        path = programFolder;
    // Resolves links in the part of the path that exists, so two routes to one folder give the
    // same key. The key names the folder where settings are kept: any change to these steps or to
    // the hash would leave earlier settings unfound.
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, ec);
    std::string text = (ec ? path : canonical).lexically_normal().string();
    // "/opt/x/" and "/opt/x" must hash alike; the size test keeps the root "/" from becoming
    // empty.
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : text) {
        // FNV-1a mixes the byte in before multiplying; the product wraps modulo 2^64 by the rules
        // of unsigned arithmetic.
        hash ^= c;
        hash *= 1099511628211ull;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string key = "install-";
    // Highest four bits first, from shift 60 down to 0, so leading zeros are kept and the key has
    // a constant length.
    for (int shift = 60; shift >= 0; shift -= 4)
        key += kDigits[(hash >> shift) & 0xF];
    return key;
}

}  // namespace

std::filesystem::path UserConfigFolder(const std::filesystem::path& programFolder)
{
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An unset, empty or relative value falls through to HOME. A relative one would make the
    // folder depend on the current directory.
    if (xdg != nullptr && *xdg != '\0' && std::filesystem::path(xdg).is_absolute())
        base = std::filesystem::path(xdg) / "vantrel";
    else if (home != nullptr && *home != '\0' && std::filesystem::path(home).is_absolute())
        base = std::filesystem::path(home) / ".config" / "vantrel";
    else
        return {};
    return base / InstallationKey(programFolder);
}

Result<std::optional<LoadedConfig>> LoadConfig(const std::filesystem::path& programFolder,
                                               const std::filesystem::path& userFolder)
{
    // The user's copy first: it exists only because the program folder could not be written
    // when the settings were last saved (a later save there removes it). File times decide
    // nothing: a reinstalled program folder is newer than any setting the user kept.
    std::vector<std::filesystem::path> candidates;
    // An empty folder joined with the file name would mean a config.cfg in the current directory.
    if (!userFolder.empty())
        candidates.push_back(userFolder / kConfigFileName);
    candidates.push_back(programFolder / kConfigFileName);

    std::optional<DataError> firstError;
    for (const std::filesystem::path& path : candidates) {
        auto read = ReadConfigFile(path);
        if (!read) {
            // An unreadable copy must not hide a readable one.
            if (!firstError)
                firstError = read.error();
            continue;
        }
        // A missing file is not an error: the loop simply moves on to the next candidate. The path
        // goes along so the caller knows which copy was used.
        if (read->has_value())
            return std::optional<LoadedConfig>{LoadedConfig{std::move(**read), path}};
    }
    // Reached when no copy was read. If one was unreadable and the other absent, the caller gets
    // the error and not "no settings".
    if (firstError)
        return *firstError;
    return std::optional<LoadedConfig>{};
}

Result<std::filesystem::path> SaveConfig(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& userFolder,
                                         const ConfigRecord& record)
{
    std::filesystem::path own = programFolder / kConfigFileName;
    Status first = WriteConfigFile(own, record);
    if (first) {
        // The save counts as failed if an older user copy remains, even though the program folder
        // already holds the new record: the next load would return the older one.
        if (Status stale = RemoveStaleUserCopy(own, userFolder, record); !stale)
            return stale.error();
        return own;
    }
    if (userFolder.empty())
        return first.error();
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(userFolder, ec);
    if (ec) {
        // Say what happened (permission, full disk...), not what the write would say next.
        return DataError{userFolder.string(), "",
                         "cannot create the settings folder: " + ec.message() + " (and " +
                             first.error().Message() + ")"};
    }
    std::filesystem::path user = userFolder / kConfigFileName;
    // The program folder's copy may now be older than this one, which does no harm because
    // LoadConfig reads the user's folder first.
    Status second = WriteConfigFile(user, record);
    if (second)
        return user;
    DataError err = second.error();
    err.why += " (and " + first.error().Message() + ")";
    return err;
}

}  // namespace vtr
