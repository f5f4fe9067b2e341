#pragma once
// Glue for the scenes that the older map switches to in place of the main scene ("Runner",
// "Runner_levels"): they are built from the main scene's pieces without its hub, so this starts their
// run at once and, when the run is left for the hub, opens the main scene again through the scene
// loader.
#include <string>

#include "platform/SceneComponent.h"

class GameManager;
class LevelData;
class LevelData_Catalogus;

class WholeSceneRun : public SceneComponent {
public:
    static void Describe(Type<WholeSceneRun>& type);

    /// Leaves the run for the hub, as the run's own home buttons do.
    void Home();
    /// Flies this scene again from its start, through the loading scene. The endless track is laid
    /// once per scene, so a restart inside it would find the pip far behind its segments.
    void Replay();

    /// The level this scene flies; when empty, the catalogue's level PersistantData::LevelToPlay.
    LevelData* level = nullptr;
    LevelData_Catalogus* catalogue = nullptr;
    std::string homeScene = "CharacterSelect";
    bool started = false;
    bool leaving = false;
    /// Once a level of the catalogue is finished here, its own record takes the finish and the best
    /// time, and the level after it is opened: the level end saves only the finished level's own
    /// number, which the older paths have opened already.
    bool opensNext = true;
    bool openedNext = false;  // the finish has been recorded
    int flownIndex = 0;       // the catalogue's number of the level flown

private:
    void OnFrame() override;
    void RecordFinish(GameManager& run);
};
