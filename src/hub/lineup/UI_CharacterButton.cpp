/*
 * Moves one pip between asleep, ready and picked, keeping its flight state, energy bar and tag in
 * step. SwitchState does the work of each state, and the unlocked flag decides where LoadButton
 * and DeSelect lead. A tap goes up to the line-up manager, which comes back through Select after
 * it has deselected the previous pip. The unlock routine sets state and flag itself and then takes
 * the same way as a tap.
 */
#include "hub/lineup/UI_CharacterButton.h"

#include "core/data/PersistantData.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/pip/CharacterInfo.h"
#include "flight/pip/CharacterSkinLoader.h"
#include "flight/pip/FlightControlled.h"
#include "hub/lineup/PipUnlockSequence.h"
#include "hub/lineup/UI_CharacterSelectManager.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/level/UI_InGame.h"

void UI_CharacterButton::Describe(Type<UI_CharacterButton>& type) {
    type.FIELD(id).FIELD(characterInfo).FIELD(characterSkinLoader).FIELD(useModel).FIELD(characterHolder);
    type.FIELD(_spawnPosition).FIELD(kyaUnlockSequence).FIELD(kanoniUnlockSequence).FIELD(pickTag);
    type.FIELD(state).FIELD(unlocked).FIELD(isSetup).FIELD(flightControl).FIELD(_uiCharSelect);
    type.ACTION(LoadButton).ACTION(Setup).ACTION(SwitchState).ACTION(DeSelect).ACTION(SelectThisCharacter);
    type.ACTION(Select).ACTION(UnlockThisCharacter);
}

void UI_CharacterButton::OnCreate() { GetRef(); }

void UI_CharacterButton::GetRef() {
    _uiCharSelect = Object().GetComponentInParent<UI_CharacterSelectManager>();
    flightControl = GetComponent<FlightControlled>();
    if (!characterSkinLoader)
        characterSkinLoader = Object().GetComponentInChildren<CharacterSkinLoader>(true);
    FlightControlled* pip = flightControl.Get();
    if (!pip) return;
    // Record, tuning and model are handed over before SetupCharacter runs. A button without a
    // record or model leaves the flight component's own in place.
    if (characterInfo) {
        pip->characterInfo = characterInfo;
        if (characterInfo->GetFlightSettings()) pip->flightSettings = characterInfo->GetFlightSettings();
    }
    if (useModel) pip->Model = useModel;
    pip->SetupCharacter();
    SetInput(false);
}

void UI_CharacterButton::SetInput(bool on) {
    if (FlightControlled* pip = flightControl.Get())
        if (PipInput* input = pip->pipInput.Get()) input->SetIsActive(on);
}

void UI_CharacterButton::ShowEnergyBar(bool on) {
    if (FlightControlled* pip = flightControl.Get())
        if (UI_InGame* bar = pip->ui_ingame.Get()) bar->ShowEnergyBar(on);
}

void UI_CharacterButton::StartScenery() {
    if (KyaUnlockSequence* kya = kyaUnlockSequence.Get())
        kya->StartUnlockSequence();
    else if (KanoniUnlockSequence* kanoni = kanoniUnlockSequence.Get())
        kanoni->StartUnlockSequence();
}

void UI_CharacterButton::DisabledScenery() {
    if (KyaUnlockSequence* kya = kyaUnlockSequence.Get())
        kya->SetDisabledState();
    else if (KanoniUnlockSequence* kanoni = kanoniUnlockSequence.Get())
        kanoni->SetDisabledState();
}

void UI_CharacterButton::LoadButton() {
    GetRef();
    if (!isSetup) Setup();
    SwitchState(unlocked ? UI_ButtonState::Unlocked : UI_ButtonState::Locked);
    // DeSelect goes through SwitchState a second time with the same flag, and adds the input being
    // switched off. For a pip without input it returns early, so the switch above is the one that
    // counts.
    DeSelect();
}

void UI_CharacterButton::Setup() {
    if (CharacterSkinLoader* skins = characterSkinLoader.Get()) skins->LoadID(id);
    isSetup = true;
}

