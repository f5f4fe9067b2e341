/*
 * Blinks a badge until its button is first pressed, and keeps that fact in the save. UpdateLabel
 * finds the references, loads the flag and then sets up the look, in that order, because
 * SetupLabel reads both; Clicked saves the flag and runs SetupLabel again to hide the badge.
 */
#include "ui/settings/UI_ButtonNewLabel.h"

#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void UI_ButtonNewLabel::Describe(Type<UI_ButtonNewLabel>& type) {
    type.FIELD(localID).FIELD(_group).FIELD(_button).FIELD(_hasBeenSeen);
    type.ACTION(GetRefs).ACTION(LoadLabel).ACTION(SetupLabel).ACTION(UpdateLabel).ACTION(ResetLabel);
    type.ACTION(Clicked);
}

std::string UI_ButtonNewLabel::Address() const { return SaveLoad::Key("buttonLabel_" + localID); }

void UI_ButtonNewLabel::OnCreate() { UpdateLabel(); }

void UI_ButtonNewLabel::UpdateLabel() {
    GetRefs();
    LoadLabel();
    SetupLabel();
}

void UI_ButtonNewLabel::GetRefs() {
    _group = GetComponent<CanvasGroup>();
    _button = Object().GetComponentInParent<Button>();
}

void UI_ButtonNewLabel::LoadLabel() {
    std::string address = Address();
    _hasBeenSeen = SaveStore::LoadOr(address, _hasBeenSeen);
}

void UI_ButtonNewLabel::SetupLabel() {
    CanvasGroup* group = _group.Get();
    if (!group) return;
    if (_hasBeenSeen || !_button) {
        group->alpha = 0;
        return;
    }
    group->alpha = 1;
    _button->onClick.listeners.Add(this, &UI_ButtonNewLabel::Clicked);
    Tween(*group).Fade(0.25f, 1).Loop(Loop::Yoyo);
}

void UI_ButtonNewLabel::Clicked() {
    // The listener stays on the button after the first press, so later presses end here.
    if (_hasBeenSeen) return;
    // The endless blink has to stop first, or it would go on writing the alpha that SetupLabel
    // sets to 0.
    if (CanvasGroup* group = _group.Get()) Tweens::Kill(*group);
    _hasBeenSeen = true;
    SaveStore::Save(Address(), true);
    SetupLabel();
}

void UI_ButtonNewLabel::ResetLabel() {
    std::string address = Address();
    if (SaveStore::Exists(address)) SaveStore::Delete(address);
    // Cleared before LoadLabel, which falls back on this flag when nothing is stored.
    _hasBeenSeen = false;
    GetRefs();
    LoadLabel();
    SetupLabel();
}
