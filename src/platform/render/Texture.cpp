#include "platform/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <stdexcept>
#include <vector>

#include "platform/Log.h"
#include "platform/render/DriverTime.h"

namespace {
int liveTextures = 0;

int BytesPerPixel(TextureFormat f) { return f == TextureFormat::Rgba8 ? 4 : 1; }

// GL counts rows from the bottom; our images count from the top. Uploading top-first puts the image's
// first row at t = 0, so texture coordinates are flipped once in the atlas instead of here.
void Store(TextureFormat format, int w, int h, const uint8_t* data, bool fresh) {
    DriverTime driver;
    ++DrawTotals::textureUploads;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum internal = format == TextureFormat::Rgba8 ? GL_RGBA8 : GL_R8;
    GLenum layout = format == TextureFormat::Rgba8 ? GL_RGBA : GL_RED;
    if (fresh)
        glTexImage2D(GL_TEXTURE_2D, 0, internal, w, h, 0, layout, GL_UNSIGNED_BYTE, data);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, h, layout, GL_UNSIGNED_BYTE, data);
}
}  // namespace

Texture::Texture(int width, int height, TextureFormat format, std::span<const uint8_t> pixels)
    : _width(width), _height(height), _format(format) {
    if (width <= 0 || height <= 0) throw std::runtime_error(fmt::format("texture size {}x{}", width, height));
    size_t need = size_t(width) * height * BytesPerPixel(format);
    if (!pixels.empty() && pixels.size() != need)
        throw std::runtime_error(
            fmt::format("texture {}x{} given {} bytes, needs {}", width, height, pixels.size(), need));
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    Store(format, width, height, pixels.empty() ? nullptr : pixels.data(), true);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    ++liveTextures;
}

namespace {
// RGB (a screen capture) gains an opaque alpha; textures hold one channel or four.
std::vector<uint8_t> FourChannels(const PixelImage& image) {
    if (image.channels != 3) throw std::runtime_error("textures take images of 1, 3 or 4 channels");
    std::vector<uint8_t> out(size_t(image.width) * image.height * 4, 255);
    for (size_t i = 0, n = size_t(image.width) * image.height; i < n; ++i)
        for (int c = 0; c < 3; ++c) out[i * 4 + c] = image.pixels[i * 3 + c];
    return out;
}
}  // namespace

Texture::Texture(const PixelImage& image)
    : Texture(image.width, image.height, image.channels == 1 ? TextureFormat::Single8 : TextureFormat::Rgba8,
              image.channels == 1 || image.channels == 4 ? std::span<const uint8_t>(image.pixels)
                                                         : std::span<const uint8_t>(FourChannels(image))) {}

Texture Texture::FromPng(const std::string& path) { return Texture(PixelImage::LoadPng(path)); }

std::unique_ptr<Texture> Texture::Later(const std::string& path) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n))
        throw std::runtime_error(fmt::format("cannot read image {}: {}", path, stbi_failure_reason()));
    auto t = std::make_unique<Texture>();
    t->_width = w;
    t->_height = h;
    t->_format = TextureFormat::Rgba8;
    t->_pendingPath = path;
    return t;
}

uint32_t Texture::Id() const {
    if (_id == 0 && !_pendingPath.empty()) {
        std::string path = std::exchange(_pendingPath, {});
        try {
            PixelImage image = PixelImage::LoadPng(path);
            Texture loaded(image);
            loaded.SetWrap(_wrap);
            _id = std::exchange(loaded._id, 0);
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
    }
    return _id;
}

Texture Texture::White() {
    const uint8_t white[4] = {255, 255, 255, 255};
    return Texture(1, 1, TextureFormat::Rgba8, white);
}

Texture::~Texture() {
    if (_id) {
        glDeleteTextures(1, &_id);
        --liveTextures;
    }
}

Texture::Texture(Texture&& other) noexcept
    : _id(std::exchange(other._id, 0)),
      _width(other._width),
      _height(other._height),
      _format(other._format) {}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        if (_id) {
            glDeleteTextures(1, &_id);
            --liveTextures;
        }
        _id = std::exchange(other._id, 0);
        _pendingPath = std::move(other._pendingPath);
        _wrap = other._wrap;
        _width = other._width;
        _height = other._height;
        _format = other._format;
    }
    return *this;
}

void Texture::Upload(std::span<const uint8_t> pixels) {
    if (!Id() || pixels.size() != size_t(_width) * _height * BytesPerPixel(_format)) {
        Log::Error("texture upload of {} bytes does not fit {}x{}", pixels.size(), _width, _height);
        return;
    }
    glBindTexture(GL_TEXTURE_2D, _id);
    Store(_format, _width, _height, pixels.data(), false);
}

void Texture::SetWrap(TextureWrap wrap) {
    _wrap = wrap;
    if (!_id) return;  // applied when uploaded
    GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void Texture::SetFilter(TextureFilter filter) {
    if (!_id) return;
    GLint mode = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

int Texture::LiveCount() { return liveTextures; }
