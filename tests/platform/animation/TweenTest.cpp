/*
 * Exercises single tweens from creation to their end on a tween system that belongs to the test. A
 * tween made with a target and a value joins the newest living system, takes its start value when
 * it starts, and is then moved by the time passed to Update. The tests drive this with FirstFrame
 * for the timeless first update and Run for timed ones, so the expected values can be worked out
 * by hand. They cover delays, loops, callbacks, killing, time sources, faults and the rules for
 * which system serves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TweenFixture.h"
#include "platform/Log.h"
#include "platform/Ref.h"

using TweenTest = TweenFixture;

TEST_F(TweenTest, TakesItsStartValueWhenItStartsAndEasesOutQuad) {
    float v = 0;
    Tween(Target(1), &v).To(10, 1).Delay(0.5f);
    v = 4;  // changed before the delay ends: this is where it starts from
    FirstFrame();
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 4);
    Run(0.5f);
    // Halfway through, the default OutQuad has covered 0.75 of the way from 4 to 10, which gives
    // 8.5.
    EXPECT_FLOAT_EQ(v, 4 + 6 * 0.75f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 10);
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(TweenTest, NoDurationShowsTheEndAtOnceAndReportsAtTheNextUpdate) {
    float v = 0;
    int completed = 0;
    // The value is written while the tween is being made, but completion waits for the next
    // update. Callbacks chained after To are therefore in place before it is reported.
    TweenHandle h = Tween(Target(1), &v).To(3, 0).OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(v, 3);
    EXPECT_EQ(completed, 0);
    FirstFrame();
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());

    // A delay set afterwards takes the early end back.
    float w = 1;
    Tween(Target(2), &w).To(5, 0).Delay(1);
    EXPECT_FLOAT_EQ(w, 1);
    FirstFrame();
    Run(1);
    EXPECT_FLOAT_EQ(w, 5);
}

TEST_F(TweenTest, LoopsRestartYoyoAndCarryOn) {
    struct Case {
        Loop kind;
        float at[3];  // a quarter into each of three loops
        float end;
    };
    const Case cases[] = {
        {Loop::Restart, {0.25f, 0.25f, 0.25f}, 1},
        {Loop::Yoyo, {0.25f, 0.75f, 0.25f}, 1},
        {Loop::Incremental, {0.25f, 1.25f, 2.25f}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        float v = 0;
        int steps = 0, completed = 0;
        // The checks fall at 0.25, 1.25, 2.25 and 3.25 s, so the later steps cross a loop end and
        // must carry the remainder into the next loop. With three loops Yoyo finishes on a forward
        // run, hence 1, and Incremental adds up to 3.
        Tween(Target(1), &v)
            .To(1, 1)
            .Ease(Ease::Linear)
            .Loop(3, c.kind)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        FirstFrame();
        Run(0.25f);
        EXPECT_NEAR(v, c.at[0], 1e-5f);
        Run(1);
        EXPECT_NEAR(v, c.at[1], 1e-5f);
        Run(1);
        EXPECT_NEAR(v, c.at[2], 1e-5f);
        Run(1);
        EXPECT_NEAR(v, c.end, 1e-5f);
        // The last loop reports a step as well as the completion.
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(TweenTest, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    std::vector<std::string> calls;
    float a = 0, b = 0, c = 0;
    // The returned callback holds its own copy of the text, because the parameter is gone once log
    // returns; the list is shared by reference.
    auto log = [&](std::string what) { return [&calls, what] { calls.push_back(what); }; };
    TweenHandle ha = Tween(Target(1), &a).To(10, 1).OnComplete(log("a complete")).OnKill(log("a kill"));
    TweenHandle hb = Tween(Target(2), &b).To(10, 1).OnComplete(log("b complete")).OnKill(log("b kill"));
    Tween(Target(3), &c).To(10, 1).Delay(5).OnStart(log("c start")).OnComplete(log("c complete"));
    FirstFrame();
    Run(0.5f);
    ha.Kill();
    hb.Kill(true);
    // Half a second of OutQuad is 0.75 of 10, and a plain kill leaves the value there.
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_FLOAT_EQ(b, 10);
    EXPECT_EQ(system.Complete(3), 1);  // still in its delay: starts and ends at once
    EXPECT_FLOAT_EQ(c, 10);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill", "b complete", "b kill", "c start", "c complete"}));
    EXPECT_FALSE(ha.IsActive());
    float d = 0;  // speed-based: its length is known only once it starts
    // Completed before its first update, so the start value and the length, 10 units at 2 a
    // second, have to be settled within this call.
    Tween(Target(4), &d).To(10, 2).SpeedBased().Complete();
    EXPECT_FLOAT_EQ(d, 10);
    ha.Complete();  // a dead handle does nothing
    EXPECT_FLOAT_EQ(a, 7.5f);
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetAndIdReachOnlyTheirOwn) {
    float a = 0, b = 0, c = 0;
    Tween(Target(1), &a).To(10, 1);
    Tween(Target(1), &a).To(20, 1).Delay(1);
    Tween(Target(2), &b).To(10, 1).Id("intro");
    // Killing by key does not reach a tween with a default target, not even with key 0; it is the
    // one still counted at the end.
    Tween(TweenTarget{}, &c).To(10, 1);  // belongs to nothing
    FirstFrame();
    EXPECT_TRUE(system.HasTweens(1));
    // Both tweens are completed, the one still in its delay too. It was made later, so its 20 is
    // what remains.
    EXPECT_EQ(system.Kill(1, true), 2);
    EXPECT_FLOAT_EQ(a, 20);
    EXPECT_EQ(system.Kill(0), 0);
    EXPECT_EQ(system.KillById("outro"), 0);
    EXPECT_EQ(system.KillById("intro"), 1);
    EXPECT_FALSE(system.HasTweens(2));
    EXPECT_EQ(system.ActiveCount(), 1);
}

TEST_F(TweenTest, AnEndlessTweenCannotBeCompleted) {
    float v = 0;
    int completed = 0, killed = 0;
    TweenHandle h = Tween(Target(1), &v)
                        .To(1, 1)
                        .Ease(Ease::Linear)
                        .Loop(Loop::Yoyo)
                        .OnComplete([&] { ++completed; })
                        .OnKill([&] { ++killed; });
    FirstFrame();
    Run(0.5f);
    h.Complete();
    EXPECT_EQ(system.Complete(1), 0);
    EXPECT_TRUE(h.IsActive());
    Run(1);
    EXPECT_NEAR(v, 0.5f, 1e-5f);  // on its way back
    EXPECT_EQ(system.Kill(1, true), 1);
    EXPECT_NEAR(v, 0.5f, 1e-5f);  // left where it was
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
}

TEST_F(TweenTest, TheLaterOfTwoTweensOnAValueWins) {
    float v = 0;
    Tween(Target(1), &v).To(10, 1).Ease(Ease::Linear);
    // Both tweens write the value in each update, and the later one writes last. After 0.5 s it
    // has gone a quarter of the way to -10, and at 1.5 s three quarters, even though the first
    // tween writes its final 10 in that same update.
    Tween(Target(1), &v).To(-10, 2).Ease(Ease::Linear);
    FirstFrame();
    Run(0.5f);
    EXPECT_NEAR(v, -2.5f, 1e-5f);
    Run(1);  // the first has ended on 10, the second carries on
    EXPECT_NEAR(v, -7.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    float a = 0, b = 0;
    int aSteps = 0, aCompleted = 0;
    // Declared ahead of the first tween so that its callback can refer to it; it is filled in
    // before any loop end can come.
    TweenHandle second;
    // A's first loop end kills A itself and B, which comes after it in the same update.
    TweenHandle first = Tween(Target(1), &a)
                            .To(1, 1)
                            .Loop(3)
                            .OnStepComplete([&] {
                                ++aSteps;
                                system.Kill(1);
                                second.Kill();
                            })
                            .OnComplete([&] { ++aCompleted; });
    second = Tween(Target(2), &b).To(1, 1).Ease(Ease::Linear);
    FirstFrame();
    Run(1.5f);
    EXPECT_EQ(aSteps, 1);
    EXPECT_EQ(aCompleted, 0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(b, 0);  // killed before its turn came

    // A completion that starts the next tween on the same value: it starts where the first ended,
    // and it makes its own first (timeless) update in the same pass.
    float c = 0;
    TweenHandle next;
    Tween(Target(3), &c).To(4, 1).OnComplete([&] {
        next = Tween(Target(3), &c).To(0, 1).Ease(Ease::Linear);
    });
    FirstFrame();
    Run(1);
    EXPECT_FLOAT_EQ(c, 4);
    EXPECT_TRUE(next.IsActive());
    // The new tween has already had its timeless update, so this quarter second counts in full:
    // from 4 a quarter of the way to 0 is 3.
    Run(0.25f);
    EXPECT_FLOAT_EQ(c, 3);

    // Killing with completion from inside its own update completes it once.
    float d = 0;
    int dCompleted = 0;
    // The kill comes from within the tween's very first update, so completion must neither be lost
    // nor run a second time when that update returns.
    Tween(Target(4), &d).To(2, 1).OnUpdate([&] { system.Kill(4, true); }).OnComplete([&] { ++dCompleted; });
    FirstFrame();
    EXPECT_FLOAT_EQ(d, 2);
    EXPECT_EQ(dCompleted, 1);
}

TEST_F(TweenTest, TweensDieQuietlyWithTheirTargetOrOwner) {
    float v = 0, w = 0;
    int calls = 0;
    auto count = [&] { ++calls; };
    Tween(Target(1), &v).To(10, 1).OnUpdate(count).OnKill(count).OnComplete(count);
    // Target 2 stays alive; the loss of owner 3 alone must end this tween.
    Tween(Target(2), &w).To(10, 1).Owner(Target(3)).OnKill(count);
    FirstFrame();
    // The first update has already called OnUpdate, so the count starts over before the targets
    // go.
    calls = 0;
    Destroy(1);
    Destroy(3);
    float before = v;
    Run(0.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(v, before);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(TweenTest, FromTweensShowTheGivenValueAtOnceAndEndOnTheCurrentOne) {
    float v = 3;
    // The start is 3 + 2 = 5 and the end is the 3 that the value held when the tween was made.
    Tween(Target(1), &v).To(2, 1).Relative().From().Delay(0.5f);
    EXPECT_FLOAT_EQ(v, 5);  // shown during the delay too
    FirstFrame();
    Run(0.5f);
    EXPECT_FLOAT_EQ(v, 5);
    Run(1);
    EXPECT_FLOAT_EQ(v, 3);

    float w = 1;
    Tween(Target(2), &w).To(2, 1).Relative().Ease(Ease::Linear);
    w = 4;  // relative to the value at the start
    FirstFrame();
    Run(1);
    EXPECT_FLOAT_EQ(w, 6);
}

TEST_F(TweenTest, PauseTimeScaleAndRealTime) {
    float paused = 0, real = 0, fast = 0, game = 0;
    TweenHandle p = Tween(Target(1), &paused).To(1, 1).Ease(Ease::Linear);
    p.Pause();
    Tween(Target(2), &real).To(1, 1).Ease(Ease::Linear).IgnoreTimeScale();
    Tween(Target(3), &fast).To(1, 1).Ease(Ease::Linear).TimeScale(2);
    // The default is taken when a tween is made: the fourth keeps real time after the switch is
    // turned back, and the fifth, made afterwards, follows game time.
    system.SetIgnoreTimeScaleByDefault(true);
    float byDefault = 0;
    Tween(Target(4), &byDefault).To(1, 1).Ease(Ease::Linear);
    system.SetIgnoreTimeScaleByDefault(false);
    Tween(Target(5), &game).To(1, 1).Ease(Ease::Linear);
    FirstFrame();
    // Game time comes first, real time second. The third tween doubles its 0.01 s to 0.02.
    system.Update(0.01f, 0.25f);  // the game runs at a hundredth of real time
    EXPECT_FLOAT_EQ(paused, 0);
    EXPECT_FLOAT_EQ(real, 0.25f);
    EXPECT_FLOAT_EQ(byDefault, 0.25f);
    EXPECT_FLOAT_EQ(fast, 0.02f);
    EXPECT_FLOAT_EQ(game, 0.01f);
    EXPECT_FALSE(p.IsPlaying());
    p.Play();
    FirstFrame();  // it never ran: like a new tween, its first update takes no time
    Run(0.5f);
    EXPECT_FLOAT_EQ(paused, 0.5f);
}

TEST_F(TweenTest, SpeedBasedSnappedAndCustomEased) {
    Vec2 at(0, 0);
    Tween(Target(1), &at).To(Vec2(3, 4), 2.5f).SpeedBased().Ease(Ease::Linear);  // 5 units at 2.5 a second
    FirstFrame();
    Run(1);
    EXPECT_NEAR(at.x, 1.5f, 1e-5f);
    Run(1);
    EXPECT_NEAR(at.y, 4, 1e-5f);
    EXPECT_EQ(system.ActiveCount(), 0);

    float snapped = 0, custom = 0;
    // After 0.26 s the plain value would be 2.6; snapping gives 3, so it rounds to the nearest
    // whole number and does not cut off.
    Tween(Target(2), &snapped).To(10, 1).Ease(Ease::Linear).Snap();
    Tween(Target(3), &custom).To(10, 1).Ease([](float t) { return t * t * t; });
    FirstFrame();
    Run(0.26f);
    EXPECT_FLOAT_EQ(snapped, 3);
    EXPECT_NEAR(custom, 10 * 0.26f * 0.26f * 0.26f, 1e-4f);
}

// Uses no fixture, since the fixture's system would serve the tween.
TEST(Tween, WithNoSystemMakingATweenThrows) {
    float v = 0;
    EXPECT_THROW(Tween(TweenTarget{}, &v).To(1, 1), std::logic_error);
}

TEST_F(TweenTest, TheNewestSystemServesWhileItLives) {
    float v = 0;
    {
        TweenSystem inner;  // the newest system serves while it lives
        Tween(Target(1), &v).To(1, 1);
        EXPECT_EQ(inner.ActiveCount(), 1);
        EXPECT_EQ(system.ActiveCount(), 0);
    }
    // With the inner system gone, the outer one serves again. It gets just this tween; the one
    // made inside is not handed over.
    Tween(Target(1), &v).To(1, 1);
    EXPECT_EQ(system.ActiveCount(), 1);
}

TEST_F(TweenTest, AThrowingGetterOrSetterEndsItsTweenAsAFault) {
    Log::SetQuiet(true);
    Log::ResetFaults();
    float v = 0;
    Tween<float>(
        Target(1), [] { return 0.0f; }, [](const float&) { throw EmptyReference("gone"); })
        .To(1, 1);
    Tween(Target(2), &v).To(1, 1);
    FirstFrame();
    Run(1);
    Log::SetQuiet(false);
    // There were two updates but one fault, so the failing tween was dropped the first time its
    // setter threw.
    EXPECT_EQ(Log::FaultCount(), 1);
    EXPECT_FLOAT_EQ(v, 1);  // the others go on
    EXPECT_EQ(system.ActiveCount(), 0);
}

TEST_F(TweenTest, RestartGoesBackToTheStartValueItTookFirst) {
    float v = 2;
    TweenHandle h = Tween(Target(1), &v).To(4, 1).Ease(Ease::Linear);
    FirstFrame();
    Run(0.5f);
    v = 100;  // not taken again
    // Restart writes the recorded 2 at once and sets the elapsed time to zero. No timeless update
    // follows, so the next 0.25 s counts in full: 2 + 2 * 0.25 = 2.5.
    h.Restart();
    EXPECT_FLOAT_EQ(v, 2);
    Run(0.25f);
    EXPECT_FLOAT_EQ(v, 2.5f);
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.25f);
}

// Unlike making a tween, these static calls accept that no system exists and report zero.
TEST(Tweens, WithNoSystemThereIsNothingToKill) {
    EXPECT_EQ(Tweens::KillAll(true), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
