/*
 * Turns a requested UI state into entry actions and a set of open panels, and keeps the play state
 * through pauses and menus so that the way back finds it. A switch runs the new state's entry
 * actions first, then swaps the panel lists, and writes the old and new state last. Starting a
 * level takes the same path: the dialogue ends, the loading picture starts, and only then does the
 * game state change. The rest asks for art ahead of the screens that draw it, and runs the unlock
 * image's flight as a routine that looks its image up again after each wait.
 */
#include "ui/core/UI_Manager.h"

#include "hub/lineup/UI_CharacterSelectManager.h"

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/ParticleSystem.h"
#include "platform/RenderSystem.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueManager.h"
#include "ui/cards/UI_RewardPanel.h"
#include "ui/cards/UI_StageInfo.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Confirm.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_IntroImages.h"
#include "ui/core/UiSound.h"
#include "ui/end/UI_EndScreen.h"
#include "ui/end/UI_EndgameCancelation.h"
#include "ui/level/UI_Danger.h"
#include "ui/level/UI_QuestInformation.h"
#include "ui/map/UI_LevelMap.h"
#include "ui/quest/UI_PickupCounterBar.h"
#include "ui/quest/WaypointMarker.h"
#include "ui/settings/UI_AudioVolume.h"

void UI_Manager::Describe(Type<UI_Manager>& type) {
    type.Base<Singleton<UI_Manager>>();
    type.FIELD(currentState).FIELD(previousState).FIELD(previousGameState).FIELD(_activeList);
    type.FIELD(load).FIELD(CharacterSelect).FIELD(Shop).FIELD(Clothing).FIELD(Currency).FIELD(LevelSelect);
    type.FIELD(LevelHighlight).FIELD(PlayPreGame).FIELD(PlayPickup).FIELD(PlayBalloon).FIELD(PlayTutorial);
    type.FIELD(PhotoMode).FIELD(PhotoAlbumMode).FIELD(Settings).FIELD(Pause).FIELD(LevelEnd_Finish);
    type.FIELD(LevelEnd_Screen).FIELD(LevelEnd_Fail);
    type.FIELD(ui_currency)
        .FIELD(ui_confirm)
        .FIELD(ui_levelMap)
        .FIELD(ui_characterSelectManager)
        .FIELD(ui_volume)
        .FIELD(ui_animation);
    type.FIELD(ui_Danger).FIELD(ui_questInformation).FIELD(ui_pickupCounterBar).FIELD(ui_WaypointMarker);
    type.FIELD(ui_introImages).FIELD(ui_endgamecancelation);
    type.FIELD(ui_endscreen).FIELD(ui_LoadingImage);
    type.FIELD(ui_stageInfo).FIELD(ui_stageInfo_Game).FIELD(ui_RewardPanel);
    type.FIELD(TutorialImage_left).FIELD(TutorialImage_right).FIELD(_loadingGroup).FIELD(MoveingImage);
    type.FIELD(UI_Target).FIELD(UI_CameraButton).FIELD(RestartPanel).FIELD(ui_particles);
    type.FIELD(ui_particles_balloon).FIELD(ui_particles_hearts).FIELD(ui_pausemenu_map);
    type.FIELD(ui_pausemenu_restart).FIELD(UI_Cam);
    type.ACTION(SetUIState).ACTION(SetPreviousState).ACTION(Fade).ACTION(Init).ACTION(SetPlayLevel);
    type.ACTION(StartLevel).ACTION(SetCharacterSelect).ACTION(SetLevelSelect).ACTION(SetClothing);
    type.ACTION(SetShop).ACTION(SetSettings).ACTION(SetPause).ACTION(SetPhotoMode).ACTION(SetPhotoAlbumMode);
    type.ACTION(SetEmpty).ACTION(PlayOpenSound).ACTION(MoveImageTopRight).ACTION(DisableUnlockImage);
    type.ACTION(SetupMovingImage);
}

