#pragma once
// Names the kind of scene the game is in. It holds no behaviour of its own: loading by kind is left to
// LoadScene and the boot scene's loader.
#include <memory>

#include "core/services/Singleton.h"
#include "platform/Enum.h"

class SceneLoadOperation;

class GameSceneManager : public Singleton<GameSceneManager> {
public:
    MEMBER_ENUM(sceneType, mainMenu, characterSelect, level)

    static void Describe(Type<GameSceneManager>& type) {
        type.Base<Singleton<GameSceneManager>>().FIELD(_Activetype).FIELD(_mainMenu).FIELD(_characterSelect);
        type.FIELD(_levels).FIELD(_activeScene).ACTION(LoadSceneType);
    }

    void LoadSceneType(sceneType) {}

    sceneType _Activetype = sceneType::mainMenu;
    // Scene names by kind.
    std::string _mainMenu, _characterSelect, _levels, _activeScene;
    std::shared_ptr<SceneLoadOperation> curLoading;

private:
    void OnCreate() override { Object().KeepAcrossLoads(); }
};
