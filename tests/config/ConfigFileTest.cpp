#include "data/ConfigFile.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vtr;

namespace {

// A record whose 19 values all differ from each other and from the defaults.
ConfigRecord DistinctRecord()
{
    ConfigRecord r;
    r.english = 0;
    r.base = 4;
    r.showShape = 1;
    r.showDriplines = 1;
    r.grid = 0;
    r.magic = 0;
    r.dots = 0;
    r.dataType = 12;
    r.legend = 0;
    r.legendWidth = 301;
    r.legendHeight = 177;
    r.parity = 3;
    r.symbols3D = 0;
    r.boxes3D = 0;
    r.reticle3D = 0;
    r.relief = 2;
    r.speed3D = 2.5f;
    r.width3D = 800;
    r.height3D = 555;
    return r;
}

// The same record laid out by hand, one field at a time.
std::string GoldenBytes()
{
    const unsigned char b[46] = {
        0x00,                    // language French
        0x04, 0, 0, 0,           // base 4
        0x01, 0x01,              // shape, driplines
        0x00, 0x00, 0x00,        // grid, magic, dots
        12, 0, 0, 0,             // display mode 12
        0x00,                    // legend hidden
        0x2D, 0x01, 0, 0,        // legend width 301
        0xB1, 0, 0, 0,           // legend height 177
        3, 0, 0, 0,              // parity 3
        0, 0, 0,                 // 3D symbols, boxes, reticle
        2, 0, 0, 0,              // relief 2
        0x00, 0x00, 0x20, 0x40,  // speed 2.5f
        0x20, 0x03, 0, 0,        // 3D width 800
        0x2B, 0x02, 0, 0,        // 3D height 555
    };
    return std::string(reinterpret_cast<const char*>(b), sizeof b);
}

void PutLe32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/vantrel-config-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(m_dir / "prog", fs::perms::owner_all, ec);
        fs::remove_all(m_dir, ec);
    }
    static std::string Slurp(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Spit(const fs::path& p, const std::string& bytes)
    {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    fs::path m_dir;
};

}  // namespace

TEST(ConfigRecordCodec, EncodesEveryFieldInItsPlace)
{
    EXPECT_EQ(EncodeConfigRecord(DistinctRecord()), GoldenBytes());
    EXPECT_EQ(EncodeConfigRecord(ConfigRecord{}).size(), kConfigFileSize);
}

TEST(ConfigRecordCodec, DecodesTheGoldenBytesBack)
{
    DecodedConfig d = DecodeConfigRecord(GoldenBytes());
    EXPECT_EQ(d.record, DistinctRecord());
    EXPECT_EQ(d.fieldsRead, kConfigFieldCount);
    EXPECT_TRUE(d.rejected.empty());
}

TEST(ConfigRecordCodec, ShortInputKeepsDefaultsOfMissingFields)
{
    std::string golden = GoldenBytes();
    // Cut in the middle of the legend width: language..legend are read, the rest default.
    DecodedConfig d = DecodeConfigRecord(std::string_view(golden).substr(0, 17));
    EXPECT_EQ(d.fieldsRead, 9);
    ConfigRecord expect;
    ConfigRecord full = DistinctRecord();
    expect.english = full.english;
    expect.base = full.base;
    expect.showShape = full.showShape;
    expect.showDriplines = full.showDriplines;
    expect.grid = full.grid;
    expect.magic = full.magic;
    expect.dots = full.dots;
    expect.dataType = full.dataType;
    expect.legend = full.legend;
    EXPECT_EQ(d.record, expect);

    EXPECT_EQ(DecodeConfigRecord("").record, ConfigRecord{});
    EXPECT_EQ(DecodeConfigRecord("").fieldsRead, 0);
    // 45 bytes: only the 3D height is missing.
    DecodedConfig almost = DecodeConfigRecord(std::string_view(golden).substr(0, 45));
    EXPECT_EQ(almost.fieldsRead, 18);
    EXPECT_EQ(almost.record.height3D, 480);
    EXPECT_EQ(almost.record.width3D, 800);
}

