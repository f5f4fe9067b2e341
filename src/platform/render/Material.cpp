/*
 * Stores a material's floats, colors and textures as lists searched by name from the front.
 * Setters overwrite an entry or append a missing one, so a name occurs once per list as long as
 * entries are added this way. Getters never add anything: for an unknown name they return a
 * fallback.
 */
#include "platform/Material.h"

void Material::SetFloat(std::string_view name, float value) {
    for (auto& p : _floats)
        if (p.name == name) {
            p.value = value;
            return;
        }
    _floats.push_back({std::string(name), value});
}

float Material::GetFloat(std::string_view name, float fallback) const {
    for (const auto& p : _floats)
        if (p.name == name) return p.value;
    return fallback;
}

// Tells a stored value from a fallback, which GetFloat's result alone cannot do when the two are
// equal.
bool Material::HasFloat(std::string_view name) const {
    for (const auto& p : _floats)
        if (p.name == name) return true;
    return false;
}

void Material::SetColor(std::string_view name, Color value) {
    for (auto& p : _colors)
        if (p.name == name) {
            p.value = value;
            return;
        }
    _colors.push_back({std::string(name), value});
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    for (const auto& p : _colors)
        if (p.name == name) return p.value;
    return fallback;
}

Material::TextureProperty* Material::FindTexture(std::string_view name) {
    for (auto& p : _textures)
        if (p.name == name) return &p;
    return nullptr;
}

const Material::TextureProperty* Material::FindTexture(std::string_view name) const {
    for (const auto& p : _textures)
        if (p.name == name) return &p;
    return nullptr;
}

// Finds or creates the entry. The reference points into the vector, so it holds only until another
// texture name is added; the setters use it at once.
Material::TextureProperty& Material::TextureSlot(std::string_view name) {
    if (auto* p = FindTexture(name)) return *p;
    _textures.push_back({std::string(name)});
    return _textures.back();
}

void Material::SetTexture(std::string_view name, const Texture* texture) {
    TextureSlot(name).texture = texture;
}

const Texture* Material::GetTexture(std::string_view name) const {
    const auto* p = FindTexture(name);
    return p ? p->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { TextureSlot(name).offset = offset; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const auto* p = FindTexture(name);
    return p ? p->offset : Vec2(0);
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) { TextureSlot(name).scale = scale; }

// An unknown name gives scale 1 and offset 0, which leave texture coordinates unchanged.
Vec2 Material::GetTextureScale(std::string_view name) const {
    const auto* p = FindTexture(name);
    return p ? p->scale : Vec2(1);
}

// The copy has its own property lists, but its texture pointers refer to the same textures.
Material Material::Copy(std::string name) const {
    Material m = *this;
    m._name = std::move(name);
    return m;
}
