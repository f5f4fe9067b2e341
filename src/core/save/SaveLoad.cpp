/*
 * Keeps the player's currencies, progress, level records, rewards and settings in SaveStore and
 * sends the session and level analytics. Every store address is built by Key, which puts the
 * version and iteration numbers in front, so the iteration has to be loaded before anything is
 * read or written; OnCreate sees to that. The currencies live in statics and are stored at pause
 * and quit as well as when an amount is added, while the other values are stored by their own save
 * methods when these are called. Loading gives a default when nothing is stored. RemoveSave
 * empties the file and moves on to the next iteration.
 */
#include "core/save/SaveLoad.h"

#include <algorithm>

#include "core/analytics/AnalyticsServices.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "platform/App.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/SaveStore.h"
#include "platform/Time.h"

namespace {
constexpr const char* kIterationPreference = "saveVersionNrIteration";
constexpr double kCurrencySaveDelay = 2;  // seconds of real time after start before Save stores
// Stands for no best time yet: it is so large that the first real time is below it and gets
// stored.
constexpr float kNoBestTime = 1e9f;

// The type of the fallback decides the type that is read: 0 reads an int, true a bool. Changing a
// literal at a call therefore changes how the stored value is read.
template <class T>
T LoadOr(const std::string& address, T fallback) {
    return SaveStore::LoadOr(address, std::move(fallback));
}
void DeleteIfPresent(const std::string& address) {
    if (SaveStore::Exists(address)) SaveStore::Delete(address);
}
// Sets the area and level even on an unsaved record, because records are matched by them. The star
// scores stay at -1, never finished.
LevelData_Save FreshRecord(int area, int level) {
    LevelData_Save r;
    r.Area = area;
    r.Level = level;
    return r;
}
// Area 1, level 4 gives LevelDataSave_Area_1Level_4. These single records are stored apart from
// the list under LevelDataSave_all; writing one does not update the other.
std::string LevelRecordKey(int area, int level) {
    return SaveLoad::Key("LevelDataSave_Area_" + std::to_string(area) + "Level_" + std::to_string(level));
}
}  // namespace

void SaveLoad::Describe(Type<SaveLoad>& type) {
    type.FIELD(saveVersionNr).FIELD(saveVersionNrIteration).FIELD(savePath).FIELD(ignoreSave);
    type.FIELD(SoftCurrency).FIELD(HardCurrency).FIELD(FirstTimeRun).FIELD(reversedControls).FIELD(UseEnergy);
    type.FIELD(_sessionCount).FIELD(_version).FIELD(_tutProgress).FIELD(AD_watchMoment).FIELD(AD_Count);
    type.FIELD(data_level);
    type.ACTION(GetPath).ACTION(SaveVersion).ACTION(Save).ACTION(RemoveSave).ACTION(LoadCurrency);
    type.ACTION(SaveCurrency)
        .ACTION(SaveAddedSoftCurrency)
        .ACTION(SaveAddedHardCurrency)
        .ACTION(RemoveCurrency);
    type.ACTION(IsFirstRun).ACTION(GetTutorialSteps).ACTION(LoadTutorialSteps).ACTION(SaveTutorialStep);
    type.ACTION(RemoveLevelData)
        .ACTION(SaveLevelProgress)
        .ACTION(LoadUnlockedLevels)
        .ACTION(SaveFinishedLevel);
    type.ACTION(LoadNewUnlockedLevels).ACTION(SaveGameFinishState).ACTION(LoadGameFinishedState);
    type.ACTION(GetBestTime).ACTION(SaveBestTime).ACTION(GetUnlockedSprites).ACTION(AddUnlockedSprites);
    type.ACTION(LoadRewards).ACTION(LoadCharacterUnlocked).ACTION(SaveCharacterUnlocked);
    type.ACTION(LoadReverseControls).ACTION(SaveReversedControls);
    type.ACTION(LoadPushNotifications).ACTION(SavePushNotifications);
    type.ACTION(DATA_GameSession).ACTION(DATA_StartLevelData).ACTION(SAVE_DATA_Level);
}