TEST(ConfigRecordCodec, OutOfRangeValuesFallBackToDefaults)
{
    struct Case {
        const char* what;
        std::size_t offset;
        std::uint32_t value;
        ConfigField field;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"display mode 6", 10, 6, ConfigField::DataType},
        {"display mode 9", 10, 9, ConfigField::DataType},
        {"display mode 15", 10, 15, ConfigField::DataType},
        {"display mode -1", 10, 0xFFFFFFFFu, ConfigField::DataType},
        {"parity 5", 23, 5, ConfigField::Parity},
        {"parity -1", 23, 0xFFFFFFFFu, ConfigField::Parity},
        {"base 3", 1, 3, ConfigField::Base},
        {"base 5", 1, 5, ConfigField::Base},
        {"legend width 0", 15, 0, ConfigField::LegendWidth},
        {"legend height -4", 19, 0xFFFFFFFCu, ConfigField::LegendHeight},
        {"legend width huge", 15, 0x7FFFFFFFu, ConfigField::LegendWidth},
        {"legend width 16385", 15, 16385, ConfigField::LegendWidth},
        {"legend height 16385", 19, 16385, ConfigField::LegendHeight},
        {"3D width 16385", 38, 16385, ConfigField::Width3D},
        {"3D height 1000000", 42, 1000000, ConfigField::Height3D},
        {"3D width 0", 38, 0, ConfigField::Width3D},
        {"3D height -1", 42, 0xFFFFFFFFu, ConfigField::Height3D},
        {"relief 3", 30, 3, ConfigField::Relief},
        {"speed 0", 34, std::bit_cast<std::uint32_t>(0.0f), ConfigField::Speed3D},
        {"speed -1", 34, std::bit_cast<std::uint32_t>(-1.0f), ConfigField::Speed3D},
        {"speed NaN", 34, std::bit_cast<std::uint32_t>(nan), ConfigField::Speed3D},
        {"speed inf", 34, std::bit_cast<std::uint32_t>(inf), ConfigField::Speed3D},
    };
    const ConfigRecord defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = GoldenBytes();
        PutLe32(bytes, c.offset, c.value);
        DecodedConfig d = DecodeConfigRecord(bytes);
        ASSERT_EQ(d.rejected.size(), 1u);
        EXPECT_EQ(d.rejected[0], c.field);
        // The rejected field holds its default; every other field is as written.
        ConfigRecord expect = DistinctRecord();
        switch (c.field) {
        case ConfigField::DataType: expect.dataType = defaults.dataType; break;
        case ConfigField::Parity: expect.parity = defaults.parity; break;
        case ConfigField::Base: expect.base = defaults.base; break;
        case ConfigField::LegendWidth: expect.legendWidth = defaults.legendWidth; break;
        case ConfigField::LegendHeight: expect.legendHeight = defaults.legendHeight; break;
        case ConfigField::Width3D: expect.width3D = defaults.width3D; break;
        case ConfigField::Height3D: expect.height3D = defaults.height3D; break;
        case ConfigField::Relief: expect.relief = defaults.relief; break;
        case ConfigField::Speed3D: expect.speed3D = defaults.speed3D; break;
        default: FAIL();
        }
        EXPECT_EQ(d.record, expect);
    }
}

// A damaged file must not ask for a back buffer of gigabytes: sides above 16384 are refused.
TEST(ConfigRecordCodec, SizesUpTo16384AreKept)
{
    EXPECT_EQ(kConfigMaxSize, 16384);
    ConfigRecord r;
    r.legendWidth = 1;
    r.legendHeight = 16384;
    r.width3D = 16384;
    r.height3D = 1;
    DecodedConfig d = DecodeConfigRecord(EncodeConfigRecord(r));
    EXPECT_TRUE(d.rejected.empty());
    EXPECT_EQ(d.record, r);
}

