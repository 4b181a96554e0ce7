/*
 * Checks the relief data and the pictures of the 3D view from their sources to the installed
 * files. Nuclide states and E2+ levels are turned into lines in file units, written as text and
 * read back as a grid of heights indexed by Z and N, where the results are compared with values
 * worked out by hand. The pictures are drawn, encoded and then unpacked by PNG and BMP decoders
 * written here, independent of the encoders. Several tests need the finished sample folder to
 * exist before they run, while the writer tests create their own temporary one.
 */
#include "tools/sampledata/Pictures3D.h"
#include "tools/sampledata/Relief3D.h"

#include "data/ReadFileBounded.h"
#include "data/ReliefFile.h"
#include "tests/fixtures/TempDir.h"
#include "view/ViewState.h"
#include "view3d/Relief3D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vtr::sample {
namespace {

const std::filesystem::path kDataDir = VANTREL_SAMPLEDATA_DIR;
const std::filesystem::path kSampleFolder = VANTREL_SAMPLE_FOLDER;

// Builds a state from the members the relief code is tested on; A is derived as Z + N. The line
// number is carried along because errors name it, and the mass excess stays text so that an empty
// or malformed value can be passed in.
NubaseState State(int line, int z, int n, int index, std::string massExcess, bool systematics = false)
{
    NubaseState s;
    s.line = line;
    s.z = z;
    s.n = n;
    s.a = z + n;
    s.index = index;
    s.massExcess = std::move(massExcess);
    s.massFromSystematics = systematics;
    return s;
}

// Grid cells without a line hold 0, so this counts the lines that reached the grid. A line whose
// height is exactly 0 is not counted, and two lines for one cell count once.
int CountNonZero(const ReliefGrid& grid)
{
    int count = 0;
    for (float h : grid.heights)
        count += h != 0.0f;
    return count;
}

// ---- Relief lines from the NUBASE2020 states ----

TEST(Relief3D, GroundStatesWithAMassGiveTheMassAndBindingLines)
{
    const std::vector<NubaseState> table = {
        State(10, 0, 1, 0, "8071.3181"),            // the neutron: binding 0
        State(11, 1, 0, 0, "7288.971064"),          // 1H: binding 0
        State(12, 26, 30, 0, "-60604.3"),           // 56Fe
        State(13, 26, 30, 1, "-57000"),             // an isomer: no line
        State(14, 40, 80, 0, ""),                   // no mass: no line
        State(15, 3, 0, 0, "28667", true),          // 3Li, from systematics: unbound
        State(16, 118, 177, 0, "201370", true),     // systematics kept
        State(17, 0, 300, 0, "100"),                // outside the grid: no line
    };
    auto mass = MassReliefLines(table);
    auto binding = BindingReliefLines(table);
    ASSERT_TRUE(mass) << mass.error().Message();
    ASSERT_TRUE(binding) << binding.error().Message();

    struct Expected {
        int z, n;
        double massValue;
        int bindingValue;
    };
    // Mass excesses in units of 40 keV, binding per A in units of 20 keV. Binding per A of 56Fe:
    // (26 x 7288.971064 + 30 x 8071.3181 - (-60604.3)) / 56 = 8790.3 keV = 439.5 units.
    const Expected expected[] = {
        {0, 1, 201.7829525, 0},  {1, 0, 182.2242766, 0}, {26, 30, -1515.1075, 440},
        {3, 0, 716.675, -113}, {118, 177, 5034.25, 354},
    };
    // The sizes are compared fatally before the loop indexes both results, and they also show that
    // the isomer, the state without a mass and the one outside the grid were dropped.
    ASSERT_EQ(std::size(expected), mass->size());
    ASSERT_EQ(std::size(expected), binding->size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].z, (*mass)[i].z);
        EXPECT_EQ(expected[i].n, (*mass)[i].n);
        // Mass values keep their fraction: 8071.3181 / 40 = 201.7829525 for the neutron.
        EXPECT_NEAR(expected[i].massValue, (*mass)[i].value, 1e-9);
        EXPECT_EQ(expected[i].z, (*binding)[i].z);
        EXPECT_EQ(expected[i].n, (*binding)[i].n);
        // Binding values are rounded to whole units and may be negative. For 3Li, (3 x 7288.971064
        // - 28667) / 3 = -2266.7 keV, which divided by 20 is -113.3 and becomes -113.
        EXPECT_EQ(expected[i].bindingValue, (*binding)[i].value);
    }
}

TEST(Relief3D, AMassExcessThatIsNotANumberIsAnErrorNamingItsLine)
{
    const std::vector<NubaseState> table = {State(1, 1, 1, 0, "13135.7"), State(42, 2, 2, 0, "24x")};
    for (const auto& result : {MassReliefLines(table).ok(), BindingReliefLines(table).ok()})
        EXPECT_FALSE(result);
    auto mass = MassReliefLines(table);
    ASSERT_FALSE(mass);
    // The number comes from the state's own line member, 42, and not from its position in the
    // vector, where it is the second.
    EXPECT_EQ("line 42", mass.error().where);
}

