// The town pips' behaviour tree: how the composites order their children, the leaves that wait, and
// the Brain's queue.
#include <memory>
#include <vector>

#include "hub/towns/TownFixture.h"
#include "hub/towns/brain/Brain.h"
#include "hub/towns/brain/Routines.h"
#include "hub/towns/movement/Occupants.h"
#include "platform/Time.h"

namespace {

using State = Routine::RoutineState;

/// A leaf that settles as its script says, one entry per tick (the last one repeats), and counts
/// what its parent did to it.
struct Scripted : Routine {
    // The script must hold at least one entry: Act takes size() - 1 as its last index, which wraps
    // round on an empty vector.
    explicit Scripted(std::vector<State> script) : script(std::move(script)) {}
    void start() override {
        Routine::start();
        ++starts;
    }
    void Reset() override {}  // the script runs on across repeats
    void Act() override {
        ++acts;
        // The index is held at the last entry while step keeps counting. With {Running, Success}
        // the ticks give Running, Success, Success and so on, so a child acted on too often shows
        // in acts and never reads past the script.
        routineState = script[std::min(step++, script.size() - 1)];
    }
    void End() override {
        ++ends;
        if (endsSeen) ++*endsSeen;
    }
    std::vector<State> script;
    size_t step = 0;
    int starts = 0, acts = 0, ends = 0;
    int* endsSeen = nullptr;  // counts ends outside the node, for a routine its owner frees
};

// A scripted node and its ownership, kept apart so that a test can hand the node to a composite
// and still read its counts. The raw pointer is good for as long as whoever took `owned` keeps the
// node alive.
struct Leaf {
    Scripted* node;
    RoutinePtr owned;
};
Leaf Make(std::vector<State> script) {
    auto s = std::make_unique<Scripted>(std::move(script));
    // Taken before the move, which leaves s null.
    Scripted* raw = s.get();
    return {raw, std::move(s)};
}

// Acts at most `ticks` times and stops as soon as the routine settles, so a large count is an
// upper bound rather than an exact number. A routine that settled in start() is not acted on at
// all; its state is just returned.
State Tick(Routine& r, int ticks = 1) {
    for (int i = 0; i < ticks && r.IsRunning(); ++i) r.Act();
    return r.GetState();
}

TEST(BehaviourTree, SequenceFailsAtTheFirstFailingChildAndAnEmptyOneFails) {
    Leaf a = Make({State::Failure}), b = Make({State::Success});
    RoutineList list;
    list.push_back(std::move(a.owned));
    list.push_back(std::move(b.owned));
    BehaviorSequence seq(nullptr, std::move(list));
    seq.start();
    EXPECT_EQ(Tick(seq), State::Failure);
    // The failure settles the sequence at once, so the second child is not even started.
    EXPECT_EQ(b.node->starts, 0);

    // With no child to run, the failure has to come from start() itself, before any tick. The Act
    // that follows must leave that state alone and must not reach for a first child.
    BehaviorSequence empty(nullptr, {});
    empty.start();
    EXPECT_EQ(empty.GetState(), State::Failure);
    empty.Act();
    EXPECT_EQ(empty.GetState(), State::Failure);
}

TEST(BehaviourTree, SequenceEndsEachChildItLeavesAndSucceedsAfterTheLast) {
    Leaf a = Make({State::Success}), b = Make({State::Running, State::Success});
    RoutineList list;
    list.push_back(std::move(a.owned));
    list.push_back(std::move(b.owned));
    BehaviorSequence seq(nullptr, std::move(list));
    seq.start();
    EXPECT_EQ(Tick(seq), State::Running);
    // One tick covers the whole handover: the first child succeeds, is ended, and the second is
    // started. The sequence itself stays Running, since a child is still left.
    EXPECT_EQ(a.node->ends, 1);
    EXPECT_EQ(b.node->starts, 1);
    // Five ticks are allowed but the second child needs two (Running, then Success), and acts
    // shows that it got no more than those.
    EXPECT_EQ(Tick(seq, 5), State::Success);
    EXPECT_EQ(b.node->acts, 2);
}

TEST(BehaviourTree, SelectorMovesToTheNextChildAfterAFailure) {
    Leaf a = Make({State::Failure}), b = Make({State::Success});
    RoutineList list;
    list.push_back(std::move(a.owned));
    list.push_back(std::move(b.owned));
    Selector sel(nullptr, std::move(list));
    sel.start();
    // The tick that sees the failure starts the next child but does not act on it, so the selector
    // is still Running and the second child's result comes one tick later.
    EXPECT_EQ(Tick(sel), State::Running);
    EXPECT_EQ(b.node->starts, 1);
    EXPECT_EQ(b.node->acts, 0);
    EXPECT_EQ(Tick(sel), State::Success);

    Selector none(nullptr, {});
    none.start();
    EXPECT_EQ(none.GetState(), State::Failure);
}

TEST(BehaviourTree, RepeatRunsItsChildOneTimeMoreThanItsCount) {
    // The count is of repeats after the first run: 0 gives one run and 2 gives three. The 50 ticks
    // are a bound that ends the test if the repeat never settles.
    for (int count : {0, 2}) {
        Leaf a = Make({State::Success});
        Repeat rep(std::move(a.owned), count);
        rep.start();
        EXPECT_EQ(Tick(rep, 50), State::Success) << count;
        EXPECT_EQ(a.node->acts, count + 1) << count;
    }
    // Without a count the repeat goes on until its child fails. Three successes leave it Running;
    // the script's fourth entry is the failure that ends it. This works because Scripted ignores
    // Reset, so the script is not rewound between runs.
    Leaf a = Make({State::Success, State::Success, State::Success, State::Failure});
    Repeat forever(std::move(a.owned));
    forever.start();
    EXPECT_EQ(Tick(forever, 3), State::Running);
    EXPECT_EQ(Tick(forever, 50), State::Failure);
}

TEST(BehaviourTree, InverterTurnsTheChildsResultRound) {
    struct Row {
        State child, inverted;
    };
    // A result still open has nothing to invert, so Running passes through unchanged.
    for (Row r : {Row{State::Failure, State::Success}, Row{State::Success, State::Failure},
                  Row{State::Running, State::Running}}) {
        Leaf a = Make({r.child});
        Inverter inv(nullptr, std::move(a.owned));
        inv.start();
        EXPECT_EQ(Tick(inv), r.inverted);
    }
}

TEST(BehaviourTree, IdleWaitsItsTimeAndANegativeDurationWaitsForEver) {
    // A quarter is exact in binary, so four ticks add up to exactly 1 and the tick counts below
    // can be compared for equality.
    Time::deltaTime = 0.25f;
    struct Row {
        float duration;
        int ticksToEnd;  // -1: never
    };
    // A duration of 0 still costs one tick, because start() does not settle the idle; the first
    // Act does.
    for (Row r : {Row{1, 4}, Row{0, 1}, Row{-1, -1}}) {
        RoutinePtr idle = Routines::idle(r.duration);
        idle->start();
        int ticks = 0;
        // The cap is what ends the loop for the negative duration: after 1000 ticks, 250 seconds
        // of waiting, the idle must still be running.
        while (idle->IsRunning() && ticks < 1000) {
            idle->Act();
            ++ticks;
        }
        if (r.ticksToEnd < 0)
            EXPECT_TRUE(idle->IsRunning()) << r.duration;
        else
            EXPECT_EQ(ticks, r.ticksToEnd) << r.duration;
    }
    RoutinePtr endless = Routines::idleInfinite();
    endless->start();
    EXPECT_EQ(Tick(*endless, 100), State::Running);
}

class TownLeavesTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        Open(R"(objects:
  - name: Pip
    at: [0, 0]
    Character: {graphic: Graphic}
    Brain: {}
    MessageLog: {}
    children:
      - {name: Graphic}
  - name: Bench
    at: [10, 0]
    Occupants: {places: [Seat]}
    children:
      - {name: Seat, at: [0, 1]}
)");
        pip = FindAnyOfType<Character>();
        log = pip->GetComponent<MessageLog>();
        bench = FindAnyOfType<Occupants>();
        // Half a second per tick; the tick counts in the tests below are worked out from it.
        Time::deltaTime = 0.5f;
    }
    // Sit and IsAtDestination are given just the pip and find their goal through this field, so it
    // has to be set before they start.
    void Target(SceneObject* o) { pip->pipData.pipTownData.targetObject = o; }
    Character* pip = nullptr;
    MessageLog* log = nullptr;
    Occupants* bench = nullptr;
};

