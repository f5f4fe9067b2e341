#pragma once
// The game's save facade: the name of the save file and its iteration, the typed load and save of the
// core entries, the reset of the whole save, and the running level's analytics record. Everything is
// static and lives as long as the app; the component, placed once in the boot scene, reads the save
// iteration at creation and receives the app's pause, focus and quit.
//
// Other owners store their own entries through SaveStore with GetPath() + "?tag=" + key. Every load
// asks whether the entry exists first; an absent entry gives the default of its key.
#include <optional>
#include <string>
#include <vector>

#include "core/analytics/DATA_level.h"
#include "core/data/OptionalValue.h"
#include "core/save/LastPlayedLevel.h"
#include "core/save/LevelData_Save.h"
#include "platform/SceneComponent.h"

class LevelData;

class SaveLoad : public SceneComponent {
public:
    static void Describe(Type<SaveLoad>& type);

    // ---- the file
    static inline int saveVersionNr = 33;  // save format; first part of the file name
    /// Second part of the file name: 0 until the component is created, then the stored iteration.
    static inline int saveVersionNrIteration = 0;
    static inline std::string savePath = "Moswick.txt";
    /// Set by the game's reset; while set, Save stores nothing.
    static inline bool ignoreSave = false;

    // ---- values held between loads and saves
    static inline int SoftCurrency = 0;  // flowers; the wallet changes this directly
    static inline int HardCurrency = 0;
    static inline bool FirstTimeRun = true;  // as last loaded by IsFirstRun
    static inline bool reversedControls = false;
    static inline bool UseEnergy = false;
    static inline int _sessionCount = 1;
    static inline std::string _version;   // the version found in the save at start
    static inline int _tutProgress = -1;  // cached tutorial step; -1 not loaded yet
    static inline std::vector<float> AD_watchMoment;
    static inline int AD_Count = 0;
    static inline std::optional<DATA_level> data_level;

    /// "<version><iteration><base name>", e.g. "331Moswick.txt"; built afresh from the statics.
    static std::string GetPath();
    /// The address of one entry of the save file.
    static std::string Key(std::string_view key);

    /// Reads the iteration from the preferences; the very first start stores 1 there.
    static void LoadSaveIteration();
    static void SaveVersion();
    /// Stores both currencies, except while ignoreSave is set or in the first 2 s of real time.
    static void Save();
    /// Deletes every entry and the file, resets the core statics and moves to the next iteration.
    static void RemoveSave();

    static void LoadCurrency();
    static void SaveCurrency();
    /// Reloads the stored amount (when there is one), adds `amount` and stores the sum.
    static void SaveAddedSoftCurrency(int amount);
    static void SaveAddedHardCurrency(int amount);
    static void RemoveCurrency();

    static bool IsFirstRun();

    static int GetTutorialSteps();
    static int LoadTutorialSteps();
    /// Never lowers the stored step.
    static void SaveTutorialStep(int _i);

    static LevelData_Save LoadLevelData(int area, int level);
    static void SaveLevelData(const LevelData_Save& ld);
    static void RemoveLevelData(int area, int level);
    /// The stored list shaped to `_length` entries (missing ones fresh, extra ones dropped); the store
    /// keeps what it holds.
    static std::vector<LevelData_Save> LoadLevelDataList(int _length);
    static void SaveLevelDataList(const std::vector<LevelData_Save>& ld);

    static void SaveLastPlayedData(const LastPlayedLevel& ld);
    static std::optional<LastPlayedLevel> LoadLastPlayedData();

    static void SaveLevelProgress(int level);
    static int LoadUnlockedLevels();
    /// Stores only a level beyond the unlocked one.
    static void SaveFinishedLevel(int currentLevel);
    static int LoadNewUnlockedLevels();
    /// Never lowers the stored state.
    static void SaveGameFinishState(int _state);
    static int LoadGameFinishedState();

    /// Seconds; 1e9 when the level has none.
    static float GetBestTime(int _level);
    /// Stores only a time below the stored one.
    static void SaveBestTime(float _t, int _level);

    static std::vector<std::string> GetUnlockedSprites();
    static void SaveUnlockedSprites(const std::vector<std::string>& _list);
    /// Appends the names not stored yet, in their order.
    static void AddUnlockedSprites(const std::vector<std::string>& _list);

    static std::vector<int> LoadRewards();
    static void SaveRewards(const std::vector<int>& _r);
    static std::vector<int> LoadUnlockedRewardList(const LevelData& _levelData);
    static std::vector<int> LoadClaimedRewardList(const LevelData& _levelData);
    static void SaveUnlockedRewardList(const LevelData& _levelData, const std::vector<int>& _rewards);
    static void SaveClaimedRewardList(const LevelData& _levelData, const std::vector<int>& _rewards);

    /// A pip's unlock value: 0 when absent. Some screens store true there and others an int; true
    /// reads as 1 and false as 0.
    static int LoadCharacterUnlocked(int pipId);
    static void SaveCharacterUnlocked(int pipId, int value);

    static void LoadReverseControls();
    static void SaveReversedControls();
    static bool LoadPushNotifications();
    static void SavePushNotifications();

    // ---- analytics
    /// Sends the "GameSession" event.
    static void DATA_GameSession();
    /// Drops the current level record and opens a new one.
    static void DATA_StartLevelData(const std::string& levelName);
    /// Sends the level record, if any, and drops it.
    static void SAVE_DATA_Level();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
};
