/*
 * Tests how a sequence lays tweens, pauses and callbacks on one timeline and plays them as a
 * single entry of the tween system. Tweens and sequences made in a test go to the fixture's own
 * system, which moves only when the test calls Run or FirstFrame. FirstFrame comes before the
 * timed steps, because the first update takes no time. The tests follow a sequence through
 * looping, killing, lost targets, refused parts and reuse after its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/Log.h"

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, PartsPlayInTurnAndTakeTheirStartWhenReached) {
    float x = 0, y = 0;
    std::vector<std::string> calls;
    Sequence seq;
    // The first tween fills 0 to 1 s and the second 1 to 2 s. Join starts the y tween together
    // with the second, so it runs from 1 to 1.5 s. The interval then moves the end callback to 2.5
    // s, while the inserted one sits at 0.5 s whatever was appended before it.
    seq.Append(Tween(Target(1), &x).To(4, 1).Ease(Ease::Linear))
        .Append(Tween(Target(1), &x).To(8, 1).Ease(Ease::Linear))
        .Join(Tween(Target(2), &y).To(1, 0.5f).Ease(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("end"); })
        .InsertCallback(0.5f, [&] { calls.push_back("half"); });
    seq.OnComplete([&] { calls.push_back("complete"); });
    EXPECT_EQ(system.ActiveCount(), 1);  // the parts run inside it
    FirstFrame();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 0);  // not reached yet
    EXPECT_EQ(calls, std::vector<std::string>{"half"});
    Run(1);
    EXPECT_FLOAT_EQ(x, 6);  // the second part started from where the first ended
    EXPECT_FLOAT_EQ(y, 1);
    Run(0.75f);
    EXPECT_FLOAT_EQ(x, 8);
    EXPECT_TRUE(seq.IsActive());
    Run(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"half", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ABigStepPlaysEveryPartOutInOrder) {
    float x = 0;
    std::vector<float> seen;
    Sequence seq;
    // One step of 5 s covers the whole 2 s. Completion sees 4, the callback between the parts sees
    // the same 4, and the second part's OnStart runs before that part has moved x.
    seq.Append(Tween(Target(1), &x).To(4, 1).OnComplete([&] { seen.push_back(x); }))
        .AppendCallback([&] { seen.push_back(-x); })
        .Append(Tween(Target(1), &x).To(8, 1).OnStart([&] { seen.push_back(x); }));
    FirstFrame();
    Run(5);
    EXPECT_EQ(seen, (std::vector<float>{4, -4, 4}));
    EXPECT_FLOAT_EQ(x, 8);
}

TEST_F(SequenceTest, LoopsRestartOrRunBack) {
    struct Case {
        Loop kind;
        float second;  // x a quarter into the second loop
    };
    for (Case c : {Case{Loop::Restart, 1}, Case{Loop::Yoyo, 3}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        float x = 0;
        int calls = 0;
        Sequence seq;
        seq.Append(Tween(Target(1), &x).To(2, 1).Ease(Ease::Linear))
            .Append(Tween(Target(1), &x).To(4, 1).Ease(Ease::Linear))
            .InsertCallback(1, [&] { ++calls; });
        seq.Loop(2, c.kind);
        FirstFrame();
        Run(0.5f);
        EXPECT_FLOAT_EQ(x, 1);
        // Now 2.5 s in, with loops of 2 s: 0.5 s into the second loop. Restart is back in the
        // first part at 1; Yoyo plays from the end, stands at 1.5 s of the timeline, and so gives
        // 3.
        Run(2);
        EXPECT_FLOAT_EQ(x, c.second);
        Run(2);
        EXPECT_FLOAT_EQ(x, c.kind == Loop::Yoyo ? 0 : 4);
        // The callback fires once per loop, also when Yoyo passes it backwards.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(SequenceTest, KillingATargetEndsTheSequenceThatDrivesIt) {
    float x = 0, y = 0;
    int completed = 0;
    Sequence seq;
    seq.Append(Tween(Target(1), &x).To(2, 1)).Append(Tween(Target(2), &y).To(3, 1));
    seq.OnComplete([&] { ++completed; });
    FirstFrame();
    Run(0.5f);
    // The second part has not been reached, but its target already counts as driven by the
    // sequence.
    EXPECT_TRUE(system.HasTweens(2));
    // Killing through one target completes the whole sequence, the other target's part included,
    // and counts as one.
    EXPECT_EQ(system.Kill(2, true), 1);
    EXPECT_FLOAT_EQ(x, 2);
    EXPECT_FLOAT_EQ(y, 3);
    EXPECT_EQ(completed, 1);

    // A lost target ends it quietly.
    Sequence other;
    other.Append(Tween(Target(3), &x).To(5, 1)).AppendCallback([&] { ++completed; });
    FirstFrame();
    Destroy(3);
    Run(2);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(SequenceTest, RefusesPartsThatCannotJoin) {
    Log::SetQuiet(true);
    float x = 0, y = 0;
    TweenHandle running = Tween(Target(1), &x).To(1, 1);
    FirstFrame();
    Sequence seq;
    seq.Append(running);  // already playing on its own
    EXPECT_TRUE(running.IsActive());
    // A part of no length is not shown early once it belongs to a sequence.
    seq.AppendInterval(1).Append(Tween(Target(2), &y).To(5, 0));
    EXPECT_FLOAT_EQ(y, 0);
    Sequence inner;
    inner.Append(Tween(Target(2), &y).To(1, 1));
    seq.Append(inner);
    seq.Append(inner);  // only once
    FirstFrame();
    Run(1);
    EXPECT_FLOAT_EQ(y, 5);
    seq.Append(Tween(Target(2), &y).To(9, 1));  // it plays already
    // The first tween has run its one second and ended. What remains is the sequence, still
    // playing its inner part, and the refused tween, which plays on its own.
    EXPECT_EQ(system.ActiveCount(), 2);
    Log::SetQuiet(false);
}

TEST_F(SequenceTest, AddingToAnEndedSequenceStartsANewOne) {
    float x = 0;
    Sequence seq;  // made early and left empty: it ends at the next update
    FirstFrame();
    EXPECT_FALSE(seq.IsActive());
    // The same variable now stands for a new sequence, which needs its own timeless first update.
    seq.Append(Tween(Target(1), &x).To(2, 1).Ease(Ease::Linear));
    EXPECT_TRUE(seq.IsActive());
    FirstFrame();
    Run(0.5f);
    EXPECT_FLOAT_EQ(x, 1);
}