void UI_CharacterButton::SwitchState(UI_ButtonState newState) {
    state = newState;
    if (SceneObject* holder = characterHolder.Get()) Tweens::Kill(*holder);
    FlightControlled* pip = flightControl.Get();
    using FS = FlightControlled::Flight_States;
    switch (newState) {
        case UI_ButtonState::Selected:
            if (pip) pip->SetFlightState(FS::wait);
            SetInput(true);
            ShowEnergyBar(true);
            // A combination of its own for the selection: the line-up pip keeps holding its own, so
            // dressing the one never changes the other.
            if (CharacterSkinLoader* skins = characterSkinLoader.Get())
                PersistantData::activeSkinCombo = skins->GetSkinCombo();
            PersistantData::selectedCharacterInfo = characterInfo;
            if (SceneObject* tag = pickTag.Get()) tag->SetActive(false);
            break;
        case UI_ButtonState::Unlocked:
            DisabledScenery();
            ShowEnergyBar(false);
            // A pip can be switched to Unlocked without LoadButton having run, so its skin is
            // loaded here if it has not been yet.
            if (!isSetup) Setup();
            if (pip) {
                pip->SetFlightState(FS::DisabledKeepVelocity);
                // The velocity is cleared along with the move, so that the pip does not drift away
                // from its spot. Without a spawn position neither is touched.
                if (SceneObject* spot = _spawnPosition.Get()) {
                    pip->Object().SetPosition(spot->Position());
                    if (pip->RB2d) pip->RB2d->SetVelocity(Vec2(0));
                }
            }
            if (SceneObject* tag = pickTag.Get()) tag->SetActive(true);
            break;
        case UI_ButtonState::Locked:
            SetInput(false);
            ShowEnergyBar(false);
            if (pip) pip->SetFlightState(FS::locked);
            if (SceneObject* tag = pickTag.Get()) tag->SetActive(false);
            break;
        // Just the state is stored and the holder's tweens stopped; input, bar and tag stay as
        // they were.
        case UI_ButtonState::PressableDisabled:
            break;
    }
}

void UI_CharacterButton::DeSelect() {
    FlightControlled* pip = flightControl.Get();
    // Returning here also leaves the state alone: a picked pip without input stays Selected.
    if (!pip || !pip->pipInput) return;
    SetInput(false);
    SwitchState(unlocked ? UI_ButtonState::Unlocked : UI_ButtonState::Locked);
}

void UI_CharacterButton::SelectThisCharacter() {
    if (state != UI_ButtonState::Unlocked) return;
    if (UI_CharacterSelectManager* manager = _uiCharSelect.Get()) manager->SelectCharacter(id);
}

void UI_CharacterButton::UnlockThisCharacter() {
    // The routine sets this flag before its first wait, so a further call during the animation
    // does not start it over.
    if (unlocked) return;
    Restart(_unlocking, UnlockSequence());
}

ResumableRoutine UI_CharacterButton::UnlockSequence() {
    StartScenery();
    SetInput(true);
    FlightControlled* pip = flightControl.Get();
    // Input is on from the start, but control is held back for the two seconds of the opening.
    if (pip) pip->DisableControl = true;
    if (pip && !VirtualCameraController::IsClosed())
        if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
            cams->SetGameCameraTargets(camState::menuGameCam, &pip->Object(), pip->transitionTarget.Get());
            cams->SetActiveCamera(camState::menuGameCam);
        }
    // Set directly, since SwitchState(Unlocked) would call DisabledScenery, which switches the
    // beam off at once, and would put the pip back at its spawn position. The state must be
    // Unlocked by the time SelectThisCharacter tests it below.
    state = UI_ButtonState::Unlocked;
    unlocked = true;
    co_await Seconds(1);
    // The pip is looked up again after each wait, as it may have gone in the meantime.
    if ((pip = flightControl.Get()))
        pip->SetFlightState(FlightControlled::Flight_States::DisabledKeepVelocity);
    SelectThisCharacter();
    co_await Seconds(1);
    if ((pip = flightControl.Get())) pip->DisableControl = false;
    // The selection a second ago switched the bar on; after an unlock it is hidden again.
    ShowEnergyBar(false);
}
