#pragma once
// RGBA8 images with straight (not premultiplied) alpha, rows from the top, as PNG stores them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct ImageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SpriteImage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4

    SpriteImage() = default;
    SpriteImage(int width, int height)
        : width(width), height(height), pixels(size_t(width) * height * 4, 0) {}

    uint8_t* At(int x, int y) { return &pixels[(size_t(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }

    static SpriteImage LoadPng(const std::string& path);
    void SavePng(const std::string& path) const;

    /// Gives fully transparent pixels the average colour of their visible neighbours, `rings` pixels
    /// deep. Their alpha stays 0; a filtered edge then fades to the sprite's own colour, not to black.
    void BleedColour(int rings);

    /// Copies `sprite` with its top-left at (x, y) and repeats its outermost pixels `extrude` deep
    /// around it, so that sampling just outside its rect still reads the sprite's own edge.
    void PlaceExtruded(const SpriteImage& sprite, int x, int y, int extrude);
};
