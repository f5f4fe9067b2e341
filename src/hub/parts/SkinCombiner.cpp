/*
 * Dresses a rig from one part set per core type. The choices run from list numbers to set IDs,
 * from IDs to sets in the catalogue, and from each part's sprite to an attachment gathered in
 * _customSkin. FinishSetup lays those over the rig's default skin, repacks the result onto an
 * atlas page when asked, and puts it on. ApplyIDfromNR has to come before Apply, which reads just
 * the IDs. The component holds at most one repacked page, released when another skin is worn or
 * the component goes.
 */
#include "hub/parts/SkinCombiner.h"

#include <fmt/format.h>

#include "core/game/Globals.h"
#include "hub/parts/PipParts.h"
#include "platform/Log.h"
#include "platform/Material.h"
#include "platform/ParticleSystem.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"
#include "platform/Sprite.h"

using Lumo::skins::PartTypeDetail;
using Lumo::skins::Set;

namespace {
// Also the order in which Apply writes the sets: where two of them name the same part, the one
// further back here is written last.
constexpr CoreType kTypes[] = {CoreType::Head, CoreType::Hair, CoreType::Body, CoreType::Legs,
                               CoreType::Jetpack};

// Atlas and sprite names allow letters, digits, '_', '-' and '.' only.
std::string AtlasSafe(std::string_view name) {
    // A dot is replaced as well, although names may contain it: "Pip 1.b" becomes "Pip_1_b". The
    // cast is needed because std::isalnum is undefined for negative char values.
    std::string out;
    for (char c : name)
        out += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
    return out;
}
}  // namespace

void SkinCombiner::Describe(Type<SkinCombiner>& type) {
    type.FIELD(_partsCatalog).FIELD(baseSkinName).FIELD(sourceMaterial);
    type.FIELD(_choiceHead).FIELD(_choiceHair).FIELD(_choiceBody).FIELD(_choiceLegs).FIELD(_choiceJetpack);
    type.FIELD(_choiceHeadID).FIELD(_choiceHairID).FIELD(_choiceBodyID).FIELD(_choiceLegsID);
    type.FIELD(_choiceJetpackID);
    type.FIELD(bodySlot).FIELD(bodyKey).FIELD(armSlot).FIELD(armKey).FIELD(jetpackSlot).FIELD(jetpackKey);
    type.FIELD(legFrontSlot).FIELD(legFrontKey).FIELD(legBackSlot).FIELD(legBackKey);
    type.FIELD(footFrontSlot).FIELD(footFrontKey).FIELD(footBackSlot).FIELD(footBackKey);
    type.FIELD(neckSlot).FIELD(neckKey).FIELD(scarfSlot).FIELD(scarfKey).FIELD(headSlot).FIELD(headKey);
    type.FIELD(eyeSlot).FIELD(eyeKey).FIELD(headTopSlot).FIELD(headTopKey).FIELD(headBobbleSlot);
    type.FIELD(headBobbleKey);
    type.FIELD(repack)
        .FIELD(applyOnStart)
        .FIELD(outfitChangeAnimation)
        .FIELD(rig)
        .FIELD(changeParticles)
        .FIELD(repackCounter);
    type.FIELD(_atlasName).FIELD(_applies);
    type.ACTION(Apply).ACTION(ApplyIDfromNR).ACTION(ApplyFromEditor).ACTION(FinishSetup);
}

void SkinCombiner::OnCreate() {
    if (!rig) rig = Object().GetComponentInChildren<RigAnimation>(true);
    if (!changeParticles) changeParticles = Object().GetComponent<ParticleSystem>();
    GetDataBase();
}

void SkinCombiner::OnStart() {
    if (!applyOnStart) return;
    // Overwrites the five IDs from the list numbers, so an ID stored earlier does not survive the
    // start when applyOnStart is set.
    ApplyIDfromNR();
    Apply();
}

void SkinCombiner::OnDestroyed() { ReleaseAtlas(); }

void SkinCombiner::GetDataBase() {
    // A catalogue set beforehand wins, then the one in Globals, then the one loaded by name. If
    // none is found, the next call tries again, which is why the methods here call this freely.
    if (_partsCatalog) return;
    if (Globals* globals = Globals::GameGlobals.Get()) _partsCatalog = globals->_partsDatabase;
    if (!_partsCatalog) _partsCatalog = Resources::TryLoad<PipParts>("PipPartCatalog");
}

SkeletalRig* SkinCombiner::Skeleton() {
    if (!rig) rig = Object().GetComponentInChildren<RigAnimation>(true);
    if (!rig) return nullptr;
    SkeletalRig& figure = rig->Rig();
    // A rig without data counts as no skeleton, so callers can use Data() once they have a result.
    return figure.HasData() ? &figure : nullptr;
}

const std::vector<Set>* SkinCombiner::SetsOf(CoreType type) {
    GetDataBase();
    if (!_partsCatalog) return nullptr;
    switch (type) {
        case CoreType::Head:
            return &_partsCatalog->TypeSet_Head;
        case CoreType::Hair:
            return &_partsCatalog->TypeSet_Hair;
        case CoreType::Body:
            return &_partsCatalog->TypeSet_Body;
        case CoreType::Legs:
            return &_partsCatalog->TypeSet_Leg;
        case CoreType::Jetpack:
            return &_partsCatalog->TypeSet_JetPack;
        default:
            return nullptr;
    }
}

