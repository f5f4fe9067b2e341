/*
 * Loads, samples and saves images held as tightly packed 8-bit rows, top row first. Loading throws
 * on failure, while saving logs and returns false.
 */
#include "platform/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>
#include <stdexcept>

#include "platform/Log.h"

Color PixelImage::At(int x, int yFromBottom) const {
    if (x < 0 || yFromBottom < 0 || x >= width || yFromBottom >= height) return Colors::Clear;
    // Flips y, as rows are stored from the top: in an image 4 high, yFromBottom 0 reads row 3.
    const uint8_t* p = &pixels[(size_t(height - 1 - yFromBottom) * width + x) * channels];
    auto c = [&](int i) { return p[i] / 255.0f; };
    switch (channels) {
        case 1:
            return {c(0), c(0), c(0), 1};
        case 3:
            return {c(0), c(1), c(2), 1};
        default:
            return {c(0), c(1), c(2), c(3)};
    }
}

PixelImage PixelImage::LoadPng(const std::string& path) {
    int w = 0, h = 0, n = 0;
    // The 4 makes stb expand whatever the file holds to RGBA; `n` gets the file's own channel
    // count and goes unused.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) throw std::runtime_error(fmt::format("cannot read image {}: {}", path, stbi_failure_reason()));
    PixelImage image(w, h, 4);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

bool PixelImage::SavePng(const std::string& path) const {
    // The writer trusts the dimensions, so a shorter buffer would be read past its end.
    if (Empty() || pixels.size() != size_t(width) * height * channels) {
        Log::Error("cannot write image {}: it holds no pixels", path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), width, height, channels, pixels.data(), width * channels)) {
        Log::Error("cannot write image {}", path);
        return false;
    }
    return true;
}
