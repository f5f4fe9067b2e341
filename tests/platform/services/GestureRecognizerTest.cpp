// Touches into gestures.
#include <gtest/gtest.h>

#include "platform/services/GestureRecognizer.h"

namespace {
// One continuous story of touches: the recognizer, the clock and the gestures seen carry over from
// frame to frame. Each new story needs a new Script, or a finger left down would leak into it.
struct Script {
    GestureRecognizer recognizer;
    float time = 0;
    std::vector<Gesture> seen;
    /// One frame of touches: {finger, x, y, phase}.
    void Frame(std::vector<Touch> touches, float dt = 0.02f) {
        // The clock moves before the update, so with the default step the first frame happens at
        // 0.02, not at 0.
        time += dt;
        for (const auto& g : recognizer.Update(touches, time, 1000)) seen.push_back(g);
    }
    std::vector<GestureKind> Kinds() const {
        std::vector<GestureKind> k;
        for (const auto& g : seen) k.push_back(g.kind);
        return k;
    }
};
Touch T(int finger, float x, float y, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.position = {x, y};
    t.phase = phase;
    return t;
}
using K = GestureKind;
using P = TouchPhase;
}  // namespace

TEST(GestureRecognizer, AShortStillTouchTapsWithItsFingerCount) {
    Script one;
    one.Frame({T(0, 100, 100, P::Began)});
    // The finger moved by (5, 3), about 5.8 pixels. The tap still reports (100, 100), where it
    // went down.
    one.Frame({T(0, 105, 103, P::Moved)});  // within the slop of 20 pixels
    one.Frame({T(0, 105, 103, P::Ended)});
    ASSERT_EQ(one.Kinds(), std::vector<K>{K::Tap});
    EXPECT_EQ(one.seen[0].touchCount, 1);
    EXPECT_EQ(one.seen[0].screenPosition, Vec2(100, 100));

    Script two;
    two.Frame({T(0, 100, 100, P::Began)});
    two.Frame({T(0, 100, 100, P::Stationary), T(1, 300, 100, P::Began)});
    // The first finger lifts while the second stays. No tap may come yet: the single Tap is
    // expected to count both fingers.
    two.Frame({T(0, 100, 100, P::Ended), T(1, 300, 100, P::Stationary)});
    two.Frame({T(1, 300, 100, P::Ended)});
    ASSERT_EQ(two.Kinds(), std::vector<K>{K::Tap});
    EXPECT_EQ(two.seen[0].touchCount, 2);

    Script slow;
    slow.Frame({T(0, 100, 100, P::Began)});
    // The long step brings the clock from 0.02 to 0.62, so the touch is 0.6 seconds old before it
    // is released.
    slow.Frame({T(0, 100, 100, P::Stationary)}, 0.6f);
    slow.Frame({T(0, 100, 100, P::Ended)});
    EXPECT_TRUE(slow.seen.empty()) << "a long press is no tap";

    Script cancelled;
    cancelled.Frame({T(0, 100, 100, P::Began)});
    cancelled.Frame({T(0, 100, 100, P::Canceled)});
    EXPECT_TRUE(cancelled.seen.empty());
}

TEST(GestureRecognizer, OneFingerDragsPastTheSlopAndEndsOnRelease) {
    Script s;
    s.Frame({T(0, 100, 100, P::Began)});
    // Only 10 pixels from the start, so no gesture comes of this frame.
    s.Frame({T(0, 110, 100, P::Moved)});
    // Now 50 pixels from the start: DragStart carries both the first position and the current one,
    // and no Drag is sent in the same frame.
    s.Frame({T(0, 150, 100, P::Moved)});
    s.Frame({T(0, 170, 90, P::Moved)});
    // A finger at rest adds no Drag, which is why the list below holds just one.
    s.Frame({T(0, 170, 90, P::Stationary)});
    s.Frame({T(0, 170, 90, P::Ended)});
    ASSERT_EQ(s.Kinds(), (std::vector<K>{K::DragStart, K::Drag, K::DragEnd}));
    EXPECT_EQ(s.seen[0].startScreenPosition, Vec2(100, 100));
    EXPECT_EQ(s.seen[0].screenPosition, Vec2(150, 100));
    EXPECT_EQ(s.seen[1].screenDelta, Vec2(20, -10));
    EXPECT_EQ(s.seen[2].screenPosition, Vec2(170, 90));

    Script lost;  // a finger that stops being reported ends its drag too
    lost.Frame({T(0, 100, 100, P::Began)});
    lost.Frame({T(0, 200, 100, P::Moved)});
    // The finger is missing without an Ended or Canceled phase.
    lost.Frame({});
    EXPECT_EQ(lost.Kinds(), (std::vector<K>{K::DragStart, K::DragEnd}));
}

TEST(GestureRecognizer, TwoFingersPinchByTheirSpreadAndEndADrag) {
    Script s;
    s.Frame({T(0, 100, 500, P::Began)});
    s.Frame({T(0, 200, 500, P::Moved)});
    // The second finger closes the running drag before any pinch, so DragEnd precedes Pinch.
    s.Frame({T(0, 200, 500, P::Stationary), T(1, 400, 500, P::Began)});
    s.Frame({T(0, 150, 500, P::Moved), T(1, 450, 500, P::Moved)});  // spread 200 -> 300
    s.Frame({T(0, 150, 500, P::Ended), T(1, 450, 500, P::Ended)});
    ASSERT_EQ(s.Kinds(), (std::vector<K>{K::DragStart, K::DragEnd, K::Pinch}));
    // The spread grew by 100 pixels, and 100 over the 1000 that Frame passes to Update is 0.1. The
    // pinch sits midway between x 150 and 450, at 300.
    EXPECT_FLOAT_EQ(s.seen[2].pinchDelta, 0.1f);
    EXPECT_EQ(s.seen[2].screenPosition, Vec2(300, 500));
    EXPECT_EQ(s.seen[2].touchCount, 2);
}