int SkinCombiner::ChoiceID(CoreType type) const {
    switch (type) {
        case CoreType::Head:
            return _choiceHeadID;
        case CoreType::Hair:
            return _choiceHairID;
        case CoreType::Body:
            return _choiceBodyID;
        case CoreType::Legs:
            return _choiceLegsID;
        case CoreType::Jetpack:
            return _choiceJetpackID;
        default:
            return 0;
    }
}

void SkinCombiner::SetChoiceID(CoreType type, int id) {
    switch (type) {
        case CoreType::Head:
            _choiceHeadID = id;
            break;
        case CoreType::Hair:
            _choiceHairID = id;
            break;
        case CoreType::Body:
            _choiceBodyID = id;
            break;
        case CoreType::Legs:
            _choiceLegsID = id;
            break;
        case CoreType::Jetpack:
            _choiceJetpackID = id;
            break;
        default:
            break;
    }
}

int SkinCombiner::GetIDOnListNr(int nr, CoreType type) {
    const std::vector<Set>* sets = SetsOf(type);
    if (!sets || sets->empty()) return 0;
    // A number outside the list falls back to the first set: with four sets, -1 and 4 both give
    // the ID of set 0. An empty list gives 0.
    if (nr < 0 || nr >= static_cast<int>(sets->size())) return sets->front().ID;
    return (*sets)[static_cast<size_t>(nr)].ID;
}

void SkinCombiner::ApplyIDfromNR() {
    _choiceHeadID = GetIDOnListNr(_choiceHead, CoreType::Head);
    _choiceHairID = GetIDOnListNr(_choiceHair, CoreType::Hair);
    _choiceBodyID = GetIDOnListNr(_choiceBody, CoreType::Body);
    _choiceLegsID = GetIDOnListNr(_choiceLegs, CoreType::Legs);
    _choiceJetpackID = GetIDOnListNr(_choiceJetpack, CoreType::Jetpack);
}

const Set* SkinCombiner::GetSetOnID(int id, CoreType type) {
    const std::vector<Set>* sets = SetsOf(type);
    if (!sets) return nullptr;
    for (const Set& set : *sets)
        if (set.ID == id) return &set;
    // An unknown ID leaves hair without a set, so a pip can go without one. The other types fall
    // back to their first set, as they need something to wear.
    if (type == CoreType::Hair || sets->empty()) return nullptr;
    return &sets->front();
}

void SkinCombiner::ApplySet(const Set* set) {
    if (!set) return;
    // Just the parts that the set lists are written. A part it leaves out keeps what an earlier
    // set put into _customSkin.
    for (const Lumo::skins::Part& part : set->_parts) SetCustomPart(part.type, part.sprite);
}

// SlotOf and KeyOf belong together: a part type needs a case in both, or SetCustomPart drops the
// part without a word.
const std::string* SkinCombiner::SlotOf(PartTypeDetail type) const {
    switch (type) {
        case PartTypeDetail::Body:
            return &bodySlot;
        case PartTypeDetail::Arm:
            return &armSlot;
        case PartTypeDetail::Jetpack:
            return &jetpackSlot;
        case PartTypeDetail::legFront:
            return &legFrontSlot;
        case PartTypeDetail::legBack:
            return &legBackSlot;
        case PartTypeDetail::footFront:
            return &footFrontSlot;
        case PartTypeDetail::footBack:
            return &footBackSlot;
        case PartTypeDetail::neck:
            return &neckSlot;
        case PartTypeDetail::scarf:
            return &scarfSlot;
        case PartTypeDetail::head:
            return &headSlot;
        case PartTypeDetail::eye:
            return &eyeSlot;
        case PartTypeDetail::headTop:
            return &headTopSlot;
        case PartTypeDetail::headBobble:
            return &headBobbleSlot;
        default:
            return nullptr;
    }
}

const std::string* SkinCombiner::KeyOf(PartTypeDetail type) const {
    switch (type) {
        case PartTypeDetail::Body:
            return &bodyKey;
        case PartTypeDetail::Arm:
            return &armKey;
        case PartTypeDetail::Jetpack:
            return &jetpackKey;
        case PartTypeDetail::legFront:
            return &legFrontKey;
        case PartTypeDetail::legBack:
            return &legBackKey;
        case PartTypeDetail::footFront:
            return &footFrontKey;
        case PartTypeDetail::footBack:
            return &footBackKey;
        case PartTypeDetail::neck:
            return &neckKey;
        case PartTypeDetail::scarf:
            return &scarfKey;
        case PartTypeDetail::head:
            return &headKey;
        case PartTypeDetail::eye:
            return &eyeKey;
        case PartTypeDetail::headTop:
            return &headTopKey;
        case PartTypeDetail::headBobble:
            return &headBobbleKey;
        default:
            return nullptr;
    }
}

