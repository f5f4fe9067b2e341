#pragma once
// A text on the canvas, laid out by the text library in its object's LayoutRect (canvas units). Set
// autoSize with a minSize and maxSize so that a translation never spills out of its box.
#include <string>

#include "platform/SceneComponent.h"
#include "platform/TextLabel.h"

class CanvasText : public SceneComponent, public TextLabel {
public:
    static void Describe(Type<CanvasText>& type) {
        type.Base<TextLabel>().FIELD(touchable).FIELD(spriteFolder);
    }

    CanvasText() { fontSize = 48; }

    /// Takes touches (and covers what is behind it); off by default, so a label never hides its button.
    bool touchable = false;
    /// Where <sprite name="coin"> looks: the sprite `spriteFolder` + "coin".
    std::string spriteFolder;

protected:
    Rect Box() const override;
    InlineSpriteLookup Sprites() const override;
    std::string_view SpriteSource() const override { return spriteFolder; }
};