namespace {
// Null when there are no globals or they hold no dialogue manager, so each caller tests the
// result.
DialogueManager* Dialogue() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->dialogManager.Get() : nullptr;
}
GameManager* Run() { return GameManager::gameManager.Get(); }
}  // namespace

void UI_Manager::OnCreate() {
    if (SceneObject* panel = RestartPanel.Get()) panel->SetActive(false);
    if (UI_Confirm* confirm = ui_confirm.Get()) confirm->ClosePanel();
    for (const Ref<ParticleSystem>* p : {&ui_particles, &ui_particles_balloon, &ui_particles_hearts})
        if (ParticleSystem* system = p->Get()) system->Stop();
}

// Does its work only in flight and only for a time trial; in any other frame it leaves at the
// first test that fails.
void UI_Manager::OnFrame() {
    GameManager* run = Run();
    if (!run || run->getGameState() != GameManager::GameStates::Flight) return;
    Pip_QuestController* quests = Pip_QuestController::Instance();
    if (!quests || quests->activeQuestType != QuestType::TimeTrial) return;
    if (WaypointMarker* marker = ui_WaypointMarker.Get()) marker->ShowWayPoint();
}

// The switch has no default, so a compiler that warns of unhandled enumerators points here when a
// state is added. The return after it serves values outside the enum.
const UI_Manager::PanelList* UI_Manager::ListOf(UIState state) const {
    switch (state) {
        case UIState::Load:
            return &load;
        case UIState::CharacterSelect:
            return &CharacterSelect;
        case UIState::Shop:
            return &Shop;
        case UIState::Clothing:
            return &Clothing;
        case UIState::Currency:
            return &Currency;
        case UIState::LevelSelect:
            return &LevelSelect;
        case UIState::LevelHighlight:
            return &LevelHighlight;
        case UIState::PlayPreGame:
            return &PlayPreGame;
        case UIState::PlayPickup:
            return &PlayPickup;
        case UIState::PlayBalloon:
            return &PlayBalloon;
        case UIState::PlayTutorial:
            return &PlayTutorial;
        case UIState::PhotoMode:
            return &PhotoMode;
        case UIState::PhotoAlbumMode:
            return &PhotoAlbumMode;
        case UIState::Settings:
            return &Settings;
        case UIState::Pause:
            return &Pause;
        case UIState::LevelEnd_Finish:
            return &LevelEnd_Finish;
        case UIState::LevelEnd_EndScreen:
            return &LevelEnd_Screen;
        case UIState::LevelEnd_Fail:
            return &LevelEnd_Fail;
        case UIState::None:
            return nullptr;
    }
    return nullptr;
}

// The same four states for which SetUIState records previousGameState. The two must change
// together, or RunCovered would judge the map by another set of states than the one that can be
// returned to.
bool UI_Manager::IsPlayState(UIState state) {
    return state == UIState::PlayPreGame || state == UIState::PlayPickup || state == UIState::PlayBalloon ||
           state == UIState::PlayTutorial;
}

bool UI_Manager::RunCovered() {
    const UI_Manager* ui = Instance();
    // Load and CharacterSelect clear previousGameState, so None means that no run lies under the
    // screen, whatever that screen is.
    if (!ui || ui->previousGameState == UIState::None) return false;
    switch (ui->currentState) {
        case UIState::Pause:
        case UIState::Settings:
        case UIState::PhotoMode:
        case UIState::PhotoAlbumMode:
            return true;
        // The map counts by where it was opened. PlayPickup, Pause, LevelSelect leaves Pause as
        // the previous state, so the run is covered; PlayPickup straight to LevelSelect leaves
        // PlayPickup there, so it is not.
        case UIState::LevelSelect:
            return !IsPlayState(ui->previousState);
        default:
            return false;
    }
}

