#include "platform/Texture.h"

#include <GLES3/gl3.h>
#include <stb_image.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "platform/Log.h"
#include "platform/render/DriverTime.h"
#include "platform/render/PngRows.h"

namespace {
int liveTextures = 0;
size_t liveBytes = 0;
uint64_t drawnFrames = 0;
// Every texture made by Later that may still be released; textures remove themselves.
std::vector<Texture*>& FileTextures() {
    static std::vector<Texture*> textures;
    return textures;
}
// Textures being prepared, oldest first; they remove themselves once up (or failed, or gone).
std::vector<const Texture*>& PreparingTextures() {
    static std::vector<const Texture*> textures;
    return textures;
}
// Files read at once by worker threads: enough to keep ahead of the uploads without a burst of
// threads, and of page-sized buffers, when a scene names a dozen atlases. Each reader holds the part
// of its page that is kept, once, while it decodes (at most 16 MiB for a 2048-pixel one).
constexpr int kReaders = 2;
// Rows sent up in one call: half a megabyte of a 2048-wide page, so the time budget is kept closely.
constexpr int kBandRows = 64;

int BytesPerPixel(TextureFormat f) { return f == TextureFormat::Rgba8 ? 4 : 1; }
size_t Bytes(int w, int h, TextureFormat f) { return size_t(w) * size_t(h) * size_t(BytesPerPixel(f)); }

void Made(int w, int h, TextureFormat f) {
    ++liveTextures;
    liveBytes += Bytes(w, h, f);
}
void Deleted(uint32_t& id, int w, int h, TextureFormat f) {
    glDeleteTextures(1, &id);
    id = 0;
    --liveTextures;
    liveBytes -= std::min(liveBytes, Bytes(w, h, f));
}

void SetSampling(TextureWrap wrap, TextureFilter filter) {
    GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    GLint f = filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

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

Texture::Texture() = default;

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
    SetSampling(TextureWrap::Clamp, TextureFilter::Linear);
    Made(width, height, format);
}

namespace {
// A file's pixels, RGBA rows from the top, as the decoder leaves them: not copied into a PixelImage,
// which would hold a page twice over for a moment.
using Decoded = PngRows;

// The top left `width` x `height` of the file: baked pages are read row by row into just that; other
// files whole by the general decoder.
Decoded Decode(const std::string& path, int width, int height) {
    Decoded d;
    if (ReadPngRows(path, width, height, d)) return d;
    int channels = 0;
    d.pixels = {stbi_load(path.c_str(), &d.width, &d.height, &channels, 4), stbi_image_free};
    if (!d.pixels)
        throw std::runtime_error(fmt::format("cannot read image {}: {}", path, stbi_failure_reason()));
    d.fileWidth = d.width;
    d.fileHeight = d.height;
    return d;
}
}  // namespace

struct Texture::Preparing {
    std::future<Decoded> reading;  // started by UploadPrepared, a few at a time
    Decoded image;
    bool read = false;
    uint32_t id = 0;  // made when the first rows go up
    int rowsUp = 0;
    uint64_t askedIn = 0;  // the drawn frame it was asked for in
};

void Texture::Prepare() const {
    if (_id || _pendingPath.empty() || _preparing) return;
    _preparing = std::make_unique<Preparing>();
    _preparing->askedIn = drawnFrames;
    PreparingTextures().push_back(this);
}

void Texture::Want() const {
    if (_file.empty()) return;
    _wantedIn = drawnFrames + 1;
    Prepare();
}

int Texture::PreparingCount() { return int(PreparingTextures().size()); }

void Texture::DropPreparing() const {
    if (!_preparing) return;
    std::erase(PreparingTextures(), this);
    if (_preparing->id) Deleted(_preparing->id, _width, _height, _format);
    // A file still being read is waited for here: the worker holds no pointer into this texture.
    _preparing.reset();
}

bool Texture::UploadRows(int rows) const {
    Preparing& p = *_preparing;
    DriverTime driver;
    if (!p.id) {
        glGenTextures(1, &p.id);
        glBindTexture(GL_TEXTURE_2D, p.id);
        Store(_format, _width, _height, nullptr, true);
        SetSampling(_wrap, _filter);
        Made(_width, _height, _format);
    } else {
        glBindTexture(GL_TEXTURE_2D, p.id);
    }
    int n = std::min(rows, _height - p.rowsUp);
    if (n > 0) {
        ++DrawTotals::textureUploads;
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Rows of the whole image, of which the texture may hold only the left part.
        glPixelStorei(GL_UNPACK_ROW_LENGTH, p.image.width);
        const uint8_t* from = p.image.pixels.get() + size_t(p.rowsUp) * size_t(p.image.width) * 4;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, p.rowsUp, _width, n, GL_RGBA, GL_UNSIGNED_BYTE, from);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        p.rowsUp += n;
    }
    if (p.rowsUp < _height) return false;
    _id = std::exchange(p.id, 0);
    _pendingPath.clear();
    // As good as drawn when it was asked for: a release of what was left undrawn since an earlier
    // change of scenes passes it by, and one since a later change (the scene that wanted it open and
    // not drawing it) gives it back.
    _drawnFrame = std::max(_drawnFrame, p.askedIn);
    return true;
}

