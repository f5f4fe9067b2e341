#include "quests/race/Balloon_QuestItem.h"

#include "core/audio/SFXenums.h"
#include "flight/run/PlaySfx.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"

namespace {
constexpr float kClockAtRest = -0.1f;  // seconds; a new clock starts just below zero
constexpr float kFullScale = 4;        // the inflated balloon, times its picture
constexpr float kPulseScale = 4.1f;
constexpr float kWaitingAlpha = 0.25f;
const Color kDangerRed = Colors::Hex("#ff3d6e");

// The feedback pictures by band.
constexpr int kFirstBandPicture = 3;
constexpr int kSecondBandPicture = 1;
constexpr int kThirdBandPicture = 2;

void SetAlpha(SpriteRenderer& sp, float alpha) { sp.color.a = alpha; }
}  // namespace

void Balloon_QuestItem::Describe(Type<Balloon_QuestItem>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(ScoreTimeWindow).FIELD(TargetTime).FIELD(targetScore).FIELD(_feedbackSprites).FIELD(_balloon);
    type.FIELD(_balloonSprite).FIELD(_oldSPsprite).FIELD(ShowScoreFeeback).FIELD(_useBalloonMovement);
    type.FIELD(_isTriggered);
    type.ACTION(SetStartCondition)
        .ACTION(StartBalloonCountdown)
        .ACTION(SetExplode)
        .ACTION(ShowSpriteFeedback);
    type.ACTION(StartScaling).ACTION(CalculateTargetScores).ACTION(ClockRunning);
}

void Balloon_QuestItem::OnCreate() {
    CalculateTargetScores(TargetTime, ScoreTimeWindow);
    EnsureBalloonSprite();
}

void Balloon_QuestItem::CalculateTargetScores(float targetTime, float scoreTimeWindow) {
    targetScore.assign(3, 0.0f);
    for (int i = 0; i < 3; ++i)
        targetScore[static_cast<size_t>(i)] = targetTime + static_cast<float>(i) * scoreTimeWindow / 3.0f;
}

void Balloon_QuestItem::EnsureBalloonSprite() {
    if (_balloonSprite.Get()) return;
    SceneObject* child = Object().CreateChild("BalloonSprite");
    child->SetLocalPosition({0, 0, 0});
    auto* renderer = child->AddComponent<SpriteRenderer>();
    renderer->sprite = _balloon;
    renderer->sortingLayer = "GameAssets";
    renderer->sortingOrder = 99;
    _balloonSprite = renderer;
}

float Balloon_QuestItem::ScoreChangeFor(float score) const {
    if (score <= targetScore[0]) return 0;
    if (score <= targetScore[1]) return -1;
    return -2;
}

int Balloon_QuestItem::SpriteNumFor(float score, int current) const {
    if (score <= targetScore[0]) return kFirstBandPicture;
    if (score <= targetScore[1]) return kSecondBandPicture;
    if (score <= targetScore[2]) return kThirdBandPicture;
    return current;
}

void Balloon_QuestItem::StopClock() { StopRoutine(_addTime); }

void Balloon_QuestItem::SetStartCondition() {
    EnsureBalloonSprite();
    _isTriggered = false;
    ItemScore = kClockAtRest;
    StopClock();
    SpriteRenderer* balloon = _balloonSprite.Get();
    if (balloon) {
        Tweens::Kill(*balloon, false);
        Tweens::Kill(balloon->Object(), false);
    }
    Tweens::Kill(Object(), false);
    if (SpriteRenderer* sp = _sp.Get()) {
        // A restart may come while the last run's feedback picture still pops.
        Tweens::Kill(*sp, false);
        Tweens::Kill(sp->Object(), false);
        sp->Object().SetLocalScale(Vec3(1));
        sp->sprite = _oldSPsprite;
    }
    if (balloon) {
        balloon->color = Colors::White;
        balloon->Object().SetLocalScale(Vec3(1));
    }
    Tweens::Kill(Object(), false);
}

void Balloon_QuestItem::SetActiveState(bool active) {
    // A taken or burst balloon keeps its feedback; switching it off again must not bring it back.
    if (_isCollected) return;
    Pip_QuestItem::SetActiveState(active);
    EnsureBalloonSprite();
    SpriteRenderer* balloon = _balloonSprite.Get();
    SpriteRenderer* sp = _sp.Get();
    if (active) {
        if (sp) Tween(*sp).Fade(1, 0.25f);
        if (balloon) Tween(*balloon).Fade(1, 0.25f);
        ItemScore = kClockAtRest;
    } else {
        if (sp) {
            Tweens::Kill(*sp, false);
            SetAlpha(*sp, kWaitingAlpha);
        }
        if (balloon) {
            Tweens::Kill(*balloon, true);
            // The endless danger pulse cannot be completed; it would hold the scale against the 1 below.
            Tweens::Kill(balloon->Object(), false);
        }
        Tweens::Kill(Object(), true);
        if (balloon) {
            balloon->color = Colors::White;
            SetAlpha(*balloon, kWaitingAlpha);
        }
    }
    if (balloon) balloon->Object().SetLocalScale(Vec3(1));
}

