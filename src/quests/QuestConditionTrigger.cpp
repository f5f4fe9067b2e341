#include "quests/QuestConditionTrigger.h"

#include "platform/SceneObject.h"
#include "quests/Quest_Conditions.h"

void QuestConditionTrigger::Describe(Type<QuestConditionTrigger>& type) { type.FIELD(qc); }

void QuestConditionTrigger::OnStart() {
    if (!qc) qc = GetComponent<Quest_Conditions>();
}

void QuestConditionTrigger::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player")) return;
    // The zone may be entered before its first frame has run.
    if (!qc) qc = GetComponent<Quest_Conditions>();
    if (Quest_Conditions* conditions = qc.Get()) conditions->StartDeliverRoutine();
}
