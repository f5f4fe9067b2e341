#pragma once
// A marker on a level object; it carries nothing and does nothing.
#include "platform/SceneComponent.h"

class CollectableNote : public SceneComponent {
public:
    static void Describe(Type<CollectableNote>&) {}
};
