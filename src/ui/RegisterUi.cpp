/*
 * Makes the component types of the core panels, settings, level map, character customiser and
 * dialogue known to the platform. It is one flat list of RegisterComponent calls, with no
 * condition and no result, and each call pairs a class with a string spelled like the class. The
 * in-level HUD, the cards, the older map and the finish screens have register functions of their
 * own.
 */
#include "ui/RegisterUi.h"

#include "platform/SceneComponent.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/RestartPanel.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Confirm.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_IntroImages.h"
#include "ui/core/UI_Manager.h"
#include "ui/core/UI_Permanent.h"
#include "ui/customiser/UI_CharacterCustomizerElements.h"
#include "ui/customiser/UI_CharacterCustomizerPanel.h"
#include "ui/customiser/UI_ElementButton.h"
#include "ui/dialogue/DialoguePanel.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/map/UI_Levelmap_Area.h"
#include "ui/settings/UI_AudioVolume.h"
#include "ui/settings/UI_ButtonNewLabel.h"
#include "ui/settings/UI_ButtonSound.h"
#include "ui/settings/UI_ButtonStyleSwitch.h"
#include "ui/settings/UI_Settings.h"

// A new component needs its header above and a line here; the class is given as a template
// argument, so a misspelt class stops the build, while a misspelt string does not.
void RegisterUi() {
    RegisterComponent<UI_Manager>("UI_Manager");
    RegisterComponent<UI_CorePanel>("UI_CorePanel");
    RegisterComponent<UIAnimation>("UIAnimation");
    RegisterComponent<UI_IntroImages>("UI_IntroImages");
    RegisterComponent<UI_Confirm>("UI_Confirm");
    RegisterComponent<ModalConfirmPanel>("ModalConfirmPanel");
    RegisterComponent<UI_Permanent>("UI_Permanent");
    RegisterComponent<RestartPanel>("RestartPanel");

    RegisterComponent<UI_AudioVolume>("UI_AudioVolume");
    RegisterComponent<UI_Settings>("UI_Settings");
    RegisterComponent<UI_ButtonNewLabel>("UI_ButtonNewLabel");
    RegisterComponent<UI_ButtonSound>("UI_ButtonSound");
    RegisterComponent<UI_ButtonStyleSwitch>("UI_ButtonStyleSwitch");

    RegisterComponent<UI_Levelmap_Area>("UI_Levelmap_Area");
    RegisterComponent<UI_LevelMap>("UI_LevelMap");

    RegisterComponent<UI_CharacterCustomizerPanel>("UI_CharacterCustomizerPanel");
    RegisterComponent<UI_CharacterCustomizerElements>("UI_CharacterCustomizerElements");
    RegisterComponent<UI_ElementButton>("UI_ElementButton");

    RegisterComponent<DialoguePanel>("DialoguePanel");
}
