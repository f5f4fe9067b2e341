/*
 * Fades a quest's score panel in, moves its bar and pops its stars. Init shows the panel, and
 * ResetUI hides it and zeroes the score; in between, UpdateScoreBar sets the slider going and then
 * has SetStarScore ask the quest controller for the star count. _starScore remembers the highest
 * count seen, so a repeated count pops nothing until ResetUI clears it.
 */
#include "ui/widgets/TtFeedback.h"

#include <algorithm>

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/ParticleSystem.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Slider.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"

void TtFeedback::Describe(Type<TtFeedback>& type) {
    type.FIELD(_images).FIELD(_baseColor).FIELD(_canvasGroup).FIELD(ScoreSlider).FIELD(_scoreCounter);
    type.FIELD(_starScore).FIELD(_stars).FIELD(_showParticles).FIELD(_sourceImage).FIELD(_questItemHolder);
    type.FIELD(_dangerColor).FIELD(_brokenColor).FIELD(_balloonCount).FIELD(_countLabel);
    type.ACTION(Init).ACTION(ResetUI).ACTION(UpdateScoreBar).ACTION(SetStarScore).ACTION(Flicker);
    type.ACTION(UpdateBalloonCounter);
}

void TtFeedback::OnCreate() {
    _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvasGroup) _canvasGroup->alpha = 0;
}

void TtFeedback::OnStart() {
    for (auto& star : _stars) {
        if (!star) continue;
        star->color.a = 0;
        star->Object().SetLocalScale(Vec3(0.5f));
    }
}

// Puts the stars back to half size, ready for the next pop. Both the image and its object are
// cleared of tweens, because the fade runs on the one and the scaling on the other.
void TtFeedback::StarsBack(float alpha) {
    for (auto& star : _stars) {
        if (!star) continue;
        Tweens::Kill(star, true);
        Tweens::Kill(star->Object(), true);
        star->color.a = alpha;
        star->Object().SetLocalScale(Vec3(0.5f));
    }
}

void TtFeedback::Init() {
    if (_canvasGroup) {
        Tweens::Kill(_canvasGroup);
        _canvasGroup->alpha = 0;
    }
    StarsBack(0.5f);
    if (_canvasGroup) Tween(_canvasGroup).Fade(1, 0.5f);
    if (_showParticles) _showParticles->Play();
}

void TtFeedback::ResetUI() {
    if (_showParticles) _showParticles->Stop();
    _scoreCounter = 0;
    if (_canvasGroup) {
        Tweens::Kill(_canvasGroup);
        _canvasGroup->alpha = 0;
    }
    if (ScoreSlider) {
        Tweens::Kill(ScoreSlider);
        ScoreSlider->SetValue(0);
    }
    _starScore = 0;
    StarsBack(0.5f);
}

void TtFeedback::UpdateScoreBar(int amount, int total) {
    if (ScoreSlider) {
        Tweens::Kill(ScoreSlider);
        if (total <= 0) {
            ScoreSlider->maxValue = 1;
            ScoreSlider->SetValue(0);
        } else {
            ScoreSlider->maxValue = static_cast<float>(total);
            // The time grows with the distance: from 10 to 40 it is 30 / 3 = 10. A falling score
            // would give a negative time, which is raised to 0.
            const float duration = std::max(0.0f, (static_cast<float>(amount) - ScoreSlider->value) / 3);
            Tween(ScoreSlider).Value(static_cast<float>(amount), duration).Ease(Ease::OutBounce);
        }
    }
    SetStarScore();
}

void TtFeedback::SetStarScore() {
    Pip_QuestController* quests = FindAnyOfType<Pip_QuestController>(true);
    const int s = quests ? quests->GetStarScore() : 0;
    if (s <= _starScore) return;
    _starScore = s;
    // Star s sits at index s - 1, so a count of 3 reads index 2. With three stars a count of 4
    // leaves here, though it has already been remembered.
    if (s > static_cast<int>(_stars.size()) || !_stars[static_cast<size_t>(s - 1)]) return;
    CanvasImage& star = *_stars[static_cast<size_t>(s - 1)];
    Tweens::Kill(star, true);
    Tweens::Kill(star.Object(), true);
    Sequence pop;
    // The punch takes 0.75 s and the settling to full size another 0.25 s. The fade is inserted at
    // 0, so it runs alongside the punch instead of after it, and the whole pop lasts 1 s.
    pop.Append(Tween(star.Object()).PunchScale(Vec3(1.5f), 0.75f, 2, 1).Ease(Ease::OutBounce))
        .Append(Tween(star.Object()).Scale(1, 0.25f).Ease(Ease::OutBounce))
        .Insert(0, Tween(star).Fade(1, 0.75f));
}

void TtFeedback::Flicker(bool flicker) {
    for (auto& image : _images) {
        if (!image) continue;
        Tweens::Kill(image);
        if (!flicker) image->color = _baseColor;
    }
}
