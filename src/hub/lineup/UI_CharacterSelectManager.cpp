/*
 * Keeps the list of unlocked pip ids and moves the selection from one button to another.
 * SetupCharacters copies the list into the buttons' flags, so the list has to be filled before it
 * runs. Every selection ends in SelectCharacter, either directly or through a button that first
 * checks that it stands Unlocked. There are two ways to unlock: UnlockCharacter takes a list
 * location and plays the scenery, while UnlockNewCharacter takes a pip id and runs a timed flow
 * that opens the scenery without animation.
 */
#include "hub/lineup/UI_CharacterSelectManager.h"

#include <algorithm>

#include "core/data/PersistantData.h"
#include "core/game/Globals.h"
#include "flight/camera/CameraSceneController.h"
#include "flight/camera/VirtualCameraController.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/PlaySfx.h"
#include "hub/lineup/UI_CharacterButton.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "ui/core/UI_Manager.h"

void UI_CharacterSelectManager::Describe(Type<UI_CharacterSelectManager>& type) {
    type.FIELD(LevelCharacter_buttons).FIELD(HighlightSprite).FIELD(_unlockedCharacters);
    type.FIELD(activeCharacter).FIELD(activeCharacterID).FIELD(unlockParticles).FIELD(OnClicked);
    type.ACTION(SetupCharacters).ACTION(SelectFirstCharacter).ACTION(SelectUnlockedCharacter);
    type.ACTION(SelectCharacter).ACTION(AddUnlockedCharacter).ACTION(UnlockCharacter);
    type.ACTION(UnlockCharacterFirstTime).ACTION(IsCharacterUnlocked).ACTION(GetListLocationFromID);
    type.ACTION(GetIDfromListLocation).ACTION(HaveValidCharacterSelected).ACTION(DisableActiveCharacter);
    type.ACTION(UnlockNewCharacter);
}

void UI_CharacterSelectManager::OnCreate() {
    if (SceneObject* highlight = HighlightSprite.Get()) highlight->SetActive(false);
    // The list starts over with the pip of the first button, whatever was stored in the field.
    // Later unlocks have to be added after this.
    _unlockedCharacters.clear();
    if (UI_CharacterButton* first = ButtonAt(0)) _unlockedCharacters.push_back(first->id);
}

UI_CharacterButton* UI_CharacterSelectManager::ButtonAt(int listLocation) const {
    if (listLocation < 0 || listLocation >= static_cast<int>(LevelCharacter_buttons.size())) return nullptr;
    return LevelCharacter_buttons[static_cast<size_t>(listLocation)].Get();
}

