// The save facade: its file name, the defaults and round trips of its keys, the rules that keep stored
// values from going down, the currency save's guard and the reset of the whole save.
#include <filesystem>
#include <functional>

#include "core/CoreFixture.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"
#include "platform/App.h"
#include "platform/PreferenceStore.h"
#include "platform/Time.h"

namespace {

// Exercises a save facade whose state is static: its keys join a file name holding an iteration
// number with a tag, its values go to SaveStore, and some are held in statics too, such as
// SoftCurrency and _tutProgress. Creating the facade settles the iteration and loads the
// currencies, so tests open it before using its keys. Entries that must exist earlier are written
// under the literal first-launch name. Checks read through the facade or straight from the store,
// which separates a cached value from a stored one.
class SaveLoadTest : public CoreFixture {
protected:
    /// The boot scene's facade, created as the game creates it.
    void OpenFacade() { Open("objects:\n  - {name: Save, SaveLoad: {}}\n"); }
    static int StoredInt(const std::string& key) { return SaveStore::Load<int>(SaveLoad::Key(key)); }
};

// The iteration sits between "33" and "Moswick.txt": 0 gives 330, 1 gives 331 and 12 gives 3312.
// Keys made before and after a change of iteration therefore name different files.
TEST_F(SaveLoadTest, FileNameTakesTheIterationFromThePreferences) {
    EXPECT_EQ(SaveLoad::GetPath(), "330Moswick.txt") << "before the facade is created";
    OpenFacade();
    EXPECT_EQ(SaveLoad::GetPath(), "331Moswick.txt") << "a first launch starts at iteration 1";
    EXPECT_EQ(PreferenceStore::GetInt("saveVersionNrIteration"), 1);
    EXPECT_EQ(SaveLoad::Key("SoftCurrency"), "331Moswick.txt?tag=SoftCurrency");

    PreferenceStore::SetInt("saveVersionNrIteration", 12);
    // A second facade has to read the preference again, and it takes the 12 as it is without
    // counting up.
    OpenFacade();
    EXPECT_EQ(SaveLoad::GetPath(), "3312Moswick.txt");
}

// Every row goes through the same steps: the key is absent, reading gives the default and stores
// nothing, writing creates the key, and reading gives the new value. The rows share one save, so a
// key must not be created by an earlier row.
TEST_F(SaveLoadTest, KeysGiveTheirDefaultUntilStoredThenWhatWasStored) {
    OpenFacade();
    LevelData level;
    // The level number becomes the suffix of the two reward keys, which is why those rows name
    // "_7".
    level.Level = 7;
    struct Row {
        const char* key;
        // Values are read as text so that numbers, lists, optional records and pairs of statics
        // can share one comparison.
        std::function<std::string()> read;
        std::function<void()> write;
        std::string absent, stored;
    };
    auto text = [](const auto& v) { return fmt::format("{}", v); };
    auto joined = [](const auto& list) { return fmt::format("{}", fmt::join(list, ",")); };
    std::vector<Row> rows = {
        {"FirstTimeRun", [&] { return text(SaveLoad::IsFirstRun()); },
         [] { SaveStore::Save(SaveLoad::Key("FirstTimeRun"), false); }, "true", "false"},
        {"tutorialSteps", [&] { return text(SaveLoad::LoadTutorialSteps()); },
         [] { SaveLoad::SaveTutorialStep(3); }, "0", "3"},
        {"GameProgress_unlockedLevels", [&] { return text(SaveLoad::LoadUnlockedLevels()); },
         [] { SaveLoad::SaveLevelProgress(4); }, "0", "4"},
        {"GameProgress_newUnlockedLevels", [&] { return text(SaveLoad::LoadNewUnlockedLevels()); },
         [] { SaveLoad::SaveFinishedLevel(9); }, "0", "9"},
        {"GameFinishState", [&] { return text(SaveLoad::LoadGameFinishedState()); },
         [] { SaveLoad::SaveGameFinishState(1); }, "0", "1"},
        {"BestTimeScore_lvl3", [&] { return text(SaveLoad::GetBestTime(3)); },
         [] { SaveLoad::SaveBestTime(41.5f, 3); }, "1000000000", "41.5"},
        {"unlockedSprites", [&] { return joined(SaveLoad::GetUnlockedSprites()); },
         [] {
             SaveLoad::SaveUnlockedSprites({"bench", "lamp"});
         },
         "", "bench,lamp"},
        {"RewardsUnlock", [&] { return joined(SaveLoad::LoadRewards()); },
         [] {
             SaveLoad::SaveRewards({2, 0, 1});
         },
         "", "2,0,1"},
        {"LvlRewardUnlocked_7", [&] { return joined(SaveLoad::LoadUnlockedRewardList(level)); },
         [&] { SaveLoad::SaveUnlockedRewardList(level, {5}); }, "", "5"},
        {"LvlRewardClaimed_7", [&] { return joined(SaveLoad::LoadClaimedRewardList(level)); },
         [&] {
             SaveLoad::SaveClaimedRewardList(level, {5, 6});
         },
         "", "5,6"},
        {"LastPlayedData",
         [&] {
             auto r = SaveLoad::LoadLastPlayedData();
             return r ? fmt::format("{} {} {} {} {}", r->SceneName, EnumName(r->QType), r->StarsReached,
                                    r->OldStars, r->isClaimed)
                      : "nothing";
         },
         [] {
             SaveLoad::SaveLastPlayedData({"Level_Meadow01", QuestType::TimeTrial, 3, 1, true});
         },
         "nothing", "Level_Meadow01 TimeTrial 3 1 true"},
        {"LevelDataSave_Area_2Level_4",
         [&] {
             // An absent record still comes back carrying the asked area 2 and level 4, with -1
             // for scores never reached, so callers need no separate check for a missing one.
             LevelData_Save r = SaveLoad::LoadLevelData(2, 4);
             return fmt::format("{} {} {} {} {}", r.Area, r.Level, r.Q_Pickup_Score, r.Q_Time_Score,
                                r.IsUnlocked);
         },
         [] {
             LevelData_Save r;
             r.Area = 2;
             r.Level = 4;
             r.Q_Pickup_Score = 2;
             r.IsUnlocked = true;
             SaveLoad::SaveLevelData(r);
         },
         "2 4 -1 -1 false", "2 4 2 -1 true"},
        // Absent, these keep the value held; the statics are changed after saving to show the load.
        {"PushNotificationsSettings", [&] { return text(SaveLoad::LoadPushNotifications()); },
         [] {
             PersistantData::UsePushNotifications = false;
             SaveLoad::SavePushNotifications();
             PersistantData::UsePushNotifications = true;
         },
         "true", "false"},
        {"Settings_Reversedcontrols",
         [&] {
             SaveLoad::LoadReverseControls();
             return text(SaveLoad::reversedControls);
         },
         [] {
             SaveLoad::reversedControls = true;
             SaveLoad::SaveReversedControls();
             SaveLoad::reversedControls = false;
         },
         "false", "true"},
        {"SoftCurrency",
         [&] {
             // One load fills both currencies. The loop checks only the soft key for existence;
             // the hard amount is covered by the second number of the text.
             SaveLoad::LoadCurrency();
             return fmt::format("{} {}", SaveLoad::SoftCurrency, SaveLoad::HardCurrency);
         },
         [] {
             SaveLoad::SoftCurrency = 120;
             SaveLoad::HardCurrency = 3;
             SaveLoad::SaveCurrency();
             SaveLoad::SoftCurrency = SaveLoad::HardCurrency = 0;
         },
         "0 0", "120 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        // Checked before the first read, this also shows that opening the facade did not create
        // the key.
        EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key(row.key)));
        EXPECT_EQ(row.read(), row.absent);
        EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key(row.key))) << "reading an absent key stores nothing";
        row.write();
        EXPECT_TRUE(SaveStore::Exists(SaveLoad::Key(row.key)));
        EXPECT_EQ(row.read(), row.stored);
    }
}

