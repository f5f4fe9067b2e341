/*
 * Opens and closes the map, play-button, pre-game and level-page panels through one UIAnimation,
 * and carries the chosen level into the run scene. A level button goes to StartRunner(Button*),
 * which keeps its level data and opens the level page; the StartRunner without arguments then puts
 * that level's number into PersistantData, saves and loads the scene. isOpenedInGame and
 * isOpenendInPause, set when the map opens, decide which corner buttons show, and the second also
 * keeps the play button away when the map closes. Panels and helpers are looked up at each use and
 * skipped when absent.
 */
#include "ui/oldmap/LevelMapController.h"

#include "core/audio/SFXenums.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "core/scenes/SceneLoader.h"
#include "core/services/Singleton.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/ModalConfirmPanel.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UiSound.h"
#include "ui/oldmap/LevelButton.h"
#include "ui/oldmap/LevelInfoScreen.h"
#include "ui/oldmap/LevelScore.h"
#include "ui/oldmap/PreGameScreen.h"

namespace {
constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr float kSlide = 2000;  // canvas units
}  // namespace

void LevelMapController::Describe(Type<LevelMapController>& type) {
    type.FIELD(LevelMapContainer).FIELD(levelScore).FIELD(PlayButton).FIELD(PregameScreen);
    type.FIELD(activeLevelData).FIELD(newLevel).FIELD(LevelMapActive).FIELD(uiAnimation).FIELD(levelInfo);
    type.FIELD(LevelInfoPanel).FIELD(Map_BackButton).FIELD(Map_HomeButton).FIELD(isOpenedInGame);
    type.FIELD(isOpenendInPause);
    type.ACTION(OpenLevelMap).ACTION(OpenLevelMap_Pause).ACTION(CloseLevelMap).ACTION(DisableLevelMap);
    type.ACTION(DisableAllPanels).ACTION(DisablePregameScreen).ACTION(EnablePlayButton);
    type.ACTION(DisablePlayButton).ACTION(DisablePlayButton_Panel).ACTION(EnableLevelInfo);
    type.ACTION(EnableLevelInfo_FromMap).ACTION(ContinueToNextLevel).ACTION(StartEndlessRunner);
    type.ACTION(StartRunner_Endless).ACTION(StartTutorial).ACTION(BackHome).ACTION(PlayUiClick);
    // StartRunner has two overloads, so its bare address would be ambiguous; the cast picks the
    // one without arguments.
    type.Action("StartRunner", [](auto*) {
        return static_cast<void (LevelMapController::*)()>(&LevelMapController::StartRunner);
    });
}

// Tries the field first, then the one held by Globals, then the first one found in a search, and
// keeps the result in uiAnimation so later calls skip the search. Returns null when there is none,
// which callers have to check.
UIAnimation* LevelMapController::Animator() {
    if (!uiAnimation)
        if (Globals* g = Globals::GameGlobals.Get()) uiAnimation = g->uiAnimation;
    if (!uiAnimation) {
        auto all = FindAllOfType<UIAnimation>(true);
        if (!all.empty()) uiAnimation = all.front();
    }
    return uiAnimation.Get();
}

void LevelMapController::OnCreate() {
    // The authored place and scale have to be read before EnablePregameScreen first moves the
    // panel, because its tweens end on these values.
    if (SceneObject* pregame = PregameScreen.Get()) {
        if (LayoutRect* rect = pregame->GetComponent<LayoutRect>()) _pregamePlace = rect->position;
        _pregameScale = pregame->LocalScale();
    }
    if (LevelInfoScreen* page = levelInfo.Get()) {
        LevelInfoPanel = &page->Object();
        page->SetLMC(this);
    }
    if (SceneObject* page = LevelInfoPanel.Get()) page->SetActive(false);
    if (LevelScore* score = levelScore.Get()) score->SetActiveLevel();
    if (SceneObject* map = LevelMapContainer.Get()) map->SetActive(true);
    DisableLevelMap();
    // This has to follow DisableLevelMap, which ends by opening the play-button panel when the map
    // was not opened in pause; hidden any earlier, the panel could come back.
    if (SceneObject* play = PlayButton.Get()) play->SetActive(false);
    if (SceneObject* home = Map_HomeButton.Get()) home->SetActive(true);
    if (SceneObject* back = Map_BackButton.Get()) back->SetActive(true);
}

void LevelMapController::OnStart() {
    if (UIAnimation* anim = Animator())
        if (SceneObject* map = LevelMapContainer.Get()) anim->QuickClose(map, true);
}

