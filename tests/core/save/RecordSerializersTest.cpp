// Saved records are written as their fields in a fixed order, which is the file format, and read back
// into fresh records.
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/CoreFixture.h"
#include "core/save/RecordSerializers.h"

namespace {

// Saves records through SaveStore under one file and checks them from two sides. One test flushes
// and reads the raw text line of each key, which pins the field order; the other starts a new app
// over the same folder and loads the records back. Both use the same filled pip, and both flush
// before reading, so the file on disk is what gets tested and not values still held in memory.
class RecordSerializersTest : public CoreFixture {
protected:
    static std::string Address(const std::string& key) { return "records.txt?tag=" + key; }
    /// The line of `key` in the file on disk, after a flush.
    static std::string FileLine(const std::string& key) {
        // The file is read with a plain stream that knows nothing of the store, so entries not yet
        // written out would be missed.
        SaveStore::Flush();
        std::ifstream in(std::filesystem::path(SaveStore::Folder()) / "records.txt");
        // The key is matched with both its quotes and only at the start of a line, so "quest" does
        // not pick up the line of "fresh quest".
        std::string line, prefix = "\"" + key + "\" = ";
        while (std::getline(in, line))
            if (line.rfind(prefix, 0) == 0) return line.substr(prefix.size());
        return "(missing)";
    }
    /// Starts a new app over the same save folder, so what is read back comes from the disk.
    void Restart() {
        SaveStore::Flush();
        // The old app goes before the new one is made; a load from the first app could be answered
        // from memory and prove nothing about the file.
        app.reset();
        MakeApp(RegisterCore);
    }
};

// The fractions used, such as 1.5, 0.25 and 0.75, are exact in binary, so they print short and can
// be compared with plain equality after a round trip.
PipData SomePip() {
    PipData p;
    p.Unselectable = true;
    p.name = "Bolt";
    p.layoutNr = 2;
    p.skinName = "moss";
    p.pipID = 5;
    p.state = PipData::PipState::Waiting;
    p.level = 3;
    p.lastPosition = {1.5f, -2, 0.25f};
    p.pipTownData.favoriteColor = {0.25f, 0.5f, 1, 1};
    p.pipRunnerData.ObjectiveB_Finished = true;
    p.totalHappiness = 0.75f;
    p.totalEnergy = 2;
    return p;
}

TEST_F(RecordSerializersTest, FieldsAreWrittenInTheirFixedOrder) {
    // Neighbouring fields mostly get different values, so two swapped fields change the text: the
    // counters run 1 to 8 and the scores 3, 2, 1.
    LevelData_Save level;
    level.IsUnlocked = true;
    level.LevelTime = 12.5f;
    level.LevelPickups = 1;
    level.SecretsFound = 2;
    level.LevelStart = 3;
    level.LevelQuit = 4;
    level.LevelFinished = 5;
    level.LevelContinue = 6;
    level.Area = 7;
    level.Level = 8;
    level.Q_Pickup_Score = 3;
    level.Q_Time_Score = 2;
    level.Q_Puzzle_Score = 1;
    FlightData flight{1, 2, 3.5f, 4.5f, 5.5f, 6, 7, 8, 9, 10, 11, 12};
    // TimeFinished keeps its default here, and the expected text of this row stops at the "@"
    // where the date begins.
    QuestCatalogSave quest;
    quest.LastFinishedQuest = 2;

    struct Row {
        const char* key;
        std::function<void(const std::string&)> save;
        std::string written;
    };
    std::vector<Row> rows = {
        {"level", [&](const std::string& a) { SaveStore::Save(a, level); },
         "LevelData_Save{true, 12.5, 1, 2, 3, 4, 5, 6, 7, 8, 3, 2, 1}"},
        {"last",
         [](const std::string& a) {
             SaveStore::Save(a, LastPlayedLevel{"Level_Meadow01", QuestType::Tutorial, 2, 1, true});
         },
         "LastPlayedLevel{\"Level_Meadow01\", Tutorial, 2, 1, true}"},
        {"quest", [&](const std::string& a) { SaveStore::Save(a, quest); }, "QuestCatalogSave{2, @"},
        {"pip", [](const std::string& a) { SaveStore::Save(a, SomePip()); },
         "PipData{true, \"Bolt\", 2, \"moss\", 5, Waiting, 3, (1.5, -2.0, 0.25), PipTownData{(0.25, 0.5, "
         "1.0, 1.0)}, "
         "PipRunnerData{false, true, false}, 0.75, 2.0}"},
        {"flight", [&](const std::string& a) { SaveStore::Save(a, flight); },
         "FlightData{1, 2, 3.5, 4.5, 5.5, 6, 7, 8, 9, 10, 11, 12}"},
        {"cost", [](const std::string& a) { SaveStore::Save(a, ElementCollection(3, 40)); },
         "ElementCollection{3, 40}"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key);
        row.save(Address(row.key));
        std::string line = FileLine(row.key);
        // Only as many characters as the row expects are compared. The quest row checks 21
        // characters, up to its "@", and ignores the rest; a key not found gives "(missing)" and
        // fails.
        EXPECT_EQ(line.substr(0, row.written.size()), row.written) << line;
    }
}

TEST_F(RecordSerializersTest, RecordsReadBackFromDiskEqualWhatWasWritten) {
    LevelData_Save level;
    level.LevelTime = 8.25f;
    level.Level = 4;
    level.Q_Time_Score = 3;
    QuestCatalogSave quest;
    quest.LastFinishedQuest = 1;
    quest.TimeFinished = SaveDate(std::chrono::seconds(1'798'000'000));
    PipData pip = SomePip();
    // The target is a live scene object, so the null check after the reload shows that the
    // reference was dropped and not merely never set.
    pip.pipTownData.targetObject = Open("objects:\n  - {name: Home}\n")->Find("Home");
    SaveStore::Save(Address("level"), level);
    SaveStore::Save(Address("quest"), quest);
    // A default record goes through the file as well, since its date is the minimum value, the
    // extreme case for writing and parsing.
    SaveStore::Save(Address("fresh quest"), QuestCatalogSave{});
    SaveStore::Save(Address("pip"), pip);
    SaveStore::Save(Address("last"), LastPlayedLevel{"Level_Tutorial", QuestType::TimeTrial, 1, 0, false});
    Restart();

    LevelData_Save l = SaveStore::Load<LevelData_Save>(Address("level"));
    // The ties compare the fields pairwise as tuples, so one check covers both the changed fields
    // and those left at their defaults.
    EXPECT_EQ(
        std::tie(l.IsUnlocked, l.LevelTime, l.Level, l.Q_Pickup_Score, l.Q_Time_Score, l.Q_Puzzle_Score),
        std::tie(level.IsUnlocked, level.LevelTime, level.Level, level.Q_Pickup_Score, level.Q_Time_Score,
                 level.Q_Puzzle_Score));
    QuestCatalogSave q = SaveStore::Load<QuestCatalogSave>(Address("quest"));
    EXPECT_EQ(q.LastFinishedQuest, 1);
    EXPECT_EQ(q.TimeFinished, quest.TimeFinished);
    QuestCatalogSave fresh = SaveStore::Load<QuestCatalogSave>(Address("fresh quest"));
    EXPECT_EQ(fresh.LastFinishedQuest, -1);
    EXPECT_EQ(fresh.TimeFinished, SaveDate::min()) << "the earliest date survives the file";
    EXPECT_EQ(SaveStore::Load<LastPlayedLevel>(Address("last")).QType, QuestType::TimeTrial);

    PipData p = SaveStore::Load<PipData>(Address("pip"));
    EXPECT_EQ(p.name, "Bolt");
    EXPECT_EQ(p.state, PipData::PipState::Waiting);
    EXPECT_EQ(p.lastPosition, pip.lastPosition);
    EXPECT_EQ(p.pipTownData.favoriteColor, pip.pipTownData.favoriteColor);
    EXPECT_FALSE(p.pipTownData.targetObject) << "a scene object is never saved";
    EXPECT_TRUE(p.pipRunnerData.ObjectiveB_Finished);
    EXPECT_EQ(p.totalHappiness, 0.75f);
}

}  // namespace
