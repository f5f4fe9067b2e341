#pragma once
// Keeps the last spot near the flown pip that had no obstacle around it, for a continue after a
// crash. The run controller resets it at every run start and updates it after each frame in flight.
//
// Trap: the search sees at most five colliders, and the pip, terrain and pickups take slots like any
// other; so the mask should hold obstacle layers only, or an obstacle may go unseen.
#include <array>
#include <cstdint>

#include "platform/Math.h"
#include "platform/Physics2D.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Collider2D;
class FlightControlled;
class GameManager;

class RespawnPoint : public SceneComponent {
public:
    static void Describe(Type<RespawnPoint>& type);

    /// A fresh search buffer; the kept spot becomes `_startPoint`. The check schedule is left as it is.
    void Init(Vec3 _startPoint);
    /// Checks the pip's surroundings once each `timeBetweenChecks` of game time.
    void KeepSpawnpointUpdated();
    void MoveToCharacter();
    bool IsSafe();
    void SetNewSafePoint();
    void ResetToOldSafePoint();

    Ref<Collider2D> localCollider;
    Ref<GameManager> gm;
    float timeBetweenChecks = 2;  // seconds of game time
    float searchRange = 10;       // world units around the pip
    Vec3 lastSafePostion{0};
    bool isSafe = false;
    uint32_t mask = Physics2D::kAllLayers;
    double timeToCheck = 0;  // game time of the next check

private:
    void OnCreate() override { Init(Vec3(0)); }
    void OnStart() override;
    /// The run controller's pip.
    FlightControlled* Pip() const;

    std::array<Collider2D*, 5> _overlapresults{};
    int _found = 0;
};
