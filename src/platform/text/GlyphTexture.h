#pragma once
// The GPU copy of a font family's glyph atlas, brought up to date when drawing needs it: uploaded again
// when glyphs were added, made anew when the atlas grew. Needs a current GpuContext.
class GlyphAtlas;
class Texture;

namespace GlyphTexture {
const Texture* For(const GlyphAtlas& atlas);
/// Drops the GPU copies while the context still exists; the app's end calls it.
void Release();
}  // namespace GlyphTexture
