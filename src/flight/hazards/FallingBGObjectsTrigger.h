#pragma once
// A zone over a group of background pieces: hidden at the level's start, they appear and fall one
// after another, at random pauses, when the pip first enters the zone, while the camera shakes. It
// stays fired through run restarts; ResetObjects re-arms it.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class ResetableObject;
class ShakeModule;

class FallingBGObjectsTrigger : public SceneComponent {
public:
    static void Describe(Type<FallingBGObjectsTrigger>& type);

    void ActivateObjects(bool _isKinematic, bool _isActivated);
    /// Piece `_num`: switched on and spun when activated, then held or released.
    void ActivateObject(int _num, bool _isKinematic, bool _isActivated);
    void EnableColliders(bool _enabled);
    /// Pieces back to their start, the fall stopped, and the zone armed again.
    void ResetObjects();
    void GetFallingObjects();

    std::vector<Ref<ResetableObject>> FallingObjects;
    Vec2 Interval{1, 4};  // seconds, min and max pause after each piece
    Ref<ShakeModule> shakeModule;
    bool _hasBeenTriggered = false;
    RoutineHandle _CoFallRoutine;

    static constexpr float kSpin = 800;  // spin and push given to a piece as it starts to fall

private:
    void OnEnabled() override;
    void OnOverlapBegin(Collider2D& other) override;
    ResumableRoutine HideAtStart();
    ResumableRoutine Fall();
    bool _hiding = false;  // the hiding at the level's start has been started
};
