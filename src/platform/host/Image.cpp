/*
 * Writes and reads pictures as RGBA, four bytes a pixel with no padding between rows.
 */
#include "platform/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/Log.h"

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgba) {
    // The width is widened first, so the product is not computed in int. A buffer that is too
    // short is refused before the writer could read past its end.
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<size_t>(width) * height * 4) return false;
    if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) {
        Log::Error("could not write the picture {}", path);
        return false;
    }
    return true;
}

std::vector<uint8_t> ReadPng(const std::string& path, int& width, int& height) {
    int channels = 0;
    // Four channels are requested whatever the file holds, so the size below does not depend on
    // `channels`.
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return {};
    std::vector<uint8_t> out(data, data + static_cast<size_t>(width) * height * 4);
    stbi_image_free(data);
    return out;
}