void UI_Manager::SetUIState(UIState newState) {
    // Must stay ahead of everything else: a second request for Pause would otherwise write Pause
    // into previousState too, and a way back that relies on that field would lead nowhere.
    if (newState == currentState) return;

    switch (newState) {
        case UIState::Load: {
            if (DialogueManager* dialogue = Dialogue()) dialogue->ResetDialogueManager();
            // Loading leaves any run behind, so its play state is forgotten before the new level
            // records one of its own.
            previousGameState = UIState::None;
            // The intro picture belongs to the first level; every other level shows the loading image.
            Globals* globals = Globals::GameGlobals.Get();
            // The test of LevelDataToPlay is needed beside the comparison: with no level chosen
            // and no StartLevel set, both would be null, compare equal and bring up the intro.
            bool intro = globals && PersistantData::LevelDataToPlay &&
                         PersistantData::LevelDataToPlay == globals->StartLevel;
            Fade(false, intro ? LoadImage::Intro : LoadImage::Load);
            break;
        }
        case UIState::CharacterSelect:
            previousGameState = UIState::None;
            // With _out true, Fade returns before it looks at the image type, so the value given
            // here has no effect.
            Fade(true, LoadImage::Load);
            break;
        // The pre-game screen is a run's state too: a pause opened over it (and the map opened from
        // that pause) comes back to it, not to whichever screen stood before.
        case UIState::PlayPreGame:
        case UIState::PlayPickup:
        case UIState::PlayBalloon:
        case UIState::PlayTutorial:
            // Recorded on entry and kept through the screens that follow. After PlayPickup, Pause,
            // Settings the previous state is Pause, yet the way back still finds PlayPickup here.
            previousGameState = newState;
            break;
        case UIState::Pause:
            if (GameManager* run = Run()) run->PauseGame();
            if (UI_EndgameCancelation* countdown = ui_endgamecancelation.Get())
                countdown->CancelEndGameCountdownFromTunnel();
            break;
        default:
            break;
    }

    // None has no list, so the panels on show stay open and _activeList keeps them for the next
    // switch to hide. Only the hiding can be instant, and of all states only photo mode asks for
    // it.
    if (const PanelList* list = ListOf(newState)) ActivateList(*list, newState == UIState::PhotoMode);
    previousState = currentState;
    currentState = newState;
}

void UI_Manager::ActivateList(const PanelList& list, bool instant) {
    // Copies: opening a panel may raise events that switch the state again.
    PanelList old = _activeList;
    PanelList next = list;
    // Going from panels A and B to B and C hides A, leaves B alone, then opens B and C. Open is
    // thus also called on panels that are already showing and has to bear it.
    for (const Ref<UI_CorePanel>& panel : old)
        if (UI_CorePanel* p = panel.Get(); p && !ListContains(next, p)) p->Hide(true, instant);
    // Set before the loop that opens the panels, so that a switch raised from inside Open takes
    // this list as its old one, not the list that has just been hidden.
    _activeList = next;
    for (const Ref<UI_CorePanel>& panel : next)
        if (UI_CorePanel* p = panel.Get()) p->Open(false);
}

bool UI_Manager::ListContains(const PanelList& list, const UI_CorePanel* panel) {
    // An unset reference in the list yields null and would compare equal to a null panel, so null
    // is answered first.
    if (!panel) return false;
    for (const Ref<UI_CorePanel>& p : list)
        if (p.Get() == panel) return true;
    return false;
}

