/*
 * Draws a quest marker by choosing sprites and colours from the game data according to the quest
 * type, and animates its back. OnStart finds that data before anything is drawn from it, then
 * fills the icon and the back. SetRating picks the star stamp and ends by starting the wobble. The
 * wobble and the highlight both animate the back object, and starting either one ends the other.
 */
#include "ui/cards/UI_StageQuest.h"

#include "core/data/GameplayData.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void UI_StageQuest::Describe(Type<UI_StageQuest>& type) {
    type.FIELD(_d).FIELD(type).FIELD(_StampSp).FIELD(_QuestIcon).FIELD(_ButtonBack).FIELD(_sp_Pin);
    type.FIELD(_rating).FIELD(_ActiveFromTutStep);
    type.ACTION(SetRating)
        .ACTION(SetActive)
        .ACTION(SetBorder)
        .ACTION(Selected)
        .ACTION(AutoSelect)
        .ACTION(SetHighlighted);
}

void UI_StageQuest::OnCreate() {
    _sp_Pin = GetComponent<SpriteRenderer>();
    if (_StampSp) _StampSp->sprite = nullptr;
}

// An assigned _d wins over the one in the globals. It has to be settled before SetBorder, which
// does nothing without it. A type other than the two tested here keeps the icon it already has.
void UI_StageQuest::OnStart() {
    if (!_d)
        if (Globals* globals = Globals::GameGlobals.Get()) _d = globals->gameplayData;
    if (_d && _QuestIcon) {
        if (type == QuestType::TimeTrial) {
            _QuestIcon->sprite = _d->Quest_Balloon_icon();
            _QuestIcon->color = _d->Quest_Balloon_Color();
        } else if (type == QuestType::Pickup) {
            _QuestIcon->sprite = _d->Quest_Bits_icon();
            _QuestIcon->color = _d->Quest_Bits_Color();
        }
    }
    SetBorder(true);
}

void UI_StageQuest::SetBorder(bool) {
    if (!_d || !_ButtonBack) return;
    if (type == QuestType::TimeTrial) _ButtonBack->sprite = _d->Quest_Balloon();
    if (type == QuestType::Pickup) _ButtonBack->sprite = _d->Quest_Bits();
}

// Clearing the stamp first means a rating with no matching sprite shows nothing, not the previous
// stars. Without _d only the number is kept and the wobble started.
void UI_StageQuest::SetRating(int _amount) {
    if (_StampSp) _StampSp->sprite = nullptr;
    _rating = _amount;
    if (_d && _StampSp) {
        const std::vector<Sprite*>* stars = type == QuestType::TimeTrial ? &_d->Quest_Stars_purple()
                                            : type == QuestType::Pickup  ? &_d->Quest_Stars_blue()
                                                                         : nullptr;
        // The star lists start at one star: a rating of 3 takes element 2, while 0 or less takes
        // the separate zero sprite. With a list of five, a rating of 6 leaves the stamp empty.
        if (_amount <= 0)
            _StampSp->sprite = _d->Quest_Stars_0();
        else if (stars && _amount <= static_cast<int>(stars->size()))
            _StampSp->sprite = (*stars)[_amount - 1];
    }
    SetActive();
}

void UI_StageQuest::SetActive() {
    if (!_ButtonBack) return;
    SceneObject& back = _ButtonBack->Object();
    Tweens::Kill(back);
    // A killed shake can stop mid-swing, so the next one starts from a straight back.
    back.SetLocalEuler(Vec3(0));
    // Random strength and delay keep neighbouring markers from swinging in step.
    Tween(back)
        .ShakeRotation(Random::Range(1.5f, 3.0f), Vec3(0, 0, 25), 1, 35, true)
        .Loop(-1)
        .Ease(Ease::InOutBack)
        .Delay(Random::Range(0.5f, 2.0f));
}

void UI_StageQuest::Selected() {
    // With a value of 5, tutorial step 4 is refused and step 5 passes; a negative value skips the
    // test.
    if (_ActiveFromTutStep >= 0 && SaveLoad::GetTutorialSteps() < _ActiveFromTutStep) return;
    SetBorder(true);
}

void UI_StageQuest::AutoSelect() { SetBorder(true); }

void UI_StageQuest::SetHighlighted(bool _on) {
    if (!_ButtonBack) return;
    SceneObject& back = _ButtonBack->Object();
    Tweens::Kill(back);
    // The pulse may have been killed half grown, so the size goes back to 1 whether or not a new
    // one starts.
    back.SetLocalScale(Vec3(1));
    if (_on) Tween(back).Scale(2, 1).Loop(Loop::Yoyo);
}
