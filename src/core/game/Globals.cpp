/*
 * Holds what hub and level share and switches between the two by turning their root objects on and
 * off. SetGameState starts a routine that spreads the switch over time. On the way home it waits,
 * clears the level away and brings up the hub; on the way into a level it quiets the hub and loads
 * the scene, and FinishLevelLoad swaps the roots afterwards. While the loading picture hides
 * everything, the side being left can go early so that its art is released first.
 */
#include "core/game/Globals.h"

#include "core/audio/AudioObject.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SFXAudioManager.h"
#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/LoadScene.h"
#include "flight/camera/CameraSceneController.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "hub/gifts/GiftManager.h"
#include "hub/gifts/StatusList.h"  // PipParts.h needs it first
#include "hub/parts/PipParts.h"
#include "hub/progress/FinalGate.h"
#include "hub/progress/UnlockedSprites.h"
#include "hub/wallet/Currency.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/RenderSystem.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "quests/dialogue/DialogueManager.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Confirm.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_IntroImages.h"
#include "ui/core/UI_Manager.h"
#include "ui/core/UI_Permanent.h"
#include "ui/photo/PhotoModeManager.h"

// Null before a Globals exists and while no pip is set; GameManager::PrepareRun fills in the pip.
FlightControlled* Globals::FlownPip() {
    Globals* globals = GameGlobals.Get();
    return globals ? globals->player.Get() : nullptr;
}

void Globals::Describe(Type<Globals>& type) {
    type.FIELD(GameGlobals)
        .FIELD(softCurrency)
        .FIELD(uiAnimation)
        .FIELD(_loadScene)
        .FIELD(ui_perm)
        .FIELD(_energyIcon);
    type.FIELD(_flowerIcon).FIELD(_cameras).FIELD(_audioObject).FIELD(dialogManager).FIELD(player);
    type.FIELD(_camSceneController);
    type.FIELD(_partsDatabase).FIELD(unlockedsprites).FIELD(mainMenuTunnel).FIELD(giftManager);
    type.FIELD(finalGateObject).FIELD(StartLevel).FIELD(gameplayData).FIELD(_MainMenuObject);
    type.FIELD(enter_timeline).FIELD(enterMap_timeline).FIELD(_LevelsObject).FIELD(_gameManager);
    type.FIELD(_DEBUG_overwriteTutorialStep).FIELD(_debugState).FIELD(activeQuestType).FIELD(_cheatLevels);
    type.FIELD(Reverse_Controls).FIELD(gameState).FIELD(OnResetEvent);
    type.ACTION(SetGameState).ACTION(FinishLevelLoad).ACTION(ResetStage).ACTION(LoadReverseControls);
    type.ACTION(StartMusic).ACTION(ResetGame).ACTION(ConfirmedReset).ACTION(SetMainMenu);
    type.ACTION(ReEnterMainMain).ACTION(PlayUiClick).ACTION(UnlockAllLevels).ACTION(CHEAT_SoftCurreny);
    type.ACTION(CHEAT_HardCurreny);
}

namespace {
void SetRootActive(const Ref<SceneObject>& root, bool active) {
    if (SceneObject* o = root.Get()) o->SetActive(active);
}
SFXAudioManager* Effects() { return Singleton<SFXAudioManager>::Instance(); }
}  // namespace

void Globals::OnCreate() {
    // Comes first because LoadReverseControls, called below, reaches its setting through
    // GameGlobals and not through this object.
    GameGlobals = this;
    SaveLoad::ignoreSave = false;
    // Both sides start switched off; OnStart picks one, and the switch routine or FinishLevelLoad
    // turns it on.
    SetRootActive(_LevelsObject, false);
    SetRootActive(_MainMenuObject, false);
    SetRootActive(_cameras, true);
    if (GiftManager* gifts = giftManager.Get()) gifts->LoadRewardData();
    LoadReverseControls();
    SaveLoad::IsFirstRun();
}

