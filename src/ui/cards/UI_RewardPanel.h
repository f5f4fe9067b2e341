#pragma once
// Reveals one gift from the hub's gift box: a card with the level's name and the mark that earned
// the gift unfolds, the wrapped gift wobbles until the player touches the screen, then bursts open,
// shows what it holds, unlocks it and records it as claimed. A pip gift opens its pip only when the
// finish button is pressed.
#include "hub/gifts/RewardSet.h"
#include "hub/parts/SkinSet.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class CanvasText;
class LayoutRect;
class ParticleSystem;
class PipParts;
class UI_CorePanel;
struct Sprite;

class UI_RewardPanel : public SceneComponent {
public:
    static void Describe(Type<UI_RewardPanel>& type);

    /// The gift box's tap.
    void UnlockRewards(RewardSet sets);
    /// Opens the panel and starts the reveal when the gift can be revealed; otherwise nothing.
    void UnlockReward();
    /// A pip gift while its pip is locked, or a part-set gift whose set is not yet unlocked.
    bool IsSetUnlockable(RewardSet sets);
    bool HasUnlockableSet(const Lumo::skins::Set* _set) const;
    void SetLockedState();
    void SetUnlockedState();
    ResumableRoutine UnlockSequence();
    /// Ends in the first frame in which a key went down or a finger is on the screen.
    ResumableRoutine WaitForInput();
    /// The finish button: a pip gift opens its pip in the line-up.
    void FinishUnlock();

    Sprite* _lockedSprite = nullptr;
    Ref<CanvasImage> rewardImage;
    Ref<ParticleSystem> ps;
    Ref<LayoutRect> backPanel;
    Ref<Button> finishButton;
    Ref<CanvasText> levelName;
    Ref<CanvasImage> rewardScore;
    Sprite* timetrialIcon = nullptr;
    /// "Touch to open", shown only while the gift waits for the touch.
    Ref<SceneObject> tapHint;
    Ref<UI_CorePanel> _corePanel;
    RewardSet rewards;
    RewardSet _activeReward;
    const Lumo::skins::Set* _activeSet = nullptr;

    /// Whether a reveal is running.
    bool Revealing() const { return unlockSequence.IsRunning(); }

private:
    void OnCreate() override;
    static PipParts* Parts();
    RoutineHandle unlockSequence;
};