namespace {
bool Holds(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

void UI_CharacterSelectManager::SetupCharacters() {
    for (auto& ref : LevelCharacter_buttons) {
        UI_CharacterButton* b = ref.Get();
        if (!b) continue;
        // The flag comes before LoadButton, which reads it to choose between Locked and Unlocked.
        b->SetIsUnlocked(Holds(_unlockedCharacters, b->id));
        b->LoadButton();
    }
}

void UI_CharacterSelectManager::DisableActiveCharacter() {
    for (auto& ref : LevelCharacter_buttons)
        if (UI_CharacterButton* b = ref.Get()) b->DeSelect();
}

void UI_CharacterSelectManager::SelectFirstCharacter() {
    DisableActiveCharacter();
    // A negative location means that no pip has been picked yet. Otherwise the remembered button
    // is asked, and it refuses unless it stands Unlocked, which DisableActiveCharacter has just
    // settled from its flag.
    if (PersistantData::selectedPipListLoc < 0) {
        SelectUnlockedCharacter();
        return;
    }
    activeCharacter = PersistantData::selectedPipID;
    activeCharacterID = PersistantData::selectedPipID;
    // A remembered pip that is not unlocked stays asleep, and nothing is selected.
    if (UI_CharacterButton* b = ButtonAt(PersistantData::selectedPipListLoc)) b->SelectThisCharacter();
}

void UI_CharacterSelectManager::SelectUnlockedCharacter() {
    for (auto& ref : LevelCharacter_buttons)
        if (UI_CharacterButton* b = ref.Get(); b && b->IsUnlocked()) {
            SelectCharacter(b->id);
            return;
        }
}

void UI_CharacterSelectManager::SelectCharacter(int id) {
    // The id is turned into a location once, and both are needed below. With buttons of ids 0, 4
    // and 7, id 7 gives location 2: the button is found by 2, while activeCharacter becomes 7.
    const int location = GetListLocationFromID(id);
    UI_CharacterButton* chosen = ButtonAt(location);
    if (!chosen) return;
    FlightControlled* pip = chosen->flightControl.Get();
    if (pip) pip->SetupCharacter();
    PlaySfx(SFXenums::Voice_Pip_Med);
    // Only the button that holds the old selection is put back. The chosen one is left out, so
    // picking the same pip again does not send it to its spawn position first.
    for (auto& ref : LevelCharacter_buttons)
        if (UI_CharacterButton* b = ref.Get(); b && b != chosen && b->id == activeCharacter) b->DeSelect();
    activeCharacter = chosen->id;
    // Location and id are stored as a pair, since SelectFirstCharacter finds the button by the one
    // and reports the other. Select then adds the pip's skin combination and record.
    PersistantData::selectedPipListLoc = location;
    PersistantData::selectedPipID = chosen->id;
    chosen->Select();
    if (pip && !VirtualCameraController::IsClosed())
        if (VirtualCameraController* cams = VirtualCameraController::Instance()) {
            cams->SetGameCameraTargets(camState::menuGameCam, &pip->Object(), pip->transitionTarget.Get());
            cams->SetActiveCamera(camState::menuGameCam);
        }
    if (SceneObject* highlight = HighlightSprite.Get()) highlight->SetActive(false);
    OnClicked.Raise();
    // The level camera's rig is left without a target here: the hub's virtual camera follows the pip,
    // and a rig target would outlive the hub into the next run.
    if (pip)
        if (Globals* globals = Globals::GameGlobals.Get()) globals->player = pip;
}

void UI_CharacterSelectManager::AddUnlockedCharacter(int listLocation) {
    UI_CharacterButton* b = ButtonAt(listLocation);
    if (b && !Holds(_unlockedCharacters, b->id)) _unlockedCharacters.push_back(b->id);
}

void UI_CharacterSelectManager::UnlockCharacter(int listLocation) {
    // Being in the list does not stop the animation: UnlockThisCharacter tests the button's own
    // flag, which is still false for a pip that was locked.
    AddUnlockedCharacter(listLocation);
    UI_CharacterButton* b = ButtonAt(listLocation);
    if (!b) return;
    b->Object().SetActive(true);
    b->UnlockThisCharacter();
}

void UI_CharacterSelectManager::UnlockCharacterFirstTime(int listLocation) {
    UnlockCharacter(listLocation);
    UI_CharacterButton* b = ButtonAt(listLocation);
    ParticleSystem* burst = unlockParticles.Get();
    if (!b || !burst) return;
    // Moved before it plays, so that the burst starts at the pip and not where the last one was.
    burst->Object().SetPosition(b->Object().Position());
    burst->Play();
}

bool UI_CharacterSelectManager::IsCharacterUnlocked(int listLocation) const {
    UI_CharacterButton* b = ButtonAt(listLocation);
    return b && Holds(_unlockedCharacters, b->id);
}

int UI_CharacterSelectManager::GetListLocationFromID(int id) const {
    for (size_t i = 0; i < LevelCharacter_buttons.size(); ++i)
        if (UI_CharacterButton* b = LevelCharacter_buttons[i].Get(); b && b->id == id)
            return static_cast<int>(i);
    // Location 0 is also a real button, so the result alone does not tell whether the id was
    // found.
    return 0;
}

int UI_CharacterSelectManager::GetIDfromListLocation(int nr) const {
    UI_CharacterButton* b = ButtonAt(nr);
    return b ? b->id : 0;
}

bool UI_CharacterSelectManager::HaveValidCharacterSelected() const {
    // Looks at the id, while SelectFirstCharacter looks at the location; SelectCharacter writes
    // both, which keeps the two answers alike.
    return PersistantData::selectedPipID != -1;
}

void UI_CharacterSelectManager::UnlockNewCharacter(int id) {
    if (_unlockedCharacters.size() >= LevelCharacter_buttons.size()) {
        Log::Info("unlocked them all");
        return;
    }
    // A request during a running flow is dropped, not queued.
    if (_unlockFlow.IsRunning()) return;
    _unlockFlow = StartRoutine(UnlockFlow(id));
}

ResumableRoutine UI_CharacterSelectManager::UnlockFlow(int id) {
    // Collects the ids of the buttons that are not in the list yet. When there are none, the flow
    // ends before the screen changes.
    if (id == -1) {
        std::vector<int> locked;
        for (auto& ref : LevelCharacter_buttons)
            if (UI_CharacterButton* b = ref.Get(); b && !Holds(_unlockedCharacters, b->id))
                locked.push_back(b->id);
        if (locked.empty()) co_return;
        id = locked[static_cast<size_t>(Random::Range(0, static_cast<int>(locked.size())))];
    }
    if (UI_Manager* ui = UI_Manager::IsClosed() ? nullptr : UI_Manager::Instance())
        ui->SetUIState(UIState::CharacterSelect);
    co_await Seconds(0.25f);
    UI_CharacterButton* b = ButtonAt(GetListLocationFromID(id));
    if (!Holds(_unlockedCharacters, id)) _unlockedCharacters.push_back(id);
    // The pip stands unlocked at once, so that the flow can pick it.
    if (b) {
        // LoadButton stands the pip up by this flag. Setting it also means that
        // UnlockThisCharacter would now do nothing, so the scenery opens at once through the
        // Unlocked state.
        b->SetIsUnlocked(true);
        b->LoadButton();
    }
    co_await Seconds(0.25f);
    // Cleared before the pick and not at the end, so that the wait below does not hold up the next
    // unlock.
    _unlockFlow = {};
    // Half a second after the start. The button is looked up again because it may have gone during
    // the wait.
    if ((b = ButtonAt(GetListLocationFromID(id)))) b->SelectThisCharacter();
    co_await Seconds(5);
}