TEST_F(TownLeavesTest, SitNeedsThePipOnItsSeatAndEndsAfterItsTime) {
    struct Row {
        float distance;
        bool sits;
    };
    // Half a unit from the seat is near enough and a whole unit is not.
    for (Row r : {Row{0.5f, true}, Row{1.0f, false}}) {
        SceneObject* seat = bench->GetPlace("Seat");
        pip->Object().SetPosition(seat->Position() + Vec3(r.distance, 0, 0));
        Target(seat);
        Sit sit(pip, 2);
        sit.start();
        // The distance is judged in start(): a pip too far away has settled before the first tick,
        // so there is no sitting time left to check.
        EXPECT_EQ(sit.IsRunning(), r.sits) << r.distance;
        if (!r.sits) continue;
        EXPECT_TRUE(log->Has("IsSitting true"));
        // Two seconds at half a second a tick: three ticks reach 1.5 and the fourth completes the
        // time.
        EXPECT_EQ(Tick(sit, 3), State::Running);
        EXPECT_EQ(Tick(sit), State::Success);
    }
}

TEST_F(TownLeavesTest, ArrivalCountsAtExactlyTheGraceDistance) {
    // Exactly one unit from the target, so the comparison has to include its limit.
    pip->Object().SetPosition(bench->Object().Position() + Vec3(0, 1, 0));
    Target(&bench->Object());
    IsAtDestination there(pip);
    there.start();
    EXPECT_EQ(Tick(there), State::Success);
}

