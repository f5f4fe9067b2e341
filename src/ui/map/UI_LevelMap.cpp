/*
 * Builds a row of level areas, draws them from the saved records, keeps one selected and starts it
 * or hands control back. SetStartConditions must run first, as it fills the lists; EnterMap then
 * reloads and redraws on each opening, and a visit ends in StartLevel, the way home or CloseMap.
 * levelDatas, _areas and levelDataList belong together by index, so their order must stay the
 * same. The chosen level and quest type leave through PersistantData, and _entered tells CloseMap
 * whether to put the earlier choice back.
 */
#include "ui/map/UI_LevelMap.h"

#include <algorithm>

#include "core/data/GameplayData.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "core/save/SaveLoad.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Level_Tunnel.h"
#include "hub/gifts/GiftManager.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Scene.h"
#include "platform/ScrollView.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "quests/PipQuest.h"
#include "ui/cards/UI_StageInfo.h"
#include "ui/core/UI_CorePanel.h"
#include "ui/core/UI_Manager.h"
#include "ui/core/UiSound.h"
#include "ui/map/UI_Levelmap_Area.h"

void UI_LevelMap::Describe(Type<UI_LevelMap>& type) {
    type.FIELD(backButton).FIELD(playRaceButton).FIELD(playRaceButton_locked).FIELD(playButtonAnimatedItem);
    // These two are required because SetStartConditions uses them without a null check.
    type.FIELD(areaTemplate).Required().FIELD(levelsParent).Required().FIELD(levelDatas).FIELD(homeArea);
    type.FIELD(toggle_Score).FIELD(toggle_Gifts).FIELD(toggle_Photo).FIELD(toggle_Time);
    type.FIELD(scrollRect)
        .FIELD(contentPanel)
        .FIELD(questPickup)
        .FIELD(questTimeTrial)
        .FIELD(levelDataList)
        .FIELD(_areas)
        .FIELD(_highlightedArea);
    type.FIELD(corePanel).FIELD(_highestUnlockedAreaInt).FIELD(_nextAreaToUnlock);
    type.FIELD(_raceButtonState);
    type.ACTION(SetStartConditions)
        .ACTION(EnterMap)
        .ACTION(LoadDataSave)
        .ACTION(GetIndexFromSceneName)
        .ACTION(GetNextAreaToUnlock)
        .ACTION(SetStagesStates)
        .ACTION(SetBackButtonState)
        .ACTION(PlayLevel_Pickup)
        .ACTION(PlayLevel_TimeTrial)
        .ACTION(CloseMap)
        .ACTION(SetContentScoring)
        .ACTION(SetContentGifts)
        .ACTION(SetContentPhoto)
        .ACTION(SetContentTime)
        .ACTION(SetHomeContentGifts)
        .ACTION(LoadRaceButtonState)
        .ACTION(SaveRaceButtonState)
        .ACTION(CHEAT_unlockLevel)
        .ACTION(CHEAT_lockLevel)
        .ACTION(CHEAT_unlockNewLevel);
}

namespace {
void Show(const Ref<Button>& button, bool on) {
    if (button) button->Object().SetActive(on);
}
}  // namespace

bool UI_LevelMap::InHub() {
    // Without the game's state (a screen on its own) the map behaves as in the hub.
    Globals* globals = Globals::GameGlobals.Get();
    return !globals || globals->gameState == MainGameState::mainMenu;
}

GiftManager* UI_LevelMap::Gifts() const {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->giftManager.Get() : nullptr;
}

FlightControlled* UI_LevelMap::Pip() { return Globals::FlownPip(); }

// Compares addresses, so an area outside the list, such as homeArea, gives -1. GetLevelDataSave
// then returns null for it and SaveUnlock does nothing.
int UI_LevelMap::IndexOf(const UI_Levelmap_Area& area) const {
    for (size_t i = 0; i < _areas.size(); ++i)
        if (_areas[i].Get() == &area) return static_cast<int>(i);
    return -1;
}

