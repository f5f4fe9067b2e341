#pragma once
// A signpost of the hub that leads into a level on no map, with the one quest that level is made for:
// a tap on it starts the run as the map's play button would. The level's end screen leads home again
// (UI_EndScreen, for a level the map does not list).
//
//   LevelSignpost: {level: levels/side/tape-works, questType: Puzzle}
//   Button: {onClick: [{target: ..., call: LevelSignpost.Enter}]}
#include "core/data/QuestType.h"
#include "platform/SceneComponent.h"

class LevelData;

class LevelSignpost : public SceneComponent {
public:
    static void Describe(Type<LevelSignpost>& type);

    /// Starts the level with its quest; nothing while the hub is not the screen in front, or when the
    /// level's content is not in this build.
    void Enter();

    LevelData* level = nullptr;
    QuestType questType = QuestType::Pickup;
};
