#include "platform/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"

namespace {
int liveTextures = 0;
uint64_t drawnFrames = 0;
// Every texture made by Later that may still be released; textures remove themselves.
std::vector<Texture*>& FileTextures() {
    static std::vector<Texture*> textures;
    return textures;
}

int BytesPerPixel(TextureFormat f) { return f == TextureFormat::Rgba8 ? 4 : 1; }

// GL counts rows from the bottom; our images count from the top. Uploading top-first puts the image's
// first row at t = 0, so texture coordinates are flipped once in the atlas instead of here.
void Store(TextureFormat format, int w, int h, const uint8_t* data, bool fresh) {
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
    t->_file = path;
    FileTextures().push_back(t.get());
    return t;
}

void Texture::Forget() {
    if (_file.empty()) return;
    std::erase(FileTextures(), this);
    _file.clear();
}

void Texture::EndDrawnFrame() { ++drawnFrames; }
uint64_t Texture::DrawnFrames() { return drawnFrames; }

int Texture::ReleaseUndrawnSince(uint64_t frame) {
    int released = 0;
    for (Texture* t : FileTextures()) {
        if (!t->_id || t->_drawnFrame >= frame) continue;
        glDeleteTextures(1, &t->_id);
        --liveTextures;
        t->_id = 0;
        t->_pendingPath = t->_file;
        ++released;
    }
    return released;
}

uint32_t Texture::Id() const {
    if (_id == 0 && !_pendingPath.empty()) {
        std::string path = std::exchange(_pendingPath, {});
        try {
            PixelImage image = PixelImage::LoadPng(path);
            Texture loaded(image);
            loaded.SetWrap(_wrap);
            loaded.SetFilter(_filter);
            _id = std::exchange(loaded._id, 0);
        } catch (const std::exception& e) {
            Log::Error("{}", e.what());
        }
    }
    _drawnFrame = drawnFrames;
    return _id;
}

Texture Texture::White() {
    const uint8_t white[4] = {255, 255, 255, 255};
    return Texture(1, 1, TextureFormat::Rgba8, white);
}

Texture::~Texture() {
    Forget();
    if (_id) {
        glDeleteTextures(1, &_id);
        --liveTextures;
    }
}

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        Forget();
        if (_id) {
            glDeleteTextures(1, &_id);
            --liveTextures;
        }
        _id = std::exchange(other._id, 0);
        _pendingPath = std::exchange(other._pendingPath, {});
        if (!other._file.empty()) {
            _file = other._file;
            std::replace(FileTextures().begin(), FileTextures().end(), &other, this);
            other._file.clear();
        }
        _drawnFrame = other._drawnFrame;
        _wrap = other._wrap;
        _filter = other._filter;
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
    Forget();  // its pixels are no longer the file's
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
    _filter = filter;
    if (!_id) return;  // applied when uploaded
    GLint mode = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mode);
}

int Texture::LiveCount() { return liveTextures; }