// ---- The E2+ table ----

TEST(Relief3D, E2PlusTableParsesCommentsBlankLinesAndCrLf)
{
    const std::string text = "# Z N A E\r\n 82 126 208  4085.520\r\n\r\n26\t30\t56\t846.8\n   \n6 6 12 4439.82";
    auto levels = ParseE2PlusTable(text, "e2.txt");
    ASSERT_TRUE(levels) << levels.error().Message();
    ASSERT_EQ(3u, levels->size());
    EXPECT_EQ(2, (*levels)[0].line);
    EXPECT_EQ(82, (*levels)[0].z);
    EXPECT_EQ(126, (*levels)[0].n);
    EXPECT_EQ(208, (*levels)[0].a);
    EXPECT_DOUBLE_EQ(4085.52, (*levels)[0].energyKeV);
    EXPECT_EQ(4, (*levels)[1].line);
    EXPECT_EQ(6, (*levels)[2].line);

    const std::vector<ReliefE2Line> lines = E2ReliefLines(*levels);
    // An E2 line is addressed by A and Z, unlike the mass and binding lines, which use Z and N.
    ASSERT_EQ(3u, lines.size());
    EXPECT_EQ(208, lines[0].a);
    EXPECT_EQ(82, lines[0].z);
    EXPECT_DOUBLE_EQ(2042.76, lines[0].value);  // in units of 2 keV
}

TEST(Relief3D, E2PlusTableRefusesWhatWouldLoseOrMisplaceALevel)
{
    // Each text breaks one rule where it can. "300 0 300" and "2 -1 1" both satisfy A = Z + N, so
    // they can be refused only for the grid limit and the negative N.
    const std::pair<const char*, const char*> cases[] = {
        {"82 126 208\n", "three fields"},
        {"82 126 208 4085.5 1\n", "five fields"},
        {"82 126 209 4085.5\n", "A is not Z + N"},
        {"82 12x 208 4085.5\n", "N not a number"},
        {"82 126 208 40,85\n", "energy with a comma"},
        {"82 126 208 nan\n", "energy not finite"},
        {"82 126 208 0\n", "energy zero"},
        {"82 126 208 -3\n", "energy negative"},
        {"300 0 300 100\n", "Z outside the grid"},
        {"2 -1 1 100\n", "N negative"},
    };
    for (const auto& [text, why] : cases) {
        SCOPED_TRACE(why);
        auto levels = ParseE2PlusTable(std::string("# header\n6 6 12 4439.8\n") + text, "e2.txt");
        ASSERT_FALSE(levels);
        EXPECT_EQ("e2.txt", levels.error().file);
        EXPECT_EQ("line 3", levels.error().where);
    }
    // The second 12C level has another energy, so keeping either one would drop a value without
    // notice. The error names the later line, not the first occurrence.
    auto twice = ParseE2PlusTable("6 6 12 4439.8\n8 8 16 6917.1\n6 6 12 4440\n", "e2.txt");
    ASSERT_FALSE(twice);
    EXPECT_EQ("line 3", twice.error().where);
}

TEST(Relief3D, WholeE2PlusTableBecomesTheE2ReliefWithNoLevelLost)
{
    auto levels = ReadE2PlusTable(kDataDir / "e2plus" / "e2plus.txt");
    ASSERT_TRUE(levels) << levels.error().Message();
    ASSERT_EQ(649u, levels->size());

    // A round trip through the file text: the levels are encoded and then parsed as mode 2, the E2
    // relief.
    const ReliefGrid grid = ParseReliefText(EncodeReliefE2Text(E2ReliefLines(*levels)), 2);
    // Equal counts mean that no level was lost and no two fell on the same cell. It works because
    // every energy is above zero, so each level gives a height other than 0.
    EXPECT_EQ(649, CountNonZero(grid));
    for (const E2PlusLevel& l : *levels) {
        EXPECT_EQ(0, l.z % 2);
        EXPECT_EQ(0, l.n % 2);
        // The file unit of 2 keV and the reader's division by 50 combine to 100 keV per unit of
        // height: 4085.52 keV is written as 2042.76 and read as 40.855. The tolerance allows for
        // the decimals of the text and for float.
        EXPECT_NEAR(l.energyKeV / 100.0, grid.At(l.z, l.n), 1e-3) << "Z=" << l.z << " N=" << l.n;
    }
    // The table's README spot checks, as heights: 1 unit per 100 keV.
    const std::tuple<int, int, double> known[] = {
        {82, 126, 40.86},  // 208Pb 4085.5 keV
        {26, 30, 8.47},    // 56Fe 846.8 keV
        {6, 6, 44.40},     // 12C 4439.8 keV
        {92, 146, 0.45},   // 238U 44.9 keV
    };
    for (const auto& [z, n, height] : known)
        EXPECT_NEAR(height, grid.At(z, n), 0.01) << "Z=" << z << " N=" << n;
}

