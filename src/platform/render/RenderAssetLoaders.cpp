#include "platform/render/RenderAssetLoaders.h"

#include <cctype>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "platform/App.h"

#include "platform/Atlas.h"
#include "platform/DataNode.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/Type.h"

namespace fs = std::filesystem;

namespace {
struct AtlasCatalogue {
    std::string root;  // the baked folder it was read from
    bool scanned = false;
    std::vector<std::unique_ptr<AtlasPage>> pages;
    std::map<std::string, const Sprite*, std::less<>> sprites;
    std::map<const Sprite*, const AtlasPage*> pageOf;
    std::vector<std::unique_ptr<Texture>> pictures;                // whole-picture sprites' textures
    std::map<std::string, const AtlasPage*, std::less<>> runtime;  // pages made at run time, by name

    void Scan() {
        if (scanned && root == Resources::BakedRoot()) return;
        *this = {};
        root = Resources::BakedRoot();
        scanned = true;
        // The bake writes whole atlases to baked/art/<atlas>.yaml (their sprites named "<atlas>/<name>",
        // as the SVGs lie in content/art/<atlas>/<name>.svg); single pages may lie in baked/atlas/.
        std::vector<fs::path> indexes;
        for (const char* kind : {"art", "atlas"}) {
            fs::path folder = fs::path(root) / kind;
            if (!fs::exists(folder)) continue;
            for (const auto& e : fs::recursive_directory_iterator(folder))
                if (e.is_regular_file() && e.path().extension() == ".yaml") indexes.push_back(e.path());
        }
        std::sort(indexes.begin(), indexes.end());
        for (const auto& index : indexes) {
            size_t first = pages.size();
            try {
                for (auto& page : AtlasPage::LoadAny(index.string())) pages.push_back(std::move(page));
            } catch (const std::exception& e) {
                throw ContentError(e.what());
            }
            for (size_t p = first; p < pages.size(); ++p)
                for (const Sprite& s : pages[p]->Sprites()) {
                    if (!sprites.emplace(s.name, &s).second)
                        throw ContentError(
                            fmt::format("{}: sprite {} is on another page too", index.string(), s.name));
                    pageOf[&s] = pages[p].get();
                }
        }
    }
};

AtlasCatalogue& Catalogue() {
    static AtlasCatalogue catalogue;
    return catalogue;
}

std::string FindPicture(std::string_view path) {
    for (const std::string& root : {Resources::BakedRoot(), Resources::ContentRoot()}) {
        fs::path file = fs::path(root) / (std::string(path) + ".png");
        if (fs::exists(file)) return file.string();
    }
    return {};
}

template <class T>
void RegisterAssetKind(const std::string& name, Resources::Loader loader) {
    TypeInfo& info = TypeRegistry::Add(name);
    TypeSlot<T>::info = &info;
    info.isAsset = true;
    Resources::AddLoader(name, std::move(loader));
}

std::unique_ptr<Asset> LoadSprite(std::string_view path) {
    AtlasCatalogue& catalogue = Catalogue();
    catalogue.Scan();
    if (auto it = catalogue.sprites.find(path); it != catalogue.sprites.end())
        return std::make_unique<Sprite>(*it->second);
    std::string file = FindPicture(path);
    if (file.empty()) return nullptr;
    try {
        catalogue.pictures.push_back(Texture::Later(file));
    } catch (const std::exception& e) {
        throw ContentError(e.what());
    }
    auto sprite = std::make_unique<Sprite>(Sprite::Whole(*catalogue.pictures.back(), 10));
    sprite->name = std::string(path);
    return sprite;
}

std::unique_ptr<Asset> LoadTexture(std::string_view path) {
    std::string file = FindPicture(path);
    if (file.empty()) return nullptr;
    try {
        auto texture = Texture::Later(file);
        texture->SetWrap(TextureWrap::Repeat);
        return texture;
    } catch (const std::exception& e) {
        throw ContentError(e.what());
    }
}

Vec2 ReadVec2(const DataNode& n) {
    if (!n.IsList() || n.Items().size() != 2) throw ContentError(n, "expected [x, y]");
    return {std::stof(n.Items()[0].Text()), std::stof(n.Items()[1].Text())};
}

std::unique_ptr<Asset> LoadMaterial(std::string_view path) {
    std::string name(path);
    fs::path file = fs::path(Resources::ContentRoot()) / "materials" / (name + ".yaml");
    if (!fs::exists(file)) {
        if (name == "SpriteUnlit") return std::make_unique<Material>(name, MaterialKind::Unlit);
        if (name == "SpriteLit") return std::make_unique<Material>(name, MaterialKind::Lit);
        if (name == "SpriteAdditive") return std::make_unique<Material>(name, MaterialKind::Additive);
        return nullptr;
    }
    DataNode root = DataNode::ParseFile(file.string(), "materials/" + name + ".yaml");
    if (!root.IsMap()) throw ContentError(root, "expected a map of kind, floats, colors and textures");
    auto material = std::make_unique<Material>(name);
    for (const auto& [key, value] : root.Entries()) {
        try {
            if (key == "kind") {
                auto kind = EnumInfoOf<MaterialKind>().Parse(value.Text());
                if (!kind) throw ContentError(value, "expected " + EnumInfoOf<MaterialKind>().Choices());
                material->SetKind(MaterialKind(*kind));
            } else if (key == "floats") {
                for (const auto& [p, v] : value.Entries()) material->SetFloat(p, std::stof(v.Text()));
            } else if (key == "colors") {
                for (const auto& [p, v] : value.Entries()) material->SetColor(p, Colors::Hex(v.Text()));
            } else if (key == "textures") {
                for (const auto& [p, v] : value.Entries())
                    material->SetTexture(p, Resources::Load<Texture>(v.Text()));
            } else if (key == "offsets") {
                for (const auto& [p, v] : value.Entries()) material->SetTextureOffset(p, ReadVec2(v));
            } else if (key == "scales") {
                for (const auto& [p, v] : value.Entries()) material->SetTextureScale(p, ReadVec2(v));
            } else {
                throw ContentError(value, "unknown material entry '" + key + "'");
            }
        } catch (const std::invalid_argument&) {
            throw ContentError(value, "expected numbers");
        } catch (const std::out_of_range&) {
            throw ContentError(value, "number out of range");
        }
    }
    return material;
}
}  // namespace

