/*
 * Runs in two steps that share unlockedLevel and newUnlockedLevel. At creation it hides the parts,
 * reads both levels and shows the parts up to the first; the call queued at start then reveals
 * those up to the second and saves it. The level read must come before both steps, since the
 * fields start at -1.
 */
#include "hub/towns/hex/TownGameManager.h"

#include <algorithm>

#include "core/save/SaveLoad.h"
#include "hub/towns/hex/CharacterUnlocker.h"

void TownGameManager::Describe(Type<TownGameManager>& type) {
    type.FIELD(LevelParts).FIELD(unlockedLevel).FIELD(newUnlockedLevel);
    type.ACTION(LockAll).ACTION(LoadLevels).ACTION(UnlockParts).ACTION(UnlockNew).ACTION(UnlockItem);
    type.ACTION(CHEAT_UnlockNextLevel);
}

void TownGameManager::OnCreate() {
    LockAll();
    LoadLevels();
    UnlockParts(unlockedLevel);
}

void TownGameManager::LockAll() {
    for (const Ref<SceneObject>& part : LevelParts)
        if (SceneObject* p = part.Get()) p->SetActive(false);
}

void TownGameManager::LoadLevels() {
    // A negative saved value becomes 0, so the first part still shows.
    unlockedLevel = std::max(0, SaveLoad::LoadUnlockedLevels());
    newUnlockedLevel = SaveLoad::LoadNewUnlockedLevels();
}

void TownGameManager::UnlockParts(int toLevel) {
    toLevel = std::min(toLevel, static_cast<int>(LevelParts.size()) - 1);
    for (int i = 0; i < static_cast<int>(LevelParts.size()); ++i) {
        SceneObject* part = LevelParts[static_cast<size_t>(i)].Get();
        if (!part) continue;
        bool shown = i <= toLevel;
        part->SetActive(shown);
        if (shown)
            if (auto* spot = part->GetComponent<CharacterUnlocker>()) spot->LoadCharacter();
    }
}

void TownGameManager::UnlockNew() {
    // With levels 2 and 4 and four parts, part 3 is switched on and index 4 is left out by the
    // size check.
    if (newUnlockedLevel > unlockedLevel)
        for (int i = unlockedLevel + 1; i <= newUnlockedLevel && i < static_cast<int>(LevelParts.size()); ++i)
            UnlockItem(LevelParts[static_cast<size_t>(i)]);
    SaveLoad::SaveLevelProgress(newUnlockedLevel);
}

void TownGameManager::UnlockItem(Ref<SceneObject> part) {
    if (SceneObject* p = part.Get()) p->SetActive(true);
}

void TownGameManager::CHEAT_UnlockNextLevel() {
    SaveLoad::SaveLevelProgress(unlockedLevel);
    SaveLoad::SaveFinishedLevel(unlockedLevel);
    ++unlockedLevel;
    UnlockParts(unlockedLevel);
}
