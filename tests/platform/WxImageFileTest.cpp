// Pictures of the data folder read like every data file: a regular file within a ceiling,
// decoded from memory; a FIFO in its place is never waited on.
#include "platform/WxImageFile.h"

#include "tests/fixtures/RefusedAtOnce.h"
#include "tests/fixtures/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>

namespace vtr {
namespace {

// A 2 x 1 picture in the BMP layout, written by hand: a 14-byte file header, a 40-byte info
// header, then one row of blue-green-red pixels padded to 4 bytes: red, then green.
std::string TwoPixelBmp()
{
    const unsigned char bytes[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,        // file size 62, pixels at 54
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0,      // 2 x 1, one plane, 24 bits
        0, 0, 0, 0, 8, 0, 0, 0, 0x13, 0x0B, 0, 0, 0x13, 0x0B, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0,
        0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,               // red, green, padding
    };
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(WxImageFile, OnlyARegularPictureWithinTheCeilingIsDecoded)
{
    fixtures::TempDir dir;
    const std::filesystem::path bmp = dir / "vantrel3d.bmp";
    const std::string picture = TwoPixelBmp();
    std::ofstream(bmp, std::ios::binary) << picture;

    const wxImage image = LoadImageFile(bmp);
    ASSERT_TRUE(image.IsOk());
    EXPECT_EQ(image.GetWidth(), 2);
    EXPECT_EQ(image.GetHeight(), 1);
    EXPECT_EQ(image.GetRed(0, 0), 255);
    EXPECT_EQ(image.GetGreen(0, 0), 0);
    EXPECT_EQ(image.GetGreen(1, 0), 255);
    EXPECT_EQ(image.GetRed(1, 0), 0);

    // At its size the file reads; one byte less of ceiling and it is refused unread.
    EXPECT_TRUE(LoadImageFile(bmp, picture.size()).IsOk());
    EXPECT_FALSE(LoadImageFile(bmp, picture.size() - 1).IsOk());

    std::ofstream(dir / "text.png", std::ios::binary) << "not a picture";
    EXPECT_FALSE(LoadImageFile(dir / "text.png").IsOk());
    EXPECT_FALSE(LoadImageFile(dir / "missing.png").IsOk());
    EXPECT_FALSE(LoadImageFile(dir.path()).IsOk());

    // A FIFO where the picture should be: refused at once, not waited on.
    const std::filesystem::path fifo = dir / "viseur.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(fixtures::RefusedAtOnce([&] { return LoadImageFile(fifo).IsOk(); }, fifo));
}

}  // namespace
}  // namespace vtr