void Globals::OnStart() {
    SaveLoad::ignoreSave = false;
    if (GiftManager* gifts = giftManager.Get()) gifts->LoadUnlockedRewards();
    // A start level whose content is not in this build would leave the first launch on its loading
    // screen for good; the hub stands in for it.
    bool startLevelThere = StartLevel && Scenes::Exists(StartLevel->SceneName);
    // A scene set to start in a level (a development scene without the hub) goes there on every
    // launch, not only on the first.
    bool intoLevel = _debugState == MainGameState::levels ||
                     (SaveLoad::FirstTimeRun && _debugState != MainGameState::editor);
    // On a first launch this leads to the start level, unless _debugState is editor. Later
    // launches go to the hub, unless _debugState is levels. A missing start level or scene sends
    // every case to the hub.
    if (intoLevel && startLevelThere) {
        // Set before the switch, so that it is in place when the scene is loaded.
        // GameManager::SetLevelData fills this value in only when it is empty.
        PersistantData::LevelDataToPlay = StartLevel;
        SetGameState(MainGameState::levels);
    } else {
        SetGameState(MainGameState::mainMenu);
    }
}

void Globals::OnDestroyed() {
    // If another Globals has registered itself in the meantime, its entry must survive the end of
    // this one.
    if (GameGlobals.Get() == this) GameGlobals.Reset();
}

void Globals::LoadReverseControls() {
    std::string key = SaveLoad::Key("Settings_Reversedcontrols");
    // The present value serves as the default, so a player who never saved the setting keeps what
    // the scene was set up with.
    GameGlobals->Reverse_Controls = SaveStore::LoadOr(key, GameGlobals->Reverse_Controls);
}

namespace {
// The loading screen fully shown: its picture, opaque, over the whole screen.
bool LoadingScreenCovers(const UI_Manager* ui) {
    const UI_IntroImages* images = ui ? ui->ui_introImages.Get() : nullptr;
    const CanvasGroup* group = images ? images->_group.Get() : nullptr;
    const CanvasImage* picture = images ? images->_img.Get() : nullptr;
    // A picture still fading in at 0.9 does not count, since the level or hub would be seen
    // vanishing behind it. Any missing part also means not covered.
    return group && picture && images->Object().ActiveInHierarchy() && group->alpha >= 1 &&
           picture->Object().ActiveInHierarchy() && picture->color.a >= 1;
}
}  // namespace

// The routine is kept in _switchGameState and waits at least a second on either path, so hub or
// level is not yet in place when this returns.
void Globals::SetGameState(MainGameState _state) { Restart(_switchGameState, SwitchGameState(_state)); }

