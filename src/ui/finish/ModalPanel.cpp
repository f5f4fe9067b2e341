/*
 * Asks a question by filling one shared panel and wiring its buttons anew for each call. Every
 * Choice form takes the same path: Open shows the panel and its text, Bind gives each used button
 * its action, and Show switches buttons on and off. A click runs the bound action and then
 * Panel_Close. The static modalPanel is what Instance hands out, set by the first panel created or
 * by a search.
 */
#include "ui/finish/ModalPanel.h"

#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

void ModalPanel::Describe(Type<ModalPanel>& type) {
    type.FIELD(question).FIELD(iconImage).FIELD(yesButton).FIELD(noButton).FIELD(cancelButton).FIELD(optionA);
    type.FIELD(optionC).FIELD(energySource).FIELD(modalPanelObject).FIELD(modalPanel).FIELD(choicesShown);
    type.ACTION(Panel_Close);
}

// A known panel is returned as it is; only the search checks that a panel is enabled and active.
// Callers have to expect null when the search finds none.
ModalPanel* ModalPanel::Instance() {
    if (modalPanel) return modalPanel.Get();
    for (ModalPanel* panel : FindAllOfType<ModalPanel>(false))
        if (panel->Enabled() && panel->Object().ActiveInHierarchy()) {
            modalPanel = panel;
            return panel;
        }
    Log::Error("There needs to be one active ModalPanel script on a GameObject in your scene.");
    return nullptr;
}

void ModalPanel::OnCreate() {
    // Being created, the panel is the scene's when none is known yet.
    if (!modalPanel) modalPanel = this;
    // The panel starts out hidden, whatever state the scene was saved in.
    Panel_Close();
}

void ModalPanel::Panel_Close() {
    if (modalPanelObject) modalPanelObject->SetActive(false);
}

// With setIcon false the picture of an earlier question stays in place; with setIcon true a null
// icon clears it.
void ModalPanel::Open(const std::string& text, Sprite* icon, bool setIcon) {
    ++choicesShown;
    if (modalPanelObject) modalPanelObject->SetActive(true);
    if (question) question->SetText(text);
    if (setIcon && iconImage) iconImage->sprite = icon;
}

// An empty action is allowed and leaves a button that only closes the panel.
void ModalPanel::Bind(Button* button, Action action) {
    if (!button) return;
    // Listeners of the previous question go first, or a click would run the old action along with
    // the new one.
    button->onClick.Clear();
    // The action first, then the close: an action that opens the panel again sees it closed after.
    button->onClick.listeners.Add(
        button,
        [this, action = std::move(action)] {
            if (action) action();
            Panel_Close();
        },
        this);
}

// Null entries are skipped, so a scene may leave out buttons it doesn't use. The hidden list is
// applied last and would win for a button named in both.
void ModalPanel::Show(std::initializer_list<Button*> shown, std::initializer_list<Button*> hidden) {
    for (Button* b : shown)
        if (b) b->Object().SetActive(true);
    for (Button* b : hidden)
        if (b) b->Object().SetActive(false);
}

// Hidden buttons keep the listeners of an earlier question until a form binds them again; being
// switched off is what keeps them from being clicked.
void ModalPanel::Choice(const std::string& text, Action cancelEvent) {
    Open(text, nullptr, false);
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Show({cancelButton.Get()},
         {yesButton.Get(), noButton.Get(), optionA.Get(), optionC.Get(), energySource.Get()});
}

// The two actions go to cancel first and no second, the reverse of the forms that have a yes
// button, where cancel comes last.
void ModalPanel::Choice(const std::string& text, Action cancelEvent, Action removeEvent) {
    Open(text, nullptr, false);
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Bind(noButton.Get(), std::move(removeEvent));
    Show({noButton.Get(), cancelButton.Get()},
         {yesButton.Get(), optionA.Get(), optionC.Get(), energySource.Get()});
}

void ModalPanel::Choice(const std::string& text, Sprite* icon, Action cancelEvent) {
    Open(text, icon, true);
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Show({cancelButton.Get()}, {yesButton.Get(), noButton.Get()});
}

// Shares its argument count with the form that takes an icon, yes and no; the type of the second
// argument tells them apart. A bare nullptr there converts to Sprite* in preference to Action, so
// it selects the icon form and clears the picture.
void ModalPanel::Choice(const std::string& text, Action yesEvent, Action noEvent, Action cancelEvent) {
    Open(text, nullptr, false);
    Bind(yesButton.Get(), std::move(yesEvent));
    Bind(noButton.Get(), std::move(noEvent));
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Show({yesButton.Get(), noButton.Get(), cancelButton.Get()}, {});
}

// Cancel is put away, so the panel's buttons offer only yes or no.
void ModalPanel::Choice(const std::string& text, Sprite* icon, Action yesEvent, Action noEvent) {
    Open(text, icon, true);
    Bind(yesButton.Get(), std::move(yesEvent));
    Bind(noButton.Get(), std::move(noEvent));
    Show({yesButton.Get(), noButton.Get()}, {cancelButton.Get()});
}

void ModalPanel::Choice(const std::string& text, Sprite* icon, Action yesEvent, Action noEvent,
                        Action cancelEvent) {
    Open(text, icon, true);
    Bind(yesButton.Get(), std::move(yesEvent));
    Bind(noButton.Get(), std::move(noEvent));
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Show({yesButton.Get(), noButton.Get(), cancelButton.Get()}, {});
}

// The three options take the place of yes and no, which are hidden; cancel stays as the way out.
void ModalPanel::Choice(const std::string& text, Action optionAEvent, Action optionCEvent,
                        Action energySourceEvent, Action cancelEvent) {
    Open(text, nullptr, false);
    Bind(optionA.Get(), std::move(optionAEvent));
    Bind(optionC.Get(), std::move(optionCEvent));
    Bind(energySource.Get(), std::move(energySourceEvent));
    Bind(cancelButton.Get(), std::move(cancelEvent));
    Show({optionA.Get(), optionC.Get(), energySource.Get(), cancelButton.Get()},
         {yesButton.Get(), noButton.Get()});
}
