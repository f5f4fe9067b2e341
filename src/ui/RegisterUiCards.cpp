/*
 * Registers the component types of the stage, story, quest, leaderboard and reward cards, each
 * under a string equal to its class name. The calls are unconditional and pass nothing from one to
 * the next.
 */
#include "ui/RegisterUiCards.h"

#include "platform/SceneComponent.h"
#include "ui/cards/LeaderboardManager.h"
#include "ui/cards/UI_LeaderboardPanel.h"
#include "ui/cards/UI_RewardPanel.h"
#include "ui/cards/UI_StageInfo.h"
#include "ui/cards/UI_StageQuest.h"
#include "ui/cards/UI_StoryPanel.h"

void RegisterUiCards() {
    RegisterComponent<UI_StageInfo>("UI_StageInfo");
    RegisterComponent<UI_StoryPanel>("UI_StoryPanel");
    RegisterComponent<UI_StageQuest>("UI_StageQuest");
    RegisterComponent<UI_LeaderboardPanel>("UI_LeaderboardPanel");
    RegisterComponent<LeaderboardManager>("LeaderboardManager");
    RegisterComponent<UI_RewardPanel>("UI_RewardPanel");
}
