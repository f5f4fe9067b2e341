/*
 * Makes the child once, at creation, and only if the object has a sprite renderer; later changes
 * to the original renderer's sprite, sorting or colour are not passed on.
 */
#include "flight/decor/SpriteSeperator.h"

#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void SpriteSeperator::OnCreate() {
    SpriteRenderer* own = GetComponent<SpriteRenderer>();
    if (!own) return;
    SceneObject* copy = Object().CreateChild(Object().Name() + " sprite");
    copy->SetLocalPosition(Vec3(0));
    copy->SetLocalScale(Vec3(Size));
    SpriteRenderer* r = copy->AddComponent<SpriteRenderer>();
    r->sprite = own->sprite;
    r->sortingLayer = own->sortingLayer;
    r->sortingOrder = own->sortingOrder;
    r->color = own->color;
    own->SetEnabled(false);
}
