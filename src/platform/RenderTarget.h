#pragma once
// An offscreen picture to draw into: a colour texture with a stencil buffer. Bind it, draw a camera's
// queue, then read the pixels back or use ColorTexture() as a texture (its first row is the bottom
// one: see Sprite::Whole). Needs a current GpuContext.
#include <cstdint>

#include "platform/PixelImage.h"
#include "platform/Texture.h"

class RenderTarget {
public:
    /// Throws std::runtime_error for a size below 1 or when the driver refuses the combination.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return _color.Width(); }
    int Height() const { return _color.Height(); }
    const Texture& ColorTexture() const { return _color; }

    /// Directs drawing here (and the viewport over all of it).
    void Bind() const;
    /// Directs drawing back to the window's frame.
    static void BindScreen(int width, int height);

    /// RGBA, rows from the top.
    PixelImage ReadPixels() const;

private:
    Texture _color;
    uint32_t _framebuffer = 0;
    uint32_t _depthStencil = 0;
};

/// The window's frame as RGB, rows from the top (a screenshot).
PixelImage CaptureScreen(int width, int height);
