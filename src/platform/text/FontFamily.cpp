#include "platform/text/FontFamily.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/text/PairKerning.h"

namespace {
// Where the fonts-quicksand package puts the game's face on a desktop system.
constexpr const char* QuicksandDirectory = "/usr/share/fonts/truetype/quicksand/";
}  // namespace

struct FontFamily::Library {
    FT_Library handle = nullptr;
    ~Library() {
        if (handle) FT_Done_FreeType(handle);
    }
};

struct FontFace::Native {
    FT_Face face = nullptr;
    PairKerning kerning;
    float unitsPerEm = 1000;
    ~Native() {
        if (face) FT_Done_Face(face);
    }
};

FontFace::FontFace(std::unique_ptr<Native> native, GlyphAtlas& atlas)
    : _native(std::move(native)), _atlas(atlas) {
    FT_Face face = _native->face;
    const float em = face->units_per_EM > 0 ? float(face->units_per_EM) : 1000.0f;
    _native->unitsPerEm = em;
    _ascender = face->ascender / em;
    _descender = -face->descender / em;
    _lineHeight = face->height > 0 ? face->height / em : _ascender + _descender;
}

bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(_native->face, code) != 0; }

/// A glyph's distance field and measures as rendered, before it has a place in the atlas.
struct FontFace::Field {
    uint32_t glyphIndex = 0;
    float advance = 0;
    int left = 0, top = 0, width = 0, height = 0;  // pixels at the field size
    std::vector<uint8_t> pixels;                   // width x height, empty for a blank glyph
};

namespace {
FontFace::Field RenderField(FT_Face face, uint32_t glyphIndex) {
    FontFace::Field field;
    field.glyphIndex = glyphIndex;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        field.advance = 0.5f;
        return field;
    }
    FT_GlyphSlot slot = face->glyph;
    // Unhinted advance in 16.16 pixels at the field size.
    field.advance = float(slot->linearHoriAdvance) / 65536.0f / FontFamily::FieldPixelsPerEm;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return field;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return field;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return field;
    field.width = int(bitmap.width);
    field.height = int(bitmap.rows);
    field.left = slot->bitmap_left;
    field.top = slot->bitmap_top;
    field.pixels.resize(size_t(field.width) * field.height);
    for (int row = 0; row < field.height; ++row)
        for (int column = 0; column < field.width; ++column)
            field.pixels[size_t(row) * field.width + column] = bitmap.buffer[row * bitmap.pitch + column];
    return field;
}

bool OpenFace(FT_Library library, const std::string& path, FT_Face& face) {
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) return false;
    FT_Set_Pixel_Sizes(face, 0, FontFamily::FieldPixelsPerEm);
    return true;
}
}  // namespace

/// The fields of one face rendered ahead on a thread of its own, from its own reader of the file (a
/// reader is not to be shared between threads), handed over one by one as they are asked for.
class FontFace::Ahead {
public:
    enum class Took { Field, NotAhead, Later };

    static std::unique_ptr<Ahead> Start(const std::string& path, std::u32string_view codes) {
        auto ahead = std::unique_ptr<Ahead>(new Ahead());
        if (FT_Init_FreeType(&ahead->_library) != 0) return nullptr;
        FT_Int spread = FontFamily::FieldSpread;
        FT_Property_Set(ahead->_library, "sdf", "spread", &spread);
        if (!OpenFace(ahead->_library, path, ahead->_face)) return nullptr;
        for (char32_t code : codes)
            if (!ahead->_slots.contains(code)) {
                ahead->_slots[code];
                ahead->_order.push_back(code);
            }
        ahead->_thread = std::thread([raw = ahead.get()] { raw->Run(); });
        return ahead;
    }

    ~Ahead() {
        {
            std::lock_guard lock(_mutex);
            _stop = true;
        }
        if (_thread.joinable()) _thread.join();
        if (_face) FT_Done_Face(_face);
        if (_library) FT_Done_FreeType(_library);
    }

    /// The field of `code` when its worker has rendered it. With `wait`, one the worker is on is
    /// waited for, and one it has not come to is taken off its list (NotAhead: render it here);
    /// without, either of those is Later.
    Took Take(char32_t code, bool wait, Field& out) {
        std::unique_lock lock(_mutex);
        auto slot = _slots.find(code);
        if (slot == _slots.end() || slot->second.state == State::Taken) return Took::NotAhead;
        if (!wait && slot->second.state != State::Done) return Took::Later;
        if (slot->second.state == State::Queued) {
            slot->second.state = State::Taken;
            return Took::NotAhead;
        }
        _ready.wait(lock, [&] { return slot->second.state == State::Done; });
        out = std::move(slot->second.field);
        slot->second.state = State::Taken;
        return Took::Field;
    }

private:
    enum class State { Queued, Working, Done, Taken };
    struct Slot {
        State state = State::Queued;
        Field field;
    };
    Ahead() = default;

