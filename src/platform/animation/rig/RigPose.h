#pragma once
// One figure's bones and slots at this moment, made from shared rig data.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/animation/rig/RigData.h"

/// Local values are relative to the parent bone and may be written by code between the clips and the
/// world update (the pose update notification); the world transform is rig space, y up.
class RigBone {
public:
    explicit RigBone(const RigBoneData& data) : _data(&data) { ResetToSetup(); }

    const RigBoneData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    int Parent() const { return _data->parent; }
    void ResetToSetup();

    Vec2 position{0};
    float rotation = 0;  // degrees, anticlockwise
    Vec2 scale{1};

    /// Columns of the world matrix: where the bone's x and y axes point, scale included.
    Vec2 WorldX() const { return _worldX; }
    Vec2 WorldY() const { return _worldY; }
    Vec2 WorldPosition() const { return _worldPosition; }
    /// Degrees of the bone's x axis in rig space.
    float WorldRotation() const;
    Vec2 LocalToWorld(Vec2 local) const { return _worldPosition + _worldX * local.x + _worldY * local.y; }

private:
    friend class RigPose;
    const RigBoneData* _data;
    Vec2 _worldX{1, 0}, _worldY{0, 1}, _worldPosition{0};
};

/// A slot has a base look, which code sets and which lasts, and the look shown this frame: the clips lay
/// theirs over the base every frame, so a faded-out clip leaves the slot as code left it.
class RigSlot {
public:
    explicit RigSlot(const RigSlotData& data)
        : _data(&data), _baseColor(data.color), _shownColor(data.color) {}

    const RigSlotData& Data() const { return *_data; }
    const std::string& Name() const { return _data->name; }
    int Bone() const { return _data->bone; }

    /// Tints the attachment, alpha included.
    void SetColor(Color tint) { _baseColor = _shownColor = tint; }
    Color BaseColor() const { return _baseColor; }
    Color ShownColor() const { return _shownColor; }

    /// Null when the slot shows nothing, or its attachment is in neither the pose's skin nor the default.
    const RigAttachment* Attachment() const { return _attachment; }
    const std::string& AttachmentName() const { return _shownName; }
    const std::string& BaseAttachmentName() const { return _baseName; }

private:
    friend class RigPose;
    friend class RigClip;
    friend class RigPlayer;
    const RigSlotData* _data;
    Color _baseColor, _shownColor;
    std::string _baseName, _shownName;
    const RigAttachment* _attachment = nullptr;
};

class RigPose {
public:
    RigPose() = default;
    explicit RigPose(std::shared_ptr<const RigData> data) { Reset(std::move(data)); }
    RigPose(const RigPose&) = delete;
    RigPose& operator=(const RigPose&) = delete;

    /// Starts over from `data`'s setup pose with its default skin and no flip.
    void Reset(std::shared_ptr<const RigData> data);
    const std::shared_ptr<const RigData>& Data() const { return _data; }

    int BoneCount() const { return static_cast<int>(_bones.size()); }
    int SlotCount() const { return static_cast<int>(_slots.size()); }
    /// Null out of range.
    RigBone* Bone(int index);
    const RigBone* Bone(int index) const;
    RigSlot* Slot(int index);
    const RigSlot* Slot(int index) const;
    RigBone* FindBone(std::string_view name);
    RigSlot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const;

    void ResetBonesToSetup();
    /// Setup colours and setup attachments become every slot's base look.
    void ResetSlotsToSetup();
    /// Bones to their setup values and slots to their base look: where each frame's clips start from.
    void ResetToBase();

    /// The skin looked in first; the rig's default skin serves what it lacks. Null: the default alone.
    /// Slots keep their attachment names and show the new skin's pictures for them.
    /// The pose holds the skin it is given: one that is still being edited goes in through the copying
    /// overload, or the slots would point into attachments that move.
    void SetSkin(std::shared_ptr<const RigSkin> skin);
    void SetSkin(const RigSkin& skin) { SetSkin(std::make_shared<const RigSkin>(skin)); }
    const std::shared_ptr<const RigSkin>& Skin() const { return _skin; }
    /// Makes the attachment of that name the slot's base; empty shows nothing.
    void SetAttachment(int slot, std::string_view name);
    /// Shows an attachment for this frame only; clips use it.
    void ShowAttachment(int slot, std::string_view name);
    const RigAttachment* FindAttachment(int slot, std::string_view name) const;

    /// Mirrors the whole figure across its origin's vertical axis.
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipX() const { return _flipX; }

    /// Computes every bone's world transform from the local values, parents first.
    void UpdateWorld();

private:
    std::shared_ptr<const RigData> _data;
    std::vector<RigBone> _bones;
    std::vector<RigSlot> _slots;
    std::shared_ptr<const RigSkin> _skin;
    bool _flipX = false;
};
