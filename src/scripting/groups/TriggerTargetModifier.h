#pragma once
// Keeps a Move or Rotate listener's target point at a fixed offset from the listener, so that a level
// can place the listener and have its target follow. It places the target when asked (PlaceTarget),
// or once at creation with placeOnCreate, so that a template can carry its own offset.
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class TriggerObjectListener;

class TriggerTargetModifier : public SceneComponent {
public:
    static void Describe(Type<TriggerTargetModifier>& type);

    Vec3 targetPosition() const { return m_TargetPosition; }
    void SetTargetPosition(Vec3 p) { m_TargetPosition = p; }
    /// The listener's _Pivot becomes this object's position plus the offset, unless it fades.
    void PlaceTarget();

    Vec3 m_TargetPosition{1, 0, 2};  // world units from the object
    bool placeOnCreate = false;
    Ref<TriggerObjectListener> _Listener;

private:
    void OnCreate() override;
};
