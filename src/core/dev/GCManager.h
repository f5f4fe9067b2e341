#pragma once
// A place for memory housekeeping between frames; the game has none to do.
#include "platform/SceneComponent.h"

class GCManager : public SceneComponent {
public:
    static void Describe(Type<GCManager>&) {}
};
