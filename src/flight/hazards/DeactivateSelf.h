#pragma once
// Switches a released or spawned object off again: after a timer, or when it leaves the area it was
// spawned in. Switched off, it waits at its reset position for its next release.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class DeactivateSelf : public SceneComponent {
public:
    static void Describe(Type<DeactivateSelf>& type);

    /// The area whose leaving switches the object off (none: only the timer does), and where the
    /// object is put when it switches off.
    void SetData(Collider2D* _parentCollider, Vec3 _resetPos);
    /// (Re)starts the timer: only the newest counts; after `_t` seconds of game time the object is off.
    void Start_DeactivateAfterTime(float _t);
    /// Stops the timer and switches the object off at once.
    void Stoproutine();
    void DeactivateObject();

    Ref<Collider2D> _ParentCollider;
    Vec3 _ResetPos{0};
    RoutineHandle _DeactivateAfterT;

private:
    void OnOverlapEnd(Collider2D& other) override;
    ResumableRoutine DeactivateAfter(float seconds);
};
