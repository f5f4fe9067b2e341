#pragma once
// A level ending that grows a row of mushrooms, the big one first, and then opens the normal end
// countdown. Bound to the spawn point's CustomEndEvent. A restart hides the mushrooms again and stops
// a growth under way, so it can neither show them nor open a countdown in the new run.
//
// Timings in seconds after StartMushroomEnding, with n small mushrooms: the big one at 0, small one i
// at 0.5 i, the countdown at 0.5 n + 1.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Level2_EndSequence : public SceneComponent {
public:
    static void Describe(Type<Level2_EndSequence>& type);

    /// Ignored while the growth is under way.
    void StartMushroomEnding();
    /// Every mushroom hidden at scale 0, the growth stopped; at creation and at every restart.
    void Init();
    /// Listens to the run reset exactly once.
    void SubscribeToReset();

    std::vector<Ref<SceneObject>> mushrooms;  // grown in this order
    Ref<SceneObject> bigMushroom;
    bool _hasStarted = false;

private:
    void OnCreate() override { Init(); }
    void OnDisabled() override;
    ResumableRoutine Grow();
    RoutineHandle _growth;
};