void UI_LevelMap::SetStartConditions() {
    // The old copies are destroyed first, so a second call does not leave two rows of areas under
    // the parent.
    for (auto& area : _areas)
        if (area) area->Object().Destroy();
    _areas.clear();
    _areas.resize(levelDatas.size());
    for (size_t i = 0; i < levelDatas.size(); ++i) {
        SceneObject* copy = areaTemplate->Object().Clone(&levelsParent->Object());
        copy->SetName("Area_" + std::to_string(i));
        copy->SetLocalScale(Vec3(1));
        copy->SetActive(true);
        auto* area = copy->GetComponent<UI_Levelmap_Area>();
        area->_levelData = levelDatas[i];
        area->ui_levelMap = this;
        area->Setup();
        // Stored after Setup has run, so an area that is looked up during its own Setup has no
        // index and no save record yet.
        _areas[i] = area;
    }
    // The last level has no trail on to a next one.
    if (!_areas.empty() && _areas.back()->powerLine) _areas.back()->powerLine->Object().SetActive(false);
    if (toggle_Score) toggle_Score->valueChanged.Add(this, &UI_LevelMap::SetContentScoring);
    if (toggle_Gifts) toggle_Gifts->valueChanged.Add(this, &UI_LevelMap::SetContentGifts);
    corePanel = GetComponent<UI_CorePanel>();
    // Has to follow the building of the areas, because it asks for as many records as _areas
    // holds.
    LoadDataSave();
    LoadRaceButtonState();
    Show(playRaceButton, false);
    Show(playRaceButton_locked, true);
}

void UI_LevelMap::LoadDataSave() {
    std::vector<LevelData_Save> loaded = SaveLoad::LoadLevelDataList(static_cast<int>(_areas.size()));
    // Copied into the records in place: the run controller keeps a pointer to the running level's.
    if (levelDataList.size() == loaded.size())
        std::copy(loaded.begin(), loaded.end(), levelDataList.begin());
    else
        levelDataList = std::move(loaded);
    // Unlocking is made gapless: the highest unlocked Level opens every level below it. With
    // levels 0 and 3 unlocked, 1 and 2 open as well. Starting at 0 also opens level 0 in a save
    // where nothing is unlocked. The change is made in memory and reaches the save with the next
    // SaveLevelData.
    int highest = 0;
    bool lastLevelStarred = false;
    for (const LevelData_Save& r : levelDataList) {
        if (r.IsUnlocked) highest = std::max(highest, r.Level);
        if (r.Level == 20 && r.Q_Pickup_Score > 0) lastLevelStarred = true;
    }
    for (LevelData_Save& r : levelDataList)
        if (r.Level <= highest) r.IsUnlocked = true;
    if (lastLevelStarred) SaveLoad::SaveGameFinishState(1);
}