// The numbers are joined as text, not added: version 3 and iteration 2 give a name starting with
// 32. A change to either number leads to another file, and what the former one holds is no longer
// found.
std::string SaveLoad::GetPath() {
    return std::to_string(saveVersionNr) + std::to_string(saveVersionNrIteration) + savePath;
}

std::string SaveLoad::Key(std::string_view key) { return GetPath() + "?tag=" + std::string(key); }

// ---- component ------------------------------------------------------------------------------------

void SaveLoad::LoadSaveIteration() {
    // The iteration is kept in the preferences and not in the save, because it is needed to form
    // the name of the save file. The first launch starts at 1.
    if (!PreferenceStore::HasKey(kIterationPreference)) {
        saveVersionNrIteration = 1;
        PreferenceStore::SetInt(kIterationPreference, 1);
    } else {
        saveVersionNrIteration = PreferenceStore::GetInt(kIterationPreference);
    }
}

void SaveLoad::OnCreate() {
    AD_Count = 0;
    AD_watchMoment.clear();
    // Must come before LoadCurrency, whose keys contain the iteration.
    LoadSaveIteration();
    // The currencies are saved at pause and quit from the statics. Unless they are loaded now, a quit
    // before anything has loaded them (during the intro) would write 0 over what the player holds.
    LoadCurrency();
}

void SaveLoad::OnStart() { SaveVersion(); }

void SaveLoad::OnAppPause(bool) {
    // Runs on pause and on resume alike.
    DATA_GameSession();
    Save();
}

void SaveLoad::OnAppFocus(bool) { _sessionCount = 1; }

void SaveLoad::OnAppQuit() {
    DATA_GameSession();
    Save();
}

// ---- the file -------------------------------------------------------------------------------------

void SaveLoad::SaveVersion() {
    std::string key = Key("Version");
    // _version receives the version that last ran on this save, and only then is the running
    // version stored. In the other order, or on a second call in the same launch, it would just
    // hold the running version.
    _version = SaveStore::LoadOr(key, _version);
    SaveStore::Save(key, Application::version);
}

// Stores the currencies only. At exactly 2 seconds it still does nothing; after that it stores
// unless ignoreSave is set.
void SaveLoad::Save() {
    if (ignoreSave || Time::realtimeSinceStartup <= kCurrencySaveDelay) return;
    SaveCurrency();
}

void SaveLoad::RemoveSave() {
    // Taken before the iteration is raised below, so that the old file is the one deleted.
    std::string file = GetPath();
    for (const std::string& key : SaveStore::Keys(file)) DeleteIfPresent(file + "?tag=" + key);
    if (SaveStore::Exists(file)) SaveStore::Delete(file);
    // The statics must be cleared too: LoadCurrency falls back on them when nothing is stored, so
    // the old amounts would return in the new file.
    SoftCurrency = 0;
    HardCurrency = 0;
    FirstTimeRun = true;
    ignoreSave = false;
    _sessionCount = 1;
    reversedControls = false;
    UseEnergy = false;
    // From here on, keys point to a new file, for example iteration 2 after 1. The preference is
    // written so that the next launch opens the same one.
    ++saveVersionNrIteration;
    PreferenceStore::SetInt(kIterationPreference, saveVersionNrIteration);
}

// ---- currencies -----------------------------------------------------------------------------------

void SaveLoad::LoadCurrency() {
    // With nothing stored, the static keeps the amount it has.
    SoftCurrency = LoadOr(Key("SoftCurrency"), SoftCurrency);
    HardCurrency = LoadOr(Key("HardCurrency"), HardCurrency);
}

void SaveLoad::SaveCurrency() {
    SaveStore::Save(Key("SoftCurrency"), SoftCurrency);
    SaveStore::Save(Key("HardCurrency"), HardCurrency);
}

