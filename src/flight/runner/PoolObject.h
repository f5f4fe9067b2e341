#pragma once
// One segment of the endless track. Its entry and exit markers (children holding the Enabler and the
// Disabler) give its width; the pool lays segments by their centres, edge to edge.
#include "flight/runner/ObjectPool.h"
#include "platform/SceneEvent.h"

class PoolObject : public SceneComponent {
public:
    static void Describe(Type<PoolObject>& type);

    /// disabler.x - enabler.x, when both markers are set; otherwise the width stays as it was.
    void MeasureWidth();

    ObjectPool::LevelType levelType = ObjectPool::LevelType::Calm;
    Ref<ObjectPool> OwnerPool;
    float Width = 1;      // units
    int ActiveLevel = 0;  // the stage the copy belongs to
    int DropRate = 1;     // weight in the drop-rate draw
    Ref<SceneObject> enabler;
    Ref<SceneObject> disabler;
    /// Raised each time the segment is switched on (laid again): it puts its pieces, such as the
    /// flowers taken on its last pass, back as they were.
    SceneEvent onLaid;

private:
    void OnCreate() override { MeasureWidth(); }
    void OnEnabled() override {
        MeasureWidth();
        onLaid.Raise();
    }
};
