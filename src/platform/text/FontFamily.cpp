#include "platform/text/FontFamily.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <filesystem>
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

FontFace::~FontFace() = default;

bool FontFace::Has(char32_t code) const { return FT_Get_Char_Index(_native->face, code) != 0; }

const GlyphInfo& FontFace::Glyph(char32_t code) {
    if (auto found = _glyphs.find(code); found != _glyphs.end()) return found->second;
    uint32_t index = FT_Get_Char_Index(_native->face, code);
    GlyphInfo info;
    if (index != 0 || code == U'?') {
        info = Render(index);
    } else {
        // A lacking character shows as a question mark, so the line keeps its shape and the gap is
        // plain to see; a font without even that falls back to its own empty-box glyph (index 0).
        info = Glyph(U'?');
        info.fallback = true;
    }
    return _glyphs.emplace(code, info).first->second;
}

GlyphInfo FontFace::Render(uint32_t glyphIndex) {
    GlyphInfo info;
    info.glyphIndex = glyphIndex;
    FT_Face face = _native->face;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        info.advance = 0.5f;
        return info;
    }
    FT_GlyphSlot slot = face->glyph;
    // Unhinted advance in 16.16 pixels at the field size.
    info.advance = float(slot->linearHoriAdvance) / 65536.0f / FontFamily::FieldPixelsPerEm;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return info;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) return info;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return info;
    const int width = int(bitmap.width), height = int(bitmap.rows);
    std::vector<uint8_t> pixels(size_t(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            pixels[size_t(row) * width + column] = bitmap.buffer[row * bitmap.pitch + column];
    auto region = _atlas.Add(width, height, pixels.data());
    if (!region) {
        Log::Warning("The glyph atlas is full; glyph {} is left blank", glyphIndex);
        return info;
    }
    const float perPixel = 1.0f / FontFamily::FieldPixelsPerEm;
    info.region = *region;
    info.left = slot->bitmap_left * perPixel;
    info.top = slot->bitmap_top * perPixel;
    info.width = width * perPixel;
    info.height = height * perPixel;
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
        if (FT_New_Face(family->_library->handle, path.c_str(), 0, &native->face) != 0) {
            Log::Error("Cannot read the font {}", path);
            return nullptr;
        }
        FT_Set_Pixel_Sizes(native->face, 0, FieldPixelsPerEm);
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
    if (!family->_bold) family->_bold = open(regularPath);
    return family;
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
