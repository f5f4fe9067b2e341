/*
 * Shows a star rating as one sprite per score, set at once or played up from one star, and lets
 * the state decide whether the button takes presses. SetRatingRoutine hands a score of 0 or less
 * to SetRating and anything higher to the ApplyRating routine; both paths take their sprites from
 * the game data through Data.
 */
#include "ui/status/UI_QuestButton.h"

#include <algorithm>

#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/game/Globals.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void UI_QuestButton::Describe(Type<UI_QuestButton>& type) {
    type.FIELD(btn).FIELD(_d).FIELD(_rating).FIELD(rating).FIELD(_state).FIELD(homeButton).FIELD(_levelData);
    type.FIELD(playerIconPoint).FIELD(_area).FIELD(type);
    type.ACTION(Rating).ACTION(SetRating).ACTION(SetRatingRoutine).ACTION(SetState);
}

void UI_QuestButton::OnCreate() {
    if (!btn) btn = GetComponent<Button>();
}

GameplayData* UI_QuestButton::Data() {
    if (!_d)
        if (Globals* g = Globals::GameGlobals.Get()) _d = g->gameplayData;
    return _d;
}

namespace {
// Sprites are stored from one star up: 2 stars take index 1, and 5 stars with 3 sprites take index
// min(5, 3) - 1 = 2.
Sprite* StarSprite(GameplayData* data, int stars) {
    if (!data || stars < 1) return nullptr;
    const auto& sprites = data->Quest_Stars_blue();
    // A score past the sprites shows the fullest there is.
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<size_t>(std::min<int>(stars, static_cast<int>(sprites.size())) - 1)];
}
}  // namespace

void UI_QuestButton::SetRating(int _amount) {
    if (!rating) return;
    _rating = _amount;
    Tweens::Kill(rating);
    if (_amount > 0) {
        rating->color.a = 1;
        rating->sprite = StarSprite(Data(), _amount);
    } else {
        rating->color.a = 0;
        rating->sprite = Data() ? Data()->BlankSprite() : nullptr;
        _rating = 0;
    }
}

void UI_QuestButton::SetRatingRoutine(int _amount) {
    _rating = _amount;
    if (_amount <= 0) {
        StopRoutine(_ratingRoutine);
        SetRating(0);
        return;
    }
    Restart(_ratingRoutine, ApplyRating(_amount));
}

// Each step flattens the image to zero height, swaps the sprite while it can't be seen and
// stretches it back. A step waits 0.01 + 0.2 s, so three stars take about 0.63 s; the 0.15 s
// stretch ends within its step.
ResumableRoutine UI_QuestButton::ApplyRating(int _amount) {
    if (!rating) co_return;
    rating->sprite = Data() ? Data()->BlankSprite() : nullptr;
    for (int k = 1; k <= _amount; ++k) {
        SceneObject& star = rating->Object();
        Tweens::Kill(star);
        Vec3 scale = star.LocalScale();
        star.SetLocalScale({scale.x, 0, scale.z});
        rating->color.a = 1;
        co_await Seconds(0.01f);
        // The image may have gone during the wait, so it is checked again after each one.
        if (!rating) co_return;
        _rating = k;
        rating->sprite = StarSprite(Data(), k);
        Tween(star).ScaleY(1, 0.15f);
        co_await Seconds(0.2f);
        if (!rating) co_return;
    }
}

void UI_QuestButton::SetState(LevelButtonState newState) {
    _state = newState;
    // Unlocked and Selected both take presses; here they differ only in the stored _state.
    if (btn) btn->interactable = newState != LevelButtonState::Hidden;
}
