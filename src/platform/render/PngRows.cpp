/*
 * Decodes a PNG as a stream: chunks are read in pieces, inflated into a single row buffer,
 * unfiltered against the row above and copied out as RGBA. Reading stops once the kept rows are
 * done. File and Inflater release their resources on every way out, whether by return or by
 * exception.
 */
#include "platform/render/PngRows.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"

namespace {
// PNG stores its numbers high byte first: 0, 0, 1, 2 gives 258.
uint32_t BigEndian(const uint8_t* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}

struct File {
    std::FILE* f = nullptr;
    explicit File(const std::string& path) : f(std::fopen(path.c_str(), "rb")) {}
    ~File() {
        if (f) std::fclose(f);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    // A short read counts as failure, so callers never use a half-filled buffer.
    bool Read(void* to, size_t n) { return std::fread(to, 1, n, f) == n; }
    bool Skip(long n) { return std::fseek(f, n, SEEK_CUR) == 0; }
};

struct Inflater {
    z_stream z{};
    bool open = false;
    Inflater() { open = inflateInit(&z) == Z_OK; }
    ~Inflater() {
        if (open) inflateEnd(&z);
    }
    // zlib's inner state points back to its z_stream, so a copy would not work and would be ended
    // twice.
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

// Picks the neighbour closest to a + b - c, ties going to a, then b. For a = 10, b = 20, c = 12
// the estimate is 18, the distances 8, 2 and 6, so b is taken.
uint8_t Paeth(int a, int b, int c) {
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return uint8_t(a);
    return uint8_t(pb <= pc ? b : c);
}

// Undoes the row's filter in place; `prior` is the row above, unfiltered (zeros for the first).
void Unfilter(uint8_t filter, uint8_t* row, const uint8_t* prior, size_t bytes, int bpp,
              const std::string& path) {
    switch (filter) {
        case 0:
            return;
        case 1:
            // Runs left to right because each byte needs its left neighbour already restored; sums
            // wrap at 256, and the first pixel has no neighbour to add.
            for (size_t i = bpp; i < bytes; ++i) row[i] = uint8_t(row[i] + row[i - bpp]);
            return;
        case 2:
            for (size_t i = 0; i < bytes; ++i) row[i] = uint8_t(row[i] + prior[i]);
            return;
        case 3:
            for (size_t i = 0; i < bytes; ++i) {
                int left = i >= size_t(bpp) ? row[i - bpp] : 0;
                // The sum is taken as int so it can't wrap before halving: 200 and 100 average to
                // 150.
                row[i] = uint8_t(row[i] + ((left + prior[i]) >> 1));
            }
            return;
        case 4:
            for (size_t i = 0; i < bytes; ++i) {
                bool first = i < size_t(bpp);
                row[i] =
                    uint8_t(row[i] + Paeth(first ? 0 : row[i - bpp], prior[i], first ? 0 : prior[i - bpp]));
            }
            return;
        default:
            throw std::runtime_error("cannot read image " + path + ": a row has an unknown filter");
    }
}
}  // namespace

bool ReadPngRows(const std::string& path, int keepWidth, int keepHeight, PngRows& out) {
    auto bad = [&path](const char* what) {
        return std::runtime_error("cannot read image " + path + ": " + what);
    };
    File file(path);
    if (!file.f) throw bad("cannot open it");
    static const uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    // Signature, then the first chunk's length and type, then the 13 bytes of IHDR data.
    uint8_t head[8 + 8 + 13];
    if (!file.Read(head, sizeof head) || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0 || BigEndian(head + 8) != 13)
        return false;
    const uint8_t* ihdr = head + 16;
    const uint32_t w = BigEndian(ihdr), h = BigEndian(ihdr + 4);
    const int depth = ihdr[8], color = ihdr[9], interlace = ihdr[12];
    // Only 8-bit RGBA (6) or RGB (2) without interlacing goes on; returning false leaves the rest
    // to another decoder.
    if (depth != 8 || (color != 6 && color != 2) || interlace != 0 || ihdr[10] != 0 || ihdr[11] != 0)
        return false;
    if (w == 0 || h == 0 || w > (1u << 16) || h > (1u << 16)) throw bad("it has no sensible size");
    if (!file.Skip(4)) throw bad("it ends early");  // the header's check sum
    const int bpp = color == 6 ? 4 : 3;
    const int keepW = keepWidth > 0 ? std::min<int>(keepWidth, int(w)) : int(w);
    const int keepH = keepHeight > 0 ? std::min<int>(keepHeight, int(h)) : int(h);
    const size_t rowBytes = size_t(w) * size_t(bpp);

    // Filtered rows come out of the inflater into `row`, one at a time, behind its filter byte.
    std::vector<uint8_t> row(rowBytes + 1), prior(rowBytes + 1, 0);
    auto* pixels = static_cast<uint8_t*>(std::malloc(size_t(keepW) * size_t(keepH) * 4));
    if (!pixels) throw bad("no memory for it");
    PngRows result;
    result.width = keepW;
    result.height = keepH;
    result.fileWidth = int(w);
    result.fileHeight = int(h);
    // Takes ownership before anything below can throw; malloc is paired with free.
    result.pixels = {pixels, std::free};

    Inflater inflater;
    if (!inflater.open) throw bad("cannot start inflating it");
    z_stream& z = inflater.z;
    std::vector<uint8_t> input(1 << 16);
    int rowsDone = 0;
    z.next_out = row.data();
    z.avail_out = uInt(row.size());
    bool ended = false;
    while (rowsDone < keepH) {
        uint8_t chunk[8];
        if (!file.Read(chunk, 8)) throw bad("it ends early");
        uint32_t length = BigEndian(chunk);
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) break;
        if (std::memcmp(chunk + 4, "IDAT", 4) != 0) {
            // A colour key or a palette changes the pixels: the general decoder knows those.
            if (std::memcmp(chunk + 4, "tRNS", 4) == 0 || std::memcmp(chunk + 4, "PLTE", 4) == 0)
                return false;
            // The extra 4 bytes are the chunk's check sum.
            if (!file.Skip(long(length) + 4)) throw bad("it ends early");
            continue;
        }
        // Chunk borders may fall anywhere, even inside a row; the inflater and the part-filled row
        // carry over to the next chunk.
        while (length > 0 && rowsDone < keepH) {
            uInt n = uInt(std::min<uint32_t>(length, uint32_t(input.size())));
            if (!file.Read(input.data(), n)) throw bad("it ends early");
            length -= n;
            z.next_in = input.data();
            z.avail_in = n;
            while (z.avail_in > 0 && rowsDone < keepH && !ended) {
                int r = inflate(&z, Z_NO_FLUSH);
                // Z_BUF_ERROR only says that no progress was possible, so it is not damage.
                if (r != Z_OK && r != Z_STREAM_END && r != Z_BUF_ERROR) throw bad("its pixels are damaged");
                ended = r == Z_STREAM_END;
                // The row is not full yet: go on with the input left, or fetch more.
                if (z.avail_out > 0) {
                    if (r == Z_BUF_ERROR) break;
                    continue;
                }
                // The full width is unfiltered even when fewer pixels are kept. A 3 pixel RGB row
                // has 9 bytes behind its filter byte.
                Unfilter(row[0], row.data() + 1, prior.data() + 1, rowBytes, bpp, path);
                uint8_t* to = pixels + size_t(rowsDone) * size_t(keepW) * 4;
                const uint8_t* from = row.data() + 1;
                if (bpp == 4) {
                    std::memcpy(to, from, size_t(keepW) * 4);
                } else {
                    for (int x = 0; x < keepW; ++x, to += 4, from += 3) {
                        to[0] = from[0];
                        to[1] = from[1];
                        to[2] = from[2];
                        to[3] = 255;
                    }
                }
                // The finished row becomes the one above, and the old one is overwritten next. The
                // swap moves the buffers, so next_out must be set again after it.
                std::swap(row, prior);
                ++rowsDone;
                z.next_out = row.data();
                z.avail_out = uInt(row.size());
            }
        }
        if (rowsDone < keepH && !file.Skip(long(length) + 4)) throw bad("it ends early");
    }
    if (rowsDone < keepH) throw bad("it has fewer rows than its header says");
    // Filled only on success, so a failed read leaves the caller's value alone.
    out = std::move(result);
    return true;
}
