/*
 * Reacts to the player's collider alone: a touch hides the sprite, emits a burst and may play a
 * sound.
 */
#include "scripting/switches/ParticleTrigger.h"

#include "flight/pip/PipTouch.h"
#include "flight/run/PlaySfx.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void ParticleTrigger::Describe(Type<ParticleTrigger>& type) { type.FIELD(ps).FIELD(sp).FIELD(sound); }

void ParticleTrigger::OnStart() { ps = GetComponent<ParticleSystem>(); }

void ParticleTrigger::OnOverlapBegin(Collider2D& other) {
    if (!PipTouch::IsPlayer(other)) return;
    // Read before the sprite is hidden below, or a set sprite would always silence the sound.
    const bool whole = !sp || sp->Enabled();
    if (sp) sp->SetEnabled(false);
    if (ps) ps->Emit(kBurst);
    if (whole && sound != SFXenums::none) PlaySfx(sound);
}