// ---- The installed files ----

TEST(Relief3D, InstalledReliefFilesReadAsTheViewReadsThem)
{
    // The second argument is the relief mode: 0 for the mass, 1 for the binding energy per
    // nucleon, 2 for the E2+ energy.
    auto mass = ReadReliefFile(kSampleFolder, 0);
    auto binding = ReadReliefFile(kSampleFolder, 1);
    auto e2 = ReadReliefFile(kSampleFolder, 2);
    ASSERT_TRUE(mass) << mass.error().Message();
    ASSERT_TRUE(binding) << binding.error().Message();
    ASSERT_TRUE(e2) << e2.error().Message();

    // The source table is read again so that the installed grid can be compared with the full list
    // of lines and not just with a few known nuclides.
    auto table = ReadNubaseTable(kDataDir / "nubase_4.mas20.txt");
    ASSERT_TRUE(table) << table.error().Message();
    auto massLines = MassReliefLines(*table);
    ASSERT_TRUE(massLines);
    // Every line was read: none stopped the scan early (heights of exactly 0 aside).
    int massNonZero = 0;
    // Counts in float, as the grid stores heights, so that a value that gives a height of 0 is
    // left out on both sides. Carbon-12 is such a case, since its mass excess is 0 by definition.
    for (const ReliefRealLine& l : *massLines)
        massNonZero += static_cast<float>(l.value) / 50.0f != 0.0f;
    EXPECT_EQ(massNonZero, CountNonZero(*mass));
    EXPECT_GT(massLines->size(), 3300u);
    // A reader that stops at a bad line would leave the last one out, so its height is checked on
    // its own.
    auto last = massLines->back();
    EXPECT_NEAR(last.value / 50.0, mass->At(last.z, last.n), 1e-3);

    struct Known {
        int z, n;
        double massHeight;     // mass excess / 2 MeV
        double bindingHeight;  // binding per A / 100 keV
    };
    const Known known[] = {
        {26, 30, -30.304, 87.90},   // 56Fe: -60.607 MeV, 8790.4 keV per nucleon
        {28, 34, -33.373, 87.95},   // 62Ni: -66.746 MeV, 8794.6 keV per nucleon
        {82, 126, -10.874, 78.67},  // 208Pb: -21.749 MeV, 7867.5 keV
        {92, 146, 23.654, 75.70},   // 238U: 47.308 MeV, 7570.1 keV
        {50, 68, -45.826, 85.16},   // 118Sn, the mass relief's deepest point: -91.653 MeV, 8516.5 keV
    };
    // For 56Fe the mass height is -60.607 / 2 = -30.304. The binding energy of 8790.4 keV is 439.5
    // units, stored as 440, and 440 x 20 / 100 gives 88.0 against the 87.90 expected, which is why
    // the second tolerance is wider.
    for (const Known& k : known) {
        EXPECT_NEAR(k.massHeight, mass->At(k.z, k.n), 0.005) << "Z=" << k.z << " N=" << k.n;
        // Written in whole units of 20 keV: within half a unit, 0.1 of height.
        EXPECT_NEAR(k.bindingHeight, binding->At(k.z, k.n), 0.11) << "Z=" << k.z << " N=" << k.n;
    }
    // Starting from 0 is enough because the deepest point is negative.
    float lowest = 0;
    for (float h : mass->heights)
        lowest = std::min(lowest, h);
    EXPECT_FLOAT_EQ(mass->At(50, 68), lowest);

    EXPECT_NEAR(40.855, e2->At(82, 126), 0.005);
    EXPECT_EQ(649, CountNonZero(*e2));
}

