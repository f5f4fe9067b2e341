/*
 * Subscribes PlaySound to the click of the button on the same object; without a button, only a
 * direct call plays the sound.
 */
#include "ui/settings/UI_ButtonSound.h"

#include "platform/Button.h"
#include "ui/core/UiSound.h"

void UI_ButtonSound::Describe(Type<UI_ButtonSound>& type) { type.FIELD(clickSound).ACTION(PlaySound); }

void UI_ButtonSound::OnCreate() {
    if (Button* button = GetComponent<Button>())
        button->onClick.listeners.Add(this, &UI_ButtonSound::PlaySound);
}

void UI_ButtonSound::PlaySound() { PlayUiSound(clickSound); }
