#pragma once
// Marks a run as the introduction level's: the cached tutorial step becomes 0, so this run's analytics
// carry the introduction's name. Nothing is written to the save.
#include "platform/SceneComponent.h"

class FirstLevel : public SceneComponent {
public:
    static void Describe(Type<FirstLevel>&) {}

private:
    void OnStart() override;
};