// The view opens with its eye level at the start camera's height: a relief is seen from above
// only when every column stays below it. The binding energy per nucleon must still show its
// peak: by hand from the AME2020 mass excesses of NUBASE2020 (M(1H) = 7288.971 keV,
// M(n) = 8071.318 keV), 62Ni 8794.6 keV, 58Fe 8792.3, 56Fe 8790.4 are the highest, 208Pb 7867.5,
// 238U 7570.1 and 4He 7073.9 lie 927 keV and more below them.
TEST(Relief3D, InstalledReliefsStandBelowTheStartEyeAndTheBindingReliefPeaksAtIron)
{
    // The limit is taken from a newly constructed ViewState, so the test follows the start camera
    // if its height is changed.
    const float eye = ViewState(kSampleFolder).m_vEye3D.y;
    std::optional<ReliefGrid> binding;
    for (int mode = 0; mode < kReliefModes; ++mode) {
        SCOPED_TRACE(ReliefFilePath(mode));
        auto grid = ReadReliefFile(kSampleFolder, mode);
        ASSERT_TRUE(grid) << grid.error().Message();
        const auto top = std::max_element(grid->heights.begin(), grid->heights.end());
        // The grid is stored row by row with Z as the row: index = Z x side + N. Division gives
        // back Z and the remainder gives N.
        const auto at = top - grid->heights.begin();
        EXPECT_LT(*top, eye) << "highest column Z=" << at / kReliefGridSide << " N=" << at % kReliefGridSide;
        // Moving the grid out has to be the last use of it in the loop, since top points into its
        // heights.
        if (mode == 1)
            binding = std::move(*grid);
    }
    ASSERT_TRUE(binding);
    const auto top = std::max_element(binding->heights.begin(), binding->heights.end());
    const auto at = top - binding->heights.begin();
    // Z and N are recovered from the index and added to give the mass number. A range is accepted
    // because rounding to 20 keV makes a tie: 62Ni (439.7 units), 58Fe (439.6) and 56Fe (439.5)
    // all become 440, and max_element returns the first of equal heights.
    const int a = static_cast<int>(at / kReliefGridSide + at % kReliefGridSide);
    EXPECT_GE(a, 56);
    EXPECT_LE(a, 62);
    // The peak stands out above the heavy and the light nuclides by a column's side at least.
    for (const auto& [z, n] : std::vector<std::pair<int, int>>{{82, 126}, {92, 146}, {2, 2}})
        EXPECT_GE(*top - binding->At(z, n), kColumnSide3D) << "Z=" << z << " N=" << n;
}

// Reads at most 1 MiB (1 << 20 bytes). A file that cannot be read is reported as a non-fatal
// failure, and the empty string that follows lets the caller go on to its own checks.
std::string ReadAll(const std::filesystem::path& file)
{
    auto bytes = ReadFileBounded(file, 1u << 20);
    EXPECT_TRUE(bytes) << file;
    return bytes ? *bytes : std::string();
}

TEST(Relief3D, InstalledCreditsAndHelpTextsAreThere)
{
    for (const char* file : {"TamrixW/relief3d.README.md", "TamrixW/e2plus.README.md",
                             "TamrixW/e2plus.COPY-SOURCE.COPYRIGHT"})
        EXPECT_FALSE(ReadAll(kSampleFolder / file).empty()) << file;
    const std::string readme = ReadAll(kSampleFolder / "TamrixW/relief3d.README.md");
    for (const char* credit : {"NUBASE2020", "AME2020", "RIPL-3", "Capote", "units of 40 keV",
                              "units of 20 keV", "units of 2 keV"})
        EXPECT_NE(std::string::npos, readme.find(credit)) << credit;

    struct Help {
        const char* file;
        std::vector<std::string> texts;
    };
    // Some literals are split after a hex escape because the escape takes in every hex digit that
    // follows: "\xC9" followed directly by "chap" would swallow the c. "\xF4les" needs no split,
    // since l is not a hex digit.
    const Help helps[] = {
        {"Tesk3den.hlp", {"Controls", "Page Up", "Backspace", "Esc", "decay chain", "reticle"}},
        // "Contrôles", "réticule", "Échap" in code page 1252.
        {"Tesk3dfr.hlp", {"Contr\xF4les", "r\xE9ticule", "\xC9" "chap", "filiation", "Page pr\xE9" "c\xE9" "dente"}},
    };
    for (const Help& h : helps) {
        SCOPED_TRACE(h.file);
        const std::string text = ReadAll(kSampleFolder / h.file);
        ASSERT_FALSE(text.empty());
        for (const std::string& t : h.texts)
            EXPECT_NE(std::string::npos, text.find(t)) << t;
        // Both directions are checked, LF without a CR before it and CR without an LF after it, so
        // only complete pairs pass. The index tests come first in each condition and keep the
        // access inside the text.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') {
                ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
            }
            if (text[i] == '\r') {
                ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
            }
            // Code page 1252, not UTF-8: no lead byte of a two-byte sequence followed by a
            // continuation byte.
            if (i + 1 < text.size()) {
                // The masks look for 110xxxxx followed by 10xxxxxx. An e acute in UTF-8 is C3 A9
                // and matches; in code page 1252 it is the single byte E9, which does not. The
                // 1252 byte C9 looks like a lead byte, but the letter c (63) after it is no
                // continuation byte.
                ASSERT_FALSE((static_cast<unsigned char>(text[i]) & 0xE0) == 0xC0 &&
                             (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80)
                    << "UTF-8 at byte " << i;
            }
        }
        // Must come before the substr below, because size() - 2 would wrap round for a shorter
        // text.
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ("\r\n", text.substr(text.size() - 2));
    }
}

// ---- Checksums, PNG and BMP ----

