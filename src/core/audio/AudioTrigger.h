#pragma once
// A marker that some levels carry; it holds nothing and does nothing.
#include "platform/SceneComponent.h"

class AudioTrigger : public SceneComponent {
public:
    static void Describe(Type<AudioTrigger>&) {}
};
