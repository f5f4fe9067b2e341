#pragma once
// The flower wallet: shows the player's flowers and takes every price paid in them. The saved amounts
// live in SaveLoad; this keeps a displayed amount beside them, which collecting raises and which a
// payment turns into the saved amount. Reached as UI_Manager::ui_currency and Globals::softCurrency.
#include "platform/SceneComponent.h"

class CanvasText;
class UI_CorePanel;

class Currency : public SceneComponent {
public:
    static void Describe(Type<Currency>& type);

    Ref<CanvasText> softCurrency_display;
    int _tempSoftCurrency = 0;    // flowers shown
    Ref<UI_CorePanel> corepanel;  // the panel on this object, taken at creation
    bool _oldStarsState = false;

    /// Shows the saved amount again (unbanked flowers of a run disappear) and slides the panel away.
    void Init();
    void UpdateText();
    /// Raises the display only, with a little shake of the label.
    void AddSoftCurrency(int amount);
    /// False, changing nothing, when the display shows less than `amount`.
    bool PaySoftCurrency(int amount);
    /// Banks the display minus `amount` (never below 0) and saves both currencies.
    void SubstractSoftCurrency(int amount);
    /// The flag is kept for the callers; it has no effect.
    bool CanPaySoftcurrency(int amount, bool openBuyMenuOnFalse) const;
    bool CanPayHardcurrency(int amount) const;
    void AddHardCurrency(int amount);
    /// The saved amounts, not the display.
    int Softcurreny_Amount() const;
    int Hardcurreny_Amount() const;
    /// The main scene's wallet (Globals, else the UI manager's, else any); null when none is open.
    static Currency* Find();

    void OpenStars() { UpdateText(); }
    void CloseStars() {}
    void CloseBuyCurrency() {
        if (_oldStarsState) UpdateText();
    }

private:
    void OnCreate() override;
};
