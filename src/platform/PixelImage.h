#pragma once
// Pixels in memory: 8 bits a channel, rows from the top, tightly packed.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

struct PixelImage {
    int width = 0;
    int height = 0;
    int channels = 4;  // 1 (coverage or distance), 3 (RGB) or 4 (RGBA)
    std::vector<uint8_t> pixels;

    PixelImage() = default;
    PixelImage(int w, int h, int c) : width(w), height(h), channels(c), pixels(size_t(w) * h * c, 0) {}

    bool Empty() const { return width <= 0 || height <= 0; }
    /// The pixel at column x and row y counted from the BOTTOM, as GL and world space count; channels
    /// missing from the image read as 0 (colour) or 1 (alpha). Out of range reads as clear.
    Color At(int x, int yFromBottom) const;

    /// Throws std::runtime_error with the file and reason when it cannot be read.
    static PixelImage LoadPng(const std::string& path);
    /// False (and logs) when the file cannot be written.
    bool SavePng(const std::string& path) const;
};