ResumableRoutine Globals::SwitchGameState(MainGameState _state) {
    // The new state can be read from the start, well before the matching root is active.
    gameState = _state;
    UI_Manager* ui = Singleton<UI_Manager>::Instance();
    if (ui)
        if (Currency* wallet = ui->ui_currency.Get()) wallet->Init();

    if (_state == MainGameState::mainMenu) {
        if (DialogueManager* d = dialogManager.Get()) d->ResetDialogueManager();
        StartMusic();
        // The level stays up through this second and may still stop its clock (a tutorial hint met on
        // the way out) or slow it (a crash): the way home waits on the real clock and brings the
        // hub in at its normal speed.
        co_await RealSeconds(1);
        Time::timeScale = 1;
        // Read after the wait, so a target chosen during that second still counts. MainMenu and
        // CharacterSelect both end at the character select screen.
        const UIState screen = PersistantData::ui_targetScreen == UI_MenuStates::LevelSelect
                                   ? UIState::LevelSelect
                                   : UIState::CharacterSelect;
        // Under the loading screen the level goes a few frames before the hub comes in, so that its
        // art is given back before the hub's is read; what the hub and its screen draw is kept.
        if (LoadingScreenCovers(ui)) {
            // The hub's art and its screen's art are named as wanted before Covered is called, so
            // that the release spares them. The loop then lets the set number of frames pass
            // before the hub is turned on.
            SetRootActive(_LevelsObject, false);
            if (LoadScene* loader = _loadScene.Get()) loader->UnloadScene();
            if (SceneObject* hub = _MainMenuObject.Get()) RenderSystem::WantArtUnder(*hub);
            ui->WantScreenArt(screen);
            if (RenderSystem* render = RenderSystem::Current()) render->Covered();
            for (uint64_t i = 0; i < RenderSystem::kReleaseCoveredAfterFrames; ++i) co_await NextFrame();
        }
        // Without a covering picture this is where the level disappears; otherwise it is off
        // already and this changes nothing.
        SetRootActive(_LevelsObject, false);
        SetRootActive(_MainMenuObject, true);
        if (CameraSceneController* cams = _camSceneController.Get())
            cams->SetCameraState(MainGameState::mainMenu);
        if (GiftManager* gifts = giftManager.Get()) gifts->LoadRewardData();
        if (ui) ui->Init();
        if (screen == UIState::LevelSelect) {
            if (TimelinePlayer* t = enterMap_timeline.Get()) t->Play();
        } else {
            if (TimelinePlayer* t = enter_timeline.Get()) t->Play();
        }
        if (ui) ui->SetUIState(screen);
        if (UnlockedSprites* decorations = unlockedsprites.Get()) decorations->ActivateUnlockedSprites();
        // Read before the second's wait and used after it, when the hub is up. The value 1 alone
        // starts the gate's first-time scene; any other passes it by.
        int finishState = SaveLoad::LoadGameFinishedState();
        co_await Seconds(1);
        if (GiftManager* gifts = giftManager.Get()) gifts->LoadUnlockedRewards();
        if (finishState == 1)
            if (FinalGate* gate = finalGateObject.Get()) gate->FirstTimeFinished();
        // For a switch that was not covered this is the first unloading, a second after the hub
        // came up. After a covered one the scene was already asked to go, and this is a repeat.
        if (LoadScene* loader = _loadScene.Get()) loader->UnloadScene();
        co_return;
    }

    // From here on the way leads into a level. The photo mode, dialogue and sounds left over from
    // before are cleared ahead of the wait.
    if (GameManager* gm = _gameManager.Get())
        if (PhotoModeManager* photo = gm->photomanager.Get()) photo->ResetEvent();
    if (DialogueManager* d = dialogManager.Get()) d->ResetDialogueManager();
    if (AudioObject* audio = _audioObject.Get()) {
        if (MusicManager* music = audio->Music()) music->SilenceMusic();
        if (SFXAudioManager* sfx = audio->Audio()) sfx->StopSFX();
    }
    co_await Seconds(1);
    // The hub root stays active while the scene loads; LeaveUnderLoadingScreen or, at the latest,
    // FinishLevelLoad turns it off.
    if (LoadScene* loader = _loadScene.Get()) loader->LoadGameScene();
    if (ui) ui->SetUIState(UIState::Load);
}

// Completes the switch into a level once its scene is there. GameManager::Init runs with the hub
// off and the level root on, and the pip's art is asked for after Init has had the character
// created.
void Globals::FinishLevelLoad() {
    // The run's screens show once the level's opening has played, a few seconds from now.
    if (UI_Manager* ui = UI_Manager::Instance()) ui->WantRunArt();
    if (CameraSceneController* cams = _camSceneController.Get()) cams->SetCameraState(MainGameState::levels);
    SetRootActive(_MainMenuObject, false);
    SetRootActive(_LevelsObject, true);
    if (GameManager* gm = _gameManager.Get()) gm->Init();
    // The flown pip too shows only once it comes out of its start tunnel.
    if (FlightControlled* pip = player.Get()) RenderSystem::WantArtUnder(pip->Object());
}

