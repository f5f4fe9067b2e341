#pragma once
// The flourishes of the town's build mode around the thing being handled: it grows to 1.5 times its
// size and shrinks back, a "show" burst and a flower burst go off at it, and a sparkle trail rides
// along with it while it is dragged. The scene binds these to its buttons and drags.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class ParticleSystem;

class VisualJazz : public SceneComponent {
public:
    static void Describe(Type<VisualJazz>& type);

    /// From `originalSize` to `originalSize` x `targetScaleUp` in `scaleTime`, one step a frame.
    ResumableRoutine scaleUp(Ref<SceneObject> targetObject);
    /// From where it stands back to `originalSize` in 1 s, whatever `scaleTime` says.
    ResumableRoutine scaleDown(Ref<SceneObject> targetObject);
    /// Start the two routines on this component, for scene bindings.
    void ScaleUp(Ref<SceneObject> targetObject) { StartRoutine(scaleUp(targetObject)); }
    void ScaleDown(Ref<SceneObject> targetObject) { StartRoutine(scaleDown(targetObject)); }

    /// Plays the show effect where it stands.
    void EnableShowEffect(Ref<SceneObject> targetObject);
    /// Moves the flower burst to the object and plays it.
    void EnableShowFlower(Ref<SceneObject> targetObject);
    /// Hangs the trail under the object, at its place, and plays it.
    void EnableDragTrail(Ref<SceneObject> targetObject);
    /// Stops the trail and hangs it back under `homeParent`, keeping where it is.
    void DisableDragTrail();

    float targetScaleUp = 1.5f;
    float scaleTime = 0.5f;  // seconds
    Vec3 originalSize{1};
    Ref<ParticleSystem> dragTrailEffectSystem;
    Ref<SceneObject> dragTrailEffectTarget;
    /// Set to this object whenever a trail starts; empty before that (the scene's root).
    Ref<SceneObject> homeParent;
    Ref<ParticleSystem> ShowFlower;
    Ref<ParticleSystem> ShowEffect;
    // Scene references the operations do not use.
    std::vector<Ref<SceneObject>> PlusSignList;
    Ref<ParticleSystem> PlusSign, MinusSign;
    Ref<SceneObject> showflowerObject, plusSignObject, minusSignObject, ShowEffectObject;
};
