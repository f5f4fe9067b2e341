#pragma once
// The older map's level page: the level's number and best time, three robot heads with their help
// countdowns, paging to the neighbouring levels, and play, again, map, home and leaderboard buttons. It
// opens from the map for a chosen level, or after a run for the level just played, where it first
// records the run's time.
//
// Each head's countdown ends 3, 6 or 9 hours after the date-time saved under "RobotHead_<level>_Yellow"
// (Blue, Purple); without an entry it has run out. Times here are seconds of the device's local clock
// counted from 1 January of the year 1.
#include <optional>
#include <string>

#include "core/save/LevelData_Save.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class Button;
class CanvasImage;
class CanvasRig;
class CanvasText;
class GameManager;
class LevelData;
class LevelData_Catalogus;
class LevelMapController;

class LevelInfoScreen : public SceneComponent {
public:
    static void Describe(Type<LevelInfoScreen>& type);

    void SetLMC(LevelMapController* lmc);
    void OpenLevelInfo_FromMap(int level);
    void OpenLevelInfo_FromEndLevel();

    void LoadNextPage();
    void LoadPreviousPage();
    void LoadAgain();
    void StartLevel();
    void LoadMap();
    void LoadHome();
    void ShowLeaderboard();
    void EnableHead(int id);

    void LoadLevelInfo();
    void SaveLevelData();
    /// Writes a finished run into its level's own record, the one this page and the board's buttons
    /// read: one more finish, and the run's duration when it beats the best time (or there is none).
    /// True for a new best time.
    static bool RecordFinishedRun(GameManager& run);
    void LoadLevelDetails();
    void LoadHeadsTimeLeft();
    void LoadGraphics();
    /// One pass of the countdowns at `now`.
    void UpdateHeads(double now);

    /// "mm:ss.fff" with at least two digits of minutes; empty for a time that is not a number.
    static std::string FormatTime(float seconds);
    /// "HHh MMm SSs" of a span in whole seconds; empty for a negative span.
    static std::string FormatSpan(double seconds);

    Ref<CanvasText> Level_Nr;
    Ref<CanvasText> Level_Time;
    Ref<CanvasRig> YellowHead, BlueHead, PurpleHead;
    Ref<CanvasImage> Yellow_NotUnlockedGraphic, Blue_NotUnlockedGraphic, Purple_NotUnlockedGraphic;
    Ref<CanvasText> YellowCountdownText, BlueCountdownText, PurpleCountdownText;
    float yellowTimeLeft = 0, blueTimeLeft = 0, purpleTimeLeft = 0;  // seconds
    std::string NeedsHelp = "Need Help!";
    Ref<Button> NextButton, PreviousPageButton, NextPageButton, AgainButton, PlayButton;
    Ref<CanvasText> AgainLabel;  // the replay button's label: "Play" from the map, "Again" after a run
    LevelData* active_LevelData = nullptr;
    std::optional<LevelData_Save> active_LevelDataSave;
    bool HasNewTimeScore = false;
    bool OpenendFromMap = false;
    Ref<GameManager> gm;
    LevelData_Catalogus* levelCat = nullptr;
    Ref<LevelMapController> lmc;
    double yellowResetTime = 0, blueResetTime = 0, purpleResetTime = 0;
    std::string noUnlockClip = "NoUnlock";  // a head's clip once its countdown has run out
    std::string talkClip = "Talk";          // while it runs
    /// The clip each head was last given.
    std::string yellowAnimation, blueAnimation, purpleAnimation;

private:
    void OnCreate() override;
    ResumableRoutine UpdateTime();
    void StopCountdown();
    int LevelIndex() const;
    RoutineHandle _updating;
};
