/*
 * Gives scene tests small components whose callbacks append text to one shared journal, which a
 * test then compares with the order it expects. Recorder covers the life of a component, from
 * creation to destruction, and FrameOrder the callbacks within a frame and the points at which
 * routines resume. Still and Needy write nothing and serve as plain data. A scene file can name
 * these types once RegisterTestComponents has run.
 */
#pragma once
// Small components that write down what happens to them.
#include <string>
#include <vector>

#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "platform/Time.h"

// One vector for the whole test program, even across source files, since the function is inline.
// Nothing here empties it, so entries stay until a caller clears it through the returned
// reference.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public SceneComponent {
public:
    static void Describe(Type<Recorder>& type) {
        type.FIELD(label)
            .FIELD(switchOffOnCreate)
            .FIELD(other)
            .FIELD(count)
            .FIELD(onPoke)
            .ACTION(Poke)
            .ACTION(Add);
        // A static member: a value set through one Recorder is seen by them all.
        type.FIELD(shared);
    }
    void Poke() { Journal().push_back(label + ".Poke"); }
    // Mixes in the instance's count, so with count 4 Add(1, 2) gives 7.
    int Add(int a, int b) { return a + b + count; }

    std::string label;
    bool switchOffOnCreate = false;
    Ref<Recorder> other;
    int count = 0;
    SceneEvent onPoke;
    static inline int shared = 3;

private:
    void OnCreate() override {
        Journal().push_back(label + ".Create");
        // Comes after the journal entry, so ".Create" stands before anything that switching off
        // may write.
        if (switchOffOnCreate) Object().SetActive(false);
    }
    void OnEnabled() override { Journal().push_back(label + ".Enabled"); }
    void OnStart() override { Journal().push_back(label + ".Start"); }
    void OnDisabled() override { Journal().push_back(label + ".Disabled"); }
    void OnDestroyed() override { Journal().push_back(label + ".Destroyed"); }
};

/// Visits every frame callback and a routine, to show their order.
class FrameOrder : public SceneComponent {
public:
    static void Describe(Type<FrameOrder>&) {}

private:
    void OnStart() override {
        Journal().push_back("Start");
        // Each of the three routines waits before it writes, so their entries mark where in the
        // frame each kind of wait resumes.
        StartRoutine(Steps());
        StartRoutine(AtEnd());
        StartRoutine(AfterStep());
    }
    void OnPhysicsStep() override { Journal().push_back("PhysicsStep"); }
    void OnFrame() override { Journal().push_back("Frame"); }
    void OnAfterFrame() override { Journal().push_back("AfterFrame"); }
    ResumableRoutine Steps() {
        co_await NextFrame();
        Journal().push_back("Routine");
    }
    ResumableRoutine AtEnd() {
        co_await EndOfFrame();
        Journal().push_back("EndOfFrame");
    }
    ResumableRoutine AfterStep() {
        co_await NextPhysicsStep();
        Journal().push_back("AfterStep");
    }
};

/// Has no frame callback at all.
class Still : public SceneComponent {
public:
    static void Describe(Type<Still>& type) { type.FIELD(value); }
    int value = 0;
};

class Needy : public SceneComponent {
public:
    static void Describe(Type<Needy>& type) { type.FIELD(target).Required(); }
    Ref<SceneObject> target;
};

inline void RegisterTestComponents() {
    RegisterComponent<Recorder>("Recorder");
    RegisterComponent<FrameOrder>("FrameOrder");
    // Scene files must say "Idle" here; the class name is not the registered one.
    RegisterComponent<Still>("Idle");
    RegisterComponent<Needy>("Needy");
}
