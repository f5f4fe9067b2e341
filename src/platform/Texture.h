#pragma once
// A texture on the GPU. Needs a current GpuContext to make and to destroy, except one made by Later,
// which reads its file only when first drawn: scenes can then load without any GL. Move-only.
#include <cstdint>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/PixelImage.h"
#include "platform/Resources.h"

/// Single8 is one channel, drawn as a distance field: 0.5 is the edge, above it inside.
enum class TextureFormat { Rgba8, Single8 };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFilter { Linear, Nearest };

class Texture : public Asset {
public:
    Texture();
    /// `pixels` rows from the top, as images are stored; may be empty for a blank texture.
    Texture(int width, int height, TextureFormat format, std::span<const uint8_t> pixels = {});
    explicit Texture(const PixelImage& image);
    /// Throws std::runtime_error when the file cannot be read.
    static Texture FromPng(const std::string& path);
    /// Knows its size now (from the file's header) and uploads the pixels when first drawn. Throws
    /// std::runtime_error when the file cannot be read as an image. Given a smaller size, it holds
    /// only that much of the image's top left (an atlas page whose sprites leave the rest empty).
    static std::unique_ptr<Texture> Later(const std::string& path, int usedWidth = 0, int usedHeight = 0);
    /// One opaque white pixel: what untextured shapes sample.
    static Texture White();

    ~Texture() override;
    Texture(Texture&& other) noexcept;
    Texture& operator=(Texture&& other) noexcept;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool Valid() const { return _id != 0 || !_pendingPath.empty(); }
    int Width() const { return _width; }
    int Height() const { return _height; }
    TextureFormat Format() const { return _format; }
    /// Replaces all pixels; the size must match (else logs and does nothing).
    void Upload(std::span<const uint8_t> pixels);
    void SetWrap(TextureWrap wrap);
    void SetFilter(TextureFilter filter);
    /// GL name, for the renderer's insides; uploads a texture made by Later (0 if its file fails).
    uint32_t Id() const;
    /// How many textures exist right now (the driver's `stats`).
    static int LiveCount();
    /// Bytes of pixels held on the GPU by every texture right now. Software GL keeps them in the
    /// program's own memory, so they count in its resident size.
    static size_t LiveBytes();
    /// A texture made by Later that is on the GPU now: its file and the bytes it holds there.
    struct Resident {
        std::string file;
        int width = 0, height = 0;
        size_t bytes = 0;
    };
    /// Every texture made by Later that is on the GPU now (the memory benchmark's breakdown; the
    /// rest of LiveBytes is textures made from pixels: glyphs, pictures drawn by the game).
    static std::vector<Resident> ResidentFiles();

    /// For a texture made by Later that is not on the GPU yet: starts reading its file on a worker
    /// thread, so that UploadPrepared can send it up in bands of rows over the coming frames instead
    /// of the frame that first draws it reading and uploading it whole. Does nothing otherwise. Drawing
    /// it before it is all up finishes the upload there, so it is never drawn incomplete.
    void Prepare() const;
    /// For a texture made by Later that is to be drawn soon, though maybe only some seconds after the
    /// open scenes change (a level's interface, shown once the level has opened): prepares it when it
    /// is not on the GPU, and the next release of what was left undrawn since such a change passes it
    /// by. Drawing it ends the want; so does that release, once the change came after the want.
    void Want() const;
    /// True when drawing it now waits for nothing: it is all on the GPU, or it has nothing left to
    /// send (made from pixels, or its file failed). A texture made by Later and not yet up, or still
    /// being prepared, is not ready; Want it and ask again in a later frame.
    bool Ready() const { return !_preparing && _pendingPath.empty(); }
    /// Sends up rows of prepared textures whose files have been read, until about `seconds` have
    /// been spent; returns how many textures are still being prepared. Needs a current GL context.
    static int UploadPrepared(double seconds);
    /// Textures being prepared, read or not.
    static int PreparingCount();

    /// Textures made by Later keep their file and count the frames they are drawn in, so that the GPU
    /// copy of one that has not been drawn for a while can be given back: it is read again when next
    /// drawn. The renderer ends each drawn frame with EndDrawnFrame.
    static void EndDrawnFrame();
    /// Drawn frames ended so far.
    static uint64_t DrawnFrames();
    /// Releases the GPU copy of every texture made by Later (and given no other pixels since) that
    /// has not been drawn in drawn frame `frame` or after; returns how many it released. A prepared
    /// texture counts as drawn in the frame it was asked for; one still being prepared since before
    /// `frame` stops being prepared.
    static int ReleaseUndrawnSince(uint64_t frame);
    /// As ReleaseUndrawnSince, for those of `textures` alone, and passing by any that is wanted or
    /// being prepared: what a screen that has closed drew, when nothing else has drawn it since. A
    /// texture that no longer exists is skipped.
    static int ReleaseUndrawnOf(const std::vector<const Texture*>& textures, uint64_t frame);

private:
    struct Preparing;
    void Forget();
    void DropPreparing() const;
    /// Uploads whatever rows of a prepared texture are left, waiting for its file if need be.
    void FinishPreparing() const;
    /// Sends up to `rows` more rows of a prepared texture whose file has been read; true when done.
    bool UploadRows(int rows) const;
    mutable uint32_t _id = 0;
    mutable std::unique_ptr<Preparing> _preparing;
    mutable std::string _pendingPath;
    std::string _file;                 // made by Later, with the file's pixels: may be released
    mutable uint64_t _drawnFrame = 0;  // the drawn frame its GL name was last asked for in
    mutable uint64_t _wantedIn = 0;    // 1 + the drawn frame Want was last called in; 0 when not wanted
    TextureWrap _wrap = TextureWrap::Clamp;
    TextureFilter _filter = TextureFilter::Linear;
    int _width = 0, _height = 0;
    int _fileWidth = 0, _fileHeight = 0;  // made by Later: the image's own size
    TextureFormat _format = TextureFormat::Rgba8;
};
