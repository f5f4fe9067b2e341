/*
 * Remembers the label's colour at creation so it can be restored after photo mode recolours it;
 * each enabling scales the button back to full size and makes it clickable.
 */
#include "ui/photo/AlbumButtonCounter.h"

#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void AlbumButtonCounter::Describe(Type<AlbumButtonCounter>& type) { type.FIELD(Text).ACTION(RestoreColor); }

void AlbumButtonCounter::OnCreate() {
    if (!Text) Text = Object().GetComponentInChildren<CanvasText>(true);
    if (CanvasText* label = Text.Get()) {
        _authoredColor = label->color;
        _colorKnown = true;
    }
}

void AlbumButtonCounter::OnEnabled() {
    Tweens::Kill(Object(), true);
    Tween(Object()).Scale(1, 0.25f);
    if (Button* button = Object().GetComponent<Button>()) button->interactable = true;
}

// A call that comes before creation captures the colour first, so white is not written over it.
void AlbumButtonCounter::RestoreColor() {
    if (!_colorKnown) OnCreate();
    if (CanvasText* label = Text.Get()) label->color = _authoredColor;
}