TEST_F(SaveLoadTest, TutorialStepAndFinishStateAreNeverLowered) {
    OpenFacade();
    SaveLoad::SaveTutorialStep(2);
    SaveLoad::_tutProgress = 0;  // as a level's spawn point may set it
    // Saving the same step again raises nothing in the store, but it has to bring the cache back
    // from 0 to the stored 2.
    SaveLoad::SaveTutorialStep(2);
    EXPECT_EQ(SaveLoad::_tutProgress, 2) << "the stored step was read into the cache";
    SaveLoad::SaveTutorialStep(1);
    EXPECT_EQ(StoredInt("tutorialSteps"), 2);
    // For this cache -1 means not loaded yet, while 0 is a real value. Only -1 makes the getter go
    // to the save, so the 0 set below is returned although 2 is stored.
    SaveLoad::_tutProgress = -1;
    EXPECT_EQ(SaveLoad::GetTutorialSteps(), 2) << "an unloaded cache is filled from the save";
    SaveLoad::_tutProgress = 0;
    EXPECT_EQ(SaveLoad::GetTutorialSteps(), 0) << "a loaded cache is returned as it is";

    SaveLoad::SaveGameFinishState(2);
    SaveLoad::SaveGameFinishState(1);
    EXPECT_EQ(SaveLoad::LoadGameFinishedState(), 2);
    EXPECT_FALSE(Lines("Gamefinised state: 2", LogLevel::Info).empty());
}

