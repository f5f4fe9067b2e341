/*
 * Keeps a fallback position by moving this object itself: on each due check it jumps to the pip,
 * searches the circle around that spot, and then either records the spot or goes back to the last
 * good one. Between checks the object therefore rests on a spot that passed, or on the start point
 * given to Init.
 */
#include "flight/run/RespawnPoint.h"

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Collider2D.h"
#include "platform/Time.h"

void RespawnPoint::Describe(Type<RespawnPoint>& type) {
    type.FIELD(localCollider).FIELD(gm).FIELD(timeBetweenChecks).FIELD(searchRange).FIELD(lastSafePostion);
    type.FIELD(isSafe).FIELD(mask).FIELD(timeToCheck);
    type.ACTION(Init)
        .ACTION(KeepSpawnpointUpdated)
        .ACTION(MoveToCharacter)
        .ACTION(IsSafe)
        .ACTION(SetNewSafePoint);
    type.ACTION(ResetToOldSafePoint);
}

void RespawnPoint::Init(Vec3 _startPoint) {
    _overlapresults.fill(nullptr);
    _found = 0;
    lastSafePostion = _startPoint;
    localCollider = GetComponent<Collider2D>();
}

FlightControlled* RespawnPoint::Pip() const {
    GameManager* run = gm ? gm.Get() : GameManager::gameManager.Get();
    return run ? run->localCharacter() : nullptr;
}

void RespawnPoint::OnStart() { gm = GameManager::gameManager; }

void RespawnPoint::KeepSpawnpointUpdated() {
    // Without a pip the schedule is not advanced, so the first call that finds one checks at once
    // if the time is due.
    if (!Pip() || Time::time < timeToCheck) return;
    MoveToCharacter();
    if (IsSafe())
        SetNewSafePoint();
    else
        ResetToOldSafePoint();
    timeToCheck = Time::time + timeBetweenChecks;
}

void RespawnPoint::MoveToCharacter() {
    // IsSafe only ever clears this flag, so each search has to start from true.
    isSafe = true;
    FlightControlled* pip = Pip();
    if (!pip) return;
    SetPosition(pip->Position());
    Vec3 at = Position();
    _found = Physics2D::OverlapCircle(Vec2(at), searchRange, _overlapresults, mask);
}

bool RespawnPoint::IsSafe() {
    for (int i = 0; i < _found; ++i)
        if (_overlapresults[i] && _overlapresults[i]->HasTag("Obstacle")) isSafe = false;
    return isSafe;
}

void RespawnPoint::SetNewSafePoint() { lastSafePostion = Position(); }

void RespawnPoint::ResetToOldSafePoint() { SetPosition(lastSafePostion); }
