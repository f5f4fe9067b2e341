#pragma once
// A node of a town pip's behaviour tree. A parent starts a child when it makes it current, ticks it
// (Act) while it runs, reads its state after each tick and ends a child it leaves behind. Nodes are
// plain objects owned by whoever holds them: a parent node or a pip's Brain.
#include <memory>
#include <string>
#include <vector>

#include "platform/Enum.h"
#include "platform/Ref.h"

class Character;
class SceneObject;

class Routine {
public:
    MEMBER_ENUM(RoutineState, Success, Running, Failure)
    MEMBER_ENUM(RoutineIcon, Power, Caution, Check, Location, Search, Valuable, Wait)

    virtual ~Routine() = default;

    virtual void start() { routineState = RoutineState::Running; }
    virtual void Reset() = 0;
    virtual void Act() = 0;
    virtual void End() = 0;

    void Succeed() { routineState = RoutineState::Success; }
    void Failure() { routineState = RoutineState::Failure; }
    bool IsSuccess() const { return routineState == RoutineState::Success; }
    bool IsFailure() const { return routineState == RoutineState::Failure; }
    bool IsRunning() const { return routineState == RoutineState::Running; }
    RoutineState GetState() const { return routineState; }

    int taskID = 0;
    std::string routineName;  // what the node is doing, for the pip's current action
    RoutineIcon routineIcon = RoutineIcon::Power;
    /// Never started reads Success, the zero value.
    RoutineState routineState = RoutineState::Success;
    Ref<Character> routineOwner;  // empty for Idle and Repeat

protected:
    Routine() = default;
    explicit Routine(Character* owner) : routineOwner(owner) {}
};

using RoutinePtr = std::unique_ptr<Routine>;
using RoutineList = std::vector<RoutinePtr>;