TEST(Pictures3D, ChecksumsMatchTheirPublishedCheckValues)
{
    EXPECT_EQ(0xCBF43926u, Crc32("123456789"));
    EXPECT_EQ(0u, Crc32(""));
    EXPECT_EQ(0x11E60398u, Adler32("Wikipedia"));
    EXPECT_EQ(1u, Adler32(""));
    // Large sums must wrap at 65521 on every byte, not overflow.
    const std::string ff(100000, '\xFF');
    // A plain reference calculation that reduces both sums after each byte. An implementation that
    // reduces less often for speed has to give the same result, even for 100,000 bytes of the
    // largest value.
    std::uint64_t a = 1, b = 0;
    for (std::size_t i = 0; i < ff.size(); ++i) {
        a = (a + 255) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(static_cast<std::uint32_t>((b << 16) | a), Adler32(ff));
}

// Reads four bytes with the highest first, the order PNG and the zlib checksum use. The casts to
// unsigned char keep bytes of 0x80 and above from being sign-extended. The caller must make sure
// that at + 3 lies inside the string.
std::uint32_t BE32(const std::string& s, std::size_t at)
{
    return (std::uint32_t{static_cast<unsigned char>(s[at])} << 24) |
           (std::uint32_t{static_cast<unsigned char>(s[at + 1])} << 16) |
           (std::uint32_t{static_cast<unsigned char>(s[at + 2])} << 8) | std::uint32_t{static_cast<unsigned char>(s[at + 3])};
}

// Reads a number of one to four bytes, lowest byte first, as used in BMP headers and deflate block
// lengths. It starts from the highest byte, so 36 00 gives 0x0036 = 54. The caller checks the
// range.
std::uint32_t LE(const std::string& s, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
    return v;
}

// Decodes a PNG as the writer makes it: every chunk's CRC, IHDR, the zlib stream of stored
// blocks with its Adler-32, filter 0 rows. Fails the test on anything else.
std::optional<RgbImage> DecodeStoredPng(const std::string& png, int* storedBlocks = nullptr)
{
    if (png.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) {
        ADD_FAILURE() << "no PNG signature";
        return std::nullopt;
    }
    std::size_t pos = 8;
    std::vector<std::string> types;
    std::string ihdr, idat;
    // A chunk takes at least 12 bytes: length, type and CRC of four bytes each around the data.
    // The loop stops when less than that is left, and the position check after it reports any
    // remainder.
    while (pos + 12 <= png.size()) {
        const std::uint32_t len = BE32(png, pos);
        if (pos + 12 + len > png.size()) {
            ADD_FAILURE() << "chunk past the end";
            return std::nullopt;
        }
        // Type and data are cut out together because the CRC covers both but not the length. The
        // data alone is taken with substr(4) below.
        const std::string typed = png.substr(pos + 4, 4 + len);
        if (Crc32(typed) != BE32(png, pos + 8 + len)) {
            ADD_FAILURE() << "bad CRC in chunk " << typed.substr(0, 4);
            return std::nullopt;
        }
        types.push_back(typed.substr(0, 4));
        if (types.back() == "IHDR")
            ihdr = typed.substr(4);
        // The zlib stream may be spread over several IDAT chunks, so their data is joined before
        // it is decoded.
        if (types.back() == "IDAT")
            idat += typed.substr(4);
        pos += 12 + len;
    }
    EXPECT_EQ(png.size(), pos) << "bytes after the last chunk";
    // Fatal for the decoder: the header reads below need the 13 bytes of IHDR.
    if (types.size() < 3 || types.front() != "IHDR" || types.back() != "IEND" || ihdr.size() != 13) {
        ADD_FAILURE() << "chunks not IHDR ... IEND";
        return std::nullopt;
    }
    const int width = static_cast<int>(BE32(ihdr, 0));
    const int height = static_cast<int>(BE32(ihdr, 4));
    // The length 5 is given explicitly, as the string would otherwise end at its first zero byte.
    EXPECT_EQ(std::string("\x08\x02\x00\x00\x00", 5), ihdr.substr(8)) << "8-bit RGB, deflate, no interlace";

    // The zlib rules: the two header bytes read as one big-endian number must be a multiple of 31,
    // the low four bits of the first name method 8 (deflate), and bit 0x20 of the second would
    // announce a preset dictionary. The size test also leaves room for the four checksum bytes.
    if (idat.size() < 6 || ((static_cast<unsigned char>(idat[0]) << 8) | static_cast<unsigned char>(idat[1])) % 31 != 0 ||
        (idat[0] & 0x0F) != 8 || (idat[1] & 0x20) != 0) {
        ADD_FAILURE() << "bad zlib header";
        return std::nullopt;
    }
    std::string raw;
    std::size_t p = 2;
    int blocks = 0;
    for (bool last = false; !last;) {
        if (p + 5 > idat.size()) {
            ADD_FAILURE() << "stream cut";
            return std::nullopt;
        }
        const unsigned char header = static_cast<unsigned char>(idat[p]);
        // Bit 0 marks the last block and the next two bits give its type, where 0 means stored.
        // Each pass moves on by at least five bytes, so the loop ends even on damaged data.
        last = header & 1;
        if (((header >> 1) & 3) != 0) {
            ADD_FAILURE() << "not a stored block";
            return std::nullopt;
        }
        const std::uint32_t len = LE(idat, p + 1, 2);
        const std::uint32_t nlen = LE(idat, p + 3, 2);
        // The length is stored twice, the second time with all 16 bits inverted. For example, 0010
        // must be followed by FFEF.
        if ((len ^ 0xFFFF) != nlen || p + 5 + len > idat.size()) {
            ADD_FAILURE() << "bad stored block length";
            return std::nullopt;
        }
        raw += idat.substr(p + 5, len);
        p += 5 + len;
        ++blocks;
    }
    // Exactly four bytes must remain, the Adler-32 of the unpacked data. The size test comes
    // first, so the checksum is read only when all four are there.
    if (p + 4 != idat.size() || BE32(idat, p) != Adler32(raw)) {
        ADD_FAILURE() << "bad Adler-32 or trailing bytes";
        return std::nullopt;
    }
    if (storedBlocks)
        *storedBlocks = blocks;
    // Each row starts with one filter byte before its three bytes per pixel.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 3 + 1;
    if (raw.size() != rowBytes * static_cast<std::size_t>(height)) {
        ADD_FAILURE() << "pixel data of the wrong size";
        return std::nullopt;
    }
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t row = rowBytes * static_cast<std::size_t>(y);
        EXPECT_EQ('\0', raw[row]) << "filter of row " << y;
        for (int x = 0; x < width; ++x) {
            const std::size_t i = row + 1 + static_cast<std::size_t>(x) * 3;
            image.Set(x, y, Rgb{static_cast<std::uint8_t>(raw[i]), static_cast<std::uint8_t>(raw[i + 1]),
                                static_cast<std::uint8_t>(raw[i + 2])});
        }
    }
    return image;
}

