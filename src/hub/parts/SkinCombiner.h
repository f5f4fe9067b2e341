#pragma once
// Dresses a pip's rig from five part sets of the parts catalogue, one per core type. It starts from the
// rig's base skin, clones the attachments that each part names onto the part's own sprite, and by
// default repacks the result onto one runtime atlas so that the dressed pip draws in one batch.
// The pip's CharacterSkinLoader sets the five choice IDs and calls Apply.
//
// Each repack makes a new atlas page; the page of the apply before is released as soon as the new one
// is worn, so a pip dressed many times in the customiser holds one page, never a growing pile.
#include <string>

#include "core/data/CoreType.h"
#include "hub/parts/SkinSet.h"
#include "platform/SceneComponent.h"
#include "platform/animation/rig/RigSkin.h"

class Material;
class ParticleSystem;
class PipParts;
class RigAnimation;
class SkeletalRig;
struct Sprite;

class SkinCombiner : public SceneComponent {
public:
    static void Describe(Type<SkinCombiner>& type);

    /// Builds the skin from the five choice IDs and puts it on the rig.
    void Apply();
    /// The authored list positions, turned into choice IDs.
    void ApplyIDfromNR();
    /// The ID of the set at `nr` in that type's array; the first set's when `nr` is at or past the end;
    /// 0 for a type outside Head to Jetpack or an empty array.
    int GetIDOnListNr(int nr, CoreType type);
    /// The set of that type with that ID. Head, Body, Legs and Jetpack fall back to their first set;
    /// Hair gives none, so the hair of the apply before stays.
    const Lumo::skins::Set* GetSetOnID(int id, CoreType type);
    /// Every part of the set, in order; nothing for none.
    void ApplySet(const Lumo::skins::Set* set);
    /// Replaces one attachment of the custom skin by a clone showing `sprite` (none: the blank one).
    void SetCustomPart(Lumo::skins::PartTypeDetail type, const Sprite* sprite);
    /// Puts the result on the rig (repacked or not) and plays the change.
    void FinishSetup();
    /// Starts reading the pixels of the pages the next Apply's repack copies from (the rig's default
    /// skin and the parts worn now), so that it does not read them in its own frame.
    void ReadRepackAhead();
    /// Makes sure the catalogue is known: Globals', else the resource "PipPartCatalog".
    void GetDataBase();
    void ApplyFromEditor() { Apply(); }

    /// The choice ID of one core type; 0 for None.
    int ChoiceID(CoreType type) const;
    void SetChoiceID(CoreType type, int id);
    /// The name of the runtime atlas the rig draws from now; empty when not repacked.
    const std::string& RuntimeAtlasName() const { return _atlasName; }
    /// Applies so far; each gave the rig a skin of its own.
    int ApplyCount() const { return _applies; }

    PipParts* _partsCatalog = nullptr;
    std::string baseSkinName = "base";
    /// The material of the repacked figure; none: the rig's own.
    Material* sourceMaterial = nullptr;
    // The authored default: positions in the catalogue's head, hair, body, legs and jetpack arrays.
    int _choiceHead = 0, _choiceHair = 0, _choiceBody = 0, _choiceLegs = 0, _choiceJetpack = 0;
    // The part set IDs to apply.
    int _choiceHeadID = 0, _choiceHairID = 0, _choiceBodyID = 0, _choiceLegsID = 0, _choiceJetpackID = 0;

    // Where each kind of part goes: the rig's slot, and the attachment's name within it.
    std::string bodySlot = "body", bodyKey = "bodyFront";
    std::string armSlot = "armFront", armKey = "armFront";
    std::string jetpackSlot = "jetpack", jetpackKey = "jetpackFront";
    std::string legFrontSlot = "legFront", legFrontKey = "legFront";
    std::string legBackSlot = "legBack", legBackKey = "legBack";
    std::string footFrontSlot = "footFront", footFrontKey = "footFrontTop";
    std::string footBackSlot = "footBack", footBackKey = "footBackTop";
    std::string neckSlot = "neck", neckKey = "neckBack";
    std::string scarfSlot = "scarf", scarfKey = "scarfFront";
    std::string headSlot = "head", headKey = "head";
    std::string eyeSlot = "eye", eyeKey = "eye";
    std::string headTopSlot = "headTop", headTopKey = "headTop";
    std::string headBobbleSlot = "headBobble", headBobbleKey = "headBobbleTop";

    bool repack = true;
    /// Dresses itself from the authored positions when it starts, for figures no loader dresses
    /// (showcases, standing models).
    bool applyOnStart = false;
    std::string outfitChangeAnimation = "IdleNewClothes";
    /// Where the figure is dressed; the RigAnimation on this object or below when left empty.
    Ref<RigAnimation> rig;
    /// Played after each change when set; found on this object when left empty.
    Ref<ParticleSystem> changeParticles;

    /// Gives every runtime atlas a name of its own across the app's run.
    static inline int repackCounter = 0;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;
    SkeletalRig* Skeleton();
    const std::vector<Lumo::skins::Set>* SetsOf(CoreType type);
    const std::string* SlotOf(Lumo::skins::PartTypeDetail type) const;
    const std::string* KeyOf(Lumo::skins::PartTypeDetail type) const;
    void ReleaseAtlas();

    /// Collects the remapped attachments across applies: an apply replaces only what its sets name.
    std::unique_ptr<RigSkin> _customSkin;
    std::string _atlasName;
    int _applies = 0;
};