// Adds to the stored amount, not to the static, which is then overwritten. With 100 stored, 120 in
// the static and an amount of 10, both end at 110. The static counts only when nothing is stored.
void SaveLoad::SaveAddedSoftCurrency(int amount) {
    SoftCurrency = LoadOr(Key("SoftCurrency"), SoftCurrency) + amount;
    SaveStore::Save(Key("SoftCurrency"), SoftCurrency);
}

void SaveLoad::SaveAddedHardCurrency(int amount) {
    HardCurrency = LoadOr(Key("HardCurrency"), HardCurrency) + amount;
    SaveStore::Save(Key("HardCurrency"), HardCurrency);
}

// Deletes the stored amounts only; the statics keep theirs.
void SaveLoad::RemoveCurrency() {
    DeleteIfPresent(Key("SoftCurrency"));
    DeleteIfPresent(Key("HardCurrency"));
}

// ---- first run and tutorial -----------------------------------------------------------------------

bool SaveLoad::IsFirstRun() {
    // A save without this key counts as a first run.
    FirstTimeRun = LoadOr(Key("FirstTimeRun"), true);
    return FirstTimeRun;
}

int SaveLoad::GetTutorialSteps() {
    // -1 means not loaded yet. After the first load, the answer comes from memory.
    if (_tutProgress == -1) LoadTutorialSteps();
    return _tutProgress;
}

int SaveLoad::LoadTutorialSteps() {
    _tutProgress = LoadOr(Key("tutorialSteps"), 0);
    return _tutProgress;
}

void SaveLoad::SaveTutorialStep(int _i) {
    // Progress only goes up. With step 4 stored, 3 and 4 are ignored and 5 is stored. The
    // comparison reads the store again, so _tutProgress is brought up to date even when nothing is
    // saved.
    if (LoadTutorialSteps() >= _i) return;
    _tutProgress = _i;
    SaveStore::Save(Key("tutorialSteps"), _i);
}

// ---- level records --------------------------------------------------------------------------------

LevelData_Save SaveLoad::LoadLevelData(int area, int level) {
    return LoadOr(LevelRecordKey(area, level), FreshRecord(area, level));
}

// The key comes from the record's own Area and Level, so both must be set before saving; a default
// record would go to area 0, level 0.
void SaveLoad::SaveLevelData(const LevelData_Save& ld) {
    SaveStore::Save(LevelRecordKey(ld.Area, ld.Level), ld);
}

void SaveLoad::RemoveLevelData(int area, int level) { DeleteIfPresent(LevelRecordKey(area, level)); }

// Returns exactly _length records, whatever is stored: extra ones are left out, and missing or
// empty slots become fresh records of area 0 with their index as level. For length 5 and three
// stored slots with the second empty, indices 1, 3 and 4 are fresh.
std::vector<LevelData_Save> SaveLoad::LoadLevelDataList(int _length) {
    // A negative length becomes 0 first; cast directly to size_t it would turn into a huge count.
    size_t length = static_cast<size_t>(std::max(_length, 0));
    std::string key = Key("LevelDataSave_all");
    std::vector<std::optional<LevelData_Save>> stored;
    stored = SaveStore::LoadOr(key, stored);
    std::vector<LevelData_Save> list;
    list.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        if (i < stored.size() && stored[i])
            list.push_back(*stored[i]);
        else
            list.push_back(FreshRecord(0, static_cast<int>(i)));
    }
    return list;
}

// Replaces the whole list, so records left out of a shorter list are gone from the store.
void SaveLoad::SaveLevelDataList(const std::vector<LevelData_Save>& ld) {
    SaveStore::Save(Key("LevelDataSave_all"), ld);
}

// There is one slot for the last run; a new result overwrites the previous one, claimed or not.
void SaveLoad::SaveLastPlayedData(const LastPlayedLevel& ld) { SaveStore::Save(Key("LastPlayedData"), ld); }

