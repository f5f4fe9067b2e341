#pragma once
// The nodes that order other nodes: a sequence, a selector, an inverter and a repeat.
#include "hub/towns/brain/Routine.h"

/// Runs its children in order; fails with the first that fails, succeeds when the last succeeds.
class BehaviorSequence : public Routine {
public:
    BehaviorSequence(Character* owner, RoutineList routines);
    void start() override;
    void Reset() override { start(); }
    void Act() override;
    void End() override;

    RoutineList localRoutines;
    Routine* currentRoutine = nullptr;
    int routineCounter = 0;
};

/// Tries its children in order until one succeeds; fails when every one has failed.
class Selector : public Routine {
public:
    Selector(Character* owner, RoutineList routines);
    void start() override;
    void Reset() override {}
    void Act() override;
    void End() override;
    void GoToNextRoutine();

    RoutineList localRoutines;
    Routine* currentRoutine = nullptr;
    int currentRoutineNr = 0;
};

/// Succeeds when its child fails and fails when it succeeds.
class Inverter : public Routine {
public:
    Inverter(Character* owner, RoutinePtr routine);
    void start() override;
    void Reset() override {}
    void Act() override;
    void End() override;

    RoutinePtr currentRoutine;
};

/// Runs its child `times` + 1 times; a negative count repeats it until it fails.
class Repeat : public Routine {
public:
    explicit Repeat(RoutinePtr routine) : Repeat(std::move(routine), -1) {}
    Repeat(RoutinePtr routine, int times);
    void start() override;
    void Reset() override { times = originalTimes; }
    void Act() override;
    void End() override;

    RoutinePtr routine;
    int times = -1;
    int originalTimes = -1;
};
