#pragma once
// Moves its object's sprite onto a child of its own, so that the sprite can be sized by `Size` apart
// from the object (whose scale may size a collider): at creation the child gets a copy of the sprite,
// its sorting and its colour, and the object's own renderer is switched off.
//
// The child stands on the object itself. (Placed at the world's origin, the copy would show
// somewhere else entirely for any object away from it.)
#include "platform/SceneComponent.h"

class SpriteSeperator : public SceneComponent {
public:
    static void Describe(Type<SpriteSeperator>& type) { type.FIELD(Size); }
    float Size = 1;

private:
    void OnCreate() override;
};
