/*
 * Turns YAML atlas indexes into pages that own a texture and the sprites cut from it. Load takes
 * an index of one page, LoadAny also takes a baked index of several, and Parse works from text and
 * pixels in memory; all three pass their sprites through AtlasIndexReader::Add, which holds the
 * checks on rects and borders. The processor's copy of the pixels is separate from the texture: it
 * can be read ahead on another thread, is otherwise read on demand, and can be dropped when an
 * image file is there to read again.
 */
#include "platform/Atlas.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_set>

#include "platform/Log.h"

namespace {
template <int N>
glm::vec<N, float> Floats(const YAML::Node& node, std::string_view where, std::string_view what) {
    if (!node.IsSequence() || node.size() != N)
        throw std::runtime_error(fmt::format("{}: {} needs {} numbers", where, what, N));
    glm::vec<N, float> v;
    for (int i = 0; i < N; ++i) v[i] = node[i].as<float>();
    return v;
}

YAML::Node ParseIndex(const std::string& text, std::string_view where) {
    try {
        return YAML::Load(text);
    } catch (const YAML::Exception& e) {
        // Thrown again with the index's name in front, since the parser's own message does not say
        // which index failed.
        throw std::runtime_error(fmt::format("{}: {}", where, e.what()));
    }
}

// Pixels kept past the farthest sprite of a page held in part.
constexpr int kClearEdge = 4;

std::string ReadText(const std::string& indexPath) {
    std::ifstream in(indexPath);
    if (!in) throw std::runtime_error(fmt::format("cannot read atlas index {}", indexPath));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// Fills a single page. The set of names lives as long as the reader and each page gets its own, so
// a name must be unique within its page.
struct AtlasIndexReader {
    AtlasPage& page;
    std::string_view where;
    std::unordered_set<std::string> names;

    /// Checks one sprite against the page and adds it; `at` names it in errors.
    void Add(Sprite s, const std::string& at) {
        // The page's texture must be set before any sprite is added, as its size is the limit
        // checked here.
        const int pageWidth = page._texture->Width(), pageHeight = page._texture->Height();
        const Rect& r = s.pixels;
        if (!names.insert(s.name).second) throw std::runtime_error(at + " is listed twice");
        // A rect reaching off the page would sample its neighbours or garbage: refuse it.
        if (r.x < 0 || r.y < 0 || r.width <= 0 || r.height <= 0 || r.x + r.width > pageWidth ||
            r.y + r.height > pageHeight)
            throw std::runtime_error(
                fmt::format("{} lies outside the {}x{} page", at, pageWidth, pageHeight));
        // Opposite borders may meet but not cross: in a sprite 20 wide, x and z of 10 each pass,
        // while 12 and 9 throw.
        if (glm::any(glm::lessThan(s.border, Vec4(0))) || s.border.x + s.border.z > r.width ||
            s.border.y + s.border.w > r.height)
            throw std::runtime_error(at + " has borders larger than itself");
        // Written as a negated comparison so that NaN is refused as well.
        if (!(s.pixelsPerUnit > 0)) throw std::runtime_error(at + ": pixelsPerUnit must be above 0");
        // A plain pointer to what the page owns, so a sprite must not be used after its page is
        // gone.
        s.texture = page._texture.get();
        s.FitTexture();
        page._sprites.push_back(std::move(s));
    }

    /// A page index: `sprites:` with names and pixel rects, `pixelsPerUnit` for the page.
    void ReadPage(const YAML::Node& root) {
        try {
            // Serves the sprites that give no value of their own.
            float ppu = root["pixelsPerUnit"] ? root["pixelsPerUnit"].as<float>() : 10.0f;
            if (!(ppu > 0)) throw std::runtime_error(fmt::format("{}: pixelsPerUnit must be above 0", where));
            const YAML::Node& list = root["sprites"];
            // A missing list is allowed and leaves the page without sprites.
            if (list && !list.IsSequence())
                throw std::runtime_error(fmt::format("{}: sprites must be a list", where));
            for (const auto& node : list) {
                Sprite s;
                if (!node["name"]) throw std::runtime_error(fmt::format("{}: a sprite has no name", where));
                s.name = node["name"].as<std::string>();
                std::string at = fmt::format("{}: sprite {}", where, s.name);
                if (!node["rect"]) throw std::runtime_error(at + " has no rect");
                Vec4 r = Floats<4>(node["rect"], at, "rect");
                s.pixels = {r.x, r.y, r.z, r.w};
                if (node["pivot"]) s.pivot = Floats<2>(node["pivot"], at, "pivot");
                if (node["border"]) s.border = Floats<4>(node["border"], at, "border");
                s.pixelsPerUnit = node["pixelsPerUnit"] ? node["pixelsPerUnit"].as<float>() : ppu;
                Add(std::move(s), at);
            }
        } catch (const YAML::Exception& e) {
            // The as<>() conversions throw without naming the index, so the name is added here;
            // the runtime_errors thrown above are not YAML exceptions and pass through unchanged.
            throw std::runtime_error(fmt::format("{}: {}", where, e.what()));
        }
    }

    static std::unique_ptr<AtlasPage> PageOf(const YAML::Node& root, const std::string& indexPath) {
        if (!root["image"]) throw std::runtime_error(fmt::format("{}: no image named", indexPath));
        // The image is looked for relative to the index's folder; an absolute path replaces that
        // folder altogether.
        auto imagePath = std::filesystem::path(indexPath).parent_path() / root["image"].as<std::string>();
        std::unique_ptr<AtlasPage> atlas(new AtlasPage());
        atlas->_texture = Texture::Later(imagePath.string());
        atlas->_imagePath = imagePath.string();
        AtlasIndexReader{*atlas, indexPath, {}}.ReadPage(root);
        return atlas;
    }

    /// A baked atlas: each page gets the sprites that lie on it, named "<atlas>/<name>", their
    /// borders turned from units into pixels.
    static std::vector<std::unique_ptr<AtlasPage>> Baked(const YAML::Node& root,
                                                         const std::string& indexPath) {
        // An index at ui/icons.yaml gives the prefix icons, so its entry coin becomes icons/coin.
        std::string atlas = std::filesystem::path(indexPath).stem().string();
        auto folder = std::filesystem::path(indexPath).parent_path();
        const YAML::Node pagesNode = root["pages"];
        // Sprites are gathered by page first, because how much of a page is loaded depends on how
        // far all of its sprites reach.
        std::vector<std::vector<Sprite>> onPage(pagesNode.size());
        std::vector<glm::ivec2> used(pagesNode.size(), glm::ivec2(0));  // the pixels its sprites reach
        try {
            for (const auto& entry : root["sprites"]) {
                std::string name = entry.first.as<std::string>();
                const YAML::Node& s = entry.second;
                size_t page = s["page"].as<size_t>();
                if (page >= onPage.size())
                    throw std::runtime_error(fmt::format("{}: {} lies on no page", indexPath, name));
                auto rect = s["rect"].as<std::vector<float>>();
                auto size = s["size"].as<std::vector<float>>();
                auto pivot = s["pivot"].as<std::vector<float>>();
                auto border = s["border"].as<std::vector<float>>();
                if (rect.size() != 4 || size.size() != 2 || pivot.size() != 2 || border.size() != 4 ||
                    size[0] <= 0)
                    throw std::runtime_error(fmt::format("{}: {} has a malformed entry", indexPath, name));
                // A rect 64 pixels wide that measures 3.2 units gives 20 pixels per unit, and a
                // border of 0.5 units then becomes 10 pixels. The check above keeps the divisor
                // over zero.
                float ppu = rect[2] / size[0];
                // Rounded up so that a partly covered pixel is kept: a rect at x 10.5 with width
                // 20 reaches 31.
                used[page] = glm::max(used[page], glm::ivec2(int(std::ceil(rect[0] + rect[2])),
                                                             int(std::ceil(rect[1] + rect[3]))));
                Sprite sprite;
                sprite.name = fmt::format("{}/{}", atlas, name);
                sprite.pixels = {rect[0], rect[1], rect[2], rect[3]};
                sprite.pivot = {pivot[0], pivot[1]};
                sprite.border = Vec4(border[0], border[1], border[2], border[3]) * ppu;
                sprite.pixelsPerUnit = ppu;
                onPage[page].push_back(std::move(sprite));
            }
        } catch (const YAML::Exception& e) {
            throw std::runtime_error(fmt::format("{}: {}", indexPath, e.what()));
        }
        std::vector<std::unique_ptr<AtlasPage>> out;
        for (size_t i = 0; i < onPage.size(); ++i) {
            std::unique_ptr<AtlasPage> page(new AtlasPage());
            page->_imagePath = (folder / pagesNode[i].as<std::string>()).string();
            // A page its sprites do not fill is held only as far as they reach, with a few clear pixels
            // past them so that their edges blend into clear as they do on the whole page.
            page->_texture = onPage[i].empty() ? Texture::Later(page->_imagePath)
                                               : Texture::Later(page->_imagePath, used[i].x + kClearEdge,
                                                                used[i].y + kClearEdge);
            AtlasIndexReader reader{*page, indexPath, {}};
            for (Sprite& sprite : onPage[i]) {
                // Built before the move below, which takes the name out of the sprite.
                std::string at = fmt::format("{}: sprite {}", indexPath, sprite.name);
                reader.Add(std::move(sprite), at);
            }
            out.push_back(std::move(page));
        }
        return out;
    }
};

std::unique_ptr<AtlasPage> AtlasPage::Load(const std::string& indexPath) {
    return AtlasIndexReader::PageOf(ParseIndex(ReadText(indexPath), indexPath), indexPath);
}

std::vector<std::unique_ptr<AtlasPage>> AtlasPage::LoadAny(const std::string& indexPath) {
    YAML::Node root = ParseIndex(ReadText(indexPath), indexPath);
    // The presence of `pages` is what tells a baked index from a plain one.
    if (!root["pages"]) {
        std::vector<std::unique_ptr<AtlasPage>> out;
        out.push_back(AtlasIndexReader::PageOf(root, indexPath));
        return out;
    }
    return AtlasIndexReader::Baked(root, indexPath);
}

std::unique_ptr<AtlasPage> AtlasPage::Parse(std::string_view indexText, const PixelImage& page,
                                            std::string_view where) {
    if (page.Empty()) throw std::runtime_error(fmt::format("{}: the page image is empty", where));
    std::unique_ptr<AtlasPage> atlas(new AtlasPage());
    atlas->_texture = std::make_unique<Texture>(page);
    // This page has no image path, so its pixels could not be read a second time; DropPixels
    // leaves them alone for that reason.
    atlas->_pixels = std::make_unique<PixelImage>(page);
    AtlasIndexReader{*atlas, where, {}}.ReadPage(ParseIndex(std::string(indexText), where));
    return atlas;
}

// A linear search for the exact name, null when there is none. The pointer leads into the page's
// own list and is good only while the page lives.
const Sprite* AtlasPage::Find(std::string_view name) const {
    for (const auto& s : _sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// Does nothing for a page made from memory. Otherwise the next call of Pixels reads the file
// again, and pointers it gave out earlier are no longer valid.
void AtlasPage::DropPixels() const {
    if (_imagePath.empty()) return;
    _reading = {};  // waits for a read still going
    _pixels.reset();
}

// Starts at most one read at a time. An exception on the other thread is kept in the future and
// comes out in Pixels, which collects the result.
void AtlasPage::ReadPixelsAhead() const {
    if (_pixels || _reading.valid() || _imagePath.empty()) return;
    // The path is captured by copy, so the thread touches no member of the page.
    _reading = std::async(std::launch::async, [path = _imagePath] { return PixelImage::LoadPng(path); });
}

const PixelImage* AtlasPage::Pixels() const {
    if (_pixels) return _pixels.get();
    if (_imagePath.empty()) return nullptr;
    try {
        // The exchange empties _reading before get can throw, so a failed read is not collected
        // twice: it is logged, null is returned, and the next call reads the file directly.
        _pixels = std::make_unique<PixelImage>(_reading.valid() ? std::exchange(_reading, {}).get()
                                                                : PixelImage::LoadPng(_imagePath));
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
    return _pixels.get();
}