TEST_F(TownLeavesTest, LeaveAndGatherShowsThePipAgainWhenItsIdleBegins) {
    RoutinePtr tree = Routines::LeaveAndGather(pip, 1);
    SceneObject* graphic = pip->graphic.Get();
    tree->start();
    Tick(*tree, 2);  // the move succeeds and the hide begins; then the hide takes the graphic away
    EXPECT_FALSE(graphic->ActiveSelf());
    Tick(*tree);  // the hide succeeds; the idle begins and the hide is ended
    EXPECT_TRUE(graphic->ActiveSelf());
    EXPECT_EQ(Tick(*tree, 20), State::Success);
}

TEST_F(TownLeavesTest, TheBrainRunsItsQueueInOrder) {
    Brain* brain = pip->GetComponent<Brain>();
    brain->QueueRoutine(Routines::idle(1));
    Leaf next = Make({State::Success});
    int ended = 0;
    next.node->endsSeen = &ended;
    brain->QueueRoutine(std::move(next.owned));
    // Queueing must not start anything; routines start from updateBehaviour.
    EXPECT_EQ(next.node->starts, 0);
    // The first update both starts the idle and acts on it, which is why the second one already
    // completes its second (0.5 + 0.5).
    brain->updateBehaviour();
    EXPECT_EQ(brain->currentAction, " :: Idle for1");
    brain->updateBehaviour();  // the idle has had its second
    brain->updateBehaviour();  // settled: finished, and the next one starts
    // The count includes the routine in progress: the idle is gone and the next one, now started,
    // is the one left.
    EXPECT_EQ(brain->RoutineCount(), 1);
    EXPECT_EQ(next.node->starts, 1);
    // This update acts on the leaf, which succeeds; the following one ends and frees it. From then
    // on next.node dangles, so the last check reads the counter kept in the test.
    brain->updateBehaviour();
    brain->updateBehaviour();
    EXPECT_EQ(brain->RoutineCount(), 0);  // the brain has freed the routine
    EXPECT_EQ(ended, 1);
}

}  // namespace