// A lower time is better: after 30, a 45 is dropped and a 29.5 replaces it. The default of 1e9
// lets any ordinary first time count as an improvement.
TEST_F(SaveLoadTest, BestTimeAndFinishedLevelStoredOnlyWhenTheyImprove) {
    OpenFacade();
    SaveLoad::SaveBestTime(30, 1);
    SaveLoad::SaveBestTime(45, 1);
    EXPECT_EQ(SaveLoad::GetBestTime(1), 30);
    SaveLoad::SaveBestTime(29.5f, 1);
    EXPECT_EQ(SaveLoad::GetBestTime(1), 29.5f);
    EXPECT_EQ(SaveLoad::GetBestTime(2), 1e9f) << "each level has its own";

    // A finished level is measured against the unlocked progress, here 3. Level 3 is not above it
    // and stores nothing; level 4 is and does.
    SaveLoad::SaveLevelProgress(3);
    SaveLoad::SaveFinishedLevel(3);
    EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key("GameProgress_newUnlockedLevels")));
    SaveLoad::SaveFinishedLevel(4);
    EXPECT_EQ(SaveLoad::LoadNewUnlockedLevels(), 4);
}

// The stored amount is the base and not the held one: with 10 stored and 3 held, adding 5 gives 15
// and not 8, and the held amount follows. With nothing stored, the held 2 plus 1 gives 3.
TEST_F(SaveLoadTest, AddedCurrencyGoesOnTopOfTheStoredAmount) {
    OpenFacade();
    SaveStore::Save(SaveLoad::Key("SoftCurrency"), 10);
    SaveLoad::SoftCurrency = 3;
    SaveLoad::SaveAddedSoftCurrency(5);
    EXPECT_EQ(StoredInt("SoftCurrency"), 15);
    EXPECT_EQ(SaveLoad::SoftCurrency, 15);

    SaveLoad::HardCurrency = 2;
    SaveLoad::SaveAddedHardCurrency(1);
    EXPECT_EQ(StoredInt("HardCurrency"), 3) << "nothing stored: the held amount is the base";
    SaveLoad::RemoveCurrency();
    EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key("SoftCurrency")));
    EXPECT_EQ(SaveLoad::SoftCurrency, 15) << "the held amounts stay";
}

