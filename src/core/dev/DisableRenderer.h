#pragma once
// Hides its object's drawing at creation, keeping the object (a collider's guide shape, a marker).
#include "platform/Renderer.h"
#include "platform/SceneComponent.h"
#include "platform/SceneObject.h"

class DisableRenderer : public SceneComponent {
public:
    static void Describe(Type<DisableRenderer>&) {}

private:
    void OnCreate() override {
        if (Renderer* r = Object().GetComponent<Renderer>()) r->SetEnabled(false);
    }
};
