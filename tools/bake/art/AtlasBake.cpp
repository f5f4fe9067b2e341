/*
 * Turns drawn sprites into atlas pages and a YAML index, and clears out atlases that are no longer
 * wanted. BakeAtlas loads the records, sorts them by name, has PackSprites lay out their sizes,
 * and draws each image at its place. From the sort on, sprites, image paths, sizes and layout
 * places share one numbering, so they must be kept in the same order. All images are read and
 * drawn before the first page is saved, so a bad record or image stops the bake with earlier pages
 * untouched. The index is written last, and PruneAtlases works separately, from file names alone.
 */
#include "AtlasBake.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "AtlasPacker.h"
#include "SpriteImage.h"
#include "SpriteRecord.h"

namespace fs = std::filesystem;

namespace {

// Colour is bled a few pixels past the shape: enough for bilinear filtering and a couple of mip levels.
constexpr int BleedRings = 4;

// `sprites` and `layout.places` are parallel: entry i of one describes entry i of the other. The
// text goes to a `.part` file beside the target, which is then renamed over it, so a reader of the
// index does not meet a half-written file.
void WriteIndex(const fs::path& path, const std::vector<std::string>& pages,
                const std::vector<SpriteRecord>& sprites, const PackLayout& layout) {
    fs::path temporary = path;
    temporary += ".part";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream file(temporary, std::ios::trunc);
        file << "# Sprite atlas. rect: pixels from the page's top left; size and border: units;"
                " pivot: fractions from the lower left.\n";
        // Without sprites the index reads `pages: []` and `sprites: {}`; a bare `sprites:` would
        // be null in YAML and not an empty map.
        file << "pages: [";
        for (size_t i = 0; i < pages.size(); ++i) file << (i ? ", " : "") << pages[i];
        // Names are quoted so that none can read as another YAML value (a sprite called "null").
        file << "]\nsprites:" << (sprites.empty() ? " {}\n" : "\n");
        for (size_t i = 0; i < sprites.size(); ++i) {
            const SpriteRecord& s = sprites[i];
            const PackLayout::Place& place = layout.places[i];
            file << fmt::format(
                "  \"{}\": {{page: {}, rect: [{}, {}, {}, {}], size: [{}, {}], pivot: [{}, {}], border: [{}, "
                "{}, "
                "{}, {}]}}\n",
                s.name, place.page, place.x, place.y, s.pixelWidth, s.pixelHeight, s.size[0], s.size[1],
                s.pivot[0], s.pivot[1], s.border[0], s.border[1], s.border[2], s.border[3]);
        }
        // A file that could not be opened is caught here, and the throw skips the rename, so an
        // earlier index stays as it was.
        if (!file) throw ImageError(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
}

}  // namespace

void BakeAtlas(const std::string& atlas, const AtlasSettings& settings,
               const std::vector<std::string>& records, const std::string& outDir,
               const std::vector<std::vector<std::string>>& uses) {
    std::vector<SpriteRecord> sprites;
    std::vector<fs::path> images;
    std::set<std::string> names;
    for (const std::string& path : records) {
        SpriteRecord record = SpriteRecord::Load(path);
        // Names are the keys of the index and of the groups, so each may occur only once.
        if (!names.insert(record.name).second)
            throw RecordError("sprite '" + record.name + "' appears twice");
        // The image path is relative to the record's own folder. It has to be taken before the
        // record is moved from on the next line.
        images.push_back(fs::path(path).parent_path() / record.image);
        sprites.push_back(std::move(record));
    }
    // Input order must not matter, or the same art would give different pages.
    std::vector<size_t> order(sprites.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](size_t a, size_t b) { return sprites[a].name < sprites[b].name; });
    // Sprites and image paths are reordered by the same list, so that index i still means one
    // sprite in both.
    std::vector<SpriteRecord> sortedSprites;
    std::vector<fs::path> sortedImages;
    for (size_t i : order) {
        sortedSprites.push_back(sprites[i]);
        sortedImages.push_back(images[i]);
    }