// False means the loading picture does not hide everything and nothing was changed, so the hub
// stays up until FinishLevelLoad. On true the hub is off while the level root is not yet turned
// on, with just the picture to look at. Wanted art is again named before Covered.
bool Globals::LeaveUnderLoadingScreen() {
    UI_Manager* ui = UI_Manager::Instance();
    if (!LoadingScreenCovers(ui)) return false;
    SetRootActive(_MainMenuObject, false);
    // What the run draws once the level has opened is kept, as FinishLevelLoad will want it again.
    ui->WantRunArt();
    if (FlightControlled* pip = player.Get()) RenderSystem::WantArtUnder(pip->Object());
    if (RenderSystem* render = RenderSystem::Current()) render->Covered();
    return true;
}

// Raises the same event as a restart does, but without changing the run state or preparing a new
// run.
void Globals::ResetStage() { OnResetEvent.Raise(); }

void Globals::StartMusic() {
    AudioObject* audio = _audioObject.Get();
    MusicManager* music = audio ? audio->Music() : nullptr;
    if (!music) return;
    music->SetAmbientType(MusicManager::AmbientType::Forest, true, 0);
    music->SetMusicType(MusicManager::MusicType::Anthem, true, 0, false);
}

void Globals::ResetGame() {
    UI_Confirm* confirm = Singleton<UI_Confirm>::Instance();
    // With no dialog to ask in, nothing is erased.
    if (!confirm) return;
    // Both buttons hold Refs, as the dialog or this object may be gone when one is pressed. Yes
    // resets first and closes the dialog afterwards.
    Ref<UI_Confirm> dialog = confirm;
    Ref<Globals> self = this;
    EventButton yes{"Reset Game!", {}, [self, dialog] {
                        if (Globals* g = self.Get()) g->ConfirmedReset();
                        if (UI_Confirm* c = dialog.Get()) c->ClosePanel();
                    }};
    EventButton no{"Cancel!", {}, [dialog] {
                       if (UI_Confirm* c = dialog.Get()) c->ClosePanel();
                   }};
    confirm->Confirm("Are you sure you want to reset the game? you will lose all of your data", yes, no, "");
}

// The save and the values in memory are cleared before the UI is looked up, so the reset takes
// place even without a UI_Manager. ignoreSave then stays true until OnCreate or OnStart of a
// Globals sets it to false.
void Globals::ConfirmedReset() {
    SaveLoad::RemoveSave();
    PersistantData::ResetPersistantData();
    SaveLoad::ignoreSave = true;
    UI_Manager* ui = Singleton<UI_Manager>::Instance();
    if (!ui) return;
    if (SceneObject* panel = ui->RestartPanel.Get()) {
        // The panel is switched on before it is told to open.
        panel->SetActive(true);
        if (UI_CorePanel* core = panel->GetComponent<UI_CorePanel>()) core->Open(false);
    }
}

// Takes the detour through GameManager, so that the run record is sent, the storm stopped and the
// clock restored. That path ends in SetGameState here.
void Globals::SetMainMenu() {
    if (GameManager* gm = _gameManager.Get()) gm->BackToTown_Map();
}

// Goes straight to the switch: no run record is sent, and the screen is whichever ui_targetScreen
// last named.
void Globals::ReEnterMainMain() { SetGameState(MainGameState::mainMenu); }

void Globals::PlayUiClick() {
    if (SFXAudioManager* sfx = Effects()) sfx->Play_SFX(SFXenums::UI_Neutral);
}

void Globals::UnlockAllLevels() { PersistantData::AllLevelUnlocked = true; }

void Globals::CHEAT_SoftCurreny() {
    if (Currency* wallet = softCurrency.Get()) wallet->AddSoftCurrency(1000);
}

void Globals::CHEAT_HardCurreny() {
    // The flag is raised even when there is no wallet to take the 100; the soft currency cheat
    // leaves it alone.
    _cheatLevels = true;
    if (Currency* wallet = softCurrency.Get()) wallet->AddHardCurrency(100);
}
