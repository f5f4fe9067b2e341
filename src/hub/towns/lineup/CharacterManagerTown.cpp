/*
 * Builds the row from the catalogue at start and then keeps one selection. SpawnCharacter makes
 * each pip a child of this object, which is how the pip finds the row again through its parents. A
 * pip's own SelectCharacter and the delayed random pick both end in SelectCharacter here, which
 * moves the marker and writes the id to PersistantData.
 */
#include "hub/towns/lineup/CharacterManagerTown.h"

#include "core/data/PersistantData.h"
#include "flight/pip/CharacterInfo.h"
#include "hub/towns/lineup/CharacterTown.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void CharacterManagerTown::Describe(Type<CharacterManagerTown>& type) {
    type.FIELD(characterCatalog)
        .FIELD(characterTown)
        .FIELD(characterList)
        .FIELD(offSet)
        .FIELD(CharacterLocation);
    type.FIELD(characterHighlighter).FIELD(activeCharacter);
    type.ACTION(SpawnCharacter).ACTION(SelectCharacter).ACTION(SelectRandomUnlockedCharacter);
}

void CharacterManagerTown::OnStart() {
    characterList.clear();
    if (characterCatalog) {
        // Sized up front so that an index equals a pip id even when a copy could not be made; such
        // an entry stays empty.
        characterList.resize(characterCatalog->CharacterInfos().size());
        for (size_t id = 0; id < characterList.size(); ++id) SpawnCharacter(static_cast<int>(id));
    }
    // Hidden until a selection gives it a place; with no unlocked pip it stays so.
    if (SceneObject* marker = characterHighlighter.Get()) marker->SetActive(false);
    CallLater("SelectRandomUnlockedCharacter", 2);
}

void CharacterManagerTown::SpawnCharacter(int id) {
    if (!characterTown || !characterCatalog || id < 0 ||
        id >= static_cast<int>(characterCatalog->CharacterInfos().size()))
        return;
    SceneObject* copy = Object().GetScene()->Spawn(*characterTown, &Object(), Vec3(0));
    CharacterTown* pip = copy->GetComponent<CharacterTown>();
    if (!pip) {
        copy->Destroy();
        return;
    }
    copy->SetName("Pip" + std::to_string(id));
    pip->LoadCharacter(characterCatalog->CharacterInfos()[static_cast<size_t>(id)], id);
    Vec3 first = CharacterLocation ? CharacterLocation->Position() : Object().Position();
    // With the first place at (2, 0) and offSet (1, 1), id 3 stands at (5, 1).
    copy->SetPosition(Vec3(first.x + id * offSet.x, first.y + offSet.y, 0));
    // Needed when the call does not come from OnStart, which has already sized the list.
    if (id >= static_cast<int>(characterList.size())) characterList.resize(static_cast<size_t>(id) + 1);
    characterList[static_cast<size_t>(id)] = pip;
}

void CharacterManagerTown::SelectCharacter(Ref<CharacterTown> character) {
    CharacterTown* pip = character.Get();
    // A locked pip is shown, never selected: the selection is what the next run flies.
    if (!pip || !pip->isUnlocked) return;
    activeCharacter = pip;
    if (SceneObject* marker = characterHighlighter.Get()) {
        marker->SetActive(true);
        marker->SetPosition(pip->Object().Position());
    }
    PersistantData::selectedPipID = pip->id;
}

void CharacterManagerTown::SelectRandomUnlockedCharacter() {
    std::vector<CharacterTown*> unlocked;
    for (const Ref<CharacterTown>& pip : characterList)
        if (pip && pip->isUnlocked) unlocked.push_back(pip.Get());
    if (unlocked.empty()) return;
    SelectCharacter(unlocked[static_cast<size_t>(Random::Range(0, static_cast<int>(unlocked.size())))]);
}
