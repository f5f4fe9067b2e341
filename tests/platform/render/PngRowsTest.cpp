// PNG files read row by row into only the part of the image kept: every row filter, the cropped part,
// RGB, files in other forms left to the general decoder, and damaged files.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/render/PngRows.h"

namespace fs = std::filesystem;

namespace {
// Most significant byte first, as PNG stores its integers: 37 becomes 0, 0, 0, 37.
void Put32(std::string& s, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) s += char((v >> shift) & 0xff);
}
// Appends one chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data, which is why the two are joined first.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Put32(png, uint32_t(data.size()));
    std::string typed = std::string(type, 4) + data;
    png += typed;
    Put32(png, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
}

// The value a PNG row filter predicts for a byte, from the same channel in the pixel to the left
// (a), above (b) and above left (c). Filter 0 predicts 0.
int Predict(int filter, int a, int b, int c) {
    switch (filter) {
        case 1:
            return a;
        case 2:
            return b;
        case 3:
            return (a + b) / 2;
        case 4: {
            // Paeth: picks the neighbour nearest to a + b - c, ties going to a, then b. With a =
            // 10, b = 20, c = 12, p is 18 and the distances are 8, 2 and 6, so b is taken.
            int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        }
        default:
            return 0;
    }
}

// A PNG of `pixels` (rows from the top, `channels` 3 or 4), row y filtered with filters[y % size];
// its compressed data split into IDAT chunks of `idat` bytes, after a text chunk.
std::string Png(int w, int h, int channels, const std::vector<uint8_t>& pixels,
                const std::vector<int>& filters, size_t idat = 1000, const std::string& extra = "") {
    std::string raw;
    const size_t stride = size_t(w) * channels;
    for (int y = 0; y < h; ++y) {
        int filter = filters[size_t(y) % filters.size()];
        raw += char(filter);
        for (size_t i = 0; i < stride; ++i) {
            int x = pixels[y * stride + i];
            // Going back `channels` bytes reaches the same channel of the previous pixel.
            // Neighbours outside the image count as 0, so the first row and the first pixel need
            // no special filter.
            int a = i >= size_t(channels) ? pixels[y * stride + i - channels] : 0;
            int b = y > 0 ? pixels[(y - 1) * stride + i] : 0;
            int c = y > 0 && i >= size_t(channels) ? pixels[(y - 1) * stride + i - channels] : 0;
            // The difference wraps modulo 256, and the reader's addition wraps it back: 5
            // predicted as 10 is stored as 251, and 251 + 10 = 261 gives 5 again.
            raw += char(uint8_t(x - Predict(filter, a, b, c)));
        }
    }
    // compressBound gives the largest size the output can need; compress2 then sets `size` to the
    // bytes really written, and the resize below cuts off the rest.
    std::string packed(compressBound(uLong(raw.size())), '\0');
    uLongf size = uLongf(packed.size());
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
              uLong(raw.size()), 9);
    packed.resize(size);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Put32(header, uint32_t(w));
    Put32(header, uint32_t(h));
    // Bit depth 8, colour type 6 (RGBA) or 2 (RGB), then compression, filter and interlace
    // methods, all 0.
    header += std::string{char(8), char(channels == 4 ? 6 : 2), 0, 0, 0};
    Chunk(png, "IHDR", header);
    // The length is given because the text holds a zero byte, at which a plain literal would end:
    // 7 + 1 + 15 = 23.
    Chunk(png, "tEXt", std::string("Comment\0made for a test", 23));
    // Extra chunks go before the image data, where tRNS has to stand.
    png += extra;
    for (size_t at = 0; at < packed.size(); at += idat) Chunk(png, "IDAT", packed.substr(at, idat));
    Chunk(png, "IEND", "");
    return png;
}

std::vector<uint8_t> Picture(int w, int h, int channels) {
    std::vector<uint8_t> p(size_t(w) * h * channels);
    // A fixed seed, so the same arguments give the same picture each time.
    uint32_t seed = 7;
    for (size_t i = 0; i < p.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        // Smooth parts and noise, so that each filter meets both.
        p[i] = (i / channels) % 7 < 4 ? uint8_t(i * 3 + i / (w * channels)) : uint8_t(seed >> 16);
    }
    return p;
}

class PngRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's files.
        dir = fs::temp_directory_path() / ("png-rows-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps the bytes as they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    fs::path dir;
};