void Balloon_QuestItem::StartBalloonCountdown() {
    EnsureBalloonSprite();
    Restart(_addTime, AddTime());
    SpriteRenderer* balloon = _balloonSprite.Get();
    if (balloon) {
        Tweens::Kill(*balloon, true);
        Tweens::Kill(balloon->Object(), false);
    }
    Tweens::Kill(Object(), true);
    if (balloon) balloon->color = Colors::White;
    StartScaling(targetScore[2]);
}

void Balloon_QuestItem::StartScaling(float timeToMaxScale) {
    EnsureBalloonSprite();
    SpriteRenderer* balloon = _balloonSprite.Get();
    if (!balloon) return;
    SceneObject& picture = balloon->Object();
    picture.SetLocalScale(Vec3(1));
    Ref<SpriteRenderer> pulsing = balloon;
    Tween(picture)
        .Scale(kFullScale, timeToMaxScale)
        .Ease(Ease::OutBack)
        .OnComplete([pulsing] {
            SpriteRenderer* b = pulsing.Get();
            if (!b) return;
            Tween(*b)
                .Color(Color(kDangerRed.r, kDangerRed.g, kDangerRed.b, b->color.a), 0.1f)
                .Loop(Loop::Yoyo);
            Tween(b->Object()).Scale(kPulseScale, 0.15f).Ease(Ease::InOutBack).Loop(Loop::Yoyo);
        })
        .Owner(TweenTargetOf(*this));
}

ResumableRoutine Balloon_QuestItem::AddTime() {
    // The clock counts physics steps, the time the flight itself runs on: a balloon is taken inside a
    // step, so at its take the clock holds exactly the steps flown since the last one was taken,
    // whatever the frame rate. Counted in whole frames it read a frame short on average, more time at
    // a low rate than at a high one.
    for (;;) {
        co_await NextPhysicsStep();
        if (!_isActive) co_return;
        ItemScore += Time::fixedDeltaTime;
        if (ItemScore >= targetScore[2])
            if (QuestItem_Holder* holder = _questItemHolder.Get()) holder->StartItemDangeredEvent();
        if (ItemScore > TargetTime + ScoreTimeWindow) {
            SetExplode();
            co_return;
        }
    }
}

void Balloon_QuestItem::TriggeredByPlayer() {
    if (!_isActive || _isTriggered) return;
    PlaySfx(SFXenums::G_Balloon_Pickup);
    _isTriggered = true;
    StopClock();
    const float clock = ItemScore;
    ShowSpriteFeedback(clock);
    if (Pip_QuestController* quests = Pip_QuestController::Instance()) {
        // Also for a free balloon, so that every balloon reports the score.
        quests->AddScore(ScoreChangeFor(clock));
        quests->AddQuestProgress(1);
    }
    Pip_QuestItem::TriggeredByPlayer();
}

void Balloon_QuestItem::ShowSpriteFeedback(float score) {
    StopClock();
    SpriteRenderer* sp = _sp.Get();
    if (sp) {
        Tweens::Kill(*sp, true);
        Tween(*sp).Fade(1, 0.1f);
    }
    SpriteNum = SpriteNumFor(score, SpriteNum);
    if (!ShowScoreFeeback || !sp) return;
    SceneObject& picture = sp->Object();
    picture.SetActive(true);
    Tweens::Kill(picture, false);
    picture.SetLocalScale(Vec3(12));
    Tween(picture).Scale(kFullScale, 0.65f).Ease(Ease::OutBack);
    const bool known = SpriteNum >= 0 && SpriteNum < static_cast<int>(_feedbackSprites.size());
    sp->sprite = known ? _feedbackSprites[static_cast<size_t>(SpriteNum)] : nullptr;
}

void Balloon_QuestItem::TriggeredFeedback(float /*targetScore*/) {
    SpriteRenderer* balloon = _balloonSprite.Get();
    if (!balloon) return;
    Tweens::Kill(*balloon, false);
    Tweens::Kill(balloon->Object(), false);
    balloon->color = Colors::White;
    Tween(balloon->Object()).Scale(0.0f, 0.15f).Ease(Ease::InBack);
    Tween(*balloon).Fade(0, 0.25f).Delay(1);
}

void Balloon_QuestItem::SetExplode() {
    PlaySfx(SFXenums::G_Balloon_Pop);
    if (QuestItem_Holder* holder = _questItemHolder.Get()) holder->BalloonExplode();
    ShowSpriteFeedback(ItemScore);
    if (SpriteRenderer* balloon = _balloonSprite.Get()) {
        Tweens::Kill(balloon->Object(), false);
        Tween(balloon->Object()).Scale(10.0f, 0.25f);
        Tween(*balloon).Fade(0, 0.5f);
    }
    StopClock();
    _isTriggered = true;
    // Does nothing now that the balloon is off: a burst balloon adds no progress.
    Pip_QuestItem::TriggeredByPlayer();
}
