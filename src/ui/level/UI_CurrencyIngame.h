#pragma once
// The HUD's count of the level's flowers: those this run has collected, of all the level holds
// ("3 / 25"). Refreshed when it is switched on, at every flower collected, and after a restart, so
// that a new run never shows the flowers of the last one.
#include "platform/SceneComponent.h"

class CanvasText;
class PickupManager;

class UI_CurrencyIngame : public SceneComponent {
public:
    static void Describe(Type<UI_CurrencyIngame>& type);

    /// Finds the level's pickup manager and follows its collect event; only during a run.
    void Setup();
    void UpdateText();

    Ref<CanvasText> text;
    Ref<PickupManager> _manager;  // found when enabled

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Restarted();
};
