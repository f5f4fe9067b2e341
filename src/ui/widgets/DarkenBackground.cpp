/*
 * Switches an overlay on and off and moves an object's sprites between two sorting layers.
 * activeObject carries the lifted object from EnableDarken to CloseDarken, which needs it to know
 * whose sprites to put back.
 */
#include "ui/widgets/DarkenBackground.h"

#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void DarkenBackground::Describe(Type<DarkenBackground>& type) {
    type.FIELD(darken).FIELD(activeObject).FIELD(oldLayer).ACTION(CloseDarken).ACTION(SetRendererCharacter);
    // EnableDarken is overloaded, so its bare address would be ambiguous; the cast picks the
    // version without parameters.
    type.Action("EnableDarken", [](auto*) {
        return static_cast<void (DarkenBackground::*)()>(&DarkenBackground::EnableDarken);
    });
    type.ACTION(EnableDarkenActive);
}

void DarkenBackground::MoveSprites(SceneObject& object, const std::string& layer) {
    for (SpriteRenderer* r : object.GetComponentsInChildren<SpriteRenderer>(true)) r->sortingLayer = layer;
}

void DarkenBackground::EnableDarken() {
    activeObject = nullptr;
    if (darken) darken->SetActive(true);
}

void DarkenBackground::EnableDarken(SceneObject* object) {
    activeObject = object;
    if (object) MoveSprites(*object, "TopUI");
    if (darken) darken->SetActive(true);
}

void DarkenBackground::CloseDarken() {
    if (activeObject) MoveSprites(*activeObject, "Default");
    if (darken) darken->SetActive(false);
}
