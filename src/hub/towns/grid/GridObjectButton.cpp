/*
 * Gives a catalogue button its item's picture and hands a press on to the placement mode. At
 * creation it finds the GridInteraction, takes the item's template from that object's DB and reads
 * a sprite name out of the template's data, so no copy of the item is built just to show it. A
 * missing template or sprite leaves the button without a picture, but the press is still connected
 * at start.
 */
#include "hub/towns/grid/GridObjectButton.h"

#include "hub/towns/grid/DB_CityItems.h"
#include "hub/towns/grid/GridInteraction.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/DataNode.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"

namespace {
// The sprite of the first SpriteRenderer in a template's tree, depth first as the object would be built.
const DataNode* FirstSpriteIn(const DataNode& node) {
    if (!node.IsMap()) return nullptr;
    // A renderer without a plain sprite name does not end the search; it goes on into the
    // children.
    if (const DataNode* renderer = node.Find("SpriteRenderer"))
        if (const DataNode* sprite = renderer->Find("sprite"); sprite && sprite->IsScalar()) return sprite;
    if (const DataNode* children = node.Find("children"); children && children->IsList())
        for (const DataNode& child : children->Items())
            if (const DataNode* found = FirstSpriteIn(child)) return found;
    return nullptr;
}
}  // namespace

void GridObjectButton::Describe(Type<GridObjectButton>& type) {
    type.FIELD(itemID).FIELD(gridInteraction).FIELD(btn).FIELD(obj).FIELD(displayImage).ACTION(PlaceObject);
}

void GridObjectButton::OnCreate() {
    if (!gridInteraction) gridInteraction = FindAnyOfType<GridInteraction>(true);
    btn = GetComponent<Button>();
    GridInteraction* interaction = gridInteraction.Get();
    // Needs the DB to be set on the interaction by now; the template is not looked up again later.
    obj = interaction && interaction->DB ? interaction->DB->ItemAt(itemID) : nullptr;
    if (!obj) return;
    const DataNode* spriteName = FirstSpriteIn(obj->Data());
    Sprite* sprite = spriteName ? Resources::TryLoad<Sprite>(spriteName->Text()) : nullptr;
    if (!sprite) return;
    SceneObject* icon = Object().CreateChild("icon");
    LayoutRect* rect = icon->AddComponent<LayoutRect>();
    // Above the button's name, which takes its lower part.
    rect->anchorMin = Vec2(0.18f, 0.42f);
    // With the corner above, the picture spans 68% of the button's width (0.18 to 0.86) and half
    // its height (0.42 to 0.92).
    rect->anchorMax = Vec2(0.86f, 0.92f);
    rect->size = Vec2(0);
    CanvasImage* image = icon->AddComponent<CanvasImage>();
    image->sprite = sprite;
    image->preserveAspect = true;
    // The picture lies over the button, so it must not take the press itself.
    image->touchable = false;
    displayImage = image;
}

void GridObjectButton::OnStart() {
    if (Button* button = btn.Get()) button->onClick.listeners.Add(this, &GridObjectButton::PlaceObject);
}

void GridObjectButton::PlaceObject() {
    if (GridInteraction* interaction = gridInteraction.Get()) interaction->AddDraggableObject(itemID);
}