void UI_LevelMap::EnterMap() {
    LoadDataSave();
    Time::timeScale = 1;
    _entered = true;
    if (InHub()) {
        // In the hub no level is waiting to be resumed, so the choice is cleared. In a run the
        // current choice is remembered instead, for CloseMap to restore if the player leaves
        // without starting a level.
        PersistantData::LevelDataToPlay = nullptr;
        _levelOnEntry = nullptr;
        _questTypeOnEntry = PersistantData::QuestTypeToPlay;
    } else {
        _levelOnEntry = PersistantData::LevelDataToPlay;
        _questTypeOnEntry = PersistantData::QuestTypeToPlay;
    }
    SetStagesStates();
    SetBackButtonState();
    // Setting the toggle quietly does not call its listener, so the scores are drawn by the
    // explicit call that follows.
    if (toggle_Score) toggle_Score->SetIsOnQuietly(true);
    SetContentScoring(true);
    SetHomeContentGifts();
    if (_highlightedArea) {
        _highlightedArea->isHighlighted = false;
        // Passing an area its own state redraws it with the changed highlight flag; SetActiveArea
        // uses the same step.
        _highlightedArea->SetState(_highlightedArea->state);
    }
    if (FlightControlled* pip = Pip())
        pip->SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);

    if (!_lastPlayedLevel || _lastPlayedLevel->isClaimed) _lastPlayedLevel = SaveLoad::LoadLastPlayedData();
    // Two ways to select a level. A last result that is unclaimed and names a scene goes to
    // LoadLastPlayedLevelSeq, which credits it and moves on to the next level; otherwise the
    // newest open level is selected here.
    if (!_lastPlayedLevel || _lastPlayedLevel->isClaimed || _lastPlayedLevel->SceneName.empty()) {
        // A level that the drawing above has just stored open counts, so the newest open level is
        // the one selected.
        GetNextAreaToUnlock();
        // _highestUnlockedAreaInt is an index into the records, yet GetArea looks for a Level
        // number. The two agree as long as levels are numbered from 0 in list order, a rule
        // SetStagesStates relies on too.
        UI_Levelmap_Area* area = GetArea(_highestUnlockedAreaInt);
        // A level this build cannot fly is never the one offered first: its next level is.
        int at = area ? IndexOf(*area) : -1;
        if (area && !InThisBuild(area->_levelData) && at >= 0 && at + 1 < static_cast<int>(_areas.size()))
            area = _areas[static_cast<size_t>(at + 1)].Get();
        if (area) {
            SetActiveArea(*area);
            int next = _highestUnlockedAreaInt + 1;
            // Opens the following area on screen without storing it: with 4 as the highest index
            // and a completed area selected, area 5 is drawn unlocked while its record stays as it
            // was.
            if (HasBeenCompleted(*area) && next < static_cast<int>(levelDataList.size()) &&
                next < static_cast<int>(_areas.size()))
                _areas[static_cast<size_t>(next)]->SetState(LevelmapAreaState::Unlocked);
        }
        SnapToHighlight();
    } else {
        Restart(_lastPlayedSeq, LoadLastPlayedLevelSeq());
    }
}

// Records are matched by Level, not by index, and the whole list is written even when none
// matches.
void UI_LevelMap::SaveLevelData(const LevelData_Save& _save) {
    LevelData_Save copy = _save;  // `_save` may be one of the records it overwrites
    for (LevelData_Save& r : levelDataList)
        if (r.Level == copy.Level) r = copy;
    SaveLoad::SaveLevelDataList(levelDataList);
}

void UI_LevelMap::SaveUnlock(UI_Levelmap_Area& _area) {
    LevelData_Save* record = GetLevelDataSave(_area);
    if (!record) return;
    record->IsUnlocked = true;
    SaveLevelData(*record);
}

// The pointer leads into levelDataList, so writing through it changes the record itself. It stays
// valid until LoadDataSave replaces the list with one of another length.
LevelData_Save* UI_LevelMap::GetLevelDataSave(const UI_Levelmap_Area& _area) {
    int i = IndexOf(_area);
    if (i < 0 || i >= static_cast<int>(levelDataList.size())) return nullptr;
    return &levelDataList[static_cast<size_t>(i)];
}

LevelData_Save* UI_LevelMap::GetLevelDataSave(const LevelData* _data) {
    for (size_t i = 0; i < _areas.size() && i < levelDataList.size(); ++i)
        if (_areas[i] && _areas[i]->_levelData == _data) return &levelDataList[i];
    return nullptr;
}

LevelData* UI_LevelMap::GetLevelDataFromLevel(int _level) const {
    for (LevelData* d : levelDatas)
        if (d && d->Level == _level) return d;
    return nullptr;
}

// An unknown scene name gives 0, the index of the first level, rather than -1. An empty list gives
// 0 too, so a caller must still check the range.
int UI_LevelMap::GetIndexFromSceneName(const std::string& _level) const {
    for (size_t i = 0; i < _areas.size(); ++i)
        if (_areas[i] && _areas[i]->_levelData && _areas[i]->_levelData->SceneName == _level)
            return static_cast<int>(i);
    return 0;
}