TEST(ConfigRecordCodec, EveryValidDisplayModeBaseAndParityIsKept)
{
    for (int mode : {0, 1, 2, 3, 4, 5, 10, 11, 12, 13, 14}) {
        ConfigRecord r;
        r.dataType = mode;
        EXPECT_EQ(DecodeConfigRecord(EncodeConfigRecord(r)).record.dataType, mode);
    }
    for (int base : {0, 1, 2, 4}) {
        ConfigRecord r;
        r.base = base;
        EXPECT_EQ(DecodeConfigRecord(EncodeConfigRecord(r)).record.base, base);
    }
    for (int parity = 0; parity <= 4; ++parity) {
        ConfigRecord r;
        r.parity = parity;
        EXPECT_EQ(DecodeConfigRecord(EncodeConfigRecord(r)).record.parity, parity);
    }
}

TEST(ConfigRecordCodec, FlagBytesOtherThanZeroReadAsOne)
{
    std::string bytes = GoldenBytes();
    bytes[0] = static_cast<char>(0x7F);
    bytes[7] = static_cast<char>(0xFF);
    DecodedConfig d = DecodeConfigRecord(bytes);
    EXPECT_EQ(d.record.english, 1);
    EXPECT_EQ(d.record.grid, 1);
    EXPECT_TRUE(d.rejected.empty());
}

TEST_F(TempFolder, WritesFortySixBytesAndReadsThemBack)
{
    fs::path p = m_dir / "config.cfg";
    ASSERT_TRUE(WriteConfigFile(p, DistinctRecord()));
    EXPECT_EQ(Slurp(p), GoldenBytes());
    auto read = ReadConfigFile(p);
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->has_value());
    EXPECT_EQ((*read)->record, DistinctRecord());
    // No temporary file is left beside it.
    int files = 0;
    for (auto& e : fs::directory_iterator(m_dir)) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST_F(TempFolder, MissingFileIsNoSettingsAndLongFileReadsOneRecord)
{
    auto none = ReadConfigFile(m_dir / "config.cfg");
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());

    Spit(m_dir / "config.cfg", GoldenBytes() + "trailing junk");
    auto read = ReadConfigFile(m_dir / "config.cfg");
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->record, DistinctRecord());
}

TEST_F(TempFolder, SavesBesideTheProgramWhenItsFolderIsWritable)
{
    fs::create_directory(m_dir / "prog");
    auto saved = SaveConfig(m_dir / "prog", m_dir / "user" / "vantrel", DistinctRecord());
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, m_dir / "prog" / "config.cfg");
    EXPECT_FALSE(fs::exists(m_dir / "user"));
    auto loaded = LoadConfig(m_dir / "prog", m_dir / "user" / "vantrel");
    ASSERT_TRUE(loaded && loaded->has_value());
    EXPECT_EQ((*loaded)->config.record, DistinctRecord());
}

// A read-only installation used to lose the settings without a word. Root writes into
// read-only folders, so there the program folder is made unwritable by a folder standing where
// the settings file should go.
TEST_F(TempFolder, UnwritableProgramFolderSavesToTheUserFolderAndReadsItBack)
{
    fs::path prog = m_dir / "prog";
    fs::create_directory(prog);
    if (::geteuid() == 0) {
        fs::create_directory(prog / "config.cfg");
    } else {
        // An older settings file shipped with the installation.
        ConfigRecord shipped;
        shipped.parity = 1;
        ASSERT_TRUE(WriteConfigFile(prog / "config.cfg", shipped));
        fs::last_write_time(prog / "config.cfg",
                            fs::last_write_time(prog / "config.cfg") - std::chrono::hours(1));
        fs::permissions(prog, fs::perms::owner_read | fs::perms::owner_exec);
    }

    fs::path user = m_dir / "xdg" / "vantrel";
    auto saved = SaveConfig(prog, user, DistinctRecord());
    ASSERT_TRUE(saved) << saved.error().Message();
    EXPECT_EQ(*saved, user / "config.cfg");

    auto loaded = LoadConfig(prog, user);
    ASSERT_TRUE(loaded && loaded->has_value()) << (loaded ? "" : loaded.error().Message());
    EXPECT_EQ((*loaded)->path, user / "config.cfg");
    EXPECT_EQ((*loaded)->config.record, DistinctRecord());
}

