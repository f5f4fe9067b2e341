#pragma once
// Plain quest lines per quest-giving robot, apart from the robots' translated dialogue: what a robot
// says when one of its quests starts or is done (by kind, a race by its rating of 1 to 5), lines by
// mood for a robot flying off, and the notes of a quest still running or just started. Every lookup
// takes the first matching entry and gives the empty string when none matches.
//
//   DialogDB* db = Resources::Load<DialogDB>("data/quests/dialog_db");
//   std::string line = db->GetText(RobotNames::Ben, QuestType::TimeTrial, QuestProgress::Finish, 4);
#include <string>
#include <vector>

#include "core/data/QuestType.h"
#include "platform/Resources.h"
#include "quests/PipQuest.h"
#include "quests/catalog/RobotNames.h"

ENUM(Mood, Angry, Dissapointed, Indifferent, Insecure, Shocked, Laidback, Joyful, Nothing, Error, Energetic)

struct RobotDialogOptions {
    static void Describe(Type<RobotDialogOptions>& type) {
        type.FIELD(name).FIELD(nameID).FIELD(mood).FIELD(TriggerActive_Start).FIELD(TriggerActive_Finish);
        type.FIELD(Bits_Start)
            .FIELD(Bits_Finish)
            .FIELD(Photo_Start)
            .FIELD(Photo_Finish)
            .FIELD(TimeTrial_Start);
        type.FIELD(TimeTrial_Finish_1).FIELD(TimeTrial_Finish_2).FIELD(TimeTrial_Finish_3);
        type.FIELD(TimeTrial_Finish_4).FIELD(TimeTrial_Finish_5);
    }

    std::string name;
    RobotNames nameID = RobotNames::Ben;
    ::Mood mood = ::Mood::Angry;
    std::string TriggerActive_Start = "Activate start";
    std::string TriggerActive_Finish = "Activate complete";
    std::string Bits_Start = "Bits start";
    std::string Bits_Finish = "Bits end";
    std::string Photo_Start = "Photo start";
    std::string Photo_Finish = "Photo end";
    std::string TimeTrial_Start = "This is a Race, hurry!";
    std::string TimeTrial_Finish_1 = "Well, at least you tried!";
    std::string TimeTrial_Finish_2 = "Not bad, but I know you can do better!";
    std::string TimeTrial_Finish_3 = "You\u2019ve done alright, keep improving!";
    std::string TimeTrial_Finish_4 = "You are really fast! Almost a perfect run! ";
    std::string TimeTrial_Finish_5 = "Perfect! No one\u2019s faster then you!";

    /// Done: the kind's finish line (a race's by `score`, 1 to 5); not started: its start line; else empty.
    std::string GetText(QuestType type, QuestProgress progress, int score) const;
    /// A record whose every line is empty: what a lookup in an empty list gives.
    static RobotDialogOptions Blank();
};

struct MoodDialogOptions {
    static void Describe(Type<MoodDialogOptions>& type) {
        type.FIELD(name).FIELD(Mood_FlyAwayMissionStart).FIELD(Mood_FlyAwayMissionComplete);
    }
    ::Mood name = ::Mood::Angry;
    std::string Mood_FlyAwayMissionStart = "Mood fly away start";
    std::string Mood_FlyAwayMissionComplete = "Mood fly Mission complete";
};

struct QuestStatusDialog {
    static void Describe(Type<QuestStatusDialog>& type) {
        // Written `questType` in data files, as quests write theirs.
        type.Field("questType", [](auto*) { return &QuestStatusDialog::type; });
        type.FIELD(QuestType_Incomplete).FIELD(QuestType_StartConfirmation);
    }
    QuestType type = QuestType::Pickup;
    std::string QuestType_Incomplete = "Quest incomplete";
    std::string QuestType_StartConfirmation = "Quest started";
};

class DialogDB : public DataAsset {
public:
    static void Describe(Type<DialogDB>& type);

    std::vector<RobotDialogOptions> RobotDialogs;
    std::vector<MoodDialogOptions> Moods;
    std::vector<QuestStatusDialog> QuestIncomplete;
    RobotDialogOptions activeDialog = RobotDialogOptions::Blank();  // the record of the last GetText

    /// A running quest (Active, ReadyToFinish) gives its kind's incomplete note; any other progress
    /// the robot's line for it.
    std::string GetText(RobotNames name, QuestType type, QuestProgress progress, int score);
    /// The robot's record, else the first record, else a blank one.
    RobotDialogOptions GetActiveDialog(RobotNames name) const;
    std::string GetQuestStartedConfirmed(QuestType type) const;
    /// By robot: the mood of its last record (Angry when it has none).
    std::string GetMoodFlyAwayStart(RobotNames name) const;
    std::string GetMoodFlyAwayStart(::Mood mood) const;
    std::string GetMoodFlyAwayComplete(RobotNames name) const;
    std::string GetMoodFlyAwayComplete(::Mood mood) const;

private:
    ::Mood MoodOf(RobotNames name) const;
    const MoodDialogOptions* FindMood(::Mood mood) const;
};
