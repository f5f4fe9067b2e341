#pragma once
// A marker that balloon templates may carry on their picture; it has no behaviour of its own.
#include "platform/SceneComponent.h"

class BalloonImage : public SceneComponent {
public:
    static void Describe(Type<BalloonImage>&) {}
};
