/*
 * Packs rectangular blocks of bytes into one image by laying them side by side on horizontal
 * shelves stacked from the top down. Add asks Place for room and calls Grow until Place succeeds
 * or the size limit stops it, then copies the rows in. Every successful copy and every growth
 * raises the revision.
 */
#include "platform/text/GlyphAtlas.h"

#include <cstring>

namespace {
// One pixel of clear space around every glyph keeps bilinear sampling from bleeding a neighbour in.
constexpr int Gap = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(int startSize, int maxSize)
    : _width(startSize), _height(startSize), _maxSize(maxSize), _pixels(size_t(startSize) * startSize, 0) {}

std::optional<AtlasRegion> GlyphAtlas::Add(int width, int height, const uint8_t* pixels) {
    // A blank block succeeds with an empty region and leaves the revision alone, so nullopt keeps
    // meaning that there was no room.
    if (width <= 0 || height <= 0) return AtlasRegion{};
    std::optional<AtlasRegion> region;
    while (!(region = Place(width, height)))
        if (!Grow()) return std::nullopt;
    for (int row = 0; row < height; ++row)
        std::memcpy(&_pixels[size_t(region->y + row) * _width + region->x], pixels + size_t(row) * width,
                    size_t(width));
    ++_revision;
    return region;
}

std::optional<AtlasRegion> GlyphAtlas::Place(int width, int height) {
    const int w = width + Gap, h = height + Gap;
    if (w > _width) return std::nullopt;
    // The lowest shelf that is tall enough and not much too tall, so short glyphs do not waste tall rows.
    Shelf* best = nullptr;
    // A block 19 high needs h = 20, so shelves 20 to 32 high are considered and the lowest with
    // enough width left wins.
    for (Shelf& shelf : _shelves)
        if (shelf.height >= h && shelf.height <= h * 3 / 2 + 2 && _width - shelf.used >= w &&
            (!best || shelf.height < best->height))
            best = &shelf;
    if (!best) {
        // Shelves are appended downwards, so the last one's bottom edge is where free rows begin.
        const int top = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (top + h > _height) return std::nullopt;
        _shelves.push_back({top, h, 0});
        best = &_shelves.back();
    }
    AtlasRegion region{best->used, best->y, width, height};
    // The shelf gives up the gap as well, while the region handed out covers just the glyph.
    best->used += w;
    return region;
}

bool GlyphAtlas::Grow() {
    if (_width >= _maxSize && _height >= _maxSize) return false;
    // Height doubles first, then width: 512x512, 512x1024, 1024x1024. Added rows go at the end of
    // the buffer, so existing pixels stay put.
    if (_height <= _width && _height < _maxSize) {
        _height *= 2;
        _pixels.resize(size_t(_width) * _height, 0);
    } else {
        const int wider = _width * 2;
        // A wider image changes the row stride, so each row is copied to its new offset. Existing
        // shelves gain free room on the right.
        std::vector<uint8_t> moved(size_t(wider) * _height, 0);
        for (int row = 0; row < _height; ++row)
            std::memcpy(&moved[size_t(row) * wider], &_pixels[size_t(row) * _width], size_t(_width));
        _pixels.swap(moved);
        _width = wider;
    }
    ++_revision;
    return true;
}
