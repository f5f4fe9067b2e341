#include "flight/pip/CharacterSkinLoader.h"

#include <fmt/format.h>

#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/SkeletalRig.h"

namespace {
constexpr const char* kBaseSkin = "base";

const char* SkinKind(CoreType type) {
    switch (type) {
        case CoreType::Head:
            return "head";
        case CoreType::Hair:
            return "hair";
        case CoreType::Body:
            return "body";
        case CoreType::Legs:
            return "legs";
        case CoreType::Jetpack:
            return "jetpack";
        default:
            return nullptr;
    }
}

constexpr CoreType kSlots[] = {CoreType::Head, CoreType::Hair, CoreType::Body, CoreType::Legs,
                               CoreType::Jetpack};

std::string LayoutKey(int id) { return SaveLoad::Key(fmt::format("CharacterLayout_{}", id)); }
}  // namespace

void CharacterSkinLoader::Describe(Type<CharacterSkinLoader>& type) {
    type.FIELD(_character).FIELD(_skinCombo).FIELD(loadLastUsedSetup).FIELD(rig).FIELD(choices);
    type.ACTION(LoadCharacterSkinFromPersistantData)
        .ACTION(LoadID)
        .ACTION(SetupSkin)
        .ACTION(SaveCurrentSetup);
}

void CharacterSkinLoader::OnCreate() {
    choices = PersistantData::DefaultSkinCombo();
    if (!rig) rig = Object().GetComponentInChildren<RigAnimation>(true);
}

CharacterSkinLoader::SkinCombo& CharacterSkinLoader::Held() {
    if (_shared && PersistantData::activeSkinCombo) return *PersistantData::activeSkinCombo;
    return _skinCombo;
}

void CharacterSkinLoader::LoadCharacterSkinFromPersistantData() {
    if (!PersistantData::activeSkinCombo)
        PersistantData::activeSkinCombo = PersistantData::DefaultSkinCombo();
    _shared = true;
    _character = PersistantData::selectedPipID;
    SetupSkin();
}

void CharacterSkinLoader::LoadID(int _charID) {
    _shared = false;
    _skinCombo = PersistantData::DefaultSkinCombo();  // the rig's own default parts
    _character = _charID;
    std::string key = LayoutKey(_charID);
    if (SaveStore::Exists(key)) _skinCombo = SaveStore::LoadDictionary<CoreType, int>(key);
    SetupSkin();
}

CharacterSkinLoader::SkinCombo CharacterSkinLoader::GetSkinCombo() const {
    SkinCombo out;
    for (CoreType slot : kSlots) out[slot] = choices.at(slot);
    return out;
}

void CharacterSkinLoader::SaveCurrentSetup() {
    SkinCombo& held = Held();
    held = GetSkinCombo();
    SaveStore::Save(LayoutKey(_character), held);
}

void CharacterSkinLoader::SetupSkin() {
    SkinCombo& held = Held();
    if (held.empty()) held = GetSkinCombo();
    // Each of the five entries is required: a combination without one is a fault of its data.
    for (CoreType slot : kSlots) choices[slot] = held.at(slot);
    if (!rig) return;
    SkeletalRig& figure = rig->Rig();
    if (!figure.HasData()) return;
    const RigData& data = *figure.Data();
    auto base = data.FindSkin(kBaseSkin);
    RigSkin dressed("dressed");
    if (base) dressed.Append(*base);
    for (CoreType slot : kSlots) {
        std::string name = fmt::format("{}-{}", SkinKind(slot), choices[slot]);
        if (auto set = data.FindSkin(name))
            dressed.Append(*set);
        else
            Log::Warning("the pip's rig has no part set '{}'", name);
    }
    figure.Pose().SetSkin(dressed);
}