namespace {
// The file's pixels, or an error naming what is wrong with them for a texture of that size.
std::string CheckRead(const Decoded& image, int width, int height, const std::string& path) {
    if (image.fileWidth != width || image.fileHeight != height)
        return fmt::format("image {} is {}x{} now, was {}x{}", path, image.fileWidth, image.fileHeight, width,
                           height);
    return {};
}
}  // namespace

void Texture::FinishPreparing() const {
    Preparing& p = *_preparing;
    std::string error;
    if (!p.read) {
        try {
            p.image = p.reading.valid() ? p.reading.get() : Decode(_pendingPath, _width, _height);
            error = CheckRead(p.image, _fileWidth, _fileHeight, _pendingPath);
        } catch (const std::exception& e) {
            error = e.what();
        }
        p.read = true;
    }
    if (error.empty()) UploadRows(_height);
    if (!error.empty()) {
        Log::Error("{}", error);
        _pendingPath.clear();
    }
    DropPreparing();
}

int Texture::UploadPrepared(double seconds) {
    auto start = std::chrono::steady_clock::now();
    auto& list = PreparingTextures();
    int reading = 0;
    for (const Texture* t : list) {
        Preparing& p = *t->_preparing;
        if (p.read) continue;
        if (!p.reading.valid() && reading < kReaders)
            p.reading = std::async(std::launch::async, [path = t->_pendingPath, w = t->_width,
                                                        h = t->_height] { return Decode(path, w, h); });
        reading += p.reading.valid();
    }
    bool sent = false;  // one band at least, however small the budget
    for (size_t i = 0; i < list.size();) {
        if (sent &&
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds)
            break;
        const Texture* t = list[i];
        Preparing& p = *t->_preparing;
        if (!p.read) {
            if (!p.reading.valid() ||
                p.reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++i;
                continue;
            }
            std::string error;
            try {
                p.image = p.reading.get();
                error = CheckRead(p.image, t->_fileWidth, t->_fileHeight, t->_pendingPath);
            } catch (const std::exception& e) {
                error = e.what();
            }
            p.read = true;
            if (!error.empty()) {
                Log::Error("{}", error);
                t->_pendingPath.clear();
                t->DropPreparing();
                continue;
            }
        }
        sent = true;
        if (t->UploadRows(kBandRows)) t->DropPreparing();  // leaves the list: the same index is next
    }
    return int(list.size());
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

std::unique_ptr<Texture> Texture::Later(const std::string& path, int usedWidth, int usedHeight) {
    int w = 0, h = 0, n = 0;
    if (!stbi_info(path.c_str(), &w, &h, &n))
        throw std::runtime_error(fmt::format("cannot read image {}: {}", path, stbi_failure_reason()));
    auto t = std::make_unique<Texture>();
    t->_fileWidth = w;
    t->_fileHeight = h;
    t->_width = usedWidth > 0 ? std::min(usedWidth, w) : w;
    t->_height = usedHeight > 0 ? std::min(usedHeight, h) : h;
    t->_format = TextureFormat::Rgba8;
    t->_pendingPath = path;
    t->_file = path;
    FileTextures().push_back(t.get());
    return t;
}

void Texture::Forget() {
    DropPreparing();
    if (_file.empty()) return;
    std::erase(FileTextures(), this);
    _file.clear();
}

void Texture::EndDrawnFrame() { ++drawnFrames; }
uint64_t Texture::DrawnFrames() { return drawnFrames; }

int Texture::ReleaseUndrawnSince(uint64_t frame) {
    // A wanted texture is passed by. Wanted before the change, this is the release the want was
    // for, and it ends; wanted since, it counts as drawn then and stays wanted for the next change.
    auto passesBy = [frame](const Texture& t) {
        if (!t._wantedIn) return false;
        if (t._wantedIn - 1 < frame) t._wantedIn = 0;
        return true;
    };
    // Preparations asked for before then are dropped too: whoever draws one reads it again.
    std::vector<const Texture*> preparing = PreparingTextures();
    for (const Texture* t : preparing)
        if (t->_preparing->askedIn < frame && !passesBy(*t)) t->DropPreparing();
    int released = 0;
    for (Texture* t : FileTextures()) {
        if (!t->_id || t->_drawnFrame >= frame || passesBy(*t)) continue;
        Deleted(t->_id, t->_width, t->_height, t->_format);
        t->_pendingPath = t->_file;
        ++released;
    }
    return released;
}

int Texture::ReleaseUndrawnOf(const std::vector<const Texture*>& textures, uint64_t frame) {
    int released = 0;
    // Looked up among the living textures: one freed since it was named is never touched.
    for (Texture* t : FileTextures()) {
        if (!t->_id || t->_drawnFrame >= frame || t->_wantedIn || t->_preparing) continue;
        if (std::find(textures.begin(), textures.end(), t) == textures.end()) continue;
        Deleted(t->_id, t->_width, t->_height, t->_format);
        t->_pendingPath = t->_file;
        ++released;
    }
    return released;
}

uint32_t Texture::Id() const {
    if (_preparing) FinishPreparing();
    if (_id == 0 && !_pendingPath.empty()) {
        // Read and sent up whole, now: the frame that draws it first waits for it.
        Prepare();
        FinishPreparing();
    }
    _drawnFrame = drawnFrames;
    _wantedIn = 0;
    return _id;
}

Texture Texture::White() {
    const uint8_t white[4] = {255, 255, 255, 255};
    return Texture(1, 1, TextureFormat::Rgba8, white);
}

Texture::~Texture() {
    Forget();
    if (_id) Deleted(_id, _width, _height, _format);
}

Texture::Texture(Texture&& other) noexcept { *this = std::move(other); }

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        Forget();
        if (_id) Deleted(_id, _width, _height, _format);
        _id = std::exchange(other._id, 0);
        _preparing = std::move(other._preparing);
        if (_preparing) std::replace(PreparingTextures().begin(), PreparingTextures().end(), &other, this);
        _pendingPath = std::exchange(other._pendingPath, {});
        if (!other._file.empty()) {
            _file = other._file;
            std::replace(FileTextures().begin(), FileTextures().end(), &other, this);
            other._file.clear();
        }
        _drawnFrame = other._drawnFrame;
        _wantedIn = other._wantedIn;
        _wrap = other._wrap;
        _filter = other._filter;
        _width = other._width;
        _height = other._height;
        _fileWidth = other._fileWidth;
        _fileHeight = other._fileHeight;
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
    uint32_t id = _id ? _id : _preparing ? _preparing->id : 0;
    if (!id) return;  // applied when uploaded
    glBindTexture(GL_TEXTURE_2D, id);
    SetSampling(_wrap, _filter);
}

void Texture::SetFilter(TextureFilter filter) {
    _filter = filter;
    uint32_t id = _id ? _id : _preparing ? _preparing->id : 0;
    if (!id) return;  // applied when uploaded
    glBindTexture(GL_TEXTURE_2D, id);
    SetSampling(_wrap, _filter);
}

int Texture::LiveCount() { return liveTextures; }
size_t Texture::LiveBytes() { return liveBytes; }

std::vector<Texture::Resident> Texture::ResidentFiles() {
    std::vector<Resident> out;
    for (const Texture* t : FileTextures())
        if (t->_id)
            out.push_back({t->_file, t->_width, t->_height, Bytes(t->_width, t->_height, t->_format)});
    return out;
}
