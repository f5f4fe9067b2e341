#pragma once
// Reveals the hex town part by part as the levels are finished: part k belongs to level index k.
// Parts reached since the last visit appear a second after the town opens.
#include <vector>

#include "platform/SceneComponent.h"

class TownGameManager : public SceneComponent {
public:
    static void Describe(Type<TownGameManager>& type);

    void LockAll();
    void LoadLevels();
    /// Shows the parts up to `toLevel` (lowered to the last part) and hides the rest.
    void UnlockParts(int toLevel);
    /// Shows the parts reached since the last visit and records the progress as shown.
    void UnlockNew();
    void UnlockItem(Ref<SceneObject> part);
    /// Development button: one more level reached, shown at once.
    void CHEAT_UnlockNextLevel();

    std::vector<Ref<SceneObject>> LevelParts;
    int unlockedLevel = -1;
    int newUnlockedLevel = -1;

private:
    void OnCreate() override;
    void OnStart() override { CallLater("UnlockNew", 1); }
};