// Decodes a 24-bit bottom-up BMP with its row padding; fails the test on anything else.
std::optional<RgbImage> DecodeBmp24(const std::string& bmp)
{
    // 54 bytes are the 14-byte file header and the 40-byte info header; all the fixed offsets read
    // below lie inside them.
    if (bmp.size() < 54 || bmp.compare(0, 2, "BM") != 0) {
        ADD_FAILURE() << "no BMP header";
        return std::nullopt;
    }
    EXPECT_EQ(bmp.size(), LE(bmp, 2, 4)) << "file size field";
    EXPECT_EQ(54u, LE(bmp, 10, 4)) << "pixel offset";
    EXPECT_EQ(40u, LE(bmp, 14, 4)) << "info header size";
    EXPECT_EQ(1u, LE(bmp, 26, 2)) << "planes";
    EXPECT_EQ(24u, LE(bmp, 28, 2)) << "bits per pixel";
    EXPECT_EQ(0u, LE(bmp, 30, 4)) << "compression";
    const int width = static_cast<int>(LE(bmp, 18, 4));
    const int height = static_cast<int>(LE(bmp, 22, 4));
    // BMP rows are padded to a multiple of four bytes. A width of 5 gives 15 bytes, and (15 + 3) /
    // 4 x 4 = 16, so one padding byte follows.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    EXPECT_EQ(stride * static_cast<std::size_t>(height), LE(bmp, 34, 4)) << "image size field";
    if (bmp.size() != 54 + stride * static_cast<std::size_t>(height)) {
        ADD_FAILURE() << "wrong file size for " << width << "x" << height;
        return std::nullopt;
    }
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y) {
        // The rows are stored from the bottom up, so the top row of the picture, y = 0, is the
        // last one in the file.
        const std::size_t row = 54 + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t i = row + static_cast<std::size_t>(x) * 3;
            // The bytes of a pixel lie in the order blue, green, red, so they are swapped back
            // here.
            image.Set(x, y, Rgb{static_cast<std::uint8_t>(bmp[i + 2]), static_cast<std::uint8_t>(bmp[i + 1]),
                                static_cast<std::uint8_t>(bmp[i])});
        }
        for (std::size_t pad = static_cast<std::size_t>(width) * 3; pad < stride; ++pad)
            EXPECT_EQ('\0', bmp[row + pad]);
    }
    return image;
}

// Every pixel different: a gradient in x, y and both.
RgbImage Pattern(int width, int height)
{
    RgbImage image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, Rgb{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                static_cast<std::uint8_t>(x * 7 + y * 13)});
    return image;
}

