#pragma once
// The nodes that act on one town pip. They share one piece of state, the pip's target object
// (PipTownData::targetObject): constructors and leaves write it, later leaves read it. Messages go by
// method name with one bool to the pip's object, where its animation chooser listens.
#include "hub/towns/brain/Routine.h"
#include "platform/Math.h"

/// Waits `idleDuration` seconds of game time; a negative duration waits without end.
class Idle : public Routine {
public:
    Idle() : Idle(-1) {}
    explicit Idle(float duration) : idleDuration(duration) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}

    float idleDuration = -1;  // seconds
    float currentIdleDuration = 0;
};

/// Hides the pip's graphic (the pip goes inside) or shows it again; ending it always shows it.
class Hide : public Routine {
public:
    Hide(Character* owner, bool hiding) : Routine(owner), isHiding(hiding) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override;

    bool isHiding = false;
};

/// Names where the pip is heading. Travel itself is CharacterMovement's; this node succeeds at once.
class MoveTo : public Routine {
public:
    MoveTo(Character* owner, Vec3 destination);
    explicit MoveTo(Character* owner);
    MoveTo(Character* owner, SceneObject* destination);
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}
    void StartMove(Vec3) {}
    bool IsAtDestination() const { return true; }

    Vec3 targetDestination{0};
    bool useCustomDestination = false;
};

/// Succeeds once the pip stands within `graceDistane` of the target object it had when built.
class IsAtDestination : public Routine {
public:
    explicit IsAtDestination(Character* owner);
    void start() override;
    void Reset() override {}
    void Act() override;
    void End() override {}
    bool isAtDestination() const;

    Ref<SceneObject> targetObject;
    float graceDistane = 1;  // world units
};

class Sleep : public Routine {
public:
    explicit Sleep(Character* owner) : Routine(owner) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override {}
    void End() override;
};

/// Turns the target building into its place named "Place_Sit".
class FindSitSpot : public Routine {
public:
    explicit FindSitSpot(Character* owner) : Routine(owner) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}
    SceneObject* GetSitPlace() const;
};

/// Turns the target building into its place named "Place_Sleep".
class FindSleepSpot : public Routine {
public:
    explicit FindSleepSpot(Character* owner) : Routine(owner) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}
    SceneObject* GetSleepPlace() const;
};

/// Sits on the target object for `timeTosit` seconds of game time, when the pip is on it.
class Sit : public Routine {
public:
    Sit(Character* owner, float sitTime) : Routine(owner), timeTosit(sitTime) {}
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override;

    float counter = 0;    // seconds sat
    float timeTosit = 5;  // seconds
};

/// Takes the pip off the occupants of the target building. It never succeeds: it holds its
/// sequence until a Brain replaces the routine.
class LeaveOccupants : public Routine {
public:
    LeaveOccupants(Character* owner, SceneObject* target);
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}
};

/// Makes `source` the pip's target object; waits while either is missing.
class SetSource : public Routine {
public:
    SetSource(Character* owner, SceneObject* source);
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override {}
};

/// Picks a random spot near the town's middle and heads there.
class Wander : public Routine {
public:
    explicit Wander(Character* owner);
    void start() override;
    void Reset() override;
    void Act() override;
    void End() override {}

    std::unique_ptr<MoveTo> moveTo;
};
