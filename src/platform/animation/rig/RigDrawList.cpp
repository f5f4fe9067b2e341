/*
 * Turns a pose into one vertex and index list with an item per visible slot. Slots are walked in
 * index order, which is the draw order, and each passes through visibility, sprite and size checks
 * before anything is written for it. A skipped slot therefore leaves no partial geometry behind.
 */
#include "platform/animation/rig/RigDrawList.h"

#include <cmath>
#include <limits>

#include "platform/animation/rig/RigPose.h"

void RigDrawList::Clear() {
    vertices.clear();
    indices.clear();
    items.clear();
    missingSprites = 0;
}

namespace {
Vec2 MapUv(const RigSpriteRegion& region, Vec2 uv) {
    // Region corners 0.2 and 0.6 take a uv of 0.5 to 0.4.
    return region.uvMin + (region.uvMax - region.uvMin) * uv;
}

// Checked before use because the builder reads a uv for each vertex and offsets the indices
// without looking at them again.
bool MeshIsSound(const RigAttachment& mesh) {
    if (mesh.uvs.size() != mesh.vertices.size() || mesh.triangles.size() % 3 != 0) return false;
    for (std::uint16_t index : mesh.triangles)
        if (index >= mesh.vertices.size()) return false;
    return true;
}
}  // namespace

void BuildRigDrawList(const RigPose& pose, const RigSpriteSource* sprites, RigDrawList& out) {
    out.Clear();
    // Its uvs run 0..1, so mapping through it leaves them unchanged when there is no sprite
    // source.
    static const RigSpriteRegion whole;
    constexpr size_t maxVertices = std::numeric_limits<std::uint16_t>::max();
    for (int i = 0; i < pose.SlotCount(); ++i) {
        const RigSlot& slot = *pose.Slot(i);
        const RigAttachment* attachment = slot.Attachment();
        if (!attachment) continue;
        Color color = slot.ShownColor() * attachment->color;
        if (color.a <= 0) continue;
        const RigBone* bone = pose.Bone(slot.Bone());
        if (!bone) continue;
        const RigSpriteRegion* region = &whole;
        if (sprites) {
            region = sprites->FindSprite(attachment->sprite);
            if (!region) {
                ++out.missingSprites;
                continue;
            }
        }
        const bool mesh = attachment->kind == RigAttachment::Kind::Mesh;
        if (mesh && !MeshIsSound(*attachment)) continue;
        size_t count = mesh ? attachment->vertices.size() : 4;
        // Indices are 16 bits wide. With 65533 vertices held, a quad would exceed 65535, so the
        // list ends here and later slots are left out too, even smaller ones.
        if (out.vertices.size() + count > maxVertices) break;

        // Added to each index below, since indices count from the start of the whole list and not
        // from the item.
        auto base = static_cast<std::uint16_t>(out.vertices.size());
        RigDrawItem item;
        item.slot = i;
        item.sprite = attachment->sprite;
        item.material = attachment->material;
        item.blend = slot.Data().blend;
        item.firstVertex = base;
        item.vertexCount = static_cast<std::uint32_t>(count);
        item.firstIndex = static_cast<std::uint32_t>(out.indices.size());
        if (mesh) {
            for (size_t v = 0; v < count; ++v)
                out.vertices.push_back(
                    {bone->LocalToWorld(attachment->vertices[v]), MapUv(*region, attachment->uvs[v]), color});
            for (std::uint16_t index : attachment->triangles)
                out.indices.push_back(static_cast<std::uint16_t>(base + index));
        } else {
            float radians = glm::radians(attachment->rotation);
            // Half the width along the turned x axis: size 4 at scale 0.5 gives a length of 1, and
            // the corners are sums of the two half axes.
            Vec2 axisX = Vec2(std::cos(radians), std::sin(radians)) *
                         (attachment->size.x * attachment->scale.x * 0.5f);
            Vec2 axisY = Vec2(-std::sin(radians), std::cos(radians)) *
                         (attachment->size.y * attachment->scale.y * 0.5f);
            const Vec2 corners[4] = {-axisX - axisY, axisX - axisY, axisX + axisY, -axisX + axisY};
            const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int c = 0; c < 4; ++c)
                out.vertices.push_back(
                    {bone->LocalToWorld(attachment->offset + corners[c]), MapUv(*region, uvs[c]), color});
            // Corners run round the quad from the lower left, and the two triangles share the
            // diagonal from 0 to 2.
            for (std::uint16_t index : {0, 1, 2, 0, 2, 3})
                out.indices.push_back(static_cast<std::uint16_t>(base + index));
        }
        item.indexCount = static_cast<std::uint32_t>(out.indices.size()) - item.firstIndex;
        out.items.push_back(item);
    }
}
