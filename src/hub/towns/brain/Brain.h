#pragma once
// A town pip's queue of behaviour routines: the front one runs, the others wait in order. The tree
// advances only when updateBehaviour is called; in the hex town TownPipLife queues and ticks it.
#include <deque>
#include <string>

#include "hub/towns/brain/Routine.h"
#include "platform/SceneComponent.h"

class Character;
class IconManager;

class Brain : public SceneComponent {
public:
    static void Describe(Type<Brain>& type);

    /// Ticks the front routine while it runs; finishes it once it has settled.
    void updateBehaviour();
    /// Ends the front routine, drops it and starts the next one, if any.
    void FinishRoutine();
    /// A fresh idle of 5 s. It is handed back, not queued.
    RoutinePtr GetNewRoutine();
    /// Finishes the front half of the queue ((n + 1) / 2 of n routines); `newRoutine` is not queued.
    void SetExclusiveRoutine(RoutinePtr newRoutine);
    void SetRoutine(RoutinePtr) {}
    /// Queues a started routine: an unstarted one reads Success and would be finished at once.
    void QueueRoutine(RoutinePtr routine);
    int RoutineCount() const { return static_cast<int>(activeRoutines.size()); }

    std::string currentAction;  // the label of the routine ticked last
    std::deque<RoutinePtr> activeRoutines;
    Routine* currentRoutine = nullptr;
    Ref<IconManager> icon;
    Ref<Character> localCharacter;
    bool HasCheckedEndOfDay = false;

private:
    void OnCreate() override;
};
