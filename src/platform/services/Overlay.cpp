/*
 * Builds the pieces that overlay canvases are put together from. CreateCanvas makes a root object
 * in the kept scene, CreateItem hangs rectangles beneath it, and the Add functions put one image
 * or label on such an object. Nothing is stored here, so a caller that wants to change a piece
 * later keeps its own reference to it.
 */
#include "platform/services/Overlay.h"

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/scene/SceneWorld.h"

namespace Overlay {

SceneObject* CreateCanvas(const std::string& name, int order) {
    SceneObject* root = SceneWorld::Get().KeptScene().CreateObject(name);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    return root;
}

// With both anchors equal, `size` is the whole size. With anchors {0, 0} and {1, 1} it is added to
// the parent's: {-120, -44} leaves 60 units free at each side and 22 above and below, before
// `position` moves it.
SceneObject* CreateItem(SceneObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                        Vec2 size, Vec2 position, Vec2 pivot) {
    SceneObject* o = parent.CreateChild(name);
    auto* rect = o->AddComponent<LayoutRect>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->size = size;
    rect->position = position;
    rect->pivot = pivot;
    return o;
}

CanvasImage* AddKitImage(SceneObject& object, const char* sprite, Color color, bool touchable) {
    CanvasImage* image = AddBlock(object, color, touchable);
    // The block is complete before the sprite is looked up, so a failed load still leaves a tinted
    // rectangle.
    if (Sprite* kit = Resources::TryLoad<Sprite>(sprite)) {
        image->sprite = kit;
        image->mode = ImageMode::Sliced;
    }
    return image;
}

CanvasImage* AddBlock(SceneObject& object, Color color, bool touchable) {
    auto* image = object.AddComponent<CanvasImage>();
    image->color = color;
    image->touchable = touchable;
    return image;
}

CanvasText* AddText(SceneObject& object, float minSize, float maxSize, Color color, TextAlign align,
                    bool wrap) {
    auto* text = object.AddComponent<CanvasText>();
    text->autoSize = true;
    text->minSize = minSize;
    text->maxSize = maxSize;
    text->fontSize = maxSize;
    text->color = color;
    text->align = align;
    text->verticalAlign = TextVerticalAlign::Middle;
    text->wrap = wrap;
    return text;
}

}  // namespace Overlay
