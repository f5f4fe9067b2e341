#pragma once
// Development buttons that open a test scene in place of every open one, after saving the currencies.
// Content names this component "Scenes".
#include <string>

#include "platform/SceneComponent.h"

class SceneButtons : public SceneComponent {
public:
    static void Describe(Type<SceneButtons>& type);

    void LoadGameplay();
    void LoadDebugScene();

    std::string gameplayScene = "StartScene";
    std::string debugScene = "ValueNeighbors";
    std::string emptyScene;
};
