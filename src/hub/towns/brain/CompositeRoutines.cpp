/*
 * Routines built from other routines: a sequence needs every child to succeed, a selector needs
 * one, an inverter swaps the child's result and a repeat runs its child again after success. Each
 * passes start, Act and End on to the child in hand and settles itself from that child's state. A
 * child has to be started before its state is read, since an unstarted routine reads as success.
 */
#include "hub/towns/brain/CompositeRoutines.h"

#include "hub/towns/hex/Character.h"

BehaviorSequence::BehaviorSequence(Character* owner, RoutineList routines)
    : Routine(owner), localRoutines(std::move(routines)) {}

void BehaviorSequence::start() {
    Routine::start();
    routineCounter = 0;
    currentRoutine = nullptr;
    // A sequence of nothing has nothing to succeed at: it fails rather than reading a child that is
    // not there.
    if (localRoutines.empty()) {
        Failure();
        return;
    }
    currentRoutine = localRoutines.front().get();
    currentRoutine->start();
    routineIcon = currentRoutine->routineIcon;
    routineName = " BS: " + currentRoutine->routineName;
}

void BehaviorSequence::Act() {
    if (!currentRoutine) {
        Failure();
        return;
    }
    if (currentRoutine->IsRunning()) currentRoutine->Act();
    // Checked in the same tick as the Act above, so a child's failure fails the sequence at once.
    // The child stays current, and End still reaches it.
    if (currentRoutine->IsFailure()) {
        Failure();
        return;
    }
    if (!currentRoutine->IsSuccess()) return;
    ++routineCounter;
    // With three children the counter goes 1, 2, 3 as they succeed, and 3 >= 3 settles the
    // sequence. The last child is ended by End, not here.
    if (routineCounter >= static_cast<int>(localRoutines.size())) {
        Succeed();
        return;
    }
    currentRoutine->End();
    currentRoutine = localRoutines[static_cast<size_t>(routineCounter)].get();
    currentRoutine->start();
    // A child with the Power icon leaves the icon of the child before it showing.
    if (currentRoutine->routineIcon != RoutineIcon::Power) routineIcon = currentRoutine->routineIcon;
}

void BehaviorSequence::End() {
    if (currentRoutine) currentRoutine->End();
}

Selector::Selector(Character* owner, RoutineList routines)
    : Routine(owner), localRoutines(std::move(routines)) {}

void Selector::start() {
    Routine::start();
    currentRoutine = nullptr;
    currentRoutineNr = 0;
    if (localRoutines.empty()) Failure();
}

void Selector::GoToNextRoutine() {
    if (currentRoutine) currentRoutine->End();
    currentRoutine = localRoutines[static_cast<size_t>(currentRoutineNr)].get();
    currentRoutine->start();
    // From here the counter is the index of the child to try next, so it equals the list's size
    // while the last child runs.
    ++currentRoutineNr;
    routineName = " S: " + currentRoutine->routineName;
}

void Selector::Act() {
    if (localRoutines.empty()) {
        Failure();
        return;
    }
    // start picks no child, so the first tick does.
    if (!currentRoutine) GoToNextRoutine();
    if (currentRoutine->IsRunning()) currentRoutine->Act();
    if (currentRoutine->IsSuccess()) {
        Succeed();
    } else if (currentRoutine->IsFailure()) {
        // With two children the counter is 1 when the first fails, and 1 < 2 starts the second;
        // when that fails it is 2, and the selector fails.
        if (currentRoutineNr < static_cast<int>(localRoutines.size()))
            GoToNextRoutine();
        else
            Failure();
    }
}

void Selector::End() {
    if (currentRoutine) currentRoutine->End();
}

Inverter::Inverter(Character* owner, RoutinePtr routine)
    : Routine(owner), currentRoutine(std::move(routine)) {}

void Inverter::start() {
    Routine::start();
    currentRoutine->start();
    routineName = " Changing opinions about " + currentRoutine->routineName;
}

void Inverter::Act() {
    if (currentRoutine->IsRunning()) currentRoutine->Act();
    if (currentRoutine->IsFailure())
        Succeed();
    else if (currentRoutine->IsSuccess())
        Failure();
}

void Inverter::End() { currentRoutine->End(); }

Repeat::Repeat(RoutinePtr child, int count) : routine(std::move(child)), times(count), originalTimes(count) {}

void Repeat::start() {
    Routine::start();
    routine->start();
    routineName = " R: " + routine->routineName;
}

void Repeat::Act() {
    if (routine->IsFailure()) {
        Failure();
        return;
    }
    if (routine->IsSuccess()) {
        // The count is of repeats after the first run: with 2, successes find 2, 1 and then 0, so
        // the child runs three times.
        if (times == 0) {
            Succeed();
            return;
        }
        --times;
        routine->Reset();
        routine->start();
    }
    if (routine->IsRunning()) routine->Act();
}

void Repeat::End() { routine->End(); }
