#pragma once
// A delivery zone: the flown pip flying into it hands everything it carries to the quest giver whose
// conditions sit on the same object.
#include "platform/Collider2D.h"
#include "platform/SceneComponent.h"

class Quest_Conditions;

class QuestConditionTrigger : public SceneComponent {
public:
    static void Describe(Type<QuestConditionTrigger>& type);

    Ref<Quest_Conditions> qc;

private:
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
};
