#pragma once
// A level zone that raises the storm to full, or calms it to nothing and stops its lightning, when the
// pip first enters it.
// It fires once for the life of its scene: a restart of the run does not re-arm it.
#include "platform/SceneComponent.h"

class StormTrigger : public SceneComponent {
public:
    static void Describe(Type<StormTrigger>& type);

    bool SetOn = true;  // true raises the storm, false calms it
    bool IgnoreLighting = false;
    bool _isTriggered = false;

private:
    void OnOverlapBegin(Collider2D& other) override;
};
