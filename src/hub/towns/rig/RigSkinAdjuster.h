#pragma once
// Builds a skin of its own for a rig from the rig's base skin, with some attachments showing other
// sprites: a town pip's hat or badge without the whole part-set machinery. The custom skin holds only
// the adjusted attachments; the rig's default skin serves the rest.
#include <memory>
#include <string>
#include <vector>

#include "hub/parts/SkinOption.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/animation/rig/RigSkin.h"

class CanvasRig;
class Material;
class RigAnimation;
class SkeletalRig;

class RigSkinAdjuster : public SceneComponent {
public:
    static void Describe(Type<RigSkinAdjuster>& type);

    /// Rebuilds the custom skin from the base skin and puts it on the rig; runs at start.
    void ApplySkin();
    /// Takes the rig (made now unless it already is), its canvas graphic if any, and the base skin.
    void GetRef();
    /// Makes the rig afresh and puts the base skin back on.
    void ResetSkin();
    /// Clones the base attachment of the option's slot and key onto its sprite, into the custom skin.
    /// An attachment the base skin lacks is skipped.
    void AdjustSkin(const SkinOption& adjustment);

    /// The object's name followed by "skin".
    std::shared_ptr<RigSkin> customSkin;
    std::string customSkinName;  // for the driver
    Ref<RigAnimation> rigAnimation;
    Ref<CanvasRig> rigGraphic;
    /// Empty: the attachment keeps its own material (the rig's, or the canvas graphic's when there is one).
    Material* sourceMaterial = nullptr;
    std::string baseSkinName = "base";
    std::string _key;  // not used
    std::vector<SkinOption> skinAdjustments;

private:
    void OnStart() override;
    SkeletalRig* Skeleton() const;
    std::shared_ptr<const RigSkin> _baseSkin;
};