// Three ways back, tried in order: a screen opened straight from pickup or balloon play hands over
// to the start tunnel; with no play state recorded, the last screen returns; otherwise the
// recorded play state returns and the run goes on.
void UI_Manager::SetPreviousState() {
    // Narrower than IsPlayState: a screen opened from the pre-game or tutorial state goes on to
    // the recorded play state further down.
    bool fromPlay = previousState == UIState::PlayPickup || previousState == UIState::PlayBalloon;
    // These screens return to the play state directly even when opened from play. From PlayPickup,
    // the way back from Pause ends at the bottom of this method, while the way back from
    // LevelSelect goes through the tunnel.
    bool overPlay = currentState == UIState::PhotoMode || currentState == UIState::PhotoAlbumMode ||
                    currentState == UIState::Pause;
    if (fromPlay && !overPlay) {
        // The start tunnel's quick launch sets the play state itself.
        if (GameManager* run = Run()) {
            run->UnpauseGame();
            if (SpawnPoint* spawn = run->spawnPoint.Get())
                if (Level_Tunnel* tunnel = spawn->tunnel.Get()) tunnel->StartRoutine(true);
        }
        return;
    }
    // SetUIState makes the screen just left the previous one, so going back twice swaps two
    // screens: Shop, Settings, back gives Shop, and back again gives Settings.
    if (previousGameState == UIState::None) {
        SetUIState(previousState);
        return;
    }
    // The state goes first, so that RunCovered already answers false when the run is released.
    SetUIState(previousGameState);
    if (GameManager* run = Run()) run->UnpauseGame();
}

void UI_Manager::Fade(bool _out, LoadImage type) {
    UI_IntroImages* images = ui_introImages.Get();
    if (!images) return;
    // Opened for a fade-out as well as for a new image. The panel closes itself once faded out, so
    // it may be shut when the next request comes.
    if (UI_CorePanel* panel = images->GetComponent<UI_CorePanel>()) panel->Open(false);
    if (_out) {
        images->CloseImage();
        return;
    }
    switch (type) {
        case LoadImage::Load:
            images->StartLoadImage();
            break;
        case LoadImage::Intro:
            images->StartIntroImage();
            break;
        case LoadImage::Storm:
            images->StartStormImage();
            break;
    }
}

void UI_Manager::Init() {
    SetupMovingImage();
    if (UI_AudioVolume* volume = ui_volume.Get()) {
        volume->LoadVolumeLevels();
        volume->SetMenuSliders();
    }
    SaveLoad::LoadCurrency();
    // A stored step of 0 or 1 is raised to 2; a step of 2 or more is left alone, so a later hub
    // entry never sets progress back.
    if (SaveLoad::GetTutorialSteps() <= 1) SaveLoad::SaveTutorialStep(2);
}

// LevelDataToPlay must be set before this call, because the switch to Load reads it to choose
// between the intro and the loading image. When Load is already in force the switch does nothing,
// and the level is still started.
void UI_Manager::SetPlayLevel() {
    if (DialogueManager* dialogue = Dialogue()) dialogue->KillDialogue();
    SetUIState(UIState::Load);
    StartLevel();
}

void UI_Manager::WantRunArt() {
    // The race's screen only for a race (or a run of the level's own kind, which may be one): its
    // arrow is on a page nothing else in a run draws from.
    QuestType quest = PersistantData::QuestTypeToPlay;
    // TimeTrial wants the race's art only, None wants both kinds, and every other quest wants the
    // pickup art only.
    bool race = quest == QuestType::TimeTrial || quest == QuestType::None;
    bool pickup = quest != QuestType::TimeTrial;
    // A screen this run does not need stands in the list as null and is skipped.
    for (const PanelList* list :
         {&PlayPreGame, &PlayTutorial, pickup ? &PlayPickup : nullptr, race ? &PlayBalloon : nullptr})
        if (list)
            for (const Ref<UI_CorePanel>& panel : *list)
                if (const UI_CorePanel* p = panel.Get()) RenderSystem::WantArtUnder(p->Object());
    // And what shows itself over the run: the quest's banner, its tally, the race's arrow, the warning
    // at the edge.
    if (const UI_QuestInformation* banner = ui_questInformation.Get())
        RenderSystem::WantArtUnder(banner->Object());
    if (const UI_PickupCounterBar* bar = ui_pickupCounterBar.Get(); bar && pickup)
        RenderSystem::WantArtUnder(bar->Object());
    if (const WaypointMarker* arrow = ui_WaypointMarker.Get(); arrow && race)
        RenderSystem::WantArtUnder(arrow->Object());
    // The edge warning and the dialogue are asked for whatever the quest, unlike the tally and the
    // arrow above.
    if (const UI_Danger* danger = ui_Danger.Get()) RenderSystem::WantArtUnder(danger->Object());
    if (DialogueManager* dialogue = Dialogue()) RenderSystem::WantArtUnder(dialogue->Object());
}

