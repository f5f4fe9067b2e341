#pragma once
// One balloon of a time trial's chain. Its holder makes one balloon live at a time; the live one runs
// its own clock (the base's ItemScore, in seconds) and inflates while it runs. Taken within TargetTime
// it costs nothing, within the next third of ScoreTimeWindow one point, later two; in the last third
// it pulses red and the holder calls the danger out, and past the window it bursts and the run
// crashes. A taken or burst balloon shows a feedback picture (the base's SpriteNum picks it).
//
// Band limits t0, t1, t2 = TargetTime + i * ScoreTimeWindow / 3; the burst comes past
// TargetTime + ScoreTimeWindow.
#include <vector>

#include "platform/ResumableRoutine.h"
#include "quests/Pip_QuestItem.h"

struct Sprite;

class Balloon_QuestItem : public Pip_QuestItem {
public:
    static void Describe(Type<Balloon_QuestItem>& type);

    float ScoreTimeWindow = 3;  // seconds of scoring after TargetTime
    float TargetTime = 10;      // seconds within which the balloon costs nothing
    /// t0, t1, t2, computed at creation from the two settings above.
    std::vector<float> targetScore{10, 11, 12};
    /// By SpriteNum: 3 for the first band, 1 the second, 2 the third; the authored SpriteNum's picture
    /// stands for a balloon taken in danger or burst. An index with no picture shows none.
    std::vector<Sprite*> _feedbackSprites;
    Sprite* _balloon = nullptr;  // the inflating picture
    Ref<SpriteRenderer> _balloonSprite;
    Sprite* _oldSPsprite = nullptr;  // the item's own picture, shown again at every set-up
    bool ShowScoreFeeback = true;
    bool _useBalloonMovement = true;
    bool _isTriggered = false;  // taken or burst

    /// Fills targetScore from TargetTime and ScoreTimeWindow.
    void CalculateTargetScores(float targetTime, float scoreTimeWindow);
    /// Back to waiting: clock at -0.1 s and stopped, pictures at rest and the item's own picture shown.
    void SetStartCondition();
    /// Makes this the live balloon: the clock starts from where it stands and the picture inflates.
    void StartBalloonCountdown();
    void SetActiveState(bool active) override;
    void TriggeredByPlayer() override;
    void TriggeredFeedback(float targetScore) override;
    /// The burst: the run crashes through the holder.
    void SetExplode();
    /// Picks the picture for clock value `score` and pops it up when ShowScoreFeeback.
    void ShowSpriteFeedback(float score);
    void StartScaling(float timeToMaxScale);

    /// The points a balloon taken at clock `score` costs: 0, -1 or -2.
    float ScoreChangeFor(float score) const;
    /// The picture index for clock `score`; `current` past the last band.
    int SpriteNumFor(float score, int current) const;
    bool ClockRunning() const { return _addTime.IsRunning(); }

private:
    void OnCreate() override;
    void EnsureBalloonSprite();
    void StopClock();
    ResumableRoutine AddTime();

    RoutineHandle _addTime;
};
