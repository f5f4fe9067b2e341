#pragma once
#include <memory>
#include <string_view>

class AtlasPage;
class DataNode;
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
bool AddRuntimeAtlasPage(std::unique_ptr<AtlasPage> page, std::string name = "");
/// Drops the runtime page added under `name`: its sprites leave the catalogue and the resource cache,
/// and its texture is freed. Whoever kept a sprite of it must look again: RuntimePagesGeneration()
/// changes with every removal. False when no runtime page has that name.
bool RemoveRuntimeAtlasPage(std::string_view name);
/// Rises whenever a runtime page is removed, so that sprite look-ups kept by name can be dropped.
int RuntimePagesGeneration();
/// True when some page has a sprite of that name.
bool AtlasHasSprite(std::string_view sprite);

/// Starts preparing (Texture::Prepare) every atlas page that a scene read in the background draws at
/// its start: the sprites that the renderers and images of `content` name, in its own text and in the
/// templates it uses, leaving out objects authored inactive or under a clear canvas group and
/// components authored disabled or not to play on waking, and in the data assets its renderers name
/// (a terrain's theme). Does nothing where nothing is drawn or art is not read ahead. With `want`, the
/// pages are wanted (Texture::Want) rather than prepared, and with them those that components which
/// do not draw name, and those of components that wait to play: the scene may draw them later.
void PrepareTexturesNamedIn(const DataNode& content, bool want = false);
