/*
 * Moves particle effects between a storage list and an active list. Take gets a copy through
 * FX_GetFX, lists it as active and starts it; after each frame Check_FXs hands finished ones to
 * FX_StoreFX, which switches them off for reuse.
 */
#include "flight/fx/EffectPool.h"

#include <algorithm>

#include "platform/SceneObject.h"

void EffectPool::Describe(Type<EffectPool>& type) {
    type.FIELD(Template_List_FX).FIELD(Template_Storage_FX).FIELD(Template_Active_FX);
    type.ACTION(FX_GetFX).ACTION(Check_FXs);
}

Ref<SceneObject> EffectPool::FX_GetFX(std::string tag) {
    for (auto it = Template_Storage_FX.begin(); it != Template_Storage_FX.end(); ++it) {
        ParticleSystem* fx = it->Get();
        if (fx && fx->HasTag(tag)) {
            // Erasing invalidates the iterator, so the function returns at once, using the pointer
            // taken before. A caller that skips Take must store the copy itself, since it is now
            // in neither list.
            Template_Storage_FX.erase(it);
            return &fx->Object();
        }
    }
    for (const Ref<ParticleSystem>& source : Template_List_FX) {
        ParticleSystem* fx = source.Get();
        if (!fx || !fx->HasTag(tag)) continue;
        const SceneObject& from = fx->Object();
        Vec3 at = from.Position();
        Vec3 turn = from.Euler();
        SceneObject* copy = from.Clone(nullptr);
        copy->SetPosition(at);
        copy->SetEuler(turn);
        return copy;
    }
    return nullptr;
}

SceneObject* EffectPool::Take(const std::string& tag, const Vec3* pos, bool play) {
    SceneObject* copy = FX_GetFX(tag).Get();
    if (!copy) return nullptr;
    ParticleSystem* fx = copy->GetComponent<ParticleSystem>();
    Template_Active_FX.emplace_back(fx);
    if (pos) copy->SetPosition(*pos);
    // Stored copies are inactive with emission off, so both are switched on again before Play.
    copy->SetActive(true);
    if (play && fx) {
        fx->emissionEnabled = true;
        fx->Play();
    }
    return copy;
}

void EffectPool::FX_StoreFX(SceneObject* FX) {
    if (!FX) return;
    ParticleSystem* fx = FX->GetComponent<ParticleSystem>();
    if (fx) {
        fx->emissionEnabled = false;
        // Leaving the active list before joining storage keeps a copy from being handed out while
        // still counted as active.
        std::erase(Template_Active_FX, Ref<ParticleSystem>(fx));
        Template_Storage_FX.emplace_back(fx);
    }
    FX->SetActive(false);
}

void EffectPool::Check_FXs() {
    for (size_t i = 0; i < Template_Active_FX.size();) {
        ParticleSystem* fx = Template_Active_FX[i].Get();
        // Entries whose system no longer exists are dropped, not stored.
        if (!fx) {
            Template_Active_FX.erase(Template_Active_FX.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (!fx->IsAlive()) {
            FX_StoreFX(&fx->Object());  // removes entry i, so the next one moves into its place
        } else {
            ++i;
        }
    }
}

void EffectPool::OnAfterFrame() {
    if (!Template_Active_FX.empty()) Check_FXs();
}