void AddRenderAssetLoaders() {
    RegisterAssetKind<Texture>("Texture", LoadTexture);
    RegisterAssetKind<Sprite>("Sprite", LoadSprite);
    RegisterAssetKind<Material>("Material", LoadMaterial);
}

void ForgetAtlasPages() { Catalogue() = {}; }

namespace {
bool IsFalse(const DataNode* value) { return value && value->IsScalar() && value->Text() == "false"; }

// A renderer (a sprite, a terrain, particles ...) or an image of the interface: the sprites it names
// and the data assets it names, such as a terrain's theme, are drawn with it.
bool Draws(const TypeInfo* type) {
    for (; type; type = type->base)
        if (type->name == "Renderer" || type->name == "CanvasImage") return true;
    return false;
}

// What a scene draws at its start, as authored: the sprites named by the renderers and images of its
// objects and templates that start active, and by the data assets its renderers name. An object
// authored inactive or under a clear canvas group, a component authored disabled or not to play on
// waking (a storm's rain), and what components that do not draw name (the pictures a screen shows
// later, a quest list and its icons, the level catalogue) wait until they are drawn, and are read then.
// Wanted art is what the scene may draw at any time, so there the sprites that components which do
// not draw name count as well (a quest giver's portrait), and a component that waits to play.
struct TextureScan {
    AtlasCatalogue& catalogue;
    bool want;                                    // Texture::Want, not Prepare
    std::set<std::string, std::less<>> followed;  // templates and data assets looked into

