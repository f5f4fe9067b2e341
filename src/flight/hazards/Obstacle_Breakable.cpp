/*
 * Breaks an obstacle by hiding its graphic, disabling the colliders gathered at start, emitting a
 * burst and playing a sound. Graphic and effect are optional.
 */
#include "flight/hazards/Obstacle_Breakable.h"

#include "core/audio/SFXAudioManager.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"

void Obstacle_Breakable::Describe(Type<Obstacle_Breakable>& type) {
    type.FIELD(Graphic).FIELD(BreakEffect);
    type.ACTION(Break);
}

void Obstacle_Breakable::OnStart() {
    colliders.clear();
    for (Collider2D* c : Object().GetComponents<Collider2D>()) colliders.emplace_back(c);
}

void Obstacle_Breakable::Break() {
    if (SceneObject* g = Graphic.Get()) g->SetActive(false);
    // The object itself stays active; only its graphic and colliders go off, and nothing here
    // switches them on again.
    for (Ref<Collider2D>& c : colliders)
        if (c) c->SetEnabled(false);
    if (ParticleSystem* p = BreakEffect.Get()) p->Emit(100);
    if (SFXAudioManager* sfx = SFXAudioManager::Instance()) sfx->Play_SFX(SFXenums::Breakable_hard, -1);
}
