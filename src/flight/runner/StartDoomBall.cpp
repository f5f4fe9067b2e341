#include "flight/runner/StartDoomBall.h"

#include <cmath>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/CanvasText.h"
#include "platform/Collider2D.h"
#include "platform/animation/tween/TweenPath.h"

void StartDoomBall::Describe(Type<StartDoomBall>& type) {
    type.FIELD(Threat).FIELD(distanceCounter).FIELD(path).FIELD(didStart).FIELD(DistanceFromThreat);
    type.FIELD(GameWarning).ACTION(GetDistanceFromThreat).ACTION(Rounded);
}

float StartDoomBall::GetDistanceFromThreat() const {
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;
    const Collider2D* threat = Threat.Get();
    if (!pip || !threat) return 0;
    return pip->Position().x - (threat->Position().x + threat->WorldBounds().extents.x);
}

float StartDoomBall::Rounded(float distance) {
    // nearbyint follows the default rounding mode: nearest, with halves to the even neighbour.
    return std::nearbyint(distance);
}

void StartDoomBall::OnFrame() {
    DistanceFromThreat = Rounded(GetDistanceFromThreat());
    if (CanvasText* counter = distanceCounter.Get())
        counter->SetText(std::to_string(static_cast<long long>(DistanceFromThreat)));
    GameManager* run = GameManager::gameManager.Get();
    if (run && run->RunnerStart && !didStart) {
        didStart = true;
        if (TweenPath* p = path.Get()) p->Play();
    }
    TakeAPipLeftBehind(run);
}

void StartDoomBall::TakeAPipLeftBehind(GameManager* run) {
    // The pip's own crash rules spare a pip resting on the ground, and a pip already inside the threat
    // when its invincibility runs out; a flood that rolls over a pip takes it all the same.
    using GS = GameManager::GameStates;
    if (!didStart || !run || DistanceFromThreat >= 0) return;
    if (run->getGameState() != GS::Flight && run->getGameState() != GS::Ready) return;
    FlightControlled* pip = run->localCharacter();
    Collider2D* threat = Threat.Get();
    if (!pip || !threat || pip->IsCrashed || pip->isInvincible) return;
    pip->Crash(*threat);
    pip->CollisionCrash({-kTakenPush, -kTakenPush * 0.5f});
}
