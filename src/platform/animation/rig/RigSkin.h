#pragma once
// What a slot can show, and named sets of those per slot.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

/// A picture a slot shows: a sprite quad, or a small mesh cut from a sprite. Geometry is in the space
/// of the slot's bone, in rig units.
struct RigAttachment {
    enum class Kind : std::uint8_t { Region, Mesh };

    Kind kind = Kind::Region;
    std::string sprite;    // atlas sprite name
    std::string material;  // empty: the rig's own material
    Color color = Colors::White;

    // Region: a quad of `size` centred on `offset`, turned by `rotation` (degrees, anticlockwise).
    Vec2 offset{0};
    float rotation = 0;
    Vec2 size{1};
    Vec2 scale{1};

    // Mesh: one uv per vertex, 0..1 across the sprite from its lower left; three indices a triangle.
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;

    /// A copy that shows `newSprite` with `newMaterial`. A region takes `newSize` when given (the new
    /// sprite's own size, so that a smaller part is not stretched); a mesh keeps its shape.
    RigAttachment Remapped(std::string newSprite, std::string newMaterial,
                           std::optional<Vec2> newSize = std::nullopt) const;
};

/// Attachments by slot index and name. A rig's default skin holds what every look shares; other skins
/// add or replace per slot, and the pose looks in its own skin before the default one.
class RigSkin {
public:
    explicit RigSkin(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    /// Adds or replaces.
    void Set(int slot, std::string_view name, RigAttachment attachment);
    const RigAttachment* Find(int slot, std::string_view name) const;
    bool Remove(int slot, std::string_view name);
    /// Copies every attachment of `other` into this skin, replacing those with the same slot and name.
    void Append(const RigSkin& other);
    bool Empty() const;
    int Count() const;

    struct Entry {
        std::string name;
        RigAttachment attachment;
    };
    /// Attachments of one slot (empty past the last slot that has any).
    const std::vector<Entry>& SlotEntries(int slot) const;
    int SlotCount() const { return static_cast<int>(_slots.size()); }

    /// Every sprite the skin draws, each once, in slot order: what a runtime atlas must hold to draw
    /// this skin from one texture.
    std::vector<std::string> SpriteNames() const;

private:
    std::string _name;
    std::vector<std::vector<Entry>> _slots;
};
