#pragma once
// The entry and exit markers of an endless segment: triggers that meet the colliders running ahead of
// and behind the flown pip. The entry switches the segment and its extras on when a collider tagged
// "EnableTrigger" meets it; the exit switches its extras on and hands the segment back to its pool
// when one tagged "DisableTrigger" does.
#include <vector>

#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class PoolObject;

class SegmentMarker : public SceneComponent {
public:
    static void Describe(Type<SegmentMarker>& type);

    Ref<PoolObject> objectOwner;  // found on the object or its parents at creation
    std::vector<Ref<SceneObject>> ToEnable;

protected:
    void OnCreate() override;
    void EnableExtras();
};

class Enabler : public SegmentMarker {
public:
    static void Describe(Type<Enabler>& type) { type.Base<SegmentMarker>(); }

private:
    void OnOverlapBegin(Collider2D& other) override;
};

class Disabler : public SegmentMarker {
public:
    static void Describe(Type<Disabler>& type) { type.Base<SegmentMarker>(); }

private:
    void OnOverlapBegin(Collider2D& other) override;
};