UI_Levelmap_Area* UI_LevelMap::GetArea(int lvl) const {
    for (const auto& a : _areas)
        if (a && a->_levelData && a->_levelData->Level == lvl) return a.Get();
    // An unknown number falls back to the first area; with no areas the result is null.
    return _areas.empty() ? nullptr : _areas.front().Get();
}

bool UI_LevelMap::ListsLevel(const LevelData* level) const {
    if (!level) return false;
    return std::any_of(_areas.begin(), _areas.end(), [level](const Ref<UI_Levelmap_Area>& area) {
        return area && area->_levelData == level;
    });
}

bool UI_LevelMap::InThisBuild(const LevelData* level) { return level && Scenes::Exists(level->SceneName); }

bool UI_LevelMap::HasBeenCompleted(const UI_Levelmap_Area& _area) {
    // A tutorial whose content is not in this build can never be flown, and the first launch skips it
    // for the hub: the level after it must still open.
    const LevelData* level = _area._levelData;
    if (level && level->IsTutorial && !InThisBuild(level)) return true;
    const LevelData_Save* record = GetLevelDataSave(_area);
    // A score of 0 counts as completed and a negative one does not. An area without a record is
    // not completed.
    return record && record->Q_Pickup_Score >= 0;
}

// With records 0 to 2 unlocked and 3 locked, the highest index is 2 and the next is 3. With
// everything unlocked the next stays kNoArea. Index 0 is not offered as the next one, since no
// earlier level could open it.
void UI_LevelMap::GetNextAreaToUnlock() {
    _highestUnlockedAreaInt = 0;
    _nextAreaToUnlock = kNoArea;
    for (size_t i = 0; i < levelDataList.size(); ++i) {
        if (levelDataList[i].IsUnlocked)
            _highestUnlockedAreaInt = static_cast<int>(i);
        else if (i > 0 && _nextAreaToUnlock == kNoArea)
            _nextAreaToUnlock = static_cast<int>(i);
    }
}

void UI_LevelMap::SetStagesStates() {
    // Both indices are taken once, before the loop, so storing an unlock below does not open a
    // whole chain of levels in one pass.
    GetNextAreaToUnlock();
    if (homeArea) homeArea->SetState(LevelmapAreaState::Unlocked);
    if (CheatLevels()) {
        // The cheat opens the areas on screen and leaves the records untouched.
        for (auto& a : _areas) a->SetState(LevelmapAreaState::Unlocked);
        return;
    }
    for (size_t i = 0; i < _areas.size(); ++i) {
        UI_Levelmap_Area& area = *_areas[i];
        const LevelData* level = area._levelData;
        // The order of the cases matters: levels up to the highest unlocked one are open,
        // tutorials are open whatever the save says, and the next level opens when the one before
        // it is completed. With highest 2 and next 3, area 3 opens once record 2 has a score of 0
        // or more.
        if (level && level->Level <= _highestUnlockedAreaInt) {
            area.SetState(LevelmapAreaState::Unlocked);
        } else if (level && level->IsTutorial) {
            area.SetState(LevelmapAreaState::Unlocked);
        } else if (static_cast<int>(i) == _nextAreaToUnlock && i > 0 && HasBeenCompleted(*_areas[i - 1])) {
            if (!area.IsActive()) SaveUnlock(area);
            area.SetState(LevelmapAreaState::Unlocked);
        } else {
            area.SetState(LevelmapAreaState::Locked);
        }
    }
}

