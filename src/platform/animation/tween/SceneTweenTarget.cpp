/*
 * Packs a RefId into the 64-bit key of a tween target and looks it up afresh whenever the target's
 * life or name is asked for, so no pointer is kept.
 */
#include "platform/animation/tween/SceneTweenTarget.h"

#include "platform/SceneComponent.h"
#include "platform/SceneObject.h"

namespace {
RefId IdOf(uint64_t key) { return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)}; }

bool Alive(uint64_t key) { return Referable::Resolve(IdOf(key)) != nullptr; }

std::string Describe(uint64_t key) {
    // dynamic_cast of null gives null, so a lost target falls through to the last line.
    Referable* target = Referable::Resolve(IdOf(key));
    if (auto* object = dynamic_cast<SceneObject*>(target)) return object->Path();
    if (auto* component = dynamic_cast<SceneComponent*>(target)) return component->Path();
    return "a destroyed tween target";
}
}  // namespace

TweenTarget TweenTargetOf(RefId id) {
    // Index 3 with generation 7 gives 0x0000000300000007; IdOf must split it the same way.
    return {(static_cast<uint64_t>(id.index) << 32) | id.generation, &Alive, &Describe};
}

TweenTarget TweenTargetOf(const Referable& target) { return TweenTargetOf(target.Id()); }
