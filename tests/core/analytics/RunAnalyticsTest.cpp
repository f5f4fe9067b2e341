// The analytics of a level run: how its record is named when opened, and what leaving sends.
#include "core/CoreFixture.h"
#include "core/analytics/RunAnalytics.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/save/SaveLoad.h"

namespace {

// Reads the results back from the log: the analytics write their events there as text, and
// CoreFixture collects the lines.
class RunAnalyticsTest : public CoreFixture {
protected:
    void TearDown() override {
        // The tests point this static at a LevelData on their own stack, so it must not outlive
        // the test body.
        PersistantData::LevelDataToPlay = nullptr;
        CoreFixture::TearDown();
    }
    /// What reached the analytics, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        // Finding the prefix at position 0 is a starts-with test; other log lines are left out.
        for (const auto& l : logged)
            if (l.text.rfind("analytics ", 0) == 0 || l.text.rfind("usage ", 0) == 0) out.push_back(l.text);
        return out;
    }
};

TEST_F(RunAnalyticsTest, RecordNameAndEventsFollowTheTutorialStepAndTheChosenLevel) {
    LevelData meadow;
    meadow.SceneName = "Level_Meadow01";
    meadow.Level = 1;
    struct Row {
        int tutorialStep;
        LevelData* level;
        EndCause cause;
        std::vector<std::string> sent;
    };
    // The one "{}" marks the place of the end cause; the outer braces enclose text, so the search
    // below cannot hit them.
    const std::string values =
        "{Q_Type: None, EndCause: {}, DeathCause: None, Q_time: 0, Q_StarScore: 0, Q_Score: 0}";
    auto event = [&](const std::string& name, const std::string& cause) {
        std::string v = values;
        v.replace(v.find("{}"), 2, cause);
        return "analytics event LVL_" + name + " " + v;
    };
    // Step 0 names the event IntroductionLevel whatever the level and logs no "analytics level
    // start" line; step 2 uses the level's scene name. An end cause of None sends the event but no
    // "usage level end" line. Without a level nothing is sent.
    std::vector<Row> rows = {
        {0,
         &meadow,
         EndCause::InGameQuit,
         {"usage level start level 1", "usage level end level 1 success false {EndCause: InGameQuit}",
          event("IntroductionLevel", "InGameQuit")}},
        {2,
         &meadow,
         EndCause::None,
         {"analytics level start Level_Meadow01", "usage level start level 1",
          event("Level_Meadow01", "None")}},
        {2,
         &meadow,
         EndCause::FinishRetry,
         {"analytics level start Level_Meadow01", "usage level start level 1",
          "usage level end level 1 success true {EndCause: FinishRetry}",
          event("Level_Meadow01", "FinishRetry")}},
        {2, nullptr, EndCause::InGameRetry, {}},
    };
    // The rows share the static record, and the one without a level has to come last: its record
    // stays open and is read after the loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(fmt::format("step {} cause {}", row.tutorialStep, EnumName(row.cause)));
        logged.clear();
        SaveLoad::_tutProgress = row.tutorialStep;
        PersistantData::LevelDataToPlay = row.level;
        RunAnalytics::OpenRunRecord();
        ASSERT_TRUE(SaveLoad::data_level.has_value());
        EXPECT_EQ(SaveLoad::data_level->LevelStart, 1);
        RunAnalytics::SendRunRecord(row.cause);
        EXPECT_EQ(Sent(), row.sent);
        EXPECT_EQ(SaveLoad::data_level.has_value(), row.level == nullptr)
            << "a sent record is dropped; one without a level waits for the next run start";
    }
    // Left by the last row, which had no level to take a name from.
    EXPECT_EQ(SaveLoad::data_level->LevelName, "EditorLevel");
}

TEST_F(RunAnalyticsTest, ACrashThenARestartSendsTheMomentOfTheCrash) {
    LevelData meadow;
    meadow.SceneName = "Level_Meadow01";
    PersistantData::LevelDataToPlay = &meadow;
    SaveLoad::_tutProgress = 2;
    RunAnalytics::OpenRunRecord();
    // Refers into the stored record, which sending drops, so it must not be used after
    // SendRunRecord.
    DATA_level& record = *SaveLoad::data_level;
    record.deathType = DeathType::DeathEnv;
    record.StarScore = 2;
    record.Score = 1.5f;
    record.QuestDuration = 12.25f;
    record.QuestType = QuestType::Pickup;
    RunAnalytics::SendRunRecord(EndCause::InGameRetry);
    // The event is the last line sent, after those for the level's start and end.
    EXPECT_EQ(
        Sent().back(),
        "analytics event LVL_Level_Meadow01 {Q_Type: Pickup, EndCause: InGameRetry, DeathCause: DeathEnv, "
        "Q_time: 12.25, Q_StarScore: 2, Q_Score: 1.5}");
}

}  // namespace