// Opens nothing and changes no state, so it can be called before the switch to that screen.
void UI_Manager::WantScreenArt(UIState state) const {
    if (const PanelList* list = ListOf(state))
        for (const Ref<UI_CorePanel>& panel : *list)
            if (const UI_CorePanel* p = panel.Get()) RenderSystem::WantArtUnder(p->Object());
}

// Leaves the UI state alone; a caller that wants the loading screen over the change asks for it
// first, as SetPlayLevel does.
void UI_Manager::StartLevel() {
    if (!PersistantData::LevelDataToPlay) return;
    if (Globals* globals = Globals::GameGlobals.Get()) globals->SetGameState(MainGameState::levels);
}

void UI_Manager::PlayOpenSound() { PlayUiSound(SFXenums::UI_BigPanelIn); }

void UI_Manager::SetupMovingImage() {
    CanvasImage* image = MoveingImage.Get();
    if (!image) return;
    image->preserveAspect = true;
    image->Object().SetActive(true);
    if (LayoutRect* rect = image->GetComponent<LayoutRect>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
    }
    image->Object().SetLocalScale(Vec3(0.25f));
    // MoveImage fades to 1 from whatever alpha it finds, so the image has to rest at 0 to fade in
    // at all.
    image->color.a = 0;
    image->Object().SetActive(false);
}

void UI_Manager::DisableUnlockImage() {
    if (CanvasImage* image = MoveingImage.Get()) image->Object().SetActive(false);
}

void UI_Manager::MoveImageTopRight() { Restart(_MoveImage, MoveImage()); }

// Timeline: at 0 s the image appears at scale 0.4 and fades in within 0.1 s. At 0.75 s it starts
// to shrink and to move to the target. From 1.0 s to 2.0 s it fades out, and at 2.0 s it is
// switched off.
ResumableRoutine UI_Manager::MoveImage() {
    CanvasImage* image = MoveingImage.Get();
    if (!image) co_return;
    SceneObject& object = image->Object();
    LayoutRect* rect = image->GetComponent<LayoutRect>();
    object.SetLocalScale(Vec3(0.4f));
    object.SetActive(true);
    // An earlier flight leaves the anchors at the target's, so each flight spreads them over the
    // whole parent again.
    if (rect) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
    }
    image->preserveAspect = true;
    Tween(*image).Fade(1, 0.1f);
    co_await Seconds(0.75f);

    // The image may have gone meanwhile; the routine goes on only with it.
    image = MoveingImage.Get();
    if (!image) co_return;
    rect = image->GetComponent<LayoutRect>();
    Tween(image->Object()).Scale(0.15f, 0.5f);
    // Without a target the image still shrinks and fades, but stays where it is.
    if (LayoutRect* target = UI_Target.Get(); rect && target) {
        Tween(*rect).Field(&LayoutRect::anchorMax).To(target->anchorMax, 1).Ease(Ease::InOutBack);
        Tween(*rect).Field(&LayoutRect::anchorMin).To(target->anchorMin, 1).Ease(Ease::InOutBack);
    }
    // The delay and the fade add up to the 1.25 s waited below. A longer fade needs a longer wait,
    // or the image is switched off while still visible.
    Tween(*image).Fade(0, 1).Delay(0.25f);
    co_await Seconds(1.25f);
    if (CanvasImage* done = MoveingImage.Get()) done->Object().SetActive(false);
}
