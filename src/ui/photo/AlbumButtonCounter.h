#pragma once
// The number on the HUD's album button. Photo mode writes it and turns it red at the album's limit;
// each set-up gives it back the colour it was authored with.
#include "platform/Math.h"
#include "platform/SceneComponent.h"

class CanvasText;

class AlbumButtonCounter : public SceneComponent {
public:
    static void Describe(Type<AlbumButtonCounter>& type);

    Ref<CanvasText> Text;  // the label among the children, found at creation

    /// The label's authored colour again.
    void RestoreColor();
    Color AuthoredColor() const { return _authoredColor; }

private:
    void OnCreate() override;
    void OnEnabled() override;

    Color _authoredColor = Colors::White;
    bool _colorKnown = false;
};
