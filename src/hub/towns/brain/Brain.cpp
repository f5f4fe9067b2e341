/*
 * Runs a pip's routines one at a time from the front of a queue. A routine is started when it
 * reaches the front, ticked by each updateBehaviour while unsettled, then ended and dropped by
 * FinishRoutine, which starts the next.
 */
#include "hub/towns/brain/Brain.h"

#include "hub/towns/brain/Routines.h"
#include "hub/towns/bubble/IconManager.h"
#include "hub/towns/hex/Character.h"

void Brain::Describe(Type<Brain>& type) {
    type.FIELD(currentAction).FIELD(icon).FIELD(localCharacter).FIELD(HasCheckedEndOfDay);
    type.ACTION(updateBehaviour).ACTION(FinishRoutine).ACTION(RoutineCount);
}

void Brain::OnCreate() {
    if (!icon) icon = Object().GetComponentInChildren<IconManager>(true);
    if (!localCharacter) localCharacter = GetComponent<Character>();
}

void Brain::updateBehaviour() {
    if (!activeRoutines.empty() && activeRoutines.front()) {
        Routine& front = *activeRoutines.front();
        if (!front.IsSuccess() && !front.IsFailure()) {
            front.Act();
            // Read after Act, because a routine may rename itself there, as Selector does when it
            // moves to another child.
            currentAction = front.routineName;
            return;
        }
        FinishRoutine();
        // The next routine has just been started by FinishRoutine; its first Act comes with the
        // next update.
        if (!activeRoutines.empty()) return;
    }
    GetNewRoutine();
}

void Brain::FinishRoutine() {
    if (activeRoutines.empty()) return;
    if (activeRoutines.front()) activeRoutines.front()->End();
    activeRoutines.pop_front();
    if (!activeRoutines.empty() && activeRoutines.front()) activeRoutines.front()->start();
}

RoutinePtr Brain::GetNewRoutine() { return Routines::idle(5); }

void Brain::SetExclusiveRoutine(RoutinePtr) {
    // The counter climbs while the queue shrinks, so this finishes the front half of the queue.
    for (int i = 0; i < static_cast<int>(activeRoutines.size()); ++i) FinishRoutine();
}

void Brain::QueueRoutine(RoutinePtr routine) {
    if (!routine) return;
    // Only a routine that goes straight to the front starts here; later ones wait for
    // FinishRoutine.
    if (activeRoutines.empty()) routine->start();
    activeRoutines.push_back(std::move(routine));
}