TEST_F(SaveLoadTest, CurrencySaveWaitsForTwoSecondsAndStopsAfterAReset) {
    OpenFacade();
    SaveLoad::SoftCurrency = 40;
    // The limit is strict: exactly 2.0 seconds still stores nothing, 2.01 does.
    for (auto [seconds, stores] : {std::pair{1.0, false}, {2.0, false}, {2.01, true}}) {
        SCOPED_TRACE(seconds);
        // The soft key is deleted in each round so that its existence speaks for this round's save
        // alone. The hard key needs no delete, as only the last round stores it.
        SaveStore::Delete(SaveLoad::Key("SoftCurrency"));
        Time::realtimeSinceStartup = seconds;
        SaveLoad::Save();
        EXPECT_EQ(SaveStore::Exists(SaveLoad::Key("SoftCurrency")), stores);
        EXPECT_EQ(SaveStore::Exists(SaveLoad::Key("HardCurrency")), stores);
    }

    SaveLoad::RemoveSave();
    SaveLoad::ignoreSave = true;  // as the game's reset sets it
    // The reset cleared the held amount, so it is set again. The clock still stands at 2.01, which
    // leaves the flag as the only thing that can hold this save back.
    SaveLoad::SoftCurrency = 40;
    SaveLoad::Save();
    EXPECT_FALSE(SaveStore::Exists(SaveLoad::Key("SoftCurrency")));
    // The flag is static and would otherwise stay set; once it is cleared, the same call stores
    // the 40 under the new iteration's file.
    SaveLoad::ignoreSave = false;
    SaveLoad::Save();
    EXPECT_EQ(StoredInt("SoftCurrency"), 40);
}

TEST_F(SaveLoadTest, CreatingTheFacadeLoadsTheCurrenciesSoAnEarlyQuitKeepsThem) {
    // Written under the literal name because the facade has to find these entries while it is
    // being created; iteration 1 is what a first launch uses.
    SaveStore::Save("331Moswick.txt?tag=SoftCurrency", 250);
    SaveStore::Save("331Moswick.txt?tag=HardCurrency", 4);
    OpenFacade();
    // Thirty frames of 0.1 s make 3 s, so the guard on early saves no longer applies and the quit
    // really writes. Without the load at creation it would write the zeros of the statics over 250
    // and 4.
    Frames(30, 0.1);  // past the first 2 s, with nothing else having loaded them
    app->Shutdown();  // the quit saves the currencies from the statics
    EXPECT_EQ(SaveStore::Load<int>("331Moswick.txt?tag=SoftCurrency"), 250);
    EXPECT_EQ(SaveStore::Load<int>("331Moswick.txt?tag=HardCurrency"), 4);
}

TEST_F(SaveLoadTest, ResetDeletesTheSaveAndMovesToTheNextIteration) {
    OpenFacade();
    SaveLoad::SoftCurrency = 90;
    SaveLoad::SaveCurrency();
    SaveLoad::SaveTutorialStep(2);
    // The entry lies in the same file without going through a save method of the facade, so the
    // reset has to clear the whole file and not a list of known keys.
    SaveStore::Save(SaveLoad::Key("CharacterUnlocked_3"), true);  // another owner's entry
    // This one belongs to another file, "Town", and has to survive the reset.
    SaveStore::Save("Town?tag=GridObjects", std::vector<int>{1, 2});
    // The file must really be on disk before the reset, or its absence at the end would prove
    // nothing.
    SaveStore::Flush();
    std::filesystem::path file = std::filesystem::path(SaveStore::Folder()) / "331Moswick.txt";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Both statics are moved off their starting values, so the checks below show that the reset
    // put them back.
    SaveLoad::FirstTimeRun = false;
    SaveLoad::_sessionCount = 4;

    SaveLoad::RemoveSave();
    EXPECT_TRUE(SaveStore::Keys("331Moswick.txt").empty());
    EXPECT_FALSE(SaveStore::Exists("331Moswick.txt"));
    EXPECT_EQ(SaveLoad::GetPath(), "332Moswick.txt");
    EXPECT_EQ(PreferenceStore::GetInt("saveVersionNrIteration"), 2);
    EXPECT_EQ(SaveLoad::SoftCurrency, 0);
    EXPECT_TRUE(SaveLoad::FirstTimeRun);
    EXPECT_EQ(SaveLoad::_sessionCount, 1);
    EXPECT_TRUE(SaveStore::Exists("Town?tag=GridObjects")) << "the town grid is not part of the save";
    SaveStore::Flush();
    EXPECT_FALSE(std::filesystem::exists(file));

    EXPECT_EQ(SaveLoad::LoadTutorialSteps(), 0) << "the next file starts empty";
}