void UI_LevelMap::SetActiveArea(UI_Levelmap_Area& _area) {
    // The trail slides along to another level with a swish; the first highlight on entering is quiet.
    if (_highlightedArea && _highlightedArea.Get() != &_area) PlayUiSound(SFXenums::UI_SideScroll);
    if (_highlightedArea && _highlightedArea.Get() != &_area) {
        _highlightedArea->isHighlighted = false;
        _highlightedArea->SetState(_highlightedArea->state);
    }
    _highlightedArea = &_area;
    _area.isHighlighted = true;
    _area.SetState(_area.state);
    if (playButtonAnimatedItem) {
        // The running punch is killed first, so quick selections do not start a new one from a
        // half-changed scale.
        Tweens::Kill(playButtonAnimatedItem->Object());
        Tween(playButtonAnimatedItem->Object()).PunchScale(Vec3(0.25f, -0.5f, 0.1f), 0.5f, 4, 1);
    }
    bool raceOpen = false;
    // The race needs a pickup score of 3 on the level: at 2 the locked button shows, at 3 the open
    // one. The home area and tutorials have no race, and a missing record keeps it locked.
    if (!_area.homeButton && !(_area._levelData && _area._levelData->IsTutorial))
        if (const LevelData_Save* record = GetLevelDataSave(_area)) raceOpen = record->Q_Pickup_Score >= 3;
    Show(playRaceButton, raceOpen);
    Show(playRaceButton_locked, !raceOpen);
}

void UI_LevelMap::SetBackButtonState() {
    // Hidden while the run it was opened from has ended or crashed: from the end or crash screen the
    // map is the way on, not back.
    Show(backButton, !RunEndedOrCrashed());
}

void UI_LevelMap::SnapTo(const LayoutRect& target) {
    if (!contentPanel) return;
    Rect c = contentPanel->CanvasRect();
    Rect t = target.CanvasRect();
    // Works with pivot points in canvas space. With the content's point at -1000 and the target's
    // at 600, the position becomes -1000 - 600 + 600 = -1000. While the target sits inside the
    // panel both points shift together, so the result does not depend on how far the list is
    // scrolled.
    Vec2 contentPoint{c.x + c.width * contentPanel->pivot.x, c.y + c.height * contentPanel->pivot.y};
    Vec2 targetPoint{t.x + t.width * target.pivot.x, t.y + t.height * target.pivot.y};
    // Only across: the list scrolls sideways and its height stays put.
    contentPanel->position.x = contentPoint.x - targetPoint.x + 600;
    // Stops leftover scrolling, which would carry the list away from the place just set.
    if (scrollRect) scrollRect->StopMovement();
    Log::Info("contentPanel.anchoredPosition ({}, {})", contentPanel->position.x, contentPanel->position.y);
}

ResumableRoutine UI_LevelMap::LoadLastPlayedLevelSeq() {
    int i = GetIndexFromSceneName(_lastPlayedLevel->SceneName);
    int count = static_cast<int>(std::min(_areas.size(), levelDataList.size()));
    // Nothing has been claimed yet, so leaving here keeps the result for a later visit.
    if (i >= count) co_return;
    _areas[static_cast<size_t>(i)]->SetState(LevelmapAreaState::Unlocked);
    // Marked and stored before the waits below, so that entering the map again does not credit the
    // same result twice.
    _lastPlayedLevel->isClaimed = true;
    SaveLoad::SaveLastPlayedData(*_lastPlayedLevel);
    LevelData_Save& record = levelDataList[static_cast<size_t>(i)];
    // The stored score can rise but not fall: a record of 2 with 1 star reached stays 2, a record
    // of -1 becomes 1.
    if (record.Q_Pickup_Score < _lastPlayedLevel->StarsReached)
        record.Q_Pickup_Score = _lastPlayedLevel->StarsReached;
    SaveLevelData(record);
    co_await Seconds(0.1f);
    bool hasNext = i + 1 < count;
    if (hasNext) {
        UI_Levelmap_Area& next = *_areas[static_cast<size_t>(i + 1)];
        // A next level that is already completed needs no unlock and goes straight to being
        // selected.
        if (!HasBeenCompleted(next)) {
            SaveUnlock(next);
            next.SetState(LevelmapAreaState::Unlocked);
            co_await Seconds(0.1f);
        }
        SetActiveArea(next);
    } else {
        // The last level of the list has no next one: it stays the selected level, so that the play
        // and race buttons have a level to start.
        SetActiveArea(*_areas[static_cast<size_t>(i)]);
    }
    SnapToHighlight();
}

