/*
 * Keeps the reverse-controls toggle, the game-wide flag and the save in step. OnCreate subscribes
 * to the toggle, OnStart brings the stored value in, and a change of the toggle then goes through
 * ReverseControl to all three.
 */
#include "ui/settings/UI_Settings.h"

#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "platform/Button.h"
#include "platform/SaveStore.h"
#include "platform/SceneObject.h"

namespace {
const char* const Key = "Settings_Reversedcontrols";
}

void UI_Settings::Describe(Type<UI_Settings>& type) {
    type.FIELD(ReverseInputToggle).FIELD(HQ_Toggle);
    type.ACTION(LoadReverseControls).ACTION(ReverseControl);
}

void UI_Settings::OnCreate() {
    if (Toggle* t = ReverseInputToggle.Get()) t->valueChanged.Add(this, &UI_Settings::ReverseControl);
}

void UI_Settings::OnStart() {
    if (ReverseInputToggle) LoadReverseControls();
}

// Without the globals nothing is loaded or shown. With nothing stored, the flag keeps its value.
void UI_Settings::LoadReverseControls() {
    Globals* globals = Globals::GameGlobals.Get();
    std::string address = SaveLoad::Key(Key);
    if (globals) globals->Reverse_Controls = SaveStore::LoadOr(address, globals->Reverse_Controls);
    // Quietly: showing the stored value must not store it again.
    if (Toggle* t = ReverseInputToggle.Get(); globals && t && t->Object().ActiveSelf())
        t->SetIsOnQuietly(globals->Reverse_Controls);
}

void UI_Settings::ReverseControl(bool _on) {
    // Quiet, because a set that raises valueChanged would call this method again.
    if (Toggle* t = ReverseInputToggle.Get()) t->SetIsOnQuietly(_on);
    if (Globals* globals = Globals::GameGlobals.Get()) globals->Reverse_Controls = _on;
    SaveStore::Save(SaveLoad::Key(Key), _on);
}