void SkinCombiner::SetCustomPart(PartTypeDetail type, const Sprite* sprite) {
    GetDataBase();
    // An empty part is drawn with the blank sprite and not skipped, because skipping it would let
    // the default skin's own part show through.
    if (!sprite && _partsCatalog) sprite = _partsCatalog->_blankSprite;
    const std::string* slotName = SlotOf(type);
    const std::string* key = KeyOf(type);
    SkeletalRig* skeleton = Skeleton();
    if (!slotName || !key || !skeleton || !sprite) return;
    const RigData& data = *skeleton->Data();
    int slot = data.FindSlot(*slotName);
    auto base = data.FindSkin(baseSkinName);
    if (slot < 0 || !base) return;
    // The base skin's attachment is the pattern for the new one, so slot and key must exist there.
    // If either is missing, the custom skin stays as it was.
    const RigAttachment* original = base->Find(slot, *key);
    if (!original) return;
    // Made on first use, since a single part can be set before Apply has run.
    if (!_customSkin) _customSkin = std::make_unique<RigSkin>(Object().Name() + "skin");
    std::string material = sourceMaterial ? sourceMaterial->AssetPath() : original->material;
    // The sprite's own size, so that a part drawn smaller or larger than the base is not stretched.
    _customSkin->Set(slot, *key, original->Remapped(sprite->name, material, sprite->Size()));
}

void SkinCombiner::Apply() {
    GetDataBase();
    SkeletalRig* skeleton = Skeleton();
    if (!skeleton) {
        Log::Warning("No skeleton");
        return;
    }
    if (!_customSkin) _customSkin = std::make_unique<RigSkin>(Object().Name() + "skin");
    for (CoreType type : kTypes) ApplySet(GetSetOnID(ChoiceID(type), type));
    FinishSetup();
}

void SkinCombiner::FinishSetup() {
    GetDataBase();
    SkeletalRig* skeleton = Skeleton();
    if (!skeleton) return;
    const RigData& data = *skeleton->Data();
    // Built afresh each time, so that _customSkin holds the chosen parts alone and not the default
    // skin too.
    RigSkin dressed(Object().Name() + "repacked_skin");
    // The default goes in first and the chosen parts after it, so that they take its place where
    // both fill the same slot and key.
    if (auto fallback = data.DefaultSkin()) dressed.Append(*fallback);
    if (_customSkin) dressed.Append(*_customSkin);
    bool worn = false;
    // With the counter at 2, an object called "Pip 1" asks for the page "Pip_1repacked_skin.3".
    // The counter rises even when the repack fails, so a name is not tried twice.
    if (repack) {
        // Each repack needs a page name of its own; the previous page goes once the new one is worn.
        std::string name = fmt::format("{}repacked_skin.{}", AtlasSafe(Object().Name()), ++repackCounter);
        std::string material = sourceMaterial ? sourceMaterial->AssetPath() : std::string();
        if (std::optional<RigSkin> packed =
                RepackSkinOntoAtlas(dressed, MakeRepackRequest(dressed, name), material)) {
            skeleton->Pose().SetSkin(*packed);
            // ReleaseAtlas works on the name in _atlasName, so it has to run before the new name
            // is stored; the other way round it would release the page just put on.
            ReleaseAtlas();
            _atlasName = name;
            worn = true;
        }
    }
    // Reached without repacking or when it failed: the pip wears the unpacked skin, and an earlier
    // page is released once the pose has left it.
    if (!worn) {
        skeleton->Pose().SetSkin(dressed);
        ReleaseAtlas();
    }
    ++_applies;
    // The slots may still show attachments of the previous skin; the reset makes them take theirs
    // from the new one.
    skeleton->Pose().ResetSlotsToSetup();
    // A step of zero time brings the pose up to date at once without moving the animation on.
    skeleton->Update(0);
    if (!outfitChangeAnimation.empty() && skeleton->FindClip(outfitChangeAnimation)) {
        skeleton->Play(0, outfitChangeAnimation, false);
        // The usual clip is queued behind the outfit change, or the rig would be left at the end
        // of a clip that plays once.
        if (rig && !rig->startClip.empty() && skeleton->FindClip(rig->startClip))
            skeleton->Queue(0, rig->startClip, rig->loop);
    }
    if (changeParticles) changeParticles->Play();
}

void SkinCombiner::ReadRepackAhead() {
    if (!repack) return;
    GetDataBase();
    SkeletalRig* skeleton = Skeleton();
    if (!skeleton || !skeleton->Data()) return;
    // Put together just as FinishSetup does it, from the parts chosen so far, so that the sources
    // read ahead are those the repack will use. Keep the two alike, and set the parts before
    // calling this. Nothing is put on here.
    RigSkin dressed(Object().Name() + "skin_ahead");
    if (auto fallback = skeleton->Data()->DefaultSkin()) dressed.Append(*fallback);
    if (_customSkin) dressed.Append(*_customSkin);
    ReadRepackSourcesAhead(dressed);
}

void SkinCombiner::ReleaseAtlas() {
    // An empty name means that no page is held, so a repeated call does nothing.
    if (_atlasName.empty()) return;
    ReleaseRepackedAtlas(_atlasName);
    _atlasName.clear();
}
