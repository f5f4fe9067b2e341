#pragma once
// A pool of short particle effects asked for by the tag of their object. An idle copy is reused when
// there is one, otherwise the first template with that tag is copied; a copy goes back to storage by
// itself once its particles are gone. Copies are never destroyed and the pool has no upper bound, so a
// template's system must end by itself (not loop) for its copies to come back.
#include <string>
#include <vector>

#include "platform/ParticleSystem.h"
#include "platform/SceneComponent.h"

class EffectPool : public SceneComponent {
public:
    static void Describe(Type<EffectPool>& type);

    /// An idle copy taken out of storage, or a new copy of the first template with the tag; null when
    /// neither exists. The copy is not placed, shown or counted as active.
    Ref<SceneObject> FX_GetFX(std::string tag);
    /// Back to storage: emission off, object off.
    void FX_StoreFX(SceneObject* FX);
    /// Stores every active copy whose particles are gone.
    void Check_FXs();

    /// One per effect kind; the tag of a template's object names the effect. Never played itself.
    std::vector<Ref<ParticleSystem>> Template_List_FX;
    /// Idle copies: inactive, emission off.
    std::vector<Ref<ParticleSystem>> Template_Storage_FX;
    /// Copies placed and still playing (or just finished).
    std::vector<Ref<ParticleSystem>> Template_Active_FX;

protected:
    /// Takes a copy, counts it active and switches its object on at `pos`; with `play` its emission
    /// starts over. Null when the tag has neither a copy nor a template.
    SceneObject* Take(const std::string& tag, const Vec3* pos, bool play);

private:
    void OnAfterFrame() override;
};
