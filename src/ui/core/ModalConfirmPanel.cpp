/*
 * Runs a yes/no dialog that callers fill anew for each question. Each NewChoice overload sets up
 * the buttons, shows or hides the question label, and opens the panel last, so it appears with its
 * new content. A click runs the caller's action, if there is one, and then closes the panel.
 * Opening and closing both go through the animator that Animator finds or creates.
 */
#include "ui/core/ModalConfirmPanel.h"

#include "platform/Button.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "ui/core/UIAnimation.h"

namespace {
constexpr float Distance = 2000;  // canvas units
const Vec2 Down{0, -1};
}  // namespace

void ModalConfirmPanel::Describe(Type<ModalConfirmPanel>& type) {
    type.FIELD(confirmButton).Required().FIELD(confirmButtonTitle).FIELD(declineButton).Required();
    type.FIELD(declineButtonTitle).FIELD(questionObj).FIELD(confirmPanelObject).FIELD(confirmPanel);
    type.FIELD(PanelBG).Required().FIELD(uiAnimation);
    type.ACTION(SetPanelActive).ACTION(ClosePanel).ACTION(Close);
}

// Searches the roots of the open scenes only while no panel is remembered, and the first one found
// wins. Returns null after logging an error when there is none, so callers must check the result.
ModalConfirmPanel* ModalConfirmPanel::Instance() {
    if (!confirmPanel) {
        for (Scene* scene : Scenes::Open()) {
            for (const auto& root : scene->Roots())
                if (ModalConfirmPanel* p = root->GetComponentInChildren<ModalConfirmPanel>()) {
                    confirmPanel = p;
                    break;
                }
            // The break above leaves only the loop over roots; this one ends the search through
            // the scenes.
            if (confirmPanel) break;
        }
        if (!confirmPanel) {
            Log::Error(
                "There needs to be one active ModalConfirmPanel script on a GameObject in your scene.");
            return nullptr;
        }
    }
    confirmPanelObject = &confirmPanel->Object();
    return confirmPanel.Get();
}

// Looks up the shared panel early, then closes this one so that it starts out hidden until a
// NewChoice opens it.
void ModalConfirmPanel::OnCreate() {
    Instance();
    Close();
}

// Rebuilds a button's click list from scratch; without the clearing, an earlier question's action
// would run again. `button` must not be null, while `title` may be. `key` is the identity the
// caller's action is registered under, with separate ones for yes and no.
void ModalConfirmPanel::SetButton(Button* button, CanvasText* title, const EventButtonDetails& details,
                                  const void* key) {
    if (title && details.buttonTitle) title->SetText(*details.buttonTitle);
    Event<>& click = button->onClick.listeners;
    click.Clear();
    if (details.action) click.Add(key, details.action, this);
    // Added after the action, so the action runs first; with no action the button simply closes
    // the panel.
    click.Add(this, &ModalConfirmPanel::ClosePanel);
    // HideDecline may have switched the button off for an earlier question.
    button->Object().SetActive(true);
}

void ModalConfirmPanel::SetYesButton(const EventButtonDetails& details) {
    SetButton(confirmButton.Get(), confirmButtonTitle.Get(), details, &_yesKey);
}

void ModalConfirmPanel::SetNoButton(const EventButtonDetails& details) {
    SetButton(declineButton.Get(), declineButtonTitle.Get(), details, &_noKey);
}

// Null hides the label, so a question from an earlier use does not linger; an empty string still
// leaves it switched on.
void ModalConfirmPanel::ShowQuestion(const std::string* question) {
    CanvasText* label = questionObj.Get();
    if (!label) return;
    label->Object().SetActive(question != nullptr);
    if (question) label->SetText(*question);
}

void ModalConfirmPanel::HideDecline() {
    if (Button* b = declineButton.Get()) b->Object().SetActive(false);
}

void ModalConfirmPanel::NewChoice(const EventButtonDetails& yesBtn, const EventButtonDetails& noBtn,
                                  const std::string& question) {
    SetYesButton(yesBtn);
    SetNoButton(noBtn);
    ShowQuestion(&question);
    SetPanelActive();
}

void ModalConfirmPanel::NewChoice(const EventButtonDetails& yesBtn, const EventButtonDetails& noBtn) {
    SetYesButton(yesBtn);
    SetNoButton(noBtn);
    ShowQuestion(nullptr);
    SetPanelActive();
}

// Offers a single button: decline is hidden, and stays so until an overload that sets it up
// switches it back on.
void ModalConfirmPanel::NewChoice(const EventButtonDetails& yesBtn) {
    SetYesButton(yesBtn);
    HideDecline();
    ShowQuestion(nullptr);
    SetPanelActive();
}

void ModalConfirmPanel::NewChoice(const EventButtonDetails& yesBtn, const std::string& question) {
    SetYesButton(yesBtn);
    HideDecline();
    ShowQuestion(&question);
    SetPanelActive();
}

// The flag is not read: passing true or false alike shows a decline button that keeps its current
// title and only closes the panel.
void ModalConfirmPanel::NewChoice(const EventButtonDetails& yesBtn, bool /*no*/,
                                  const std::string& question) {
    SetYesButton(yesBtn);
    if (Button* b = declineButton.Get()) {
        Event<>& click = b->onClick.listeners;
        // Drops the action a previous question may have left on the decline button.
        click.Clear();
        click.Add(this, &ModalConfirmPanel::ClosePanel);
        b->Object().SetActive(true);
    }
    ShowQuestion(&question);
    SetPanelActive();
}

void ModalConfirmPanel::SetPanelActive() { Animator().OpenUIPanel(PanelBG.Get(), true, Down); }

void ModalConfirmPanel::ClosePanel() { Animator().CloseUIPanel(PanelBG.Get(), Down, true, Distance); }

void ModalConfirmPanel::Close() { Animator().QuickClose(PanelBG.Get(), true); }

// Keeps the animator once found, so the search through the parents happens only while none is set.
// The fallback below is what lets callers use the returned reference without a check.
UIAnimation& ModalConfirmPanel::Animator() {
    if (!uiAnimation) uiAnimation = Object().GetComponentInParent<UIAnimation>();
    // A dialog standing alone brings its own.
    if (!uiAnimation) uiAnimation = Object().AddComponent<UIAnimation>();
    return *uiAnimation;
}