TEST_F(PngRowsTest, ReadsEveryFilterIntoTheKeptPartAsRgba) {
    const int w = 37, h = 23;
    struct Case {
        const char* what;
        int channels;
        std::vector<int> filters;
        int keepW, keepH;
    };
    // A keep size of 0 means the whole side. The single-filter cases also put their filter on row
    // 0, where there is no row above; the mixed RGBA case keeps 9 rows, enough to meet all seven
    // entries of its list.
    for (const Case& c : {Case{"none", 4, {0}, 0, 0}, Case{"sub", 4, {1}, 0, 0}, Case{"up", 4, {2}, 0, 0},
                          Case{"average", 4, {3}, 0, 0}, Case{"paeth", 4, {4}, 0, 0},
                          Case{"each in turn, cropped", 4, {0, 1, 2, 3, 4, 4, 3}, 20, 9},
                          Case{"RGB, cropped", 3, {4, 1, 3, 2, 0}, 30, 22},
                          Case{"asked for more than there is", 4, {1}, 500, 500}}) {
        std::vector<uint8_t> pixels = Picture(w, h, c.channels);
        std::string path = Write("p.png", Png(w, h, c.channels, pixels, c.filters));
        PngRows rows;
        ASSERT_TRUE(ReadPngRows(path, c.keepW, c.keepH, rows)) << c.what;
        const int kw = c.keepW ? std::min(c.keepW, w) : w, kh = c.keepH ? std::min(c.keepH, h) : h;
        EXPECT_EQ(rows.fileWidth, w) << c.what;
        EXPECT_EQ(rows.fileHeight, h) << c.what;
        ASSERT_EQ(rows.width, kw) << c.what;
        ASSERT_EQ(rows.height, kh) << c.what;
        // As the general decoder reads the whole file, over the kept part.
        PixelImage whole = PixelImage::LoadPng(path);
        const int n = whole.channels;
        int wrong = 0;
        for (int y = 0; y < kh; ++y)
            for (int x = 0; x < kw; ++x)
                for (int ch = 0; ch < 4; ++ch) {
                    // The kept part is always four channels, so a file without alpha must come out
                    // as opaque, 255.
                    int want = ch < n ? whole.pixels[(size_t(y) * w + x) * n + ch] : 255;
                    // Rows are w pixels apart in the whole image but kw apart in the kept part.
                    // Mismatches are counted so that a bad case fails once, not for every byte.
                    wrong += rows.pixels.get()[(size_t(y) * kw + x) * 4 + ch] != want;
                }
        EXPECT_EQ(wrong, 0) << c.what;
    }
}

TEST_F(PngRowsTest, LeavesOtherFormsToTheGeneralDecoderAndRefusesDamagedFiles) {
    const int w = 8, h = 6;
    std::vector<uint8_t> pixels = Picture(w, h, 4);
    // IDAT chunks of 40 bytes, so the compressed stream is spread over several of them.
    std::string good = Png(w, h, 4, pixels, {4}, 40);
    PngRows rows;
    // A colour key changes the pixels: not read here.
    std::string keyed = Png(w, h, 3, Picture(w, h, 3), {0}, 1000, [] {
        std::string s;
        // Six bytes: a 16-bit sample each for red, green and blue.
        Chunk(s, "tRNS", std::string(6, '\0'));
        return s;
    }());
    EXPECT_FALSE(ReadPngRows(Write("keyed.png", keyed), 0, 0, rows));
    std::string sixteen = good;
    // Offset 24 is past the signature (8), the chunk's length and type (4 + 4) and the width and
    // height (4 + 4).
    sixteen[24] = 16;  // the bit depth in the header
    EXPECT_FALSE(ReadPngRows(Write("sixteen.png", sixteen), 0, 0, rows));
    EXPECT_FALSE(
        ReadPngRows(Write("text.png", "not an image at all, but long enough to look at"), 0, 0, rows));
    EXPECT_FALSE(rows.pixels);

    // Another form returns false, so a caller can turn to the general decoder; a file that is
    // damaged or cannot be opened throws.
    EXPECT_THROW(ReadPngRows(Write("short.png", good.substr(0, good.size() / 2)), 0, 0, rows),
                 std::runtime_error);
    std::string damaged = good;
    // The signature takes 8 bytes, IHDR 25 and tEXt 35, so IDAT starts at 68 and its data at 76.
    // These are the 5th to 14th bytes of that data. Changing the chunks written ahead of it would
    // move the target.
    for (size_t i = 80; i < 90; ++i) damaged[i] = char(0xff);  // in the compressed rows
    EXPECT_THROW(ReadPngRows(Write("damaged.png", damaged), 0, 0, rows), std::runtime_error);
    EXPECT_THROW(ReadPngRows((dir / "missing.png").string(), 0, 0, rows), std::runtime_error);
    EXPECT_FALSE(rows.pixels) << "nothing is held after a failure";
    // Cut short below the kept part, the rows above it are still whole.
    EXPECT_TRUE(ReadPngRows(Write("short-kept.png", good.substr(0, good.size() - 30)), w, 1, rows));
}
}  // namespace