void UI_LevelMap::SnapToHighlight() {
    if (!_highlightedArea) return;
    if (auto* rect = _highlightedArea->Object().GetComponent<LayoutRect>()) SnapTo(*rect);
}

bool UI_LevelMap::CheatLevels() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals && globals->_cheatLevels;
}

// Outside an active run, or without a pip, the answer is no, which leaves the back button visible.
bool UI_LevelMap::RunEndedOrCrashed() {
    GameManager* run = GameManager::gameManager.Get();
    if (!run || !run->IsActive()) return false;
    FlightControlled* pip = run->localCharacter();
    return pip && (pip->flightState == FlightControlled::Flight_States::flightEnded || pip->IsCrashed);
}

// Both callers check that an area is highlighted, because it is used here without a test.
void UI_LevelMap::StartLevel(QuestType type) {
    // A level whose content is not in this build would leave the game on the loading screen for good.
    if (!InThisBuild(_highlightedArea->_levelData)) return;
    PersistantData::QuestTypeToPlay = type;
    PersistantData::LevelDataToPlay = _highlightedArea->_levelData;
    // Cleared so that CloseMap does not overwrite the choice just made with the one remembered on
    // entry.
    _entered = false;
    UI_Manager* ui = UI_Manager::Instance();
    // The stage card tells the level's story first; its own play button goes on from there.
    if (UI_StageInfo* card = ui ? ui->ui_stageInfo.Get() : nullptr) {
        card->OpenLevelInfoPanel(_highlightedArea->_levelData,
                                 type == QuestType::TimeTrial ? questTimeTrial : questPickup, true, true,
                                 true);
        return;
    }
    // Without a stage card the level starts right away.
    if (ui) ui->SetPlayLevel();
    if (corePanel) corePanel->Close();
}

void UI_LevelMap::PlayLevel_Pickup() {
    if (!_highlightedArea) return;
    // The home area has no level to fly: its play button loads the main menu, and _entered is
    // cleared as in StartLevel.
    if (_highlightedArea->homeButton) {
        _entered = false;
        if (UI_Manager* ui = UI_Manager::Instance()) ui->SetUIState(UIState::Load);
        if (Globals* globals = Globals::GameGlobals.Get()) globals->SetGameState(MainGameState::mainMenu);
        if (corePanel) corePanel->Close();
        return;
    }
    StartLevel(QuestType::Pickup);
}

// The score needed for a race is not tested here; SetActiveArea enforces it by the button it
// shows.
void UI_LevelMap::PlayLevel_TimeTrial() {
    if (!_highlightedArea || _highlightedArea->homeButton) return;
    StartLevel(QuestType::TimeTrial);
}

void UI_LevelMap::CloseMap() {
    // Still set when the map closes without a choice. In a run the earlier level and quest type
    // then come back, so that looking at the map does not change what is being played.
    if (_entered && !InHub()) {
        PersistantData::LevelDataToPlay = _levelOnEntry;
        PersistantData::QuestTypeToPlay = _questTypeOnEntry;
    }
    _entered = false;
    // Before the launch the pip stays held in the pipe; the pipe lets it out.
    GameManager* run = GameManager::gameManager.Get();
    // With no run there is no launch to wait for, so the pip goes back to flight.
    const bool beforeLaunch = run && run->gameState == GameManager::GameStates::PreGame;
    if (FlightControlled* pip = Pip(); pip && !beforeLaunch)
        pip->SetFlightState(FlightControlled::Flight_States::flight);
    if (InHub())
        if (Globals* globals = Globals::GameGlobals.Get(); globals && globals->mainMenuTunnel)
            globals->mainMenuTunnel->StartRoutine(true);
}

// Covers the level areas alone; the home area is not in the list and gets its content from
// SetHomeContentGifts.
void UI_LevelMap::ForEachArea(void (UI_Levelmap_Area::*draw)()) {
    for (auto& a : _areas)
        if (a) (a.Get()->*draw)();
}

