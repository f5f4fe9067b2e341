#pragma once
// One slot of an inventory row: an icon and a line of text.
#include <string>

#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class InventoryElement : public SceneComponent {
public:
    static void Describe(Type<InventoryElement>& type) {
        type.FIELD(Icon).FIELD(Text).ACTION(SetElement).ACTION(ClearElement);
    }

    /// An empty slot draws no icon rather than a blank square.
    void SetElement(Sprite* sprite, const std::string& text) {
        if (Icon) {
            Icon->sprite = sprite;
            Icon->SetEnabled(sprite != nullptr);
        }
        if (Text) Text->SetText(text);
    }
    void ClearElement() { SetElement(nullptr, ""); }

    Ref<CanvasImage> Icon;
    Ref<CanvasText> Text;
};
