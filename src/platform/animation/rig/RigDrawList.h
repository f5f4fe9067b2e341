#pragma once
// What a posed rig looks like, as triangles per slot in draw order, for the renderer to batch.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/rig/RigData.h"

class RigPose;

/// Where a sprite lies on its atlas page: `uvMin` is the corner drawn at the sprite's lower left.
struct RigSpriteRegion {
    Vec2 uvMin{0};
    Vec2 uvMax{1};
};

/// Finds sprites by name; the renderer's atlas provides one.
class RigSpriteSource {
public:
    virtual ~RigSpriteSource() = default;
    /// Null when the atlas has no such sprite.
    virtual const RigSpriteRegion* FindSprite(std::string_view name) const = 0;
};

struct RigVertex {
    Vec2 position;  // rig space
    Vec2 uv;
    Color color;  // slot tint times attachment tint
};

struct RigDrawItem {
    int slot = 0;
    std::string_view sprite;    // points into the rig's data or skin; valid while the pose holds them
    std::string_view material;  // empty: the rig's own
    RigBlendMode blend = RigBlendMode::Normal;
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;  // into the list's indices, which count from the list's first vertex
    std::uint32_t indexCount = 0;
};

/// Reused frame after frame: building into it again allocates nothing once it has grown.
struct RigDrawList {
    std::vector<RigVertex> vertices;
    std::vector<std::uint16_t> indices;  // into `vertices`
    std::vector<RigDrawItem> items;      // back to front
    int missingSprites = 0;              // attachments left out because the atlas lacks their sprite

    void Clear();
};

/// Triangles of every slot that shows something, in draw order. Without a sprite source the uvs run
/// 0..1 across each sprite. Slots that are fully transparent are left out. A flipped pose mirrors the
/// triangles, which turns their winding: draw rigs without face culling.
void BuildRigDrawList(const RigPose& pose, const RigSpriteSource* sprites, RigDrawList& out);
