/*
 * Plays the reveal of one gift and hands it over. UnlockRewards stores the gift, IsSetUnlockable
 * decides whether there is something to unlock and remembers the part set, and UnlockSequence then
 * unfolds the card, waits for input, unlocks and claims. _activeReward and _activeSet carry the
 * gift through these steps. A pip gift takes a second step, in which FinishUnlock opens the pip in
 * the line-up.
 */
#include "ui/cards/UI_RewardPanel.h"

#include "core/audio/SFXAudioManager.h"
#include "core/audio/SFXenums.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/game/Globals.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "hub/parts/PipParts.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Input.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/map/UI_LevelMap.h"

namespace {
GameplayData* Tuning() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->gameplayData : nullptr;
}
GiftManager* Gifts() {
    Globals* globals = Globals::GameGlobals.Get();
    if (GiftManager* gifts = globals ? globals->giftManager.Get() : nullptr) return gifts;
    // Covers a missing Globals object as well as one without a gift manager.
    return FindAnyOfType<GiftManager>();
}
bool AnyKeyDown() {
    // Walks the key codes strictly between None and Count, so neither marker is asked for.
    for (int k = static_cast<int>(Key::None) + 1; k < static_cast<int>(Key::Count); ++k)
        if (Input::GetKeyDown(static_cast<Key>(k))) return true;
    return false;
}
void SetHeight(SceneObject& object, float height) {
    Vec3 scale = object.LocalScale();
    object.SetLocalScale(Vec3(scale.x, height, scale.z));
}
}  // namespace

void UI_RewardPanel::Describe(Type<UI_RewardPanel>& type) {
    type.FIELD(_lockedSprite).FIELD(rewardImage).FIELD(ps).FIELD(backPanel).FIELD(finishButton);
    type.FIELD(levelName).FIELD(rewardScore).FIELD(timetrialIcon).FIELD(tapHint).FIELD(_corePanel);
    type.FIELD(rewards).FIELD(_activeReward);
    type.ACTION(UnlockRewards)
        .ACTION(UnlockReward)
        .ACTION(IsSetUnlockable)
        .ACTION(SetLockedState)
        .ACTION(SetUnlockedState)
        .ACTION(FinishUnlock)
        .ACTION(Revealing);
}

void UI_RewardPanel::OnCreate() { _corePanel = GetComponent<UI_CorePanel>(); }

// Looks in Globals, then in the tuning, then in the gift manager's stats, and takes the first
// catalogue found. Callers have to handle null, which comes back when none of the three has one.
PipParts* UI_RewardPanel::Parts() {
    if (Globals* globals = Globals::GameGlobals.Get(); globals && globals->_partsDatabase)
        return globals->_partsDatabase;
    if (GameplayData* tuning = Tuning(); tuning && tuning->PartsCatalog()) return tuning->PartsCatalog();
    GiftManager* gifts = Gifts();
    return gifts && gifts->giftStats ? gifts->giftStats->parts : nullptr;
}

void UI_RewardPanel::UnlockRewards(RewardSet sets) {
    rewards = sets;
    _activeReward = sets;
    UnlockReward();
}

void UI_RewardPanel::UnlockReward() {
    if (!IsSetUnlockable(rewards)) return;
    if (_corePanel) _corePanel->Open(false);
    Restart(unlockSequence, UnlockSequence());
}

// False for a null set and for a missing catalogue, so a gift that cannot be looked up is not
// revealed.
bool UI_RewardPanel::HasUnlockableSet(const Lumo::skins::Set* _set) const {
    PipParts* parts = Parts();
    return _set && parts && !parts->IsItemUnlocked(_set->ID);
}

namespace {
UI_CharacterSelectManager* LineUp() {
    // IsClosed is asked before Instance, so the manager is not fetched once it is closed.
    UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance();
    if (UI_CharacterSelectManager* lineUp = ui ? ui->ui_characterSelectManager.Get() : nullptr) return lineUp;
    return FindAnyOfType<UI_CharacterSelectManager>();
}

/// The line-up place of a pip gift's pip; 0 for clothing.
int PipPlace(const RewardSet& gift) {
    if (gift.rewardType == RewardSet::RewardType::character1) return 1;
    if (gift.rewardType == RewardSet::RewardType::character2) return 2;
    return 0;
}
}  // namespace

// More than a query: it stores the set it finds in _activeSet, and SetUnlockedState later unlocks
// that set. It has to run before the sequence starts.
bool UI_RewardPanel::IsSetUnlockable(RewardSet sets) {
    // Cleared first, so a pip gift, which returns early, cannot unlock the part set of the gift
    // before it.
    _activeSet = nullptr;
    // A pip gift counts while its pip waits in the line-up, locked.
    if (int place = PipPlace(sets))
        if (UI_CharacterSelectManager* lineUp = LineUp(); lineUp && !lineUp->IsCharacterUnlocked(place))
            return true;
    _activeReward = sets;
    PipParts* parts = Parts();
    // The part set is found by the gift's sprite, which therefore has to be the icon of the set in
    // the catalogue.
    _activeSet = parts ? parts->GetItemOnIcon(sets.sprite) : nullptr;
    return HasUnlockableSet(_activeSet);
}

