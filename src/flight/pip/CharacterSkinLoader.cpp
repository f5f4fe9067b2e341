/*
 * Moves a part combination between three places: the save, the held map and the combiner's
 * choices. Loading fills the map, and SetupSkin completes it and writes it to the combiner; saving
 * goes the other way and reads the combiner first. The map holds part set IDs, while the
 * combiner's authored choices are list positions, so defaults are converted on the way.
 */
#include "flight/pip/CharacterSkinLoader.h"

#include <fmt/format.h>

#include "core/data/GameplayData.h"
#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "hub/parts/PipParts.h"
#include "hub/parts/SkinCombiner.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

namespace {
// The loops here run over this list, so a core type missing from it is neither loaded, applied nor
// saved.
constexpr CoreType kTypes[] = {CoreType::Head, CoreType::Hair, CoreType::Body, CoreType::Legs,
                               CoreType::Jetpack};

std::string LayoutKey(int id) { return SaveLoad::Key(fmt::format("CharacterLayout_{}", id)); }
}  // namespace

void CharacterSkinLoader::Describe(Type<CharacterSkinLoader>& type) {
    type.FIELD(skinCombiner).FIELD(_character).FIELD(_skinCombo).FIELD(loadLastUsedSetup).FIELD(rig);
    type.ACTION(LoadCharacterSkinFromPersistantData)
        .ACTION(LoadID)
        .ACTION(SetupSkin)
        .ACTION(SaveCurrentSetup)
        .ACTION(UnlockCurrentSetup)
        .ACTION(LoadLastSetup);
}

void CharacterSkinLoader::OnCreate() {
    _skinCombo.clear();
    FindParts();
}

// Called again before loading and applying, since either may come before OnCreate. References
// already set are kept.
void CharacterSkinLoader::FindParts() {
    if (!skinCombiner) skinCombiner = Object().GetComponentInChildren<SkinCombiner>(true);
    if (!rig) rig = Object().GetComponentInChildren<RigAnimation>(true);
}

// Without a combiner there are no authored positions to convert, so the general default
// combination answers instead.
int CharacterSkinLoader::DefaultID(CoreType type) const {
    SkinCombiner* combiner = skinCombiner.Get();
    if (!combiner) return PersistantData::DefaultSkinCombo().at(type);
    switch (type) {
        case CoreType::Head:
            return combiner->GetIDOnListNr(combiner->_choiceHead, type);
        case CoreType::Hair:
            return combiner->GetIDOnListNr(combiner->_choiceHair, type);
        case CoreType::Body:
            return combiner->GetIDOnListNr(combiner->_choiceBody, type);
        case CoreType::Legs:
            return combiner->GetIDOnListNr(combiner->_choiceLegs, type);
        case CoreType::Jetpack:
            return combiner->GetIDOnListNr(combiner->_choiceJetpack, type);
        default:
            return 0;
    }
}

void CharacterSkinLoader::LoadID(int _charID) {
    FindParts();
    _skinCombo.clear();
    // Must come before GetSkinCombo, which reads the combiner's IDs: this brings them back to the
    // authored defaults, so that parts of the pip dressed before do not fill the gaps.
    if (skinCombiner) skinCombiner->ApplyIDfromNR();
    _skinCombo = GetSkinCombo();
    _character = _charID;
    std::string key = LayoutKey(_charID);
    // Entry by entry: what the saved layout lacks stays at the default.
    SkinCombo saved = SaveStore::LoadOr(key, SkinCombo{});
    // A saved layout with only a hair entry changes the hair and leaves the other four at the
    // defaults.
    for (CoreType type : kTypes)
        if (auto it = saved.find(type); it != saved.end()) _skinCombo[type] = it->second;
    SetupSkin();
}

void CharacterSkinLoader::LoadCharacterSkinFromPersistantData() {
    // An empty selection is given the default combination and keeps it, so later readers find one
    // too.
    if (!PersistantData::activeSkinCombo)
        PersistantData::activeSkinCombo = PersistantData::DefaultSkinCombo();
    SetSkinCombo(*PersistantData::activeSkinCombo);
    // Held along with the combination, so that a later SaveCurrentSetup writes under the selected
    // pip's key.
    _character = PersistantData::selectedPipID;
    SetupSkin();
}

void CharacterSkinLoader::SetSkinCombo(const SkinCombo& combo) { _skinCombo = combo; }

// The combiner's choices win over the held map, so parts changed directly on the combiner are
// included. Without a combiner, the held entry counts, then the default.
CharacterSkinLoader::SkinCombo CharacterSkinLoader::GetSkinCombo() const {
    SkinCombo out;
    for (CoreType type : kTypes) {
        if (SkinCombiner* combiner = skinCombiner.Get())
            out[type] = combiner->ChoiceID(type);
        else if (auto it = _skinCombo.find(type); it != _skinCombo.end())
            out[type] = it->second;
        else
            out[type] = DefaultID(type);
    }
    return out;
}

void CharacterSkinLoader::SetupSkin() {
    FindParts();
    // Completes the held copy only, never the selection's or the saved one. It also guarantees
    // that the at() calls below find their entries.
    for (CoreType type : kTypes)
        if (!_skinCombo.count(type)) _skinCombo[type] = DefaultID(type);
    // Only the five entries count; anything else a saved layout holds is left alone.
    for (auto it = _skinCombo.begin(); it != _skinCombo.end();)
        it = (it->first == CoreType::None) ? _skinCombo.erase(it) : std::next(it);
    SkinCombiner* combiner = skinCombiner.Get();
    if (!combiner) {
        Log::Warning("{}: a skin loader without a skin combiner dresses nothing", Object().Name());
        return;
    }
    // The five choices are set before the single Apply, so the rig is never dressed in a mix of
    // old and new parts.
    for (CoreType type : kTypes) combiner->SetChoiceID(type, _skinCombo.at(type));
    combiner->Apply();
}

void CharacterSkinLoader::SaveCurrentSetup() {
    _skinCombo = GetSkinCombo();
    // The id is -1 until a load has set it, and a save then would land under a key that belongs to
    // no pip.
    if (_character < 0) {
        Log::Warning("{}: no pip to save the skin of", Object().Name());
        return;
    }
    SaveStore::Save(LayoutKey(_character), _skinCombo);
}

void CharacterSkinLoader::UnlockCurrentSetup() {
    PipParts* parts = nullptr;
    if (Globals* globals = Globals::GameGlobals.Get())
        if (globals->gameplayData) parts = globals->gameplayData->PartsCatalog();
    // Outside a running game there may be no global catalogue; the combiner's own then takes the
    // claims.
    if (!parts && skinCombiner) parts = skinCombiner->_partsCatalog;
    if (!parts) return;
    for (const auto& [type, id] : GetSkinCombo()) parts->ClaimOwnedItem(id);
}

void CharacterSkinLoader::LoadLastSetup() {
    // Applies the held combination again; it does not read the save.
    if (loadLastUsedSetup) SetupSkin();
}
