#pragma once
// One level: its names, its content scene, where it sits on the map and what it rewards. Authored as
// content/data/levels/<name>.yaml and read-only while the game runs.
#include <string>
#include <vector>

#include "core/audio/MusicManager.h"
#include "hub/gifts/RewardSet.h"
#include "platform/LocalizedTerm.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

class LevelData : public DataAsset {
public:
    static void Describe(Type<LevelData>& type) {
        type.FIELD(Name).FIELD(LevelName).FIELD(SubText).FIELD(SceneName).FIELD(Area).FIELD(Level).FIELD(
            ButtonPosition);
        type.FIELD(IsDisabled)
            .FIELD(Costs)
            .FIELD(IsTutorial)
            .FIELD(LevelEnergyTime)
            .FIELD(ambientType)
            .FIELD(musicType);
        type.FIELD(int_rewards_1Star)
            .FIELD(int_rewards_2Stars)
            .FIELD(int_rewards_3Stars)
            .FIELD(int_rewards_extra);
        type.FIELD(rewards_1Stars).FIELD(rewards_2Stars).FIELD(rewards_3Stars).FIELD(rewards_Extra);
        type.FIELD(messageText)
            .FIELD(mainCharacter)
            .FIELD(Text_PickupQuest)
            .FIELD(Text_TimeTrialQuest)
            .FIELD(Text_PuzzleQuest);
    }

    std::string Name = "default";  // short name for panels and headers
    LocalizedTerm LevelName;       // the name shown to the player
    std::string SubText = "subtext";
    /// The content scene added for a run. Left unset, the loader asks for a scene called "default".
    std::string SceneName = "default";
    int Area = 0;
    int Level = 0;  // names the level's analytics events and indexes its saved record
    int ButtonPosition = 0;
    bool IsDisabled = false;
    int Costs = 1;
    bool IsTutorial = false;
    float LevelEnergyTime = 10;  // seconds
    /// What the spawn point plays at each run start; a time trial plays the racing music instead.
    MusicManager::AmbientType ambientType = MusicManager::AmbientType::Forest;
    MusicManager::MusicType musicType = MusicManager::MusicType::Anthem;
    // Reward ids per star count, and the extra one after a time trial.
    std::vector<int> int_rewards_1Star;
    std::vector<int> int_rewards_2Stars;
    std::vector<int> int_rewards_3Stars;
    std::vector<int> int_rewards_extra;
    std::vector<RewardSet> rewards_1Stars;
    std::vector<RewardSet> rewards_2Stars;
    std::vector<RewardSet> rewards_3Stars;
    std::vector<RewardSet> rewards_Extra;
    LocalizedTerm messageText;
    Sprite* mainCharacter = nullptr;  // the level's robot portrait on the map and the end screen
    // What each quest kind asks, for the stage panel.
    std::string Text_PickupQuest;
    std::string Text_TimeTrialQuest;
    std::string Text_PuzzleQuest;
};
