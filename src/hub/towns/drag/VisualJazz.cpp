/*
 * Grows and shrinks a handled object and drives the particle systems that accompany it. The two
 * scale routines change the local scale once a frame, read originalSize as the resting scale, and
 * end when their target reference goes empty. The particle methods do nothing when their system is
 * not set. EnableDragTrail comes before DisableDragTrail in a drag, because it fills the
 * homeParent that the trail is hung back under.
 */
#include "hub/towns/drag/VisualJazz.h"

#include <algorithm>

#include "platform/ParticleSystem.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void VisualJazz::Describe(Type<VisualJazz>& type) {
    type.FIELD(targetScaleUp).FIELD(scaleTime).FIELD(originalSize).FIELD(dragTrailEffectSystem);
    type.FIELD(dragTrailEffectTarget).FIELD(homeParent).FIELD(ShowFlower).FIELD(ShowEffect);
    type.FIELD(PlusSignList).FIELD(PlusSign).FIELD(MinusSign).FIELD(showflowerObject).FIELD(plusSignObject);
    type.FIELD(minusSignObject).FIELD(ShowEffectObject);
    type.ACTION(ScaleUp).ACTION(ScaleDown).ACTION(EnableShowEffect).ACTION(EnableShowFlower);
    type.ACTION(EnableDragTrail).ACTION(DisableDragTrail);
}

ResumableRoutine VisualJazz::scaleUp(Ref<SceneObject> targetObject) {
    if (!targetObject) co_return;
    targetObject->SetLocalScale(originalSize);
    Vec3 grown = originalSize * targetScaleUp;
    // The loop below runs while x is under the factor, so a resting x at or above it would never
    // take a step. A resting size of 2 with a factor of 1.5 goes straight to 3.
    if (originalSize.x >= targetScaleUp) {
        targetObject->SetLocalScale(grown);
        co_return;
    }
    float elapsed = 0;
    while (targetObject && targetObject->LocalScale().x < targetScaleUp) {
        elapsed += Time::deltaTime;
        // With scaleTime 0.5, 0.1 s gives t = 0.2 and a size of 1 becomes 1.1. A scaleTime of zero
        // or less skips the division and finishes in the first step.
        float t = scaleTime > 0 ? std::clamp(elapsed / scaleTime, 0.0f, 1.0f) : 1.0f;
        targetObject->SetLocalScale(glm::mix(originalSize, grown, t));
        // A resting size that is not 1 never reaches the factor in x: the blend's end ends it too.
        if (t >= 1) co_return;
        co_await NextFrame();
    }
}

ResumableRoutine VisualJazz::scaleDown(Ref<SceneObject> targetObject) {
    if (!targetObject) co_return;
    // Starting from the current scale lets a shrink take over a half-grown object without a jump.
    Vec3 from = targetObject->LocalScale();
    float elapsed = 0;
    while (targetObject) {
        // The exact comparison is met because the blend at 1 yields originalSize itself; an object
        // already at rest ends here at once.
        if (targetObject->LocalScale() == originalSize) {
            targetObject->SetLocalScale(originalSize);
            co_return;
        }
        // The shrink runs on seconds, not on scaleTime.
        elapsed += Time::deltaTime;
        targetObject->SetLocalScale(glm::mix(from, originalSize, std::clamp(elapsed, 0.0f, 1.0f)));
        co_await NextFrame();
    }
}

void VisualJazz::EnableShowEffect(Ref<SceneObject>) {
    if (ParticleSystem* effect = ShowEffect.Get()) effect->Play();
}

void VisualJazz::EnableShowFlower(Ref<SceneObject> targetObject) {
    ParticleSystem* flower = ShowFlower.Get();
    if (!flower || !targetObject) return;
    flower->Object().SetPosition(targetObject->Position());
    flower->Play();
}

void VisualJazz::EnableDragTrail(Ref<SceneObject> targetObject) {
    // Stored ahead of the check below, so a call with an empty target still leaves
    // DisableDragTrail a parent to hang the trail under.
    homeParent = &Object();
    dragTrailEffectTarget = targetObject;
    ParticleSystem* trail = dragTrailEffectSystem.Get();
    if (!trail || !targetObject) return;
    trail->Object().SetParent(targetObject.Get());
    trail->Object().SetPosition(targetObject->Position());
    trail->Play();
}

void VisualJazz::DisableDragTrail() {
    ParticleSystem* trail = dragTrailEffectSystem.Get();
    if (!trail) return;
    trail->Stop();
    trail->Object().SetParent(homeParent.Get(), true);
}
