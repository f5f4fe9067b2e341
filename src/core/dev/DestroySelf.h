#pragma once
// Removes its object a second after being asked.
#include "platform/SceneComponent.h"

class DestroySelf : public SceneComponent {
public:
    static void Describe(Type<DestroySelf>& type) { type.ACTION(InvokeRemove).ACTION(Remove); }

    void InvokeRemove() { CallLater("Remove", 1); }
    void Remove() { Object().Destroy(); }
};
