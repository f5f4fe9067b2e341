#include "scripting/switches/ParticleTrigger.h"

#include "flight/pip/PipTouch.h"
#include "platform/Collider2D.h"
#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"

void ParticleTrigger::Describe(Type<ParticleTrigger>& type) { type.FIELD(ps).FIELD(sp); }

void ParticleTrigger::OnStart() { ps = GetComponent<ParticleSystem>(); }

void ParticleTrigger::OnOverlapBegin(Collider2D& other) {
    if (!PipTouch::IsPlayer(other)) return;
    if (sp) sp->SetEnabled(false);
    if (ps) ps->Emit(kBurst);
}