// With 5 asked for, 3 stored records are filled up with locked ones for levels 3 and 4, and 7
// stored ones are cut to the first 5. The stored list keeps its own length of 3 or 7 either way.
TEST_F(SaveLoadTest, LevelRecordListIsShapedToTheAskedLengthWithoutStoringIt) {
    OpenFacade();
    for (int stored : {3, 7}) {
        SCOPED_TRACE(stored);
        std::vector<LevelData_Save> list(static_cast<size_t>(stored));
        for (int i = 0; i < stored; ++i) {
            // The stored levels follow the numbering that filled-up records get, so the level
            // check holds at every index and only IsUnlocked tells stored records from new ones.
            list[static_cast<size_t>(i)].Level = i;
            list[static_cast<size_t>(i)].IsUnlocked = true;
        }
        SaveLoad::SaveLevelDataList(list);
        std::vector<LevelData_Save> shaped = SaveLoad::LoadLevelDataList(5);
        ASSERT_EQ(shaped.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(shaped[static_cast<size_t>(i)].Level, i);
            EXPECT_EQ(shaped[static_cast<size_t>(i)].Area, 0);
            EXPECT_EQ(shaped[static_cast<size_t>(i)].IsUnlocked, i < stored)
                << "only stored ones are unlocked";
        }
        EXPECT_EQ(SaveStore::LoadArray<LevelData_Save>(SaveLoad::Key("LevelDataSave_all")).size(),
                  static_cast<size_t>(stored));
    }
    SaveStore::Delete(SaveLoad::Key("LevelDataSave_all"));
    EXPECT_EQ(SaveLoad::LoadLevelDataList(2)[1].Q_Pickup_Score, -1) << "nothing stored: fresh records";
}

// Adding keeps the present order and appends only names not yet there: "flag, bench" plus "bench,
// lamp, flag, kite" gives "flag, bench, lamp, kite".
TEST_F(SaveLoadTest, UnlockedSpritesAreAddedOnceInTheirOrder) {
    OpenFacade();
    SaveLoad::SaveUnlockedSprites({"flag", "bench"});
    SaveLoad::AddUnlockedSprites({"bench", "lamp", "flag", "kite"});
    EXPECT_EQ(SaveLoad::GetUnlockedSprites(), (std::vector<std::string>{"flag", "bench", "lamp", "kite"}));
    SaveLoad::AddUnlockedSprites({"lamp"});
    EXPECT_EQ(SaveLoad::GetUnlockedSprites().size(), 4u);
}

// The same key may hold a bool or a number. A stored true reads as 1, false and an absent entry as
// 0, and a stored 2 stays 2.
TEST_F(SaveLoadTest, PipUnlockReadsAsANumberWhicheverScreenStoredIt) {
    OpenFacade();
    SaveStore::Save(SaveLoad::Key("CharacterUnlocked_3"), true);
    SaveStore::Save(SaveLoad::Key("CharacterUnlocked_4"), false);
    SaveLoad::SaveCharacterUnlocked(5, 2);
    struct Row {
        int pip, value;
    };
    for (Row r : {Row{2, 0}, Row{3, 1}, Row{4, 0}, Row{5, 2}})
        EXPECT_EQ(SaveLoad::LoadCharacterUnlocked(r.pip), r.value) << "pip " << r.pip;
}

