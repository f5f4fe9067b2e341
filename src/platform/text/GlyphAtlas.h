#pragma once
// One single-channel texture image that glyph distance fields are packed into, row by row. It starts
// small and doubles when full; a grown atlas keeps every glyph at the same pixel position, so only the
// normalised UVs of earlier layouts change (TextLayout::RefreshUVs rescales them without a relayout).
#include <cstdint>
#include <optional>
#include <vector>

struct AtlasRegion {
    int x = 0, y = 0, width = 0, height = 0;  // pixels; y counts rows from the first row of Pixels()
};

class GlyphAtlas {
public:
    /// Sizes in pixels, powers of two. A glyph that does not fit even at maxSize is refused.
    explicit GlyphAtlas(int startSize = 256, int maxSize = 4096);

    /// Copies a width x height block of bytes (row stride = width) into a free place.
    /// Empty when the atlas is at its largest and full.
    std::optional<AtlasRegion> Add(int width, int height, const uint8_t* pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    /// Changes whenever pixels or the size change, so a renderer knows to upload again.
    uint32_t Revision() const { return _revision; }

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };
    bool Grow();
    std::optional<AtlasRegion> Place(int width, int height);

    int _width, _height, _maxSize;
    std::vector<uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    uint32_t _revision = 1;
};
