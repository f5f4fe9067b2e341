/*
 * Checks the easing curves where their closed forms give a simple number: at progress 0, 0.5 and
 * 1. A table pairs a curve with its halfway value and the first test walks it. InElastic and
 * OutElastic are not in the table; they are held to an envelope and to each other instead. The
 * remaining tests cover the optional amount argument, clamping, and the names that stand for
 * curves and loops in text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/TweenAnimation.h"

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float S = Easing::DefaultOvershoot;

struct EaseCase {
    Ease ease;
    float half;  // the value at progress 0.5, from the curve's closed form
};

// Bounce at 0.5 lies on its second hop: 7.5625 (0.5 - 1.5 / 2.75)^2 + 0.75.
const float OutBounceHalf = 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f;

// The values are worked out apart from Evaluate, so the table can contradict it. An Out curve is
// its In curve mirrored, so their halves add up to 1, as 0.125 and 0.875 do for the cubics, and
// the InOut curves pass 0.5 by symmetry.
const EaseCase Cases[] = {
    {Ease::Linear, 0.5f},
    {Ease::InSine, 1 - std::cos(Pi / 4)},
    {Ease::OutSine, std::sin(Pi / 4)},
    {Ease::InOutSine, 0.5f},
    {Ease::InQuad, 0.25f},
    {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},
    {Ease::InCubic, 0.125f},
    {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},
    {Ease::InQuart, 0.0625f},
    {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},
    {Ease::InQuint, 0.03125f},
    {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},
    {Ease::InExpo, std::pow(2.0f, -5.0f)},
    {Ease::OutExpo, 1 - std::pow(2.0f, -5.0f)},
    {Ease::InOutExpo, 0.5f},
    {Ease::InCirc, 1 - std::sqrt(0.75f)},
    {Ease::OutCirc, std::sqrt(0.75f)},
    {Ease::InOutCirc, 0.5f},
    {Ease::InBack, (S + 1) / 8 - S / 4},
    {Ease::OutBack, 1 - (S + 1) / 8 + S / 4},
    {Ease::InOutBack, 0.5f},
    {Ease::InOutElastic, 0.5f},
    {Ease::InBounce, 1 - OutBounceHalf},
    {Ease::OutBounce, OutBounceHalf},
    {Ease::InOutBounce, 0.5f},
    // Six blinks: (1 - cos(11 pi t)) / 2 is 0.5 halfway; the in and out forms scale it by t or 1 - t.
    {Ease::Flash, 0.5f},
    {Ease::InFlash, 0.25f},
    {Ease::OutFlash, 0.75f},
    {Ease::InOutFlash, 0.5f},
};
}  // namespace

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsHalfwayValue) {
    for (const EaseCase& c : Cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0), 0, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 1), 1, 1e-5f);
    }
}

TEST(Easing, ElasticCurvesWobbleWithinTheirEnvelopeAndMirrorEachOther) {
    for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
        float out = Easing::Evaluate(Ease::OutElastic, t);
        EXPECT_NEAR(Easing::Evaluate(Ease::InElastic, 1 - t), 1 - out, 1e-5f);
        // The envelope shrinks as 2^(-10t): at 0.1 the curve may be 0.5 away from 1, at the end
        // less than 0.001.
        EXPECT_LE(std::abs(out - 1), std::pow(2.0f, -10 * t) + 1e-5f);
    }
    // A bigger amount wobbles further.
    EXPECT_GT(std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f, 2) - 1),
              std::abs(Easing::Evaluate(Ease::OutElastic, 0.1f, 1) - 1));
}

TEST(Easing, AmountsShapeBackAndFlashCurvesAndProgressIsClamped) {
    // InBack is t^3 - s t^2 (1 - t), so a larger s dips lower: with 4 at 0.3 it is 0.027 - 0.252 =
    // -0.225.
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f, 4), Easing::Evaluate(Ease::InBack, 0.3f));
    // Count the highs of a three-blink flash.
    int highs = 0;
    float before = 0, now = Easing::Evaluate(Ease::Flash, 0, 3);
    for (int i = 1; i <= 1000; ++i) {
        float next = Easing::Evaluate(Ease::Flash, i / 1000.0f, 3);
        // A high is a sample above the one before and not below the next, so a flat top of equal
        // samples counts once.
        if (now > before && now >= next && now > 0.99f) ++highs;
        before = now;
        now = next;
    }
    // Three blinks peak at 0.2, 0.6 and 1. The last peak has no sample after it for the loop to
    // compare with, so it is added here.
    EXPECT_EQ(highs + (now > 0.99f ? 1 : 0), 3);
    // Unclamped, the cubic would give values far outside 0 to 1 here, so exact equality shows that
    // progress is clamped first.
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, -1), 0);
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 2), 1);
}

TEST(Easing, ScenesNameCurvesAndLoops) {
    EXPECT_EQ(EnumName(Ease::InOutBack), "InOutBack");
    EXPECT_EQ(EnumInfoOf<Ease>().Parse("OutBounce"), static_cast<int>(Ease::OutBounce));
    EXPECT_EQ(EnumInfoOf<Loop>().Parse("Incremental"), 2);
}
