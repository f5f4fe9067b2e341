/*
 * Holds a figure's local bone values and slot looks, and derives world transforms and attachment
 * pointers from them. ResetToBase lays the ground for a frame, clips write over it, and
 * UpdateWorld then reads whatever the local values hold at that moment, so later changes to them
 * need another call. A slot's names are its state and the attachment pointer is their resolved
 * form, looked up again when the shown name or the skin changes. Bones and slots point into the
 * rig data that the pose keeps a share of.
 */
#include "platform/animation/rig/RigPose.h"

#include <cmath>

void RigBone::ResetToSetup() {
    position = _data->position;
    rotation = _data->rotation;
    scale = _data->scale;
}

// Read from the x axis alone, so it lies within -180..180 and takes in mirroring: an unrotated,
// unscaled root bone on a flipped pose has the axis (-1, 0) and reads 180.
float RigBone::WorldRotation() const { return glm::degrees(std::atan2(_worldX.y, _worldX.x)); }

void RigPose::Reset(std::shared_ptr<const RigData> data) {
    _data = std::move(data);
    _bones.clear();
    _slots.clear();
    _skin.reset();
    _flipX = false;
    if (!_data) return;
    _bones.reserve(_data->bones.size());
    for (const RigBoneData& bone : _data->bones) _bones.emplace_back(bone);
    _slots.reserve(_data->slots.size());
    for (const RigSlotData& slot : _data->slots) _slots.emplace_back(slot);
    // New slots have their colours but empty attachment names; this fills in the names and
    // resolves the pointers. The skin is already dropped here, so they resolve against the default
    // one.
    ResetSlotsToSetup();
    UpdateWorld();
}

RigBone* RigPose::Bone(int index) { return index >= 0 && index < BoneCount() ? &_bones[index] : nullptr; }
const RigBone* RigPose::Bone(int index) const {
    return index >= 0 && index < BoneCount() ? &_bones[index] : nullptr;
}
RigSlot* RigPose::Slot(int index) { return index >= 0 && index < SlotCount() ? &_slots[index] : nullptr; }
const RigSlot* RigPose::Slot(int index) const {
    return index >= 0 && index < SlotCount() ? &_slots[index] : nullptr;
}

RigBone* RigPose::FindBone(std::string_view name) {
    for (RigBone& bone : _bones)
        if (bone.Name() == name) return &bone;
    return nullptr;
}

RigSlot* RigPose::FindSlot(std::string_view name) { return Slot(FindSlotIndex(name)); }

int RigPose::FindSlotIndex(std::string_view name) const { return _data ? _data->FindSlot(name) : -1; }

void RigPose::ResetBonesToSetup() {
    for (RigBone& bone : _bones) bone.ResetToSetup();
}

void RigPose::ResetSlotsToSetup() {
    for (int i = 0; i < SlotCount(); ++i) {
        _slots[i].SetColor(_slots[i]._data->color);
        SetAttachment(i, _slots[i]._data->attachment);
    }
}

void RigPose::ResetToBase() {
    ResetBonesToSetup();
    for (int i = 0; i < SlotCount(); ++i) {
        RigSlot& slot = _slots[i];
        // Written directly, since SetColor would change the base colour too.
        slot._shownColor = slot._baseColor;
        ShowAttachment(i, slot._baseName);
    }
}

void RigPose::SetSkin(std::shared_ptr<const RigSkin> skin) {
    _skin = std::move(skin);
    // The names stay the same, so ShowAttachment would return early and leave pointers into the
    // previous skin; each slot is looked up afresh instead.
    for (int i = 0; i < SlotCount(); ++i) _slots[i]._attachment = FindAttachment(i, _slots[i]._shownName);
}

void RigPose::SetAttachment(int slot, std::string_view name) {
    RigSlot* target = Slot(slot);
    if (!target) return;
    target->_baseName.assign(name);
    ShowAttachment(slot, name);
}

void RigPose::ShowAttachment(int slot, std::string_view name) {
    RigSlot* target = Slot(slot);
    if (!target) return;
    // Clips show their attachment every frame; only a change costs a look-up.
    if (target->_shownName == name) return;
    target->_shownName.assign(name);
    target->_attachment = FindAttachment(slot, name);
}

const RigAttachment* RigPose::FindAttachment(int slot, std::string_view name) const {
    if (name.empty() || !_data) return nullptr;
    if (_skin)
        if (const RigAttachment* found = _skin->Find(slot, name)) return found;
    auto fallback = _data->DefaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

// Parents must come before their children in the bone list, as a child reads its parent's finished
// transform from the same pass. A parent at (10, 0) turned by 90 degrees puts a child with local
// position (5, 0) at (10, 5).
void RigPose::UpdateWorld() {
    const float flip = _flipX ? -1.0f : 1.0f;
    for (RigBone& bone : _bones) {
        float radians = glm::radians(bone.rotation);
        float c = std::cos(radians), s = std::sin(radians);
        Vec2 localX = Vec2(c, s) * bone.scale.x;
        Vec2 localY = Vec2(-s, c) * bone.scale.y;
        int parent = bone.Parent();
        if (parent < 0) {
            // The flip is applied to root bones only; children inherit it through the parent's
            // axes, and applying it again would undo it.
            bone._worldX = {localX.x * flip, localX.y};
            bone._worldY = {localY.x * flip, localY.y};
            bone._worldPosition = {bone.position.x * flip, bone.position.y};
        } else {
            const RigBone& p = _bones[parent];
            bone._worldX = p._worldX * localX.x + p._worldY * localX.y;
            bone._worldY = p._worldX * localY.x + p._worldY * localY.y;
            bone._worldPosition = p.LocalToWorld(bone.position);
        }
    }
}
