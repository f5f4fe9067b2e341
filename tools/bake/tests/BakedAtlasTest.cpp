// Every baked atlas index must describe its pages truthfully: each sprite lies on a real page, clear
// of its neighbours, with its edge repeated around it, and every source SVG has made it in.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "BakedFolder.h"

namespace fs = std::filesystem;

namespace {

// A decoded page, four bytes per pixel, row by row without gaps. A width of 0 means that the file
// could not be decoded.
struct Page {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    // Does no bounds check, so callers must first prove that x and y lie on the page. On a page 64
    // wide, pixel (3, 2) starts at byte (2 * 64 + 3) * 4 = 524.
    const uint8_t* At(int x, int y) const { return &pixels[(size_t(y) * width + x) * 4]; }
};

Page LoadPage(const fs::path& path) {
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, which the size and offset sums
    // rely on.
    uint8_t* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    Page page;
    if (!data) return page;
    page.width = width;
    page.height = height;
    // The pixels are copied so that the buffer from stb can be freed here and Page owns its own
    // memory.
    page.pixels.assign(data, data + size_t(width) * height * 4);
    stbi_image_free(data);
    return page;
}

// One sprite's rectangle on its page, in pixels and without the rim.
struct Placed {
    std::string name;
    int page, x, y, w, h;
};

// Grows both rectangles by the margin on every side, so two sprites need a gap of twice the
// margin. With a margin of 2, a sprite at x 2 and 10 wide is clear of one at x 16, as 14 < 14 is
// false, but not of one at x 15. Rims may touch; padding between them is not checked here.
bool Overlap(const Placed& a, const Placed& b, int margin) {
    return a.page == b.page && a.x - margin < b.x + b.w + margin && b.x - margin < a.x + a.w + margin &&
           a.y - margin < b.y + b.h + margin && b.y - margin < a.y + a.h + margin;
}

std::vector<fs::path> Indexes() { return FilesIn(BakedFolder() / "art", ".yaml"); }

// The bake's default rim; an atlas.yaml may set another, so the check reads it from there.
int ExtrudeOf(const std::string& atlas) {
    fs::path settings = fs::path(QD_CONTENT_DIR) / "art" / atlas / "atlas.yaml";
    if (!fs::exists(settings)) return 2;
    YAML::Node node = YAML::LoadFile(settings.string());
    // A settings file without the key falls back to the same 2 as a missing file. Both must match
    // the default the bake uses, or the rim check looks at the wrong pixels.
    return node["extrude"] ? node["extrude"].as<int>() : 2;
}

}  // namespace

TEST(BakedAtlas, EveryArtFolderHasAnIndex) {
    for (const auto& entry : fs::directory_iterator(fs::path(QD_CONTENT_DIR) / "art")) {
        // Loose files directly in the art folder belong to no atlas and are passed over.
        if (!entry.is_directory()) continue;
        std::string atlas = entry.path().filename().string();
        EXPECT_TRUE(fs::exists(BakedFolder() / "art" / (atlas + ".yaml"))) << atlas;
    }
    // The tests below loop over the indexes and would pass without checking a thing if there were
    // none.
    EXPECT_FALSE(Indexes().empty());
}