// The newer of the two files used to win: a program folder copied or reinstalled with its own
// config.cfg got a newer time than the user's copy and hid the user's settings for good.
TEST_F(TempFolder, TheUsersCopyWinsWhateverTheFileTimes)
{
    fs::path prog = m_dir / "prog";
    fs::path user = m_dir / "user";
    fs::create_directories(prog);
    fs::create_directories(user);
    ConfigRecord shipped;
    shipped.parity = 1;
    ConfigRecord kept;
    kept.parity = 2;
    ASSERT_TRUE(WriteConfigFile(prog / "config.cfg", shipped));
    ASSERT_TRUE(WriteConfigFile(user / "config.cfg", kept));
    const auto now = fs::file_time_type::clock::now();
    for (auto progTime : {now + std::chrono::hours(24 * 365), now - std::chrono::hours(1)}) {
        fs::last_write_time(prog / "config.cfg", progTime);
        auto loaded = LoadConfig(prog, user);
        ASSERT_TRUE(loaded && loaded->has_value());
        EXPECT_EQ((*loaded)->path, user / "config.cfg");
        EXPECT_EQ((*loaded)->config.record.parity, 2);
    }
    // Without the user's copy, the program folder's own.
    fs::remove(user / "config.cfg");
    EXPECT_EQ((*LoadConfig(prog, user))->config.record.parity, 1);
}

TEST_F(TempFolder, ASaveIntoAWritableProgramFolderRemovesTheStaleUserCopy)
{
    fs::path prog = m_dir / "prog";
    fs::path user = m_dir / "user";
    fs::create_directories(prog);
    fs::create_directories(user);
    ConfigRecord older;
    older.parity = 1;
    ASSERT_TRUE(WriteConfigFile(user / "config.cfg", older));

    auto saved = SaveConfig(prog, user, DistinctRecord());
    ASSERT_TRUE(saved) << saved.error().Message();
    EXPECT_EQ(*saved, prog / "config.cfg");
    EXPECT_FALSE(fs::exists(user / "config.cfg"));
    auto loaded = LoadConfig(prog, user);
    ASSERT_TRUE(loaded && loaded->has_value());
    EXPECT_EQ((*loaded)->path, prog / "config.cfg");
    EXPECT_EQ((*loaded)->config.record, DistinctRecord());

    // One folder for both: the file just saved stays.
    ASSERT_TRUE(SaveConfig(prog, prog, DistinctRecord()));
    EXPECT_EQ(Slurp(prog / "config.cfg"), GoldenBytes());
}

// The chosen file used to be the only one tried. A folder standing where the file should be
// cannot be read, by root either.
TEST_F(TempFolder, AnUnreadableCopyGivesWayToTheOther)
{
    fs::path prog = m_dir / "prog";
    fs::path user = m_dir / "user";
    fs::create_directories(prog);
    fs::create_directories(user / "config.cfg");
    ConfigRecord own;
    own.parity = 3;
    ASSERT_TRUE(WriteConfigFile(prog / "config.cfg", own));
    // Chosen first by every rule: the user's, and the newer.
    fs::last_write_time(user / "config.cfg", fs::file_time_type::clock::now() + std::chrono::hours(1));

    auto loaded = LoadConfig(prog, user);
    ASSERT_TRUE(loaded && loaded->has_value()) << (loaded ? "" : loaded.error().Message());
    EXPECT_EQ((*loaded)->path, prog / "config.cfg");
    EXPECT_EQ((*loaded)->config.record.parity, 3);
    // A save beside the program leaves the unreadable thing alone and is read back.
    ConfigRecord next;
    next.parity = 4;
    ASSERT_TRUE(SaveConfig(prog, user, next));
    EXPECT_TRUE(fs::is_directory(user / "config.cfg"));
    EXPECT_EQ((*LoadConfig(prog, user))->config.record.parity, 4);

    // The other way round: the program folder's copy unreadable, the user's read.
    fs::remove_all(user / "config.cfg");
    fs::remove(prog / "config.cfg");
    fs::create_directory(prog / "config.cfg");
    auto none = LoadConfig(prog, user);
    ASSERT_FALSE(none);  // nothing readable: the reason, not "no settings"
    EXPECT_NE(none.error().Message().find("config.cfg"), std::string::npos);
    ASSERT_TRUE(WriteConfigFile(user / "config.cfg", own));
    auto fallback = LoadConfig(prog, user);
    ASSERT_TRUE(fallback && fallback->has_value());
    EXPECT_EQ((*fallback)->path, user / "config.cfg");
}

