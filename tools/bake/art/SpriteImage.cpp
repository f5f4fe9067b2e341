/*
 * Loads, saves and edits RGBA8 pixels in memory, with stb doing the PNG coding. BleedColour
 * changes hidden colour inside one image, while PlaceExtruded copies one image into another
 * together with a repeated rim. Both work on 4-byte pixels through At, which does no bounds check,
 * so they keep their coordinates in range themselves.
 */
#include "SpriteImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

SpriteImage SpriteImage::LoadPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, which is what makes the buffer exactly width *
    // height * 4 bytes for the copy below.
    uint8_t* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) throw ImageError(path + ": " + stbi_failure_reason());
    SpriteImage image(width, height);
    std::memcpy(image.pixels.data(), data, image.pixels.size());
    stbi_image_free(data);
    return image;
}

void SpriteImage::SavePng(const std::string& path) const {
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4))
        throw ImageError(path + ": cannot be written");
}

// Grows colour outwards one ring per pass. An uncoloured pixel touching a coloured one, diagonals
// included, takes the average of those neighbours; with rings = 2, the second pass averages
// colours the first one made.
void SpriteImage::BleedColour(int rings) {
    // 0: transparent and still uncoloured; 1: has a colour to lend.
    std::vector<uint8_t> coloured(size_t(width) * height);
    for (size_t i = 0; i < coloured.size(); ++i) coloured[i] = pixels[i * 4 + 3] > 0;
    std::vector<size_t> ring;
    for (int pass = 0; pass < rings; ++pass) {
        ring.clear();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (coloured[size_t(y) * width + x]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                        if (!coloured[size_t(ny) * width + nx]) continue;
                        const uint8_t* n = At(nx, ny);
                        for (int c = 0; c < 3; ++c) sum[c] += n[c];
                        ++count;
                    }
                }
                if (count == 0) continue;
                uint8_t* p = At(x, y);
                // Integer division rounds down: reds of 10 and 13 give 23 / 2 = 11. Alpha, p[3],
                // is left alone.
                for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sum[c] / count);
                ring.push_back(size_t(y) * width + x);
            }
        }
        // Nothing left to reach: the image is fully coloured, or it had no visible pixel to start
        // from.
        if (ring.empty()) return;
        // Marked after the pass, so each ring borrows only from the ring inside it.
        for (size_t i : ring) coloured[i] = 1;
    }
}

void SpriteImage::PlaceExtruded(const SpriteImage& sprite, int x, int y, int extrude) {
    // The rim must fit too. A sprite 10 wide at x = 2 with extrude 2 writes columns 0 to 13, so
    // the page must be at least 14 wide.
    if (x - extrude < 0 || y - extrude < 0 || x + sprite.width + extrude > width ||
        y + sprite.height + extrude > height)
        throw ImageError("a sprite falls off its page");
    for (int sy = -extrude; sy < sprite.height + extrude; ++sy) {
        // Clamping turns rim positions into the nearest edge pixel: for a height of 10, row -2
        // reads row 0 and row 11 reads row 9. Corners repeat the corner pixel.
        int fromY = std::clamp(sy, 0, sprite.height - 1);
        for (int sx = -extrude; sx < sprite.width + extrude; ++sx) {
            int fromX = std::clamp(sx, 0, sprite.width - 1);
            std::memcpy(At(x + sx, y + sy), sprite.At(fromX, fromY), 4);
        }
    }
}