// In pause both buttons show. Otherwise exactly one does: home when the map was opened in a game
// scene, back when it was opened in "CharacterSelect".
void LevelMapController::ShowCornerButtons() {
    bool home = isOpenendInPause || isOpenedInGame;
    bool back = isOpenendInPause || !isOpenedInGame;
    if (SceneObject* o = Map_HomeButton.Get()) o->SetActive(home);
    if (SceneObject* o = Map_BackButton.Get()) o->SetActive(back);
}

void LevelMapController::OpenLevelMap(bool quick) {
    isOpenendInPause = false;
    // Being in game means being in any scene but "CharacterSelect"; an object without a scene
    // counts as not in game.
    isOpenedInGame = Object().GetScene() && Object().GetScene()->Name() != "CharacterSelect";
    if (UIAnimation* anim = Animator())
        if (SceneObject* map = LevelMapContainer.Get()) {
            if (quick)
                anim->QuickOpen(map, true);
            else
                anim->OpenUIPanel(map, true, kDown);
        }
    ShowCornerButtons();
    if (LevelScore* score = levelScore.Get()) {
        // HaveNewUnlockedLevel also reloads the saved counters, so it runs before
        // ShowLevelButtons, which sets the locks and the selection from them.
        newLevel = score->HaveNewUnlockedLevel();
        LevelMapActive = true;
        score->ShowLevelButtons();
    } else {
        LevelMapActive = true;
    }
    DisablePlayButton();
}

void LevelMapController::OpenLevelMap_Pause() {
    OpenLevelMap(false);
    // OpenLevelMap clears this flag and sets the corner buttons without it, so the flag is set
    // afterwards and the buttons are worked out a second time.
    isOpenendInPause = true;
    ShowCornerButtons();
}

// Closes the panel and nothing else: LevelMapActive and the play button stay as they are, whereas
// DisableLevelMap changes both.
void LevelMapController::CloseLevelMap() {
    if (UIAnimation* anim = Animator())
        if (SceneObject* map = LevelMapContainer.Get()) anim->QuickClose(map, true);
}

void LevelMapController::DisableLevelMap() {
    if (UIAnimation* anim = Animator())
        if (SceneObject* map = LevelMapContainer.Get()) anim->CloseUIPanel(map, kUp, true, true, kSlide);
    LevelMapActive = false;
    if (!isOpenendInPause) EnablePlayButton();
}

void LevelMapController::DisableAllPanels() {
    DisablePregameScreen();
    DisableLevelMap();
    // Comes last because DisableLevelMap may just have opened the play-button panel again.
    DisablePlayButton();
}

void LevelMapController::DisablePregameScreen() {
    if (SceneObject* page = LevelInfoPanel.Get()) page->SetActive(false);
}

void LevelMapController::EnablePlayButton() {
    SceneObject* panel = PlayButton.Get();
    // A panel that is already active is left alone, so repeated calls do not start its opening
    // animation again.
    if (!panel || panel->ActiveSelf()) return;
    if (UIAnimation* anim = Animator()) anim->OpenUIPanel(panel, false, kUp);
}

void LevelMapController::DisablePlayButton() {
    SceneObject* panel = PlayButton.Get();
    if (!panel || !panel->ActiveSelf()) return;
    if (UIAnimation* anim = Animator()) anim->CloseUIPanel(panel, kDown, false, true, kSlide);
    // The object is switched off half a second later to leave time for the closing slide;
    // switching it off here would cut the slide short.
    CallLater("DisablePlayButton_Panel", 0.5f);
}

void LevelMapController::DisablePlayButton_Panel() {
    if (SceneObject* panel = PlayButton.Get()) panel->SetActive(false);
}

// Shows the pre-game panel for the button's level while the map closes. Without a LevelButton the
// panel is filled with an empty title and no stars, and activeLevelData keeps the previous choice.
void LevelMapController::EnablePregameScreen(Button* source) {
    LevelButton* lb = source ? source->GetComponent<LevelButton>() : nullptr;
    if (SceneObject* panel = PregameScreen.Get()) {
        panel->SetActive(true);
        if (PreGameScreen* pregame = panel->GetComponent<PreGameScreen>()) pregame->LoadAchievedScore(lb);
        // From where it was authored, so that a second choice while it still moves ends in place too.
        if (LayoutRect* rect = panel->GetComponent<LayoutRect>()) {
            Tweens::Kill(*rect);
            rect->position = {_pregamePlace.x, -500};
            Tween(*rect).Field(&LayoutRect::position).To(_pregamePlace, 0.35f);
        }
        // A scale tween left from an earlier choice would go on writing over the new start value,
        // so it is stopped first. The height then grows from 0 to the authored one while the panel
        // rises from y -500.
        Tweens::Kill(*panel);
        panel->SetLocalScale({_pregameScale.x, 0, _pregameScale.z});
        Tween(*panel).ScaleY(_pregameScale.y, 0.15f);
    }
    if (SceneObject* map = LevelMapContainer.Get())
        if (CanvasImage* image = map->GetComponent<CanvasImage>()) Tween(*image).Fade(0.75f, 1);
    if (lb) activeLevelData = lb->levelData;
    CloseLevelMap();
}