TEST(Pictures3D, PngAndBmpDecodeToThePicturesTheyWereMadeFrom)
{
    // The block counts follow from the 16-bit length of a stored block, which allows at most
    // 65,535 bytes. With its filter byte a row of 200 pixels takes 601 bytes, and 150 rows make
    // 90,150, which has to be split.
    struct Size {
        int width, height, pngBlocks;
    };
    // 1 x 1; an odd width (BMP row padding); 200 x 150 needs two stored blocks (90,150 bytes).
    const Size sizes[] = {{1, 1, 1}, {5, 3, 1}, {64, 64, 1}, {200, 150, 2}};
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const RgbImage image = Pattern(s.width, s.height);
        int blocks = 0;
        const auto png = DecodeStoredPng(EncodePng(image), &blocks);
        ASSERT_TRUE(png);
        EXPECT_EQ(s.pngBlocks, blocks);
        EXPECT_EQ(image.Width(), png->Width());
        EXPECT_EQ(image.Height(), png->Height());
        EXPECT_EQ(image.Bytes(), png->Bytes());
        const auto bmp = DecodeBmp24(EncodeBmp(image));
        ASSERT_TRUE(bmp);
        EXPECT_EQ(image.Width(), bmp->Width());
        EXPECT_EQ(image.Height(), bmp->Height());
        EXPECT_EQ(image.Bytes(), bmp->Bytes());
    }
}

TEST(Pictures3D, ImageAccessIsBoundedAndTextDrawsTheFontPixels)
{
    RgbImage image(6, 7, Rgb{1, 2, 3});
    image.Set(-1, 0, Rgb{9, 9, 9});
    image.Set(6, 0, Rgb{9, 9, 9});
    image.Set(0, 7, Rgb{9, 9, 9});
    // Reading outside the image gives a default Rgb, which differs from the fill colour, so a read
    // that landed on a real pixel would show.
    EXPECT_EQ((Rgb{}), image.At(-1, 0));
    EXPECT_EQ((Rgb{}), image.At(0, 7));
    EXPECT_EQ((Rgb{1, 2, 3}), image.At(5, 6));

    RgbImage v(5, 7);
    DrawText5x7(v, 0, 0, "V", 1, Rgb{255, 255, 255});
    const char* rows[] = {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(rows[y][x] == '#', v.At(x, y) == (Rgb{255, 255, 255})) << x << "," << y;
    // Each glyph is 5 pixels wide with a gap of 1 between glyphs and none after the last: 10 x 6 -
    // 1 = 59, times the scale of 2. An empty text is 0 wide, not the -3 this formula would give.
    EXPECT_EQ(59 * 2, TextWidth5x7("Vantrel 3D", 2));
    EXPECT_EQ(0, TextWidth5x7("", 3));
    // Every character of the title has a glyph.
    for (char c : std::string("Vantrel3D")) {
        RgbImage one(5, 7);
        DrawText5x7(one, 0, 0, std::string(1, c), 1, Rgb{255, 255, 255});
        EXPECT_NE(RgbImage(5, 7).Bytes(), one.Bytes()) << c;
    }
}

TEST(Pictures3D, ReticleIsASymmetricTwoColourCrosshairOnWhite)
{
    const RgbImage r = DrawReticle();
    ASSERT_EQ(kReticleSide, r.Width());
    ASSERT_EQ(kReticleSide, r.Height());
    int ink = 0;
    for (int y = 0; y < r.Height(); ++y) {
        for (int x = 0; x < r.Width(); ++x) {
            const Rgb c = r.At(x, y);
            ASSERT_TRUE(c == kReticleBackground || c == kReticleInk) << x << "," << y;
            ink += c == kReticleInk;
            // The mirror images are taken as 63 - x and 63 - y, which assumes a side of 64.
            // Left-right, top-bottom and diagonal symmetry together also make the picture the same
            // after a quarter turn.
            EXPECT_EQ(c, r.At(63 - x, y)) << x << "," << y;
            EXPECT_EQ(c, r.At(x, 63 - y)) << x << "," << y;
            EXPECT_EQ(c, r.At(y, x)) << x << "," << y;
        }
    }
    EXPECT_GT(ink, 200);
    // At most a quarter of the picture, 1024 pixels, may be ink, so the reticle stays mostly open.
    EXPECT_LT(ink, 64 * 64 / 4);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {63, 0}, {5, 5}, {36, 31}})
        EXPECT_EQ(kReticleBackground, r.At(x, y)) << x << "," << y;  // corners, the open middle
    // An even side has no centre pixel, so the dot is tested at (31, 31) and (32, 32). The arms
    // are tested as mirrored points: 63 - 52 = 11 and 63 - 32 = 31 turn (52, 32) into (11, 31).
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{31, 31}, {32, 32}, {52, 32}, {11, 31}, {32, 45}, {31, 10}})
        EXPECT_EQ(kReticleInk, r.At(x, y)) << x << "," << y;  // dot, ring, arms
}

