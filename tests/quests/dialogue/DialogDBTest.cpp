// The plain quest lines: which entry a lookup takes, and that nothing found reads as empty.
#include <gtest/gtest.h>

#include "quests/dialogue/DialogDB.h"

namespace {

// Only two lines are set and both carry `tag`, so a result shows which record it came from. The
// other lines keep the defaults of the record type.
RobotDialogOptions Robot(RobotNames id, Mood mood, const std::string& tag) {
    RobotDialogOptions r;
    r.nameID = id;
    r.mood = mood;
    r.Bits_Finish = tag + " bits";
    r.TimeTrial_Finish_5 = tag + " perfect";
    return r;
}

// Ben has two records with different moods, so that taking the first and taking the last give
// different answers. Shocked is the only mood with a record, and Pickup the only kind with a
// status record.
DialogDB Filled() {
    DialogDB db;
    db.RobotDialogs = {Robot(RobotNames::Ben, Mood::Joyful, "ben"),
                       Robot(RobotNames::Martha, Mood::Angry, "martha"),
                       Robot(RobotNames::Ben, Mood::Shocked, "ben again")};
    MoodDialogOptions shocked;
    shocked.name = Mood::Shocked;
    shocked.Mood_FlyAwayMissionStart = "off it goes";
    db.Moods = {shocked};
    QuestStatusDialog pickup;
    pickup.type = QuestType::Pickup;
    pickup.QuestType_Incomplete = "still missing";
    db.QuestIncomplete = {pickup};
    return db;
}

TEST(DialogDB, LookupsTakeTheFirstMatchAndFallBackToEmpty) {
    DialogDB db = Filled();
    struct Case {
        RobotNames name;
        QuestType type;
        QuestProgress progress;
        int score;
        std::string text;
    };
    // A finished pickup ignores the score, while a finished time trial picks its line by a score
    // from 1 to 5; 0 and 6 fall outside and give nothing. Texts that Filled doesn't set, such as
    // the one for a score of 1, are defaults of the record.
    const Case cases[] = {
        {RobotNames::Ben, QuestType::Pickup, QuestProgress::Finish, 0, "ben bits"},
        {RobotNames::Ben, QuestType::TimeTrial, QuestProgress::Finish, 5, "ben perfect"},
        {RobotNames::Ben, QuestType::TimeTrial, QuestProgress::Finish, 6, ""},
        {RobotNames::Ben, QuestType::TimeTrial, QuestProgress::Finish, 0, ""},
        {RobotNames::Ben, QuestType::TimeTrial, QuestProgress::Finish, 1, "Well, at least you tried!"},
        {RobotNames::Martha, QuestType::Photo, QuestProgress::NotActive, 0, "Photo start"},
        {RobotNames::Martha, QuestType::Puzzle, QuestProgress::NotActive, 0, ""},
        {RobotNames::Martha, QuestType::Pickup, QuestProgress::Reset, 0, ""},
        {RobotNames::Martha, QuestType::Pickup, QuestProgress::Active, 0, "still missing"},
        {RobotNames::Martha, QuestType::Photo, QuestProgress::ReadyToFinish, 0, ""},
        {RobotNames::Anne, QuestType::Pickup, QuestProgress::Finish, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db.GetText(c.name, c.type, c.progress, c.score), c.text)
            << EnumName(c.name) << " " << EnumName(c.type) << " " << EnumName(c.progress) << " " << c.score;
    // This depends on the order of the table: Anne, who has no record, is looked up last. Her text
    // is empty, yet the active record is then the first of the list and not Martha's from the
    // cases before.
    EXPECT_EQ(db.activeDialog.Bits_Finish, "ben bits") << "an unknown robot's lookup keeps the first record";
    EXPECT_EQ(db.GetActiveDialog(RobotNames::Martha).Bits_Finish, "martha bits");
}

// Here the last record of a robot decides, while GetText above takes the first. Ben's first record
// is joyful, a mood without a record, so taking that one would give an empty line.
TEST(DialogDB, MoodsComeFromTheRobotsLastRecord) {
    DialogDB db = Filled();
    EXPECT_EQ(db.GetMoodFlyAwayStart(RobotNames::Ben), "off it goes") << "Ben's last record is shocked";
    EXPECT_EQ(db.GetMoodFlyAwayComplete(RobotNames::Ben), "Mood fly Mission complete");
    EXPECT_EQ(db.GetMoodFlyAwayStart(RobotNames::Martha), "") << "no angry mood record";
    // The lookup by mood skips the robot records and follows the same rule: no record for the
    // mood, no line.
    EXPECT_EQ(db.GetMoodFlyAwayStart(Mood::Joyful), "");
    EXPECT_EQ(db.GetQuestStartedConfirmed(QuestType::Pickup), "Quest started");
    EXPECT_EQ(db.GetQuestStartedConfirmed(QuestType::Photo), "");
}

// Default texts live in the records, so without records they don't appear either: the pickup line
// `Quest started` needs a Pickup record. The active record has to be readable before a lookup has
// found anything.
TEST(DialogDB, EmptyListsGiveEmptyLines) {
    DialogDB db;
    EXPECT_EQ(db.GetText(RobotNames::Ben, QuestType::Pickup, QuestProgress::Finish, 3), "");
    EXPECT_EQ(db.GetActiveDialog(RobotNames::Ben).TimeTrial_Start, "");
    EXPECT_EQ(db.activeDialog.Bits_Start, "");
    EXPECT_EQ(db.GetMoodFlyAwayStart(RobotNames::Ben), "");
    EXPECT_EQ(db.GetMoodFlyAwayComplete(Mood::Angry), "");
    EXPECT_EQ(db.GetQuestStartedConfirmed(QuestType::TimeTrial), "");
}

}  // namespace