std::optional<LastPlayedLevel> SaveLoad::LoadLastPlayedData() {
    std::string key = Key("LastPlayedData");
    // The type is spelled out because nullopt alone does not tell which record to read. An empty
    // result means that no run has been stored.
    return SaveStore::LoadOr<std::optional<LastPlayedLevel>>(key, std::nullopt);
}

// ---- progress -------------------------------------------------------------------------------------

void SaveLoad::SaveLevelProgress(int level) { SaveStore::Save(Key("GameProgress_unlockedLevels"), level); }

int SaveLoad::LoadUnlockedLevels() { return LoadOr(Key("GameProgress_unlockedLevels"), 0); }

// Notes a newly reached level under a key of its own and leaves the unlocked count alone. With 3
// unlocked, finishing 3 stores nothing, and finishing 4 stores 4 as new until SaveLevelProgress
// raises the count.
void SaveLoad::SaveFinishedLevel(int currentLevel) {
    if (LoadUnlockedLevels() < currentLevel)
        SaveStore::Save(Key("GameProgress_newUnlockedLevels"), currentLevel);
}

int SaveLoad::LoadNewUnlockedLevels() { return LoadOr(Key("GameProgress_newUnlockedLevels"), 0); }

void SaveLoad::SaveGameFinishState(int _state) {
    // The state only rises; an equal or lower one is ignored. The check goes through the load
    // method and so also writes its log line.
    if (LoadGameFinishedState() < _state) SaveStore::Save(Key("GameFinishState"), _state);
}

int SaveLoad::LoadGameFinishedState() {
    int state = LoadOr(Key("GameFinishState"), 0);
    Log::Info("Gamefinised state: {}", state);
    return state;
}

float SaveLoad::GetBestTime(int _level) {
    return LoadOr(Key("BestTimeScore_lvl" + std::to_string(_level)), kNoBestTime);
}

void SaveLoad::SaveBestTime(float _t, int _level) {
    // Lower is better, and a tie is not stored again: against 42.5, a time of 41 replaces it and
    // another 42.5 does not.
    if (_t < GetBestTime(_level)) SaveStore::Save(Key("BestTimeScore_lvl" + std::to_string(_level)), _t);
}

// ---- lists ----------------------------------------------------------------------------------------

std::vector<std::string> SaveLoad::GetUnlockedSprites() {
    return LoadOr(Key("unlockedSprites"), std::vector<std::string>{});
}

// Replaces the stored list; AddUnlockedSprites is the way to keep what is already there.
void SaveLoad::SaveUnlockedSprites(const std::vector<std::string>& _list) {
    SaveStore::Save(Key("unlockedSprites"), _list);
}

void SaveLoad::AddUnlockedSprites(const std::vector<std::string>& _list) {
    std::vector<std::string> stored = GetUnlockedSprites();
    // Each new name is looked up in the growing list, so repeats within _list are dropped too: a,
    // b plus b, c, c gives a, b, c. The stored order is kept.
    for (const std::string& name : _list)
        if (std::find(stored.begin(), stored.end(), name) == stored.end()) stored.push_back(name);
    SaveUnlockedSprites(stored);
}

std::vector<int> SaveLoad::LoadRewards() { return LoadOr(Key("RewardsUnlock"), std::vector<int>{}); }

void SaveLoad::SaveRewards(const std::vector<int>& _r) { SaveStore::Save(Key("RewardsUnlock"), _r); }

// The key uses the level number alone, without an area, so levels with the same number share one
// list.
std::vector<int> SaveLoad::LoadUnlockedRewardList(const LevelData& _levelData) {
    return LoadOr(Key("LvlRewardUnlocked_" + std::to_string(_levelData.Level)), std::vector<int>{});
}

std::vector<int> SaveLoad::LoadClaimedRewardList(const LevelData& _levelData) {
    return LoadOr(Key("LvlRewardClaimed_" + std::to_string(_levelData.Level)), std::vector<int>{});
}

