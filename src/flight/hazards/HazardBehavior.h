#pragma once
// A marker kept on hazard objects, with two settings the level files carry. It has no behaviour of its
// own: how a hazard moves, harms or goes away is its template's set-up.
#include "platform/SceneComponent.h"

class HazardBehavior : public SceneComponent {
public:
    static void Describe(Type<HazardBehavior>& type) { type.FIELD(TimeToDestroy).FIELD(DistToDestroy); }

    float TimeToDestroy = 0;  // seconds; read by nothing
    float DistToDestroy = 0;  // world units; read by nothing
};
