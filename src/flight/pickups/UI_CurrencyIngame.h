#pragma once
// The HUD's flower counter: the run's flowers over the flowers of the level, from the level's flower
// counter, rewritten at each flower taken.
//
// The HUD can be switched on before the level's content has finished loading, and a restart starts a
// new run record without taking a flower, so the counter also looks after each frame whether what it
// shows has changed; it rewrites the text only then.
#include "platform/SceneComponent.h"

class CanvasText;
class PickupManager;

class UI_CurrencyIngame : public SceneComponent {
public:
    static void Describe(Type<UI_CurrencyIngame>& type);

    void UpdateText();

    Ref<CanvasText> label;  // the text on this object when not set
    Ref<PickupManager> manager;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;
    void Attach(PickupManager* found);
    int _shownPickups = -1, _shownTotal = -1;
};
