#pragma once
// A point of a puzzle: touched in flight it counts towards the puzzle and anchors the pip's tape there.
// Its sparkle runs while it waits to be touched.
#include "platform/ParticleSystem.h"
#include "quests/Pip_QuestItem.h"

class Pip_QuestItemPuzzle : public Pip_QuestItem {
public:
    static void Describe(Type<Pip_QuestItemPuzzle>& type);

    Ref<ParticleSystem> ps;

    void SetActiveState(bool active) override;
    void TriggeredByPlayer() override;

private:
    void OnCreate() override;
};
