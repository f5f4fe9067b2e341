/*
 * Draws into a colour texture with a depth-stencil buffer beside it, and copies finished pictures
 * back to memory. A target is bound and drawn into, then read out or used as a texture; BindScreen
 * sends drawing to the window again. The two read-back functions share one helper and put back the
 * framebuffer that was bound before them. All of it needs a current GL context.
 */
#include "platform/RenderTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/Log.h"

namespace {
// GL reads rows bottom first; images are stored top first.
PixelImage Read(int width, int height, int channels) {
    PixelImage image(width, height, channels);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read as four channels even when three are wanted: GL ES promises RGBA bytes for ordinary
    // colour buffers, but not RGB. The loop below then drops the alpha.
    std::vector<uint8_t> rgba(size_t(width) * height * 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < height; ++y) {
        // With a height of 4, image row 0 is taken from GL row 3 and image row 3 from GL row 0.
        const uint8_t* src = &rgba[size_t(height - 1 - y) * width * 4];
        uint8_t* dst = &image.pixels[size_t(y) * width * channels];
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c) dst[x * channels + c] = src[x * 4 + c];
    }
    return image;
}
}  // namespace

RenderTarget::RenderTarget(int width, int height) : _color(width, height, TextureFormat::Rgba8) {
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A destructor does not run for an object whose constructor throws, so both GL names are
        // deleted here.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_depthStencil);
        throw std::runtime_error(
            fmt::format("render target {}x{} incomplete ({:#x})", width, height, status));
    }
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_depthStencil);
}

void RenderTarget::Bind() const {
    // The viewport is not part of a framebuffer's state, so it has to be set with every switch.
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::BindScreen(int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

PixelImage RenderTarget::ReadPixels() const {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    PixelImage image = Read(Width(), Height(), 4);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}

PixelImage CaptureScreen(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    PixelImage image = Read(width, height, 3);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(previous));
    return image;
}
