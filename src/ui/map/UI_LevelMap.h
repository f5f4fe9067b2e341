#pragma once
// The level map: one area per level in a scrolling list, drawn locked, open or selected, with each
// level's stars or gifts. It decides from the saved level records which levels are open, plays the last
// finished run back when it opens (the next level opens, then is selected), and starts the selected
// level with the play button (pickup quest) or the race button (time trial, from three stars).
//
// It also holds the saved level records in memory: the run controller takes the running level's record
// from here and has the map store them at a run's end.
#include <optional>
#include <vector>

#include "core/data/QuestType.h"
#include "core/save/LastPlayedLevel.h"
#include "core/save/LevelData_Save.h"
#include "platform/SceneComponent.h"

class Button;
class FlightControlled;
class GiftManager;
class LayoutRect;
class LevelData;
class PipQuest;
class ScrollView;
class Toggle;
class UI_CorePanel;
class UI_Levelmap_Area;

class UI_LevelMap : public SceneComponent {
public:
    static void Describe(Type<UI_LevelMap>& type);

    Ref<Button> backButton;
    /// The race button and its locked twin; exactly one shows.
    Ref<Button> playRaceButton, playRaceButton_locked;
    Ref<LayoutRect> playButtonAnimatedItem;  // punched when an area is selected
    Ref<UI_Levelmap_Area> areaTemplate;
    Ref<LayoutRect> levelsParent;
    /// In map order; the asset at index i must have Level i.
    std::vector<LevelData*> levelDatas;
    Ref<UI_Levelmap_Area> homeArea;  // not one of the spawned areas
    Ref<Toggle> toggle_Score, toggle_Gifts, toggle_Photo, toggle_Time;
    Ref<ScrollView> scrollRect;
    Ref<LayoutRect> contentPanel;
    /// What the stage card tells of each kind of run before the level is played; without a stage
    /// card the play buttons start the level at once.
    PipQuest* questPickup = nullptr;
    PipQuest* questTimeTrial = nullptr;

    /// The saved records, one per area, same index.
    std::vector<LevelData_Save> levelDataList;
    std::vector<Ref<UI_Levelmap_Area>> _areas;
    Ref<UI_Levelmap_Area> _highlightedArea;
    std::optional<LastPlayedLevel> _lastPlayedLevel;
    RoutineHandle _lastPlayedSeq;
    Ref<UI_CorePanel> corePanel;  // the panel on this object
    int _highestUnlockedAreaInt = 0;
    int _nextAreaToUnlock = kNoArea;
    int _raceButtonState = 0;

    static constexpr int kNoArea = 1000000;

    /// Spawns the areas and loads the records; runs when the map is created.
    void SetStartConditions();
    /// Run by the map panel's opening, every time.
    void EnterMap();
    void LoadDataSave();
    /// Puts `_save` in every slot of its level and stores the whole list.
    void SaveLevelData(const LevelData_Save& _save);
    void SaveUnlock(UI_Levelmap_Area& _area);
    /// Null for an area that is not one of the map's (the home area) or a level it does not show.
    LevelData_Save* GetLevelDataSave(const UI_Levelmap_Area& _area);
    LevelData_Save* GetLevelDataSave(const LevelData* _data);
    LevelData* GetLevelDataFromLevel(int _level) const;
    /// 0 when no area shows that scene.
    int GetIndexFromSceneName(const std::string& _level) const;
    /// The first area when no area shows that level.
    UI_Levelmap_Area* GetArea(int lvl) const;
    bool HasBeenCompleted(const UI_Levelmap_Area& _area);
    void GetNextAreaToUnlock();
    void SetStagesStates();
    void SetActiveArea(UI_Levelmap_Area& _area);
    void SetBackButtonState();
    void SnapTo(const LayoutRect& target);
    ResumableRoutine LoadLastPlayedLevelSeq();

    /// The play and race buttons; nothing while no area is selected.
    void PlayLevel_Pickup();
    void PlayLevel_TimeTrial();
    /// Run by the back button: the run the map was opened from carries on with its own level.
    void CloseMap();

    void SetContentScoring(bool _on);
    void SetContentGifts(bool _on);
    void SetContentPhoto(bool _on);
    void SetContentTime(bool _on);
    void SetHomeContentGifts();
    void LoadRaceButtonState();
    void SaveRaceButtonState(int _id);

    void CHEAT_unlockLevel();
    void CHEAT_lockLevel();
    void CHEAT_unlockNewLevel();

    /// The index of `area` in `_areas`; -1 when it is not one of them.
    int IndexOf(const UI_Levelmap_Area& area) const;
    /// The gift bookkeeping the map reads and asks to reload; null when the scene has none.
    GiftManager* Gifts() const;
    /// Whether the game stands in the hub (not in a level run).
    static bool InHub();
    /// Whether one of the map's areas leads to `level`; the hub's signposts lead to levels it does not.
    bool ListsLevel(const LevelData* level) const;
    /// The flown pip, held while the map is open; null when there is none.
    static FlightControlled* Pip();

private:
    void OnCreate() override { SetStartConditions(); }
    void ForEachArea(void (UI_Levelmap_Area::*draw)());
    void StartLevel(QuestType type);
    void SnapToHighlight();
    void ShowTab(const Ref<Toggle>& chosen, const Ref<Toggle>& other, bool on);
    /// The development switch that opens every level.
    static bool CheatLevels();
    /// Whether the map was opened from a run that has ended or crashed.
    static bool RunEndedOrCrashed();
    /// Whether `level`'s content scene is in this build, so that it can be flown.
    static bool InThisBuild(const LevelData* level);

    // What the level running when the map opened had set up; the back button gives it back.
    LevelData* _levelOnEntry = nullptr;
    QuestType _questTypeOnEntry = QuestType::None;
    bool _entered = false;
};
