/*
 * Gives one rig a private skin made of remapped copies of base attachments. ApplySkin drives the
 * whole sequence: GetRef finds the rig and base skin, ResetSkin rebuilds the rig, AdjustSkin fills
 * the new custom skin option by option, and the pose gets it last.
 */
#include "hub/towns/rig/RigSkinAdjuster.h"

#include "platform/CanvasRig.h"
#include "platform/Material.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "platform/Sprite.h"

void RigSkinAdjuster::Describe(Type<RigSkinAdjuster>& type) {
    type.FIELD(customSkinName)
        .FIELD(rigAnimation)
        .FIELD(rigGraphic)
        .FIELD(sourceMaterial)
        .FIELD(baseSkinName);
    type.FIELD(_key).FIELD(skinAdjustments).ACTION(ApplySkin).ACTION(GetRef).ACTION(ResetSkin);
}

void RigSkinAdjuster::OnStart() { ApplySkin(); }

SkeletalRig* RigSkinAdjuster::Skeleton() const {
    RigAnimation* rig = rigAnimation.Get();
    return rig ? &rig->Rig() : nullptr;
}

void RigSkinAdjuster::GetRef() {
    rigAnimation = GetComponent<RigAnimation>();
    rigGraphic = GetComponent<CanvasRig>();
    if (!rigAnimation) return;
    rigAnimation->Initialise(false);
    SkeletalRig* skeleton = Skeleton();
    _baseSkin = skeleton->HasData() ? skeleton->Data()->FindSkin(baseSkinName) : nullptr;
    // A material that is already set wins over the graphic's, so later calls leave it alone.
    if (!sourceMaterial && rigGraphic) sourceMaterial = rigGraphic->material;
}

void RigSkinAdjuster::ResetSkin() {
    if (!rigAnimation) return;
    rigAnimation->Initialise(true);
    SkeletalRig* skeleton = Skeleton();
    _baseSkin = skeleton->HasData() ? skeleton->Data()->FindSkin(baseSkinName) : nullptr;
    if (_baseSkin) skeleton->Pose().SetSkin(_baseSkin);
}

void RigSkinAdjuster::AdjustSkin(const SkinOption& adjustment) {
    SkeletalRig* skeleton = Skeleton();
    // customSkin exists only after ApplySkin has made it, so a call before that changes nothing.
    if (!skeleton || !skeleton->HasData() || !_baseSkin || !customSkin || !adjustment.replacementPart) return;
    int slot = skeleton->Data()->FindSlot(adjustment.slot);
    if (slot < 0) return;
    const RigAttachment* original = _baseSkin->Find(slot, adjustment.key);
    if (!original) return;
    std::string material = sourceMaterial ? sourceMaterial->AssetPath() : original->material;
    const Sprite* sprite = adjustment.replacementPart;
    // The base attachment is only read; the remapped one goes into the custom skin under the same
    // slot and key, where the rig looks for it.
    customSkin->Set(slot, adjustment.key, original->Remapped(sprite->name, material, sprite->Size()));
}

void RigSkinAdjuster::ApplySkin() {
    GetRef();
    ResetSkin();
    SkeletalRig* skeleton = Skeleton();
    if (!skeleton) return;
    // The two parts are joined without a space: an object named "Pip3" gives "Pip3skin".
    customSkinName = Object().Name() + "skin";
    customSkin = std::make_shared<RigSkin>(customSkinName);
    // An option without a sprite stands for an empty entry of the list.
    for (const SkinOption& option : skinAdjustments)
        if (option.replacementPart) AdjustSkin(option);
    skeleton->Pose().SetSkin(*customSkin);
}