void LevelMapController::EnableLevelInfo() {
    SceneObject* page = LevelInfoPanel.Get();
    if (!page) return;
    if (UIAnimation* anim = Animator()) anim->OpenUIPanel(page, true, kDown);
    if (LevelInfoScreen* info = levelInfo.Get()) info->OpenLevelInfo_FromEndLevel();
}

void LevelMapController::EnableLevelInfo_FromMap(int level) {
    SceneObject* page = LevelInfoPanel.Get();
    if (!page) return;
    if (UIAnimation* anim = Animator()) anim->QuickOpen(page, true);
    if (LevelInfoScreen* info = levelInfo.Get()) info->OpenLevelInfo_FromMap(level);
}

void LevelMapController::StartRunner(Button* source) {
    LevelButton* lb = source ? source->GetComponent<LevelButton>() : nullptr;
    if (!lb) return;
    activeLevelData = lb->levelData;
    EnableLevelInfo_FromMap(lb->levelIndex);
}

// Picks the level after the one last played, or the newest unlocked one when LevelToPlay is -1 or
// there is no next level. With 10 levels, LevelToPlay 4 gives target 5; with 9, the next would be
// 10, which is not below 10, so newLevelUnlocked stands.
void LevelMapController::ContinueToNextLevel() {
    LevelScore* score = levelScore.Get();
    if (!score) return;
    const int count = static_cast<int>(score->LevelButtons.size());
    int target = score->newLevelUnlocked;
    if (PersistantData::LevelToPlay != -1 &&
        PersistantData::LevelToPlay + 1 < static_cast<int>(score->levelDataList.size()))
        target = PersistantData::LevelToPlay + 1;
    else if (PersistantData::LevelToPlay == -1 && target >= static_cast<int>(score->levelDataList.size()))
        return;
    // The level list and the button list can differ in length, so the target is checked against
    // the buttons too before it is used as an index.
    if (target < 0 || target >= count) return;
    StartRunner(score->LevelButtons[static_cast<size_t>(target)].Get());
}

void LevelMapController::StartRunner() {
    // Without a chosen level this is 0, not -1, which ContinueToNextLevel reads as no level
    // played. It is set before the scene load because the static value is what carries the choice
    // across.
    PersistantData::LevelToPlay = activeLevelData ? activeLevelData->Level : 0;
    SaveLoad::Save();
    SceneLoader::Instance()->Load_NewScene("Runner_levels");
}

void LevelMapController::StartEndlessRunner() {
    ModalConfirmPanel* panel = ModalConfirmPanel::Instance();
    if (!panel) return;
    // The button may be pressed long after this method has returned, so the callback holds a Ref
    // and checks it at that moment instead of capturing this.
    Ref<LevelMapController> self = this;
    EventButtonDetails fly{"Fly!", nullptr, {}, [self] {
                               if (LevelMapController* c = self.Get()) c->StartRunner_Endless();
                           }};
    EventButtonDetails back{"Back", nullptr, {}, {}};
    panel->NewChoice(fly, back, "Fly in the Endless lands?");
}

void LevelMapController::StartRunner_Endless() {
    SaveLoad::Save();
    SceneLoader::LoadNewSceneNow("Runner");
}

void LevelMapController::StartTutorial() {
    // The tutorial loads the same scene as a normal level, so this flag has to be set before the
    // load to tell the two apart. LevelToPlay is left untouched.
    PersistantData::isFirstPlay = true;
    SceneLoader::Instance()->Load_NewScene("Runner_levels");
}

void LevelMapController::BackHome() {
    if (GameManager* gm = GameManager::gameManager.Get()) gm->BackToTown();
}

void LevelMapController::PlayUiClick() { PlayUiSound(SFXenums::UI_Neutral); }