void UI_LevelMap::ShowTab(const Ref<Toggle>& chosen, const Ref<Toggle>& other, bool on) {
    // The two tabs act as one choice: choosing one clears the other, and the chosen one stays chosen.
    if (on && other) other->SetIsOnQuietly(false);
    // Clicking the chosen tab again turns it off while the other is off too, so it is set back on.
    // The areas are not redrawn, since the callers draw just when _on is true.
    if (!on && chosen && !(other && other->isOn)) chosen->SetIsOnQuietly(true);
}

void UI_LevelMap::SetContentScoring(bool _on) {
    ShowTab(toggle_Score, toggle_Gifts, _on);
    if (_on) ForEachArea(&UI_Levelmap_Area::SetConent_Score);
}

void UI_LevelMap::SetContentGifts(bool _on) {
    ShowTab(toggle_Gifts, toggle_Score, _on);
    if (_on) ForEachArea(&UI_Levelmap_Area::SetContent_Gifts);
}

void UI_LevelMap::SetContentPhoto(bool _on) {
    if (_on) ForEachArea(&UI_Levelmap_Area::SetContent_None);
}

void UI_LevelMap::SetContentTime(bool _on) {
    if (_on) ForEachArea(&UI_Levelmap_Area::SetContent_None);
}

void UI_LevelMap::SetHomeContentGifts() {
    if (!homeArea) return;
    GiftManager* gifts = Gifts();
    int n = gifts ? gifts->GetTotalUnclaimedGiftsCount() : 0;
    if (homeArea->contentText) homeArea->contentText->Object().SetActive(false);
    Ref<CanvasImage>& icon = homeArea->contentIcon;
    if (!icon) return;
    // The endless pulse must be killed before the alpha is reset, or it would go on writing its
    // own value. With no unclaimed gifts the icon then stays invisible.
    Tweens::Kill(icon);
    icon->color.a = 0;
    if (n > 0) {
        if (GameplayData* d = Resources::TryLoad<GameplayData>("GameplayData"))
            icon->sprite = d->LevelMap_Content_Gifts;
        Tween(icon).Fade(1, 1).Loop(-1, Loop::Yoyo);
    }
}

void UI_LevelMap::LoadRaceButtonState() {
    std::string key = SaveLoad::Key("RaceButtonState");
    // The current value serves as the default, so it survives when nothing is stored yet.
    _raceButtonState = SaveStore::LoadOr(key, _raceButtonState);
}

void UI_LevelMap::SaveRaceButtonState(int _id) {
    _raceButtonState = _id;
    SaveStore::Save(SaveLoad::Key("RaceButtonState"), _id);
}

void UI_LevelMap::CHEAT_unlockLevel() {
    for (auto& a : _areas) {
        SaveUnlock(*a);
        a->SetState(LevelmapAreaState::Unlocked);
    }
}

void UI_LevelMap::CHEAT_lockLevel() {
    for (auto& a : _areas) a->SetLocked();
}

// Moves progress on by one step per call, at the first record that still has one to make. An
// unlocked level at 2 goes to 3, the next call sets its time score from negative to 1, and the
// call after that passes it by. A locked level opens with a score of 1.
void UI_LevelMap::CHEAT_unlockNewLevel() {
    for (LevelData_Save& r : levelDataList) {
        if (r.IsUnlocked && r.Q_Pickup_Score <= 2) {
            r.Q_Pickup_Score += 1;
        } else if (r.IsUnlocked && r.Q_Pickup_Score >= 3 && r.Q_Time_Score < 0) {
            r.Q_Time_Score = 1;
        } else if (r.IsUnlocked) {
            continue;
        } else {
            r.IsUnlocked = true;
            r.Q_Pickup_Score = 1;
        }
        break;
    }
    // Stored before the gift manager loads its rewards again, so that its loading comes after the
    // new progress is written.
    SaveLoad::SaveLevelDataList(levelDataList);
    if (GiftManager* gifts = Gifts()) {
        gifts->LoadRewardData();
        gifts->LoadUnlockedRewards();
    }
}