    void Run() {
        for (char32_t code : _order) {
            {
                std::lock_guard lock(_mutex);
                if (_stop) return;
                State& state = _slots[code].state;
                if (state != State::Queued) continue;
                state = State::Working;
            }
            uint32_t index = FT_Get_Char_Index(_face, code);
            Field field = index != 0 || code == U'?' ? RenderField(_face, index) : Field{};
            {
                std::lock_guard lock(_mutex);
                Slot& slot = _slots[code];
                slot.field = std::move(field);
                slot.state = State::Done;
            }
            _ready.notify_all();
        }
    }

    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::unordered_map<char32_t, Slot> _slots;
    std::u32string _order;
    bool _stop = false;
    std::thread _thread;
};

FontFace::~FontFace() = default;

const GlyphInfo& FontFace::Glyph(char32_t code) {
    if (auto found = _glyphs.find(code); found != _glyphs.end()) return found->second;
    uint32_t index = FT_Get_Char_Index(_native->face, code);
    GlyphInfo info;
    if (index != 0 || code == U'?') {
        Field field;
        if (!_ahead || _ahead->Take(code, true, field) != Ahead::Took::Field)
            field = RenderField(_native->face, index);
        info = Place(field);
    } else {
        // A lacking character shows as a question mark, so the line keeps its shape and the gap is
        // plain to see; a font without even that falls back to its own empty-box glyph (index 0).
        info = Glyph(U'?');
        info.fallback = true;
    }
    return _glyphs.emplace(code, info).first->second;
}

bool FontFace::TakeReady(char32_t code) {
    if (_glyphs.contains(code)) return true;
    Field field;
    if (_ahead) switch (_ahead->Take(code, false, field)) {
            case Ahead::Took::Field:
                _glyphs.emplace(code, Place(field));
                return true;
            case Ahead::Took::Later:
                return false;
            case Ahead::Took::NotAhead:
                break;
        }
    Glyph(code);
    return true;
}

GlyphInfo FontFace::Place(const Field& field) {
    GlyphInfo info;
    info.glyphIndex = field.glyphIndex;
    info.advance = field.advance;
    if (field.pixels.empty()) return info;
    auto region = _atlas.Add(field.width, field.height, field.pixels.data());
    if (!region) {
        Log::Warning("The glyph atlas is full; glyph {} is left blank", field.glyphIndex);
        return info;
    }
    const float perPixel = 1.0f / FontFamily::FieldPixelsPerEm;
    info.region = *region;
    info.left = field.left * perPixel;
    info.top = field.top * perPixel;
    info.width = field.width * perPixel;
    info.height = field.height * perPixel;
    return info;
}

float FontFace::Kerning(const GlyphInfo& left, const GlyphInfo& right) const {
    return _native->kerning.Adjust(uint16_t(left.glyphIndex), uint16_t(right.glyphIndex)) /
           _native->unitsPerEm;
}

FontFamily::~FontFamily() = default;

std::unique_ptr<FontFamily> FontFamily::Load(const std::string& regularPath, const std::string& boldPath) {
    std::unique_ptr<FontFamily> family(new FontFamily());
    family->_library = std::make_unique<Library>();
    if (FT_Init_FreeType(&family->_library->handle) != 0) {
        Log::Error("The font renderer could not start");
        return nullptr;
    }
    FT_Int spread = FieldSpread;
    FT_Property_Set(family->_library->handle, "sdf", "spread", &spread);
    auto open = [&](const std::string& path) -> std::unique_ptr<FontFace> {
        auto native = std::make_unique<FontFace::Native>();
        if (!OpenFace(family->_library->handle, path, native->face)) {
            Log::Error("Cannot read the font {}", path);
            return nullptr;
        }
        FT_ULong length = 0;
        if (FT_Load_Sfnt_Table(native->face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
            std::vector<uint8_t> table(length);
            if (FT_Load_Sfnt_Table(native->face, TTAG_GPOS, 0, table.data(), &length) == 0)
                native->kerning = PairKerning(std::move(table));
        }
        return std::unique_ptr<FontFace>(new FontFace(std::move(native), family->_atlas));
    };
    family->_regular = open(regularPath);
    family->_bold = open(boldPath);
    if (!family->_regular) return nullptr;
    family->_regularPath = family->_boldPath = regularPath;
    if (family->_bold)
        family->_boldPath = boldPath;
    else
        family->_bold = open(regularPath);
    return family;
}

void FontFamily::RenderAhead(std::u32string_view codes) {
    if (_renderingAhead) return;
    _renderingAhead = true;
    // A face whose worker cannot open its file renders every glyph here, as without.
    _regular->_ahead = FontFace::Ahead::Start(_regularPath, codes);
    _bold->_ahead = FontFace::Ahead::Start(_boldPath, codes);
}

FontFamily* FontFamily::Default() {
    static std::unique_ptr<FontFamily> family = [] {
        // A phone build carries the face among the baked assets; a desktop finds the installed one.
        std::string directory = Resources::BakedRoot() + "/fonts/";
        if (!std::filesystem::exists(directory + "Quicksand-Regular.ttf")) directory = QuicksandDirectory;
        return Load(directory + "Quicksand-Regular.ttf", directory + "Quicksand-Bold.ttf");
    }();
    return family.get();
}
