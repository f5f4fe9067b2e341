#include "quests/Pip_QuestItemPuzzle.h"

#include "platform/SceneObject.h"

void Pip_QuestItemPuzzle::Describe(Type<Pip_QuestItemPuzzle>& type) {
    type.Base<Pip_QuestItem>();
    type.FIELD(ps);
}

void Pip_QuestItemPuzzle::OnCreate() {
    if (!ps) ps = GetComponent<ParticleSystem>();
}

void Pip_QuestItemPuzzle::SetActiveState(bool active) {
    Pip_QuestItem::SetActiveState(active);
    if (ParticleSystem* particles = ps.Get(); particles && active) particles->emissionEnabled = true;
}

void Pip_QuestItemPuzzle::TriggeredByPlayer() {
    if (!_isActive) return;
    // The pip's tape is asked whether it is finished, marked active, and given a point here once the
    // sticky tape exists.
    Pip_QuestItem::TriggeredByPlayer();
    if (ParticleSystem* particles = ps.Get()) particles->emissionEnabled = false;
}
