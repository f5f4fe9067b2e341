#pragma once
#include <memory>
#include <string_view>

class AtlasPage;
struct Sprite;

// Teaches the resource cache sprites, materials and textures.
//   Sprite   "meadow/flower": the sprite of that name on any atlas page under baked/atlas/, else the
//            whole picture baked/<path>.png or content/<path>.png
//   Material content/materials/<path>.yaml; "SpriteUnlit", "SpriteLit" and "SpriteAdditive" exist
//            without a file
//   Texture  baked/<path>.png or content/<path>.png, repeating (lines tile them)
// None of them needs GL: pictures are uploaded when first drawn.
void AddRenderAssetLoaders();
/// Forgets the atlas pages found so far; the next sprite load looks again.
void ForgetAtlasPages();

/// The atlas page a sprite is cut from, for reading its pixels; null when no page has it (whole
/// pictures included).
const AtlasPage* FindAtlasPageOf(std::string_view sprite);
/// Adds a page made at run time; its sprites then load by name like baked ones. False (and the page
/// dropped) when one of its sprite names is taken: a loaded sprite keeps pointing at its page, so a
/// page is never replaced.
bool AddRuntimeAtlasPage(std::unique_ptr<AtlasPage> page);
/// True when some page has a sprite of that name.
bool AtlasHasSprite(std::string_view sprite);