TEST_F(TempFolder, SaveFailsWithAReasonWhenNoFolderCanBeWritten)
{
    auto saved = SaveConfig(m_dir / "missing", {}, DistinctRecord());
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.error().Message().find("config.cfg"), std::string::npos);

    Spit(m_dir / "afile", "x");  // a file where the user folder should be
    auto again = SaveConfig(m_dir / "missing", m_dir / "afile" / "vantrel", DistinctRecord());
    ASSERT_FALSE(again);
    // What happened to the settings folder is said, not what a write into it would say next.
    const std::string why = again.error().Message();
    EXPECT_NE(why.find("cannot create the settings folder"), std::string::npos) << why;
    EXPECT_NE(why.find((m_dir / "afile" / "vantrel").string()), std::string::npos) << why;
    EXPECT_NE(why.find("Not a directory"), std::string::npos) << why;
}

TEST(UserConfigFolder, FollowsXdgThenHomeWithAFolderPerInstallation)
{
    std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/x/conf", 1);
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(UserConfigFolder("/opt/a").parent_path(), fs::path("/x/conf/vantrel"));
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(UserConfigFolder("/opt/a").parent_path(), fs::path("/home/u/.config/vantrel"));
    ::setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(UserConfigFolder("/opt/a").parent_path(), fs::path("/home/u/.config/vantrel"));
    // One folder per installation, whatever the spelling of its path.
    EXPECT_EQ(UserConfigFolder("/opt/a").filename().string().rfind("install-", 0), 0u);
    EXPECT_NE(UserConfigFolder("/opt/a"), UserConfigFolder("/opt/b"));
    EXPECT_EQ(UserConfigFolder("/opt/a"), UserConfigFolder("/opt/a/"));
    EXPECT_EQ(UserConfigFolder("/opt/a"), UserConfigFolder("/opt/./b/../a"));
    ::setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
    ::setenv("HOME", oldHome.c_str(), 1);
}

// Two installations whose folders are read-only used to share one copy in the user's folder:
// each read the other's settings, and a save into one's own folder removed the other's.
TEST_F(TempFolder, TwoReadOnlyInstallationsKeepTheirOwnSettings)
{
    const std::string oldXdg = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", (m_dir / "xdg").c_str(), 1);
    ConfigRecord first = DistinctRecord();
    ConfigRecord second;
    second.parity = 3;
    for (const auto& [name, record] : {std::pair{"one", first}, std::pair{"two", second}}) {
        // Unwritable as in the test above: a folder stands where the settings file should go.
        fs::create_directories(m_dir / name / "config.cfg");
        ASSERT_TRUE(SaveConfig(m_dir / name, UserConfigFolder(m_dir / name), record));
    }
    for (const auto& [name, record] : {std::pair{"one", first}, std::pair{"two", second}}) {
        auto loaded = LoadConfig(m_dir / name, UserConfigFolder(m_dir / name));
        ASSERT_TRUE(loaded && loaded->has_value());
        EXPECT_EQ((*loaded)->config.record, record) << name;
        EXPECT_EQ((*loaded)->path, UserConfigFolder(m_dir / name) / "config.cfg");
    }
    ::setenv("XDG_CONFIG_HOME", oldXdg.c_str(), 1);
}
