#pragma once
// One atlas page: a texture and the sprites cut from it. The bake writes a page as a PNG beside a YAML
// index (see docs/formats/atlas.md). Sprites of one page draw in one batch.
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"

class AtlasPage {
public:
    /// Reads the index at `indexPath`; the page image it names (relative to the index) is checked now
    /// and uploaded when first drawn, so this needs no GL. Throws std::runtime_error naming the file
    /// and the fault when either cannot be used.
    static std::unique_ptr<AtlasPage> Load(const std::string& indexPath);
    /// Reads a page index, or a whole baked atlas (`pages:` with sprites by name, sizes in units),
    /// whose sprites are then named "<atlas>/<name>" after the index's file name.
    static std::vector<std::unique_ptr<AtlasPage>> LoadAny(const std::string& indexPath);
    /// Parses index text against an image already in memory; `where` names it in errors.
    static std::unique_ptr<AtlasPage> Parse(std::string_view indexText, const PixelImage& page,
                                            std::string_view where = "atlas");

    const Texture& PageTexture() const { return *_texture; }
    const std::vector<Sprite>& Sprites() const { return _sprites; }
    /// Nullptr when the page has no sprite of that name.
    const Sprite* Find(std::string_view name) const;
    /// The page's pixels in memory, for copying sprites off it (runtime repacks): read from the page
    /// image on first use and kept. Null (logged) when the image cannot be read.
    const PixelImage* Pixels() const;
    /// Forgets the pixels Pixels() read from the page image (they are read again when next asked
    /// for): a page is many megabytes, and a repack needs them only while it copies. A page parsed
    /// from pixels in memory keeps them.
    void DropPixels() const;
    /// Starts reading the page image's pixels on a worker, for a repack to come: Pixels() then takes
    /// them, waiting only for what is left of the read. Does nothing while they are held or read.
    void ReadPixelsAhead() const;

private:
    AtlasPage() = default;
    friend struct AtlasIndexReader;  // reads index files into pages, each parsed once
    std::unique_ptr<Texture> _texture;
    std::vector<Sprite> _sprites;
    std::string _imagePath;  // empty for a page parsed from pixels in memory
    mutable std::unique_ptr<PixelImage> _pixels;
    mutable std::future<PixelImage> _reading;  // ReadPixelsAhead's read, until Pixels() takes it
};