// Checks run from the outside in: pages decode, rectangles fit, and only then are pixels read. The
// ASSERTs stop the test at the first breach because later steps would index out of range.
TEST(BakedAtlas, SpritesLieInsideTheirPagesApartAndExtruded) {
    for (const fs::path& index : Indexes()) {
        SCOPED_TRACE(index.filename().string());
        std::string atlas = index.stem().string();
        int extrude = ExtrudeOf(atlas);
        YAML::Node root = YAML::LoadFile(index.string());
        ASSERT_TRUE(root["pages"].IsSequence());
        std::vector<Page> pages;
        for (const auto& file : root["pages"]) {
            pages.push_back(LoadPage(index.parent_path() / file.as<std::string>()));
            // LoadPage reports failure only through a zero width, so it has to be caught here.
            ASSERT_GT(pages.back().width, 0) << file.as<std::string>() << " does not decode";
            EXPECT_LE(std::max(pages.back().width, pages.back().height), 2048);
        }

        std::vector<Placed> placed;
        for (const auto& entry : root["sprites"]) {
            std::string name = entry.first.as<std::string>();
            const YAML::Node& s = entry.second;
            SCOPED_TRACE(name);
            Placed p{name,
                     s["page"].as<int>(),
                     s["rect"][0].as<int>(),
                     s["rect"][1].as<int>(),
                     s["rect"][2].as<int>(),
                     s["rect"][3].as<int>()};
            ASSERT_GE(p.page, 0);
            ASSERT_LT(p.page, static_cast<int>(pages.size()));
            const Page& page = pages[p.page];
            ASSERT_GT(p.w, 0);
            // Positive sides also keep the clamp below valid, since its upper bound must not fall
            // under its lower one.
            ASSERT_GT(p.h, 0);
            // The rim of repeated edge pixels must fit on the page as well.
            ASSERT_GE(p.x - extrude, 0);
            // Together with the neighbouring bounds this keeps each coordinate passed to Page::At
            // on the page.
            ASSERT_GE(p.y - extrude, 0);
            ASSERT_LE(p.x + p.w + extrude, page.width);
            ASSERT_LE(p.y + p.h + extrude, page.height);

            double width = s["size"][0].as<double>(), height = s["size"][1].as<double>();
            EXPECT_GT(width, 0);
            EXPECT_GT(height, 0);
            std::array<double, 4> border;
            for (int i = 0; i < 4; ++i) border[i] = s["border"][i].as<double>();
            // Borders come as left, bottom, right, top, so 0 and 2 share the width while 1 and 3
            // share the height. They may meet but not cross.
            EXPECT_LE(border[0] + border[2], width);
            EXPECT_LE(border[1] + border[3], height);
            EXPECT_EQ(s["pivot"].size(), 2u);

            // Each rim pixel repeats the nearest edge pixel of the sprite.
            for (int y = p.y - extrude; y < p.y + p.h + extrude; ++y) {
                for (int x = p.x - extrude; x < p.x + p.w + extrude; ++x) {
                    bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                    if (inside) continue;
                    // Clamping finds the nearest edge pixel. For a sprite at x 10 and 5 wide, x 8
                    // maps to 10 and x 16 to 14; at a corner both axes clamp, so the corner pixel
                    // is repeated.
                    int ex = std::clamp(x, p.x, p.x + p.w - 1), ey = std::clamp(y, p.y, p.y + p.h - 1);
                    ASSERT_EQ(std::memcmp(page.At(x, y), page.At(ex, ey), 4), 0)
                        << "rim pixel " << x << "," << y;
                }
            }
            placed.push_back(p);
        }
        // Starting j after i compares each pair once and never a sprite with itself.
        for (size_t i = 0; i < placed.size(); ++i)
            for (size_t j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(Overlap(placed[i], placed[j], extrude))
                    << placed[i].name << " and " << placed[j].name;
    }
}

TEST(BakedAtlas, EverySvgBecomesASprite) {
    for (const fs::path& index : Indexes()) {
        std::string atlas = index.stem().string();
        fs::path source = fs::path(QD_CONTENT_DIR) / "art" / atlas;
        YAML::Node sprites = YAML::LoadFile(index.string())["sprites"];
        std::vector<fs::path> svgs = FilesIn(source, ".svg");
        // Equal counts catch sprites left in the index after their SVG is gone; the lookups below
        // catch SVGs that are missing from it.
        EXPECT_EQ(sprites.size(), svgs.size()) << atlas;
        for (const fs::path& svg : svgs) {
            // Sprite names are paths below the atlas folder without the extension:
            // art/ui/portraits/wren.svg is looked up as portraits/wren in the ui index.
            std::string name = fs::relative(svg, source).replace_extension().string();
            EXPECT_TRUE(sprites[name]) << atlas << ": " << name << " is missing";
        }
    }
}
