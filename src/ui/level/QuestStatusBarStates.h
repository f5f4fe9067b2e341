#pragma once
// What the quest banner is showing.
#include "platform/Enum.h"

ENUM(QuestStatusBarStates, QuestStarted, QuestCompleted, QuestCancelled, QuestReward, QuestInformation,
     QuestInProgress, QuestNotAvailable, StartInformation, TutorialStart, CustomHeader)