void SaveLoad::SaveUnlockedRewardList(const LevelData& _levelData, const std::vector<int>& _rewards) {
    SaveStore::Save(Key("LvlRewardUnlocked_" + std::to_string(_levelData.Level)), _rewards);
}

// Unlocked and claimed rewards are separate lists. Saving one leaves the other as it is, so a
// caller moving a reward between them has to save both.
void SaveLoad::SaveClaimedRewardList(const LevelData& _levelData, const std::vector<int>& _rewards) {
    SaveStore::Save(Key("LvlRewardClaimed_" + std::to_string(_levelData.Level)), _rewards);
}

// ---- settings -------------------------------------------------------------------------------------

void SaveLoad::LoadReverseControls() {
    // The current setting is the fallback, so it stays unchanged when the player has never saved
    // one.
    reversedControls = LoadOr(Key("Settings_Reversedcontrols"), reversedControls);
}

void SaveLoad::SaveReversedControls() { SaveStore::Save(Key("Settings_Reversedcontrols"), reversedControls); }

// The setting itself lives in PersistantData; loading updates it there and also returns it.
bool SaveLoad::LoadPushNotifications() {
    PersistantData::UsePushNotifications =
        LoadOr(Key("PushNotificationsSettings"), PersistantData::UsePushNotifications);
    return PersistantData::UsePushNotifications;
}

void SaveLoad::SavePushNotifications() {
    SaveStore::Save(Key("PushNotificationsSettings"), PersistantData::UsePushNotifications);
}

// ---- analytics ------------------------------------------------------------------------------------

void SaveLoad::DATA_GameSession() {
    AnalyticsServices::EngineCustomEvent("GameSession", {{"Session PlayTime", static_cast<float>(Time::time)},
                                                         {"Session Ad Watched", AD_Count},
                                                         {"Session Count", _sessionCount},
                                                         {"Session Version", Application::version},
                                                         {"Session UseEnergy", UseEnergy}});
}

void SaveLoad::DATA_StartLevelData(const std::string& levelName) {
    // Starts from an empty record; one still open from an earlier level is dropped without being
    // sent.
    data_level.emplace();
    data_level->LevelName = levelName;
    data_level->LevelStartTime = static_cast<float>(Time::time);
}

// Sends the open level record and closes it, so a second call without a new start sends nothing.
// The level name is part of the event name: a level called Cave reports as LVL_Cave.
void SaveLoad::SAVE_DATA_Level() {
    if (data_level) {
        const DATA_level& d = *data_level;
        AnalyticsServices::EngineCustomEvent("LVL_" + d.LevelName, {{"Q_Type", EnumName(d.QuestType)},
                                                                    {"EndCause", EnumName(d.EndCause)},
                                                                    {"DeathCause", EnumName(d.deathType)},
                                                                    {"Q_time", d.QuestDuration},
                                                                    {"Q_StarScore", d.StarScore},
                                                                    {"Q_Score", d.Score}});
    }
    data_level.reset();
}

// ---- pips -----------------------------------------------------------------------------------------

int SaveLoad::LoadCharacterUnlocked(int pipId) {
    std::string key = Key("CharacterUnlocked_" + std::to_string(pipId));
    // Without an entry the pip counts as 0, and the typed load below is not tried.
    if (!SaveStore::Exists(key)) return 0;
    try {
        return SaveStore::Load<int>(key);
    } catch (const SaveError&) {
        return SaveStore::LoadOr(key, false) ? 1 : 0;  // older saves stored a flag
    }
}

// Uses the same key as the older flag but stores a number, so an old entry is converted the first
// time its pip is saved.
void SaveLoad::SaveCharacterUnlocked(int pipId, int value) {
    SaveStore::Save(Key("CharacterUnlocked_" + std::to_string(pipId)), value);
}
