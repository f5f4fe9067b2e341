#pragma once
// The chasing threat of the endless mode (the flood from behind): a collider that follows its path once
// the run has first taken flight, and a counter of how far the pip is ahead of its front edge. A pip
// the front has passed is taken, resting or flying, unless it is invincible.
#include <string>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class CanvasText;
class GameManager;
class TweenPath;

class StartDoomBall : public SceneComponent {
public:
    static void Describe(Type<StartDoomBall>& type);

    /// The pip's x minus the threat's front edge (its x plus its collider's half width); 0 with no pip.
    float GetDistanceFromThreat() const;
    /// To the nearest whole number, halves to the even one (2.5 gives 2, 3.5 gives 4).
    static float Rounded(float distance);

    Ref<Collider2D> Threat;
    Ref<CanvasText> distanceCounter;
    Ref<TweenPath> path;  // authored paused (playOnStart off)
    bool didStart = false;
    float DistanceFromThreat = 0;  // rounded, halves to even
    std::string GameWarning = "Incoming water!";

    static constexpr float kTakenPush = 12;  // the recoil of a pip the threat takes, as a crash's

private:
    void OnFrame() override;
    void TakeAPipLeftBehind(GameManager* run);
};