// Folds the card, gift and button to height 0, the state from which UnlockSequence scales them up.
// The score mark is made transparent, and its old fade is ended first so that it cannot bring the
// mark back.
void UI_RewardPanel::SetLockedState() {
    if (rewardScore) {
        Tweens::Kill(rewardScore);
        rewardScore->color.a = 0;
    }
    if (backPanel) SetHeight(backPanel->Object(), 0);
    if (rewardImage) {
        rewardImage->sprite = _lockedSprite;
        SetHeight(rewardImage->Object(), 0);
    }
    if (finishButton) SetHeight(finishButton->Object(), 0);
}

void UI_RewardPanel::SetUnlockedState() {
    if (rewardImage) rewardImage->sprite = _activeReward.sprite;
    // Asked again here: a pip gift has no _activeSet, and a set already unlocked is left alone.
    if (HasUnlockableSet(_activeSet))
        if (PipParts* parts = Parts()) parts->UnlockItem(_activeSet->ID);
}

// The input is tested before the first wait, so a finger already on the screen ends the wait
// without passing a frame.
ResumableRoutine UI_RewardPanel::WaitForInput() {
    if (tapHint) tapHint->SetActive(true);
    while (!AnyKeyDown() && Input::AllTouches().empty()) co_await NextFrame();
    if (tapHint) tapHint->SetActive(false);
}

ResumableRoutine UI_RewardPanel::UnlockSequence() {
    GameplayData* tuning = Tuning();
    if (tapHint) tapHint->SetActive(false);
    if (levelName) levelName->SetText("");
    if (rewardScore) rewardScore->sprite = tuning ? tuning->BlankSprite() : nullptr;
    SetLockedState();
    co_await Seconds(0.25f);

    if (backPanel) Tween(backPanel->Object()).ScaleY(1, 0.25f).Ease(Ease::OutBounce);
    co_await Seconds(0.25f);

    UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance();
    UI_LevelMap* map = ui ? ui->ui_levelMap.Get() : nullptr;
    LevelData* level = map ? map->GetLevelDataFromLevel(_activeReward.level) : nullptr;
    if (levelName) {
        // The name's object is hidden when the level is unknown and shown again for the next gift
        // that has one.
        levelName->Object().SetActive(level != nullptr);
        if (level) levelName->SetText(level->LevelName.Resolve().value_or(level->Name));
    }
    if (rewardScore) {
        int moment = static_cast<int>(_activeReward.rewardMoment);
        if (_activeReward.rewardMoment == RewardSet::RewardMoment::extra)
            rewardScore->sprite = timetrialIcon;
        else if (tuning && moment < static_cast<int>(tuning->Quest_Stars_blue().size()))
            rewardScore->sprite = tuning->Quest_Stars_blue()[moment];
        Tweens::Kill(rewardScore);
        Tween(rewardScore).Fade(1, 0.25f);
    }
    if (rewardImage) Tween(rewardImage->Object()).ScaleY(1, 0.25f).Ease(Ease::InOutBounce);
    co_await Seconds(0.25f);

    if (rewardImage) {
        SceneObject& gift = rewardImage->Object();
        // The unfolding may still be running; it is ended and the scale set to 1, so that the
        // wobble swings between 1 and 1.1.
        Tweens::Kill(gift);
        gift.SetLocalScale(Vec3(1));
        Tween(gift).Scale(1.1f, 1).Ease(Ease::InBounce).Loop(Loop::Yoyo);
    }
    co_await WaitForInput();

    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::Present_Open);
    if (ps) ps->Emit(50);
    if (rewardImage) {
        SceneObject& gift = rewardImage->Object();
        // The wobble repeats, so it has to be ended before the punch or both would write the
        // scale.
        Tweens::Kill(gift);
        gift.SetLocalScale(Vec3(1));
        Tween(gift).PunchScale(Vec3(0.1f), 0.15f, 2, 1).Ease(Ease::InOutBack);
    }
    co_await Seconds(0.25f);

    // The gift's picture and part set come before the claim is recorded, and the finish button
    // unfolds after both.
    SetUnlockedState();
    if (GiftManager* gifts = Gifts()) gifts->ClaimGift(&_activeReward);
    co_await Seconds(0.25f);

    if (finishButton) Tween(finishButton->Object()).ScaleY(1, 0.25f).Ease(Ease::InOutBack);
}

void UI_RewardPanel::FinishUnlock() {
    // Clothing gives place 0 and ends here, since its set was unlocked during the reveal. Places 1
    // and 2 are the two pips.
    int place = PipPlace(_activeReward);
    if (!place) return;
    if (UI_CharacterSelectManager* lineUp = LineUp()) lineUp->UnlockCharacterFirstTime(place);
}
