#pragma once
// How a shape is shaded, with named properties. Lit materials are multiplied by the ambient colour;
// additive ones add their light to what is behind. Properties the drawing reads:
//   "_MainTex"   texture (used when the shape brings none), with an offset and scale
//   "_Color"     colour multiplied into every vertex
//   "_Cutoff"    texels whose alpha is below it are not drawn (0 draws everything)
//   "_Hue"       rotates the hue of the texels, in turns (0.5 is half way round the colour wheel)
// Renderers may override "_Cutoff" and "_Hue" for themselves; those go into the vertices, so renderers
// sharing a material still draw in one batch.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Resources.h"

class Texture;

ENUM(MaterialKind, Unlit, Lit, Additive)

class Material : public Asset {
public:
    Material() = default;
    explicit Material(std::string name, MaterialKind kind = MaterialKind::Unlit)
        : _name(std::move(name)), _kind(kind) {}

    const std::string& Name() const { return _name; }
    MaterialKind Kind() const { return _kind; }
    void SetKind(MaterialKind kind) { _kind = kind; }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Colors::White) const;
    void SetTexture(std::string_view name, const Texture* texture);
    const Texture* GetTexture(std::string_view name) const;
    void SetTextureOffset(std::string_view name, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view name) const;
    void SetTextureScale(std::string_view name, Vec2 scale);
    Vec2 GetTextureScale(std::string_view name) const;

    /// A copy with the same properties under another name (an instance for one renderer).
    Material Copy(std::string name) const;

private:
    struct FloatProperty {
        std::string name;
        float value;
    };
    struct ColorProperty {
        std::string name;
        Color value;
    };
    struct TextureProperty {
        std::string name;
        const Texture* texture = nullptr;
        Vec2 offset{0};
        Vec2 scale{1};
    };
    TextureProperty* FindTexture(std::string_view name);
    const TextureProperty* FindTexture(std::string_view name) const;
    TextureProperty& TextureSlot(std::string_view name);

    std::string _name;
    MaterialKind _kind = MaterialKind::Unlit;
    // A handful each, so a scan beats a map and never allocates on read.
    std::vector<FloatProperty> _floats;
    std::vector<ColorProperty> _colors;
    std::vector<TextureProperty> _textures;
};