    std::vector<PackSize> sizes;
    std::map<std::string, size_t> numbers;
    for (const SpriteRecord& s : sortedSprites) {
        numbers[s.name] = sizes.size();
        sizes.push_back({s.pixelWidth, s.pixelHeight});
    }
    // A lone sprite is on one page anyway, and the same group twice counts once.
    std::set<std::vector<size_t>> groups;
    for (const std::vector<std::string>& use : uses) {
        std::vector<size_t> group;
        for (const std::string& name : use)
            if (auto found = numbers.find(name); found != numbers.end()) group.push_back(found->second);
        // unique drops only neighbouring repeats, hence the sort: numbers 3, 1, 3 become 1, 3.
        // Sorted groups also compare equal in the set when they name the same sprites in another
        // order.
        std::sort(group.begin(), group.end());
        group.erase(std::unique(group.begin(), group.end()), group.end());
        if (group.size() > 1) groups.insert(std::move(group));
    }
    // The slash keeps the match to whole folder names: `ui` takes in `ui/cog` but not `uikit/cog`.
    std::vector<bool> alone(sortedSprites.size(), false);
    for (size_t i = 0; i < sortedSprites.size(); ++i)
        for (const std::string& folder : settings.ownPages)
            if (sortedSprites[i].name.starts_with(folder + "/")) alone[i] = true;
    PackLayout layout;
    try {
        layout = PackSprites(sizes, settings.pageSize, settings.padding, settings.extrude,
                             PackGroups(groups.begin(), groups.end()), settings.powerOfTwo, alone);
    } catch (const PackError& e) {
        // The packer numbers sprites; the build log should name them.
        std::string message = e.what();
        for (size_t i = 0; i < sortedSprites.size(); ++i) {
            // The trailing space keeps "sprite 1 " from matching a message about sprite 12. Once
            // replaced, the text starts with "sprite '" and no later number matches it.
            std::string number = "sprite " + std::to_string(i) + " ";
            if (message.starts_with(number))
                message = "sprite '" + sortedSprites[i].name + "' " + message.substr(number.size());
        }
        throw PackError(message);
    }

    fs::create_directories(outDir);
    std::vector<SpriteImage> pages;
    for (const PackLayout::Page& page : layout.pages) pages.emplace_back(page.width, page.height);
    for (size_t i = 0; i < sortedSprites.size(); ++i) {
        SpriteImage image = SpriteImage::LoadPng(sortedImages[i].string());
        // The layout was made from the record's size, so a larger image would run over its
        // neighbours.
        if (image.width != sortedSprites[i].pixelWidth || image.height != sortedSprites[i].pixelHeight)
            throw ImageError(sortedImages[i].string() + " is not the size its record gives");
        // Bleeding comes before placing, so that the extruded edge repeats the bled colours.
        image.BleedColour(BleedRings);
        const PackLayout::Place& place = layout.places[i];
        pages[place.page].PlaceExtruded(image, place.x, place.y, settings.extrude);
    }

    std::vector<std::string> pageFiles;
    for (size_t i = 0; i < pages.size(); ++i) {
        pageFiles.push_back(fmt::format("{}-{}.png", atlas, i));
        pages[i].SavePng((fs::path(outDir) / pageFiles.back()).string());
    }
    // Walks up from the first unused number to the first gap: with 2 pages now and 0 to 4 on disk,
    // it removes 2, 3 and 4 and stops at 5.
    for (size_t stale = pages.size();; ++stale) {
        fs::path old = fs::path(outDir) / fmt::format("{}-{}.png", atlas, stale);
        if (!fs::exists(old)) break;
        fs::remove(old);
    }
    WriteIndex(fs::path(outDir) / (atlas + ".yaml"), pageFiles, sortedSprites, layout);
}

// Keeps `<atlas>.yaml` and `<atlas>-<number>.png` for the given atlases and removes every other
// regular file directly in the folder, whatever its extension. Subfolders are left alone, and a
// missing folder means there is nothing to do.
void PruneAtlases(const std::string& outDir, const std::vector<std::string>& atlases) {
    if (!fs::exists(outDir)) return;
    std::set<std::string> keep(atlases.begin(), atlases.end());
    // Collected first and removed after the loop, so that the directory does not change while it
    // is being iterated.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(outDir)) {
        const fs::path& path = entry.path();
        std::string stem = path.stem().string();
        bool ours = false;
        if (path.extension() == ".yaml") ours = keep.contains(stem);
        if (path.extension() == ".png") {
            // A page is <atlas>-<n>.png.
            size_t dash = stem.rfind('-');
            bool numbered = dash != std::string::npos && dash + 1 < stem.size() &&
                            stem.find_first_not_of("0123456789", dash + 1) == std::string::npos;
            ours = numbered && keep.contains(stem.substr(0, dash));
        }
        if (!ours && entry.is_regular_file()) stale.push_back(path);
    }
    for (const fs::path& path : stale) fs::remove(path);
}
