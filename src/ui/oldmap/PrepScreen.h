#pragma once
// Marks the older map's preparation screen; it has no behaviour of its own.
#include "platform/SceneComponent.h"

class PrepScreen : public SceneComponent {
public:
    static void Describe(Type<PrepScreen>&) {}
};
