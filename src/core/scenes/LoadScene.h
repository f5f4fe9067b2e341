#pragma once
// The main scene's loader of level content scenes. Each run's content (terrain, spawn point, tunnels,
// pickups) is a scene of its own, added to the main scene in the background and removed again when the
// player goes back to the hub.
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class SceneLoadOperation;
class CanvasText;

class LoadScene : public SceneComponent {
public:
    static void Describe(Type<LoadScene>& type);

    /// Removes the current content scene and adds that of the level to play, held back for at least
    /// _minTime; Globals::FinishLevelLoad follows once it is open.
    void LoadGameScene();
    /// Removes the current content scene in the background, a load still in progress included.
    void UnloadScene();
    /// Adds the level to play's content scene at once.
    void GetScene();

    Ref<CanvasText> subHeader;
    std::string _activeScene;  // the content scene added or being added; empty when none
    std::shared_ptr<SceneLoadOperation> _load;
    bool _doneLoad = false;
    float _minTime = 1;  // seconds of game time

private:
    // Routines take plain pointers: the operations stay alive in _loads until their routine ends.
    ResumableRoutine LoadContent(SceneLoadOperation* load);
    std::vector<std::shared_ptr<SceneLoadOperation>> _loads;
};