// Each entry holds a kind its reader does not expect, such as text for a number or a number for a
// list. Reading must fall back to the default without failing, and a later save must be able to
// replace the entry.
TEST_F(SaveLoadTest, EntriesOfAnotherKindFromADamagedOrOlderSaveReadAsTheirDefaults) {
    // Written as a hand-edited or older file might hold them; the facade starts on the defaults.
    SaveStore::Save("331Moswick.txt?tag=SoftCurrency", std::string("lots"));
    SaveStore::Save("331Moswick.txt?tag=FirstTimeRun", 3.5f);
    SaveStore::Save("331Moswick.txt?tag=tutorialSteps", std::vector<int>{1, 2});
    SaveStore::Save("331Moswick.txt?tag=LevelDataSave_all", 7);
    SaveStore::Save("331Moswick.txt?tag=LastPlayedData", std::string("level 3"));
    SaveStore::Save("331Moswick.txt?tag=CharacterUnlocked_2", std::string("yes"));
    SaveStore::Save("331Moswick.txt?tag=Version", 12);
    OpenFacade();
    // The version is stamped when the component starts, which takes a frame; the number stored
    // under that key is then replaced by text.
    Frames(1);
    EXPECT_EQ(SaveLoad::SoftCurrency, 0);
    EXPECT_TRUE(SaveLoad::IsFirstRun());
    EXPECT_EQ(SaveLoad::LoadTutorialSteps(), 0);
    EXPECT_EQ(SaveLoad::LoadLevelDataList(2).size(), 2u);
    EXPECT_FALSE(SaveLoad::LoadLastPlayedData().has_value());
    EXPECT_EQ(SaveLoad::LoadCharacterUnlocked(2), 0);
    EXPECT_EQ(SaveStore::Load<std::string>(SaveLoad::Key("Version")), Application::version);
    // The unreadable "lots" counts as nothing stored, so the held 0 is the base and 0 plus 5 is
    // saved as a proper number.
    SaveLoad::SaveAddedSoftCurrency(5);
    EXPECT_EQ(SaveStore::Load<int>(SaveLoad::Key("SoftCurrency")), 5) << "the next save mends the entry";
}

// The old version must be read into _version before the new one is written over it, since both use
// the same key and "0.0.9" would otherwise be lost.
TEST_F(SaveLoadTest, StartStampsTheVersionAfterReadingTheOldOne) {
    SaveStore::Save("331Moswick.txt?tag=Version", std::string("0.0.9"));
    OpenFacade();
    Frames(1);
    EXPECT_EQ(SaveLoad::_version, "0.0.9");
    EXPECT_EQ(SaveStore::Load<std::string>(SaveLoad::Key("Version")), Application::version);
}

TEST_F(SaveLoadTest, LevelRecordIsSentOnceAndSessionEventsAtPauseAndQuit) {
    OpenFacade();
    Frames(1);
    // No level has been started, so there is no record to send and the call has to pass quietly.
    SaveLoad::SAVE_DATA_Level();
    EXPECT_TRUE(Lines("analytics event LVL_", LogLevel::Info).empty()) << "no record, no event";

    SaveLoad::DATA_StartLevelData("IntroductionLevel");
    SaveLoad::data_level->deathType = DeathType::DeathEnv;
    SaveLoad::data_level->EndCause = EndCause::InGameRetry;
    SaveLoad::data_level->StarScore = 2;
    // Sending uses up the record: it is empty afterwards, so another call would send nothing.
    // Fields left unset appear in the event as None or 0.
    SaveLoad::SAVE_DATA_Level();
    EXPECT_FALSE(SaveLoad::data_level.has_value());
    EXPECT_EQ(Lines("analytics event LVL_", LogLevel::Info),
              (std::vector<std::string>{
                  "analytics event LVL_IntroductionLevel {Q_Type: None, EndCause: InGameRetry, "
                  "DeathCause: DeathEnv, Q_time: 0, Q_StarScore: 2, Q_Score: 0}"}));

    // Pausing, resuming and quitting each send one session event, which makes the three counted
    // below.
    app->SetPaused(true);
    app->SetPaused(false);
    app->Shutdown();
    std::vector<std::string> sessions = Lines("analytics event GameSession", LogLevel::Info);
    ASSERT_EQ(sessions.size(), 3u) << "pause, resume and quit";
    EXPECT_NE(sessions[0].find("Session Ad Watched: 0, Session Count: 1, Session Version: " +
                               Application::version + ", Session UseEnergy: false"),
              std::string::npos)
        << sessions[0];
}

}  // namespace
