/*
 * Draws two pictures pixel by pixel in memory, a reticle and a splash image, and writes them as
 * PNG and BMP with encoders of its own. Drawing goes through RgbImage::Set, which drops points
 * outside the picture, so the shape and text helpers do no clipping. Later strokes cover earlier
 * ones, which makes the drawing order matter. The encoders append to byte strings through small
 * helpers that fix the byte order each format needs.
 */
#include "tools/sampledata/Pictures3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>

#include "data/AtomicFile.h"

namespace vtr::sample {

// Negative sizes become 0 and give an empty picture. Members are initialised in the order of their
// declaration, so m_rgb must be declared after the width and height its size is computed from.
RgbImage::RgbImage(int width, int height, Rgb fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_rgb(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 3)
{
    for (std::size_t i = 0; i < m_rgb.size(); i += 3) {
        m_rgb[i] = fill.r;
        m_rgb[i + 1] = fill.g;
        m_rgb[i + 2] = fill.b;
    }
}

Rgb RgbImage::At(int x, int y) const
{
    // Reading outside the picture gives a default Rgb, not an error.
    if (!Inside(x, y))
        return {};
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 3;
    return Rgb{m_rgb[i], m_rgb[i + 1], m_rgb[i + 2]};
}

void RgbImage::Set(int x, int y, Rgb colour)
{
    // Drawing code relies on this silent skip: shapes may run over the border, and their bounding
    // boxes are not cut to the picture.
    if (!Inside(x, y))
        return;
    // Three bytes per pixel, rows from the top: in a picture 10 wide, pixel (2, 1) starts at byte
    // (10 + 2) * 3 = 36.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 3;
    m_rgb[i] = colour.r;
    m_rgb[i + 1] = colour.g;
    m_rgb[i + 2] = colour.b;
}

namespace {

// Precomputes the effect of eight shift steps for each byte value, so that Crc32 needs one lookup
// per byte. The polynomial is in its bit-reversed form, which is why the shifts go right and test
// the lowest bit.
constexpr std::array<std::uint32_t, 256> MakeCrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

// High byte first, as PNG fields and the Adler-32 at the end of a zlib stream require.
void PutBE32(std::string& out, std::uint32_t v)
{
    out += static_cast<char>((v >> 24) & 0xFF);
    out += static_cast<char>((v >> 16) & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
    out += static_cast<char>(v & 0xFF);
}

// Low byte first, for BMP fields and the lengths of stored deflate blocks. Bits above the lower 16
// are dropped.
void PutLE16(std::string& out, std::uint32_t v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

void PutLE32(std::string& out, std::uint32_t v)
{
    PutLE16(out, v & 0xFFFF);
    PutLE16(out, v >> 16);
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::string& out, std::string_view type, std::string_view data)
{
    // The length counts the data alone, without the four type bytes, although the CRC covers both.
    PutBE32(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed += data;
    out += typed;
    PutBE32(out, Crc32(typed));
}

// A zlib stream of stored deflate blocks.
std::string StoredZlib(std::string_view raw)
{
    // A stored block has a 16-bit length field, so longer data is split: 70000 bytes become blocks
    // of 65535 and 4465.
    constexpr std::size_t kMaxStored = 65535;
    std::string out;
    out += '\x78';  // deflate, 32 KiB window
    out += '\x01';  // no dictionary, fastest; 0x7801 is a multiple of 31
    std::size_t pos = 0;
    // The body runs at least once, so empty input still yields the final block that ends the
    // stream.
    do {
        const std::size_t len = std::min(kMaxStored, raw.size() - pos);
        const bool last = pos + len == raw.size();
        out += static_cast<char>(last ? 1 : 0);  // BFINAL, BTYPE 00; the rest of the byte pads
        PutLE16(out, static_cast<std::uint32_t>(len));
        // The length is followed by its ones' complement, which a decoder checks against it.
        PutLE16(out, static_cast<std::uint32_t>(~len & 0xFFFF));
        out.append(raw.substr(pos, len));
        pos += len;
    } while (pos < raw.size());
    // The checksum is over the raw bytes, not over the block headers.
    PutBE32(out, Adler32(raw));
    return out;
}

}  // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    // Starting from all ones makes leading zero bytes count; the inversion at the end belongs to
    // the same CRC definition, and a decoder rejects a chunk without it.
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : bytes)
        c = kCrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(std::string_view bytes)
{
    constexpr std::uint32_t kMod = 65521;
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (char ch : bytes) {
        // The cast matters where char is signed: a byte above 127 would otherwise be subtracted.
        // Reducing at each byte keeps both sums below 65521, so they cannot overflow and each fits
        // in 16 bits. The single byte 97 gives a = 98, b = 98 and the result 0x00620062.
        a = (a + static_cast<unsigned char>(ch)) % kMod;
        b = (b + a) % kMod;
    }
    return (b << 16) | a;
}

// Builds the signature and the three chunks IHDR, IDAT and IEND in the order a decoder expects.
// The pixels are stored uncompressed, so the file is slightly larger than the raw picture.
std::string EncodePng(const RgbImage& image)
{
    std::string out = "\x89PNG\r\n\x1A\n";
    std::string ihdr;
    PutBE32(ihdr, static_cast<std::uint32_t>(image.Width()));
    PutBE32(ihdr, static_cast<std::uint32_t>(image.Height()));
    ihdr += '\x08';  // bits per sample
    ihdr += '\x02';  // truecolour
    // Zero bytes are appended as characters; a string literal "\x00" would count as empty and add
    // nothing.
    ihdr += '\x00';  // deflate
    ihdr += '\x00';  // adaptive filtering, filter 0 on every row
    ihdr += '\x00';  // no interlace
    PutChunk(out, "IHDR", ihdr);

    const std::size_t rowBytes = static_cast<std::size_t>(image.Width()) * 3;
    std::string raw;
    // One extra byte per row is for the filter type that precedes its pixels.
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.Height()));
    const auto& rgb = image.Bytes();
    for (int y = 0; y < image.Height(); ++y) {
        raw += '\x00';
        raw.append(reinterpret_cast<const char*>(rgb.data()) + static_cast<std::size_t>(y) * rowBytes, rowBytes);
    }
    PutChunk(out, "IDAT", StoredZlib(raw));
    PutChunk(out, "IEND", "");
    return out;
}

// Writes a 14-byte file header, a 40-byte info header and uncompressed 24-bit rows. Both size
// fields use the padded row length, so the pixel loop must write exactly stride bytes per row.
std::string EncodeBmp(const RgbImage& image)
{
    const std::uint32_t w = static_cast<std::uint32_t>(image.Width());
    const std::uint32_t h = static_cast<std::uint32_t>(image.Height());
    // Rows are padded to a multiple of four bytes: 10 pixels take 30 bytes, (30 + 3) / 4 * 4 = 32,
    // so two zero bytes follow.
    const std::uint32_t stride = (w * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * h;
    constexpr std::uint32_t kHeaders = 14 + 40;
    std::string out;
    out.reserve(kHeaders + pixelBytes);
    out += "BM";
    PutLE32(out, kHeaders + pixelBytes);
    PutLE32(out, 0);         // reserved
    PutLE32(out, kHeaders);  // offset of the pixels
    PutLE32(out, 40);
    PutLE32(out, w);
    PutLE32(out, h);  // positive: rows from the bottom
    PutLE16(out, 1);  // planes
    PutLE16(out, 24);
    PutLE32(out, 0);  // no compression
    PutLE32(out, pixelBytes);
    // The unit is pixels per metre: 72 / 0.0254 is about 2835.
    PutLE32(out, 2835);  // 72 dpi
    PutLE32(out, 2835);
    PutLE32(out, 0);  // colours used
    PutLE32(out, 0);  // important colours
    // The positive height in the header promises the bottom row first, hence the downward loop;
    // each pixel is stored blue, green, red.
    for (int y = image.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Rgb c = image.At(x, y);
            out += static_cast<char>(c.b);
            out += static_cast<char>(c.g);
            out += static_cast<char>(c.r);
        }
        out.append(stride - w * 3, '\0');
    }
    return out;
}

namespace {

struct Glyph {
    char c;
    std::array<std::uint8_t, 7> rows;  // bit 4 is the leftmost column
};

constexpr Glyph kFont[] = {
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'a', {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F}},
    {'e', {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E}},
    {'l', {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'n', {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11}},
    {'r', {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10}},
    {'t', {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06}},
};

// Gives null for a character the font lacks, the blank included; the text drawing then leaves a
// gap.
const Glyph* FindGlyph(char c)
{
    for (const Glyph& g : kFont)
        if (g.c == c)
            return &g;
    return nullptr;
}

// Covers x0 to x0 + w - 1 and y0 to y0 + h - 1; a width or height of 0 or less draws nothing.
void FillRect(RgbImage& image, int x0, int y0, int w, int h, Rgb colour)
{
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            image.Set(x, y, colour);
}

struct Point {
    double x;
    double y;
};

// Fills the pixels whose centres lie inside a convex polygon (either winding).
void FillConvex(RgbImage& image, const std::vector<Point>& poly, Rgb colour)
{
    // The polygon must have at least one point, as poly[0] is read without a check.
    double minX = poly[0].x, maxX = poly[0].x, minY = poly[0].y, maxY = poly[0].y;
    for (const Point& p : poly) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(std::floor(minY)); y <= static_cast<int>(std::ceil(maxY)); ++y) {
        for (int x = static_cast<int>(std::floor(minX)); x <= static_cast<int>(std::ceil(maxX)); ++x) {
            const Point c{x + 0.5, y + 0.5};
            bool positive = false;
            bool negative = false;
            for (std::size_t i = 0; i < poly.size(); ++i) {
                const Point& a = poly[i];
                const Point& b = poly[(i + 1) % poly.size()];
                // The sign tells on which side of edge a-b the centre lies. Inside a convex
                // polygon the signs agree, whichever the winding; a centre right on an edge gives
                // 0, counts for neither side and is filled.
                const double cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                positive = positive || cross > 0;
                negative = negative || cross < 0;
            }
            if (!(positive && negative))
                image.Set(x, y, colour);
        }
    }
}

// Blends each channel from a at t = 0 to b at t = 1. Keep t within that range, as a result outside
// 0 to 255 would wrap in the cast. Going from 232 to 0 with t = 0.6 gives 92.8, rounded to 93.
Rgb Mix(Rgb a, Rgb b, double t)
{
    auto channel = [t](std::uint8_t u, std::uint8_t v) {
        return static_cast<std::uint8_t>(std::lround(u + (v - u) * t));
    };
    return Rgb{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

// A one-pixel line between two points.
void DrawLine(RgbImage& image, Point a, Point b, Rgb colour)
{
    // Stepping along the longer axis moves at most one pixel per step in either direction, so the
    // line has no gaps.
    const double length = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    const int steps = static_cast<int>(std::ceil(length));
    for (int i = 0; i <= steps; ++i) {
        // Two equal points give no steps; the line is then a single pixel, and the division by
        // zero is avoided.
        const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
        image.Set(static_cast<int>(std::floor(a.x + (b.x - a.x) * t)), static_cast<int>(std::floor(a.y + (b.y - a.y) * t)),
                  colour);
    }
}

void DrawFace(RgbImage& image, const std::vector<Point>& face, Rgb fill, Rgb edge)
{
    // The fill comes first, as it would otherwise cover the inner part of the outline.
    FillConvex(image, face, fill);
    for (std::size_t i = 0; i < face.size(); ++i)
        DrawLine(image, face[i], face[(i + 1) % face.size()], edge);
}

// A column seen from the front and a little from the right and above: front face, right side,
// top, each outlined. (x, base) is the lower-left corner of the front face.
void DrawColumn(RgbImage& image, double x, double base, double width, double height, double dx, double dy, Rgb colour)
{
    const Rgb edge = Mix(colour, Rgb{0, 0, 0}, 0.6);
    // y grows downwards, so the top of the front face is base - height, and the depth offset dy is
    // subtracted as well.
    const double t = base - height;
    const double r = x + width;
    DrawFace(image, {{x, t}, {r, t}, {r, base}, {x, base}}, colour, edge);
    // The side is darkened by 0.3 and the top lightened by 0.35, which makes the flat faces read
    // as a solid body.
    DrawFace(image, {{r, base}, {r + dx, base - dy}, {r + dx, t - dy}, {r, t}}, Mix(colour, Rgb{0, 0, 0}, 0.3), edge);
    DrawFace(image, {{x, t}, {x + dx, t - dy}, {r + dx, t - dy}, {r, t}}, Mix(colour, Rgb{255, 255, 255}, 0.35), edge);
}

}  // namespace

void DrawText5x7(RgbImage& image, int x, int y, std::string_view text, int scale, Rgb colour)
{
    for (char c : text) {
        if (const Glyph* g = FindGlyph(c))
            for (int row = 0; row < 7; ++row)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<std::size_t>(row)] & (0x10 >> col))
                        FillRect(image, x + col * scale, y + row * scale, scale, scale, colour);
        // Advances five columns and one blank column, also for a character without a glyph, so the
        // layout agrees with TextWidth5x7.
        x += 6 * scale;
    }
}

int TextWidth5x7(std::string_view text, int scale)
{
    // The blank column after the last character is not counted: 10 characters at scale 4 take (60
    // - 1) * 4 = 236 pixels.
    return text.empty() ? 0 : (static_cast<int>(text.size()) * 6 - 1) * scale;
}

RgbImage DrawReticle()
{
    RgbImage image(kReticleSide, kReticleSide, kReticleBackground);
    // The centre lies between pixels 31 and 32, so every stroke is two pixels wide and the
    // picture is symmetric about both axes.
    const double c = kReticleSide / 2.0 - 0.5;
    for (int y = 0; y < kReticleSide; ++y) {
        for (int x = 0; x < kReticleSide; ++x) {
            const double d = std::hypot(x - c, y - c);
            // On an axis the pixel centres lie 19.5 and 20.5 off the centre, so the ring is two
            // pixels thick there.
            const bool ring = d >= 19.0 && d < 21.0;
            const bool onAxisX = x == kReticleSide / 2 - 1 || x == kReticleSide / 2;
            const bool onAxisY = y == kReticleSide / 2 - 1 || y == kReticleSide / 2;
            // Numbers the pixels outwards from 1 on both sides: with the centre at 31.5, pixels 31
            // and 32 both give 1, and 37 gives 5.5 + 0.5 = 6, where an arm begins.
            const int fromCentreX = static_cast<int>(std::abs(x - c) + 0.5);
            const int fromCentreY = static_cast<int>(std::abs(y - c) + 0.5);
            // Arms from 6 to 28 pixels off the centre: the middle stays open around the dot.
            const bool arm = (onAxisX && fromCentreY >= 6 && fromCentreY <= 28) ||
                             (onAxisY && fromCentreX >= 6 && fromCentreX <= 28);
            // Both axes are two pixels wide, so their crossing is a dot of four pixels.
            const bool dot = onAxisX && onAxisY;
            if (ring || arm || dot)
                image.Set(x, y, kReticleInk);
        }
    }
    return image;
}

RgbImage DrawSplash()
{
    RgbImage image(kSplashWidth, kSplashHeight);
    const Rgb skyTop{24, 40, 78};
    const Rgb skyBottom{104, 138, 178};
    for (int y = 0; y < kSplashHeight; ++y) {
        // Dividing by the height less one lets the last row reach skyBottom exactly.
        const Rgb c = Mix(skyTop, skyBottom, static_cast<double>(y) / (kSplashHeight - 1));
        for (int x = 0; x < kSplashWidth; ++x)
            image.Set(x, y, c);
    }

    // A valley of columns, as the mass relief looks: rows of equal Z going back, the stable
    // column of each row lowest, the columns rising on both sides; the valley moves one column
    // to the right per row, as heavier nuclides need more neutrons.
    const Rgb protonRich{232, 162, 82};
    const Rgb stable{70, 72, 84};
    const Rgb neutronRich{104, 186, 150};
    constexpr int kRows = 6;
    constexpr int kColumns = 12;
    constexpr double kWidth = 16.0;
    constexpr double kDx = 9.0;
    constexpr double kDy = 9.0;
    constexpr double kLeft = 120.0;
    constexpr double kFrontBase = 190.0;
    // Rows are painted from back to front, so that nearer columns cover those behind them.
    // Reversing the loop would put the far rows on top.
    for (int row = kRows - 1; row >= 0; --row) {
        const int valley = 2 + row;
        for (int col = 0; col < kColumns; ++col) {
            // Column distance from the valley: row 0 has its valley at column 2, row 5 at column
            // 7. Three columns are kept on each side where they exist; the front row has only two
            // on its left.
            const int off = col - valley;
            if (off < -3 || off > 3)
                continue;
            // Heights grow with the square of the distance: 8 in the valley, then 13, 28 and 53.
            const double height = 8.0 + 5.0 * off * off;
            const Rgb colour = off < 0 ? protonRich : off > 0 ? neutronRich : stable;
            // Each row is shifted by the depth of one column, so the rows adjoin. The third column
            // of row 1 starts at x = 120 + 32 + 9 = 161 with its base at 190 - 9 = 181.
            DrawColumn(image, kLeft + col * kWidth + row * kDx, kFrontBase - row * kDy, kWidth, height, kDx, kDy,
                       colour);
        }
    }

    const std::string_view title = "Vantrel 3D";
    constexpr int kScale = 4;
    // The dark copy, two pixels to the right and down, is a shadow and must be drawn before the
    // light text.
    DrawText5x7(image, 26, 26, title, kScale, Rgb{12, 20, 40});
    DrawText5x7(image, 24, 24, title, kScale, Rgb{246, 244, 236});
    return image;
}

Status WritePictures3D(const std::filesystem::path& folder)
{
    const std::filesystem::path dir = folder / "IFilesW";
    // With an error code the call reports failure without throwing; a folder that already exists
    // is no error.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec)
        return DataError{dir.string(), "", "cannot create the folder: " + ec.message()};
    // The first failure ends the work: if the PNG cannot be written, the BMP is not tried. A
    // failure of the BMP does not remove the PNG.
    if (Status s = WriteFileAtomically(dir / "viseur.png", EncodePng(DrawReticle())); !s)
        return s;
    return WriteFileAtomically(dir / "vantrel3d.bmp", EncodeBmp(DrawSplash()));
}

}  // namespace vtr::sample
