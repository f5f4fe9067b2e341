#pragma once
// The GPU copy of a font family's glyph atlas, brought up to date when drawing needs it: uploaded again
// when glyphs were added, made anew when the atlas grew. Needs a current GpuContext.
class GlyphAtlas;
class Texture;

namespace GlyphTexture {
/// A copy made anew replaces the old one only at EndFrame: shapes queued earlier in the frame point at it.
const Texture* For(const GlyphAtlas& atlas);
/// Frees the copies replaced during the frame; the text system calls it once the frame is drawn.
void EndFrame();
/// Drops the GPU copies while the context still exists; the app's end calls it.
void Release();
}  // namespace GlyphTexture
