/*
 * Answers text lookups by scanning three lists: records per robot, per mood and per kind of quest.
 * GetText splits on progress: a running quest reads the note for its kind, while a quest not
 * started or finished goes to the robot's record, whose own GetText picks the line. The fly-away
 * lines by robot first turn the robot into a mood, then look that mood up.
 */
#include "quests/dialogue/DialogDB.h"

void DialogDB::Describe(Type<DialogDB>& type) {
    type.FIELD(RobotDialogs).FIELD(Moods).FIELD(QuestIncomplete).FIELD(activeDialog);
    type.ACTION(GetText).ACTION(GetQuestStartedConfirmed);
    using ByRobot = std::string (DialogDB::*)(RobotNames) const;
    // The method is overloaded by robot and by mood, so the cast has to pick which one the action
    // binds to.
    type.Action("GetMoodFlyAwayStart",
                [](auto*) { return static_cast<ByRobot>(&DialogDB::GetMoodFlyAwayStart); });
    type.Action("GetMoodFlyAwayComplete",
                [](auto*) { return static_cast<ByRobot>(&DialogDB::GetMoodFlyAwayComplete); });
}

RobotDialogOptions RobotDialogOptions::Blank() {
    RobotDialogOptions r;
    // A new record carries default lines, so each one is emptied here; nameID and mood keep their
    // defaults.
    for (std::string* line :
         {&r.TriggerActive_Start, &r.TriggerActive_Finish, &r.Bits_Start, &r.Bits_Finish, &r.Photo_Start,
          &r.Photo_Finish, &r.TimeTrial_Start, &r.TimeTrial_Finish_1, &r.TimeTrial_Finish_2,
          &r.TimeTrial_Finish_3, &r.TimeTrial_Finish_4, &r.TimeTrial_Finish_5})
        line->clear();
    return r;
}

std::string RobotDialogOptions::GetText(QuestType type, QuestProgress progress, int score) const {
    if (progress == QuestProgress::Finish) {
        switch (type) {
            case QuestType::Activation:
                return TriggerActive_Finish;
            case QuestType::Pickup:
                return Bits_Finish;
            case QuestType::Photo:
                return Photo_Finish;
            case QuestType::TimeTrial: {
                const std::string* ratings[] = {&TimeTrial_Finish_1, &TimeTrial_Finish_2, &TimeTrial_Finish_3,
                                                &TimeTrial_Finish_4, &TimeTrial_Finish_5};
                // A rating of 4 reads ratings[3], TimeTrial_Finish_4; a score of 0 or 6 gives an
                // empty string instead of reading outside the array.
                return score >= 1 && score <= 5 ? *ratings[score - 1] : std::string();
            }
            default:
                return {};
        }
    }
    if (progress == QuestProgress::NotActive) {
        switch (type) {
            case QuestType::Activation:
                return TriggerActive_Start;
            case QuestType::Pickup:
                return Bits_Start;
            case QuestType::Photo:
                return Photo_Start;
            case QuestType::TimeTrial:
                return TimeTrial_Start;
            default:
                return {};
        }
    }
    return {};
}

RobotDialogOptions DialogDB::GetActiveDialog(RobotNames name) const {
    for (const RobotDialogOptions& r : RobotDialogs)
        if (r.nameID == name) return r;
    return RobotDialogs.empty() ? RobotDialogOptions::Blank() : RobotDialogs.front();
}

std::string DialogDB::GetText(RobotNames name, QuestType type, QuestProgress progress, int score) {
    activeDialog = GetActiveDialog(name);
    if (progress == QuestProgress::Active || progress == QuestProgress::ReadyToFinish) {
        for (const QuestStatusDialog& s : QuestIncomplete)
            if (s.type == type) return s.QuestType_Incomplete;
        return {};
    }
    // Searched again rather than read from activeDialog, which can hold another robot's record
    // when this one has none; here that case must give an empty string.
    for (const RobotDialogOptions& r : RobotDialogs)
        if (r.nameID == name) return r.GetText(type, progress, score);
    return {};
}

std::string DialogDB::GetQuestStartedConfirmed(QuestType type) const {
    for (const QuestStatusDialog& s : QuestIncomplete)
        if (s.type == type) return s.QuestType_StartConfirmation;
    return {};
}

::Mood DialogDB::MoodOf(RobotNames name) const {
    ::Mood mood = ::Mood::Angry;
    // No early exit: with two records for one robot, the later one's mood wins, whereas GetText
    // uses the first.
    for (const RobotDialogOptions& r : RobotDialogs)
        if (r.nameID == name) mood = r.mood;
    return mood;
}

const MoodDialogOptions* DialogDB::FindMood(::Mood mood) const {
    // The pointer goes into Moods, so it holds only until that list changes.
    for (const MoodDialogOptions& m : Moods)
        if (m.name == mood) return &m;
    return nullptr;
}

std::string DialogDB::GetMoodFlyAwayStart(RobotNames name) const { return GetMoodFlyAwayStart(MoodOf(name)); }
std::string DialogDB::GetMoodFlyAwayComplete(RobotNames name) const {
    return GetMoodFlyAwayComplete(MoodOf(name));
}
std::string DialogDB::GetMoodFlyAwayStart(::Mood mood) const {
    const MoodDialogOptions* m = FindMood(mood);
    return m ? m->Mood_FlyAwayMissionStart : std::string();
}
std::string DialogDB::GetMoodFlyAwayComplete(::Mood mood) const {
    const MoodDialogOptions* m = FindMood(mood);
    return m ? m->Mood_FlyAwayMissionComplete : std::string();
}
