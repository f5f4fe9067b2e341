#pragma once
// Raises its event once at start: how the hex town binds what must happen as it opens (the camera
// following its target, the timed reward loading its id).
#include "platform/SceneComponent.h"

class TownStart : public SceneComponent {
public:
    static void Describe(Type<TownStart>& type) { type.FIELD(onStart); }

    SceneEvent onStart;

private:
    void OnStart() override { onStart.Raise(); }
};