    void Walk(const DataNode& node, bool follow) {
        if (node.IsScalar()) {
            Name(node.Text(), follow);
        } else if (node.IsList()) {
            for (const DataNode& item : node.Items()) Walk(item, follow);
        } else if (node.IsMap()) {
            if (IsFalse(node.Find("active")) || IsFalse(node.Find("enabled")) || Transparent(node)) return;
            if (!want && IsFalse(node.Find("playOnAwake"))) return;
            for (const auto& [key, value] : node.Entries()) {
                if (key == "template" && value.IsScalar()) {
                    Template(value.Text(), node.Find("active") != nullptr);
                } else if (const TypeInfo* type = Component(key)) {
                    Walk(value, Draws(type));
                } else {
                    Walk(value, follow);
                }
            }
        }
    }
    // An object whose canvas group is authored clear: nothing under it is drawn until it fades in.
    static bool Transparent(const DataNode& object) {
        const DataNode* group = object.Find("CanvasGroup");
        const DataNode* alpha = group && group->IsMap() ? group->Find("alpha") : nullptr;
        if (!alpha || !alpha->IsScalar()) return false;
        try {
            return std::stof(alpha->Text()) <= 0;
        } catch (const std::exception&) {
            return false;  // the build reports it
        }
    }
    static const TypeInfo* Component(const std::string& key) {
        if (key.empty() || !std::isupper(static_cast<unsigned char>(key[0]))) return nullptr;
        const TypeInfo* type = TypeRegistry::Find(key);
        return type && type->isComponent ? type : nullptr;
    }
    // `follow`: named where it is drawn (by a renderer or an image, or by a data asset one names).
    void Name(const std::string& text, bool follow) {
        // Sprites and data assets are paths: "meadow/flower", "terrain/meadow".
        if (text.find('/') == std::string::npos || text.size() > 200) return;
        if (!follow && !want) return;
        if (auto it = catalogue.sprites.find(text); it != catalogue.sprites.end()) {
            if (auto page = catalogue.pageOf.find(it->second); page != catalogue.pageOf.end()) {
                if (want)
                    page->second->PageTexture().Want();
                else
                    page->second->PageTexture().Prepare();
            }
            return;
        }
        if (!follow || !followed.insert(text).second) return;
        fs::path data = fs::path(Resources::ContentRoot()) / "data" / (text + ".yaml");
        std::error_code ec;
        if (!fs::is_regular_file(data, ec)) return;
        try {
            Walk(DataNode::ParseFile(data.string(), "data/" + text + ".yaml"), true);
        } catch (const std::exception&) {
            // Whoever loads it reports what is wrong with it.
        }
    }
    // `activeGiven`: the object made from it says whether it starts active, over the template's own.
    void Template(const std::string& path, bool activeGiven) {
        if (!followed.insert("template:" + path).second) return;
        try {
            auto* t = Resources::TryLoad<::Template>(path);
            if (!t) return;
            if (activeGiven && t->Data().IsMap()) {
                for (const auto& [key, value] : t->Data().Entries())
                    if (key != "active") Walk(value, Component(key) ? Draws(Component(key)) : true);
            } else {
                Walk(t->Data(), true);
            }
        } catch (const std::exception&) {
            // The scene's build reports a broken template.
        }
    }
};
}  // namespace

void PrepareTexturesNamedIn(const DataNode& content, bool want) {
    if (!App::Exists() || !App::Current().Options().graphics || !App::Current().Options().readArtAhead)
        return;
    AtlasCatalogue& catalogue = Catalogue();
    try {
        catalogue.Scan();
    } catch (const std::exception&) {
        return;  // the first sprite loaded reports it
    }
    TextureScan{catalogue, want, {}}.Walk(content, true);
}

const AtlasPage* FindAtlasPageOf(std::string_view sprite) {
    AtlasCatalogue& catalogue = Catalogue();
    catalogue.Scan();
    auto it = catalogue.sprites.find(sprite);
    if (it == catalogue.sprites.end()) return nullptr;
    auto page = catalogue.pageOf.find(it->second);
    return page == catalogue.pageOf.end() ? nullptr : page->second;
}

bool AtlasHasSprite(std::string_view sprite) {
    AtlasCatalogue& catalogue = Catalogue();
    catalogue.Scan();
    return catalogue.sprites.count(sprite) > 0;
}

namespace {
int& Generation() {
    static int generation = 0;
    return generation;
}
}  // namespace

int RuntimePagesGeneration() { return Generation(); }

bool RemoveRuntimeAtlasPage(std::string_view name) {
    AtlasCatalogue& catalogue = Catalogue();
    auto found = catalogue.runtime.find(name);
    if (found == catalogue.runtime.end()) return false;
    const AtlasPage* page = found->second;
    catalogue.runtime.erase(found);
    for (const Sprite& s : page->Sprites()) {
        catalogue.sprites.erase(s.name);
        catalogue.pageOf.erase(&s);
        Resources::Forget("Sprite", s.name);
    }
    std::erase_if(catalogue.pages, [page](const std::unique_ptr<AtlasPage>& p) { return p.get() == page; });
    ++Generation();
    return true;
}

bool AddRuntimeAtlasPage(std::unique_ptr<AtlasPage> page, std::string name) {
    if (!page) return false;
    AtlasCatalogue& catalogue = Catalogue();
    catalogue.Scan();
    for (const Sprite& s : page->Sprites())
        if (catalogue.sprites.count(s.name)) {
            Log::Warning("runtime atlas page dropped: sprite {} is on another page", s.name);
            return false;
        }
    if (!name.empty() && catalogue.runtime.count(name)) {
        Log::Warning("runtime atlas page dropped: the name {} is taken", name);
        return false;
    }
    for (const Sprite& s : page->Sprites()) {
        catalogue.sprites.emplace(s.name, &s);
        catalogue.pageOf[&s] = page.get();
    }
    if (!name.empty()) catalogue.runtime[name] = page.get();
    catalogue.pages.push_back(std::move(page));
    return true;
}
