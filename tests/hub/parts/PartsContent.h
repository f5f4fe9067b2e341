#pragma once
// A small wardrobe for tests: a figure with a head and a hair slot, a one-page atlas of part pictures,
// and a parts catalogue of two heads, three hairs and one set of each other kind. Every picture is a
// 4 x 4 block of its own colour, so a test can tell by the sprite's name which set a slot shows.
#include <filesystem>
#include <functional>
#include <string>

#include "platform/PixelImage.h"

namespace parts_content {

/// The figure: head and hair slots, a base skin naming both, and a default skin that the base overlays.
inline constexpr const char* kRig = R"(bones:
  - {name: root}
slots:
  - {name: head, bone: root, attachment: head}
  - {name: headTop, bone: root, attachment: headTop}
skins:
  default:
    head: {head: {sprite: parts/head-default, size: [1, 1]}}
    headTop: {headTop: {sprite: parts/hair-default, size: [1, 1]}}
  base:
    head: {head: {sprite: parts/head-base, at: [0, 2], size: [1, 1]}}
    headTop: {headTop: {sprite: parts/hair-base, at: [0, 4], size: [1, 1]}}
clips:
  wait: {duration: 1}
  IdleNewClothes: {duration: 0.5}
)";

inline constexpr const char* kSprites[] = {"head-default", "hair-default", "head-base", "hair-base",
                                           "head-11",      "head-12",      "hair-23",   "hair-24",
                                           "hair-25",      "blank"};

/// Head 11 and 12, hair 23 (free), 24 (a premium gift, 150 flowers) and 25 (never for sale), and one
/// set each of body 32, legs 42 and jetpack 51 without parts.
inline constexpr const char* kCatalog = R"(type: PipParts
_blankSprite: parts/blank
TypeSet_Head:
  - {ID: 11, name: Round, Type: Head, sprite: parts/head-11, defaultUnlocked: true, _parts: [{type: head, sprite: parts/head-11}]}
  - {ID: 12, name: Square, Type: Head, sprite: parts/head-12, Costs: 100, premiumReward: true, _parts: [{type: head, sprite: parts/head-12}]}
TypeSet_Hair:
  - {ID: 23, name: Antenna, Type: Hair, sprite: parts/hair-23, defaultUnlocked: true, _parts: [{type: headTop, sprite: parts/hair-23}]}
  - {ID: 24, name: Sprout, Type: Hair, sprite: parts/hair-24, Costs: 150, premiumReward: true, _parts: [{type: headTop, sprite: parts/hair-24}]}
  - {ID: 25, name: Beanie, Type: Hair, sprite: parts/hair-25, Costs: 300, _parts: [{type: headTop}]}
TypeSet_Body:
  - {ID: 32, name: Teal, Type: Body, defaultUnlocked: true}
TypeSet_Leg:
  - {ID: 42, name: Short, Type: Legs, defaultUnlocked: true}
TypeSet_JetPack:
  - {ID: 51, name: Capsule, Type: Jetpack, defaultUnlocked: true}
)";

/// Writes the rig, the catalogue and the atlas page. `write(path, text)` writes below the content root.
inline void Write(const std::function<void(const std::string&, const std::string&)>& write,
                  const std::string& bakedRoot) {
    write("rigs/pip.yaml", kRig);
    write("data/PipPartCatalog.yaml", kCatalog);
    constexpr int kCount = static_cast<int>(std::size(kSprites));
    PixelImage page(kCount * 6, 4, 4);
    std::string index = "image: parts.png\nsprites:\n";
    for (int i = 0; i < kCount; ++i) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                uint8_t* p = &page.pixels[(size_t(y) * page.width + size_t(i * 6 + x)) * 4];
                p[0] = uint8_t(20 * i), p[1] = uint8_t(255 - 20 * i), p[2] = 128, p[3] = 255;
            }
        index += "  - {name: parts/" + std::string(kSprites[i]) + ", rect: [" + std::to_string(i * 6) +
                 ", 0, 4, 4], pixelsPerUnit: 4}\n";
    }
    std::filesystem::create_directories(bakedRoot + "/atlas");
    page.SavePng(bakedRoot + "/atlas/parts.png");
    write("baked/atlas/parts.yaml", index);
}

}  // namespace parts_content
