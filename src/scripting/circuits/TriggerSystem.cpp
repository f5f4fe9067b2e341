/*
 * Gathers the pieces and switches below this object and passes each fire or reset on to them,
 * pieces first. It keeps no on or off state itself; what a second fire does is up to each
 * receiver.
 */
#include "scripting/circuits/TriggerSystem.h"

#include "platform/SceneObject.h"
#include "scripting/circuits/TriggerChild.h"
#include "scripting/circuits/UniversalTrigger.h"

void TriggerSystem::Describe(Type<TriggerSystem>& type) {
    type.FIELD(Childlist).FIELD(TriggerList).FIELD(Child).FIELD(Graphic);
    type.ACTION(Triggered).ACTION(ResetTriggerSystem);
}

// Both lists are rebuilt from the hierarchy, so entries stored in the scene are dropped.
void TriggerSystem::OnCreate() {
    Childlist.clear();
    TriggerList.clear();
    for (TriggerChild* c : Object().GetComponentsInChildren<TriggerChild>()) Childlist.push_back(c);
    for (UniversalTrigger* t : Object().GetComponentsInChildren<UniversalTrigger>()) TriggerList.push_back(t);
}

void TriggerSystem::Triggered() {
    for (const Ref<TriggerChild>& c : Childlist)
        if (c) c->Triggered();
    for (const Ref<UniversalTrigger>& t : TriggerList)
        if (t) t->Triggered();
}

void TriggerSystem::ResetTriggerSystem() {
    for (const Ref<TriggerChild>& c : Childlist)
        if (c) c->ResetObject();
    for (const Ref<UniversalTrigger>& t : TriggerList)
        if (t) t->ResetObject();
}
