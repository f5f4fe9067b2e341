#pragma once
// Reads the pixels of a PNG file row by row, straight into RGBA rows of only the part of the image
// that is kept (the top left `width` x `height`): no copy of the file's compressed data, no buffer of
// the whole image before it is unfiltered, and no rows below the kept part. Takes 8-bit RGBA and RGB
// images without interlacing, as the bake writes them; others are left to the general decoder.
#include <cstdint>
#include <memory>
#include <string>

struct PngRows {
    int width = 0, height = 0;          // of the pixels held, rows of `width`
    int fileWidth = 0, fileHeight = 0;  // the image's own size
    std::unique_ptr<uint8_t, void (*)(void*)> pixels{nullptr, nullptr};
};

/// The kept part of the image at `path`, at most `keepWidth` x `keepHeight` (0: all of it). Returns
/// false, holding nothing, for a file in a form it does not take; throws std::runtime_error for a
/// file that is not a whole PNG.
bool ReadPngRows(const std::string& path, int keepWidth, int keepHeight, PngRows& out);
