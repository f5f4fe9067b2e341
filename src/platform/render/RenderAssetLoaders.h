#pragma once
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