TEST(Pictures3D, SplashIsAGradientWithColumnsAndTheTitle)
{
    const RgbImage s = DrawSplash();
    ASSERT_EQ(kSplashWidth, s.Width());
    ASSERT_EQ(kSplashHeight, s.Height());
    // The gradient: the top-right corner is darker than the bottom-left one, none of it black.
    const Rgb top = s.At(kSplashWidth - 1, 0);
    const Rgb bottom = s.At(0, kSplashHeight - 1);
    EXPECT_LT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
    // The title in light ink, at least a few hundred pixels of it.
    int light = 0;
    // The title at scale 4 is 59 x 4 = 236 pixels wide, so the scan covers x from 20 to 259. Only
    // the exact ink colour counts, which keeps the gradient out.
    for (int y = 20; y < 60; ++y)
        for (int x = 20; x < 20 + TextWidth5x7("Vantrel 3D", 4) + 4; ++x)
            light += s.At(x, y) == (Rgb{246, 244, 236});
    EXPECT_GT(light, 300);
    // The columns: pixels off the gradient (each row of which is one colour, as its left edge
    // shows) in the lower right part, in the three colours and their shades.
    int columnPixels = 0;
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 60; y < kSplashHeight; ++y)  // below the title
        for (int x = 130; x < kSplashWidth; ++x) {
            const Rgb c = s.At(x, y);
            // The left edge of the same row serves as the background colour, so the test needs no
            // copy of the gradient formula.
            if (c == s.At(0, y))
                continue;
            ++columnPixels;
            colours.insert({c.r, c.g, c.b});
        }
    EXPECT_GT(columnPixels, 5000);
    // Nine is what three colours with three shades each come to.
    EXPECT_GE(colours.size(), 9u);
}

TEST(Pictures3D, InstalledPicturesAreTheDrawnOnes)
{
    const std::string png = ReadAll(kSampleFolder / "IFilesW/viseur.png");
    const std::string bmp = ReadAll(kSampleFolder / "IFilesW/vantrel3d.bmp");
    // The installed file is decoded and its pixels compared, so a failure tells a damaged file
    // apart from a picture that differs from the drawing code.
    const auto reticle = DecodeStoredPng(png);
    ASSERT_TRUE(reticle);
    EXPECT_EQ(DrawReticle().Bytes(), reticle->Bytes());
    const auto splash = DecodeBmp24(bmp);
    ASSERT_TRUE(splash);
    EXPECT_EQ(DrawSplash().Bytes(), splash->Bytes());
}

TEST(Pictures3D, WritesBothPicturesIntoANewFolder)
{
    fixtures::TempDir dir;
    // The install folder does not exist yet inside the temporary one, so the writer has to create
    // it together with IFilesW.
    ASSERT_TRUE(WritePictures3D(dir / "install").ok());
    EXPECT_EQ(EncodePng(DrawReticle()), ReadAll(dir / "install/IFilesW/viseur.png"));
    EXPECT_EQ(EncodeBmp(DrawSplash()), ReadAll(dir / "install/IFilesW/vantrel3d.bmp"));
}

TEST(Relief3D, WritesTheThreeReliefFilesIntoANewFolder)
{
    fixtures::TempDir dir;
    // The values are chosen to exercise rounding: -60604.3 / 40 = -1515.1075 is written as
    // -1515.108, and 13135.7 / 40 = 328.3925 as 328.393. For 2H the binding energy is (7288.971 +
    // 8071.318 - 13135.7) / 2 = 1112.3 keV, or 55.6 units, written as 56.
    const std::vector<NubaseState> table = {State(1, 26, 30, 0, "-60604.3"), State(2, 1, 1, 0, "13135.7")};
    const std::vector<E2PlusLevel> levels = {{1, 82, 126, 208, 4085.52}};
    auto summary = WriteReliefFiles(dir / "install", table, levels);
    ASSERT_TRUE(summary) << summary.error().Message();
    EXPECT_EQ(2, summary->massLines);
    EXPECT_EQ(2, summary->bindingLines);
    EXPECT_EQ(1, summary->e2Lines);
    // The lines keep the order of the table, iron before hydrogen here, and end in CR LF.
    EXPECT_EQ("26 30 -1515.108\r\n1 1 328.393\r\n", ReadAll(dir / "install/TamrixW/vtr3dm.if1"));
    EXPECT_EQ("26 30 440\r\n1 1 56\r\n", ReadAll(dir / "install/TamrixW/vtr3d.if1"));
    // The E2 format differs from the other two: A, Z, a 0, and then the energy in units of 2 keV
    // with three decimals, 4085.52 / 2 = 2042.760.
    EXPECT_EQ("208 82 0 2042.760\r\n", ReadAll(dir / "install/TamrixW/vtr3d.epp"));
}

}  // namespace
}  // namespace vtr::sample
