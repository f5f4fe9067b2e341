// The endless track: segments laid edge to edge and stacked by height, the difficulty cycle, the
// hand-back, the stages, the copies made when a list runs dry; and the small run pieces beside it.
#include <fmt/format.h>

#include <algorithm>

#include "flight/runner/BezierSpline.h"
#include "flight/runner/ObjectPool.h"
#include "flight/runner/PoolObject.h"
#include "flight/runner/SplineDecorator.h"
#include "flight/runner/StartDoomBall.h"
#include "platform/SceneObject.h"
#include "ui/UiFixture.h"

namespace {

/// Three 40-wide segments, one of each type; the build-up climbs 5, the challenge drops 3.
constexpr const char* kTemplates = R"(  - name: Templates
    active: false
    children:
      - name: Calm
        PoolObject: {{levelType: Calm, enabler: In, disabler: Out}}
        children: [{{name: In, at: [-20, 0]}}, {{name: Out, at: [20, 0]}}]
      - name: Buildup
        PoolObject: {{levelType: Buildup, enabler: In, disabler: Out}}
        children: [{{name: In, at: [-20, 0]}}, {{name: Out, at: [20, 5]}}]
      - name: Challenge
        PoolObject: {{levelType: Challenge, enabler: In, disabler: Out}}
        children: [{{name: In, at: [-20, 0]}}, {{name: Out, at: [20, -3]}}]
)";

// Tests of the track go through Track, which loads a new scene on each call, so pointers from an
// earlier call must not be used after it. The spline tests open scenes of their own.
class RunnerTrack : public UiFixture {
protected:
    ObjectPool* Track(bool types, int initial, int onScreen, const std::string& secondStage = "") {
        // The templates are written with doubled braces and pass through fmt once by themselves,
        // which makes them single. Arguments are not parsed again, so secondStage must come with
        // single braces.
        Open(fmt::format(R"(objects:
{}  - name: Pool
    ObjectPool:
      UseTypes: {}
      StartingOffset: [100, 10]
      DepthOffset: 2
      Levels:
        - {{Name: One, levelEnd_Distance: 150, InitialAmount: {}, AmountOnScreen: {},
            LevelObjects: [/Templates/Calm, /Templates/Buildup, /Templates/Challenge]}}
{})",
                         fmt::format(kTemplates), types, initial, onScreen, secondStage));
        // Gives the pool time to make its copies and lay the first segments before a test looks at
        // them.
        Run(0.04);
        return Get<ObjectPool>("Pool");
    }

    /// The laid segments, left to right.
    std::vector<PoolObject*> Laid(const ObjectPool& pool) const {
        // Copies waiting in the pool are inactive, and a copy being destroyed can still be listed
        // as a child, so both are skipped. The order of the children says nothing about the track,
        // hence the sort by x.
        std::vector<PoolObject*> out;
        for (const auto& child : pool.Object().Children())
            if (child->ActiveSelf() && !child->IsDestroying())
                if (auto* s = child->GetComponent<PoolObject>()) out.push_back(s);
        std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->Position().x < b->Position().x; });
        return out;
    }
};

// With types on, a segment takes the height of the exit before it: Calm at 10 leaves at 10,
// Buildup at 10 leaves at 15, Challenge at 15 leaves at 12. With types off the exits' heights are
// ignored and the row stays at 10.
TEST_F(RunnerTrack, SegmentsAreLaidEdgeToEdgeAndStackedWhereTheOneBeforeEnds) {
    for (bool types : {false, true}) {
        SCOPED_TRACE(types ? "types on" : "types off");
        ObjectPool* pool = Track(types, 8, 4);
        auto laid = Laid(*pool);
        ASSERT_EQ(laid.size(), 4u);
        // StartingOffset gives x and y, DepthOffset gives z.
        EXPECT_EQ(laid.front()->Position(), Vec3(100, 10, 2));
        for (size_t i = 1; i < laid.size(); ++i) {
            const Vec3 exit = laid[i - 1]->disabler->Position();
            const Vec3 entry = laid[i]->enabler->Position();
            EXPECT_NEAR(entry.x, exit.x, 1e-3f);
            EXPECT_NEAR(laid[i]->Position().y, types ? exit.y : 10.0f, 1e-3f);
            EXPECT_FLOAT_EQ(laid[i]->Width, 40);
        }
        EXPECT_EQ(pool->widestSeam, 0);
        EXPECT_EQ(pool->placedTotal, 4);
        EXPECT_EQ(static_cast<int>(pool->ActiveList.size()), 4);  // eight made, four laid
    }
}

TEST_F(RunnerTrack, TheTypeCycleFollowsTheSegmentActuallyLaid) {
    ObjectPool* pool = Track(true, 9, 3);
    auto laid = Laid(*pool);
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_EQ(laid[0]->levelType, ObjectPool::LevelType::Calm);
    EXPECT_EQ(laid[1]->levelType, ObjectPool::LevelType::Buildup);
    EXPECT_EQ(laid[2]->levelType, ObjectPool::LevelType::Challenge);
    // The cycle wraps: after a Challenge the next one wanted is Calm.
    EXPECT_EQ(pool->nextLevelType, ObjectPool::LevelType::Calm);
}

TEST_F(RunnerTrack, ASegmentHandedBackTwiceIsTakenOnce) {
    ObjectPool* pool = Track(false, 8, 4);
    PoolObject* first = Laid(*pool).front();
    // Handing a segment back also lays a replacement in the same call, so the waiting count is
    // taken after it. The second call must change neither the list nor the track.
    pool->RecycleObject(first);
    const size_t waiting = pool->ActiveList.size();
    pool->RecycleObject(first);
    EXPECT_EQ(pool->ActiveList.size(), waiting);
    EXPECT_EQ(std::count_if(pool->ActiveList.begin(), pool->ActiveList.end(),
                            [first](const Ref<PoolObject>& r) { return r.Get() == first; }),
              1);
    // Four laid at the start plus one replacement; a second replacement would make it 6.
    EXPECT_EQ(pool->placedTotal, 5);
    EXPECT_EQ(pool->PlacedCount(), 4);
}

TEST_F(RunnerTrack, AnEmptyListMakesANewCopyWithTypesOnAsWithTypesOff) {
    for (bool types : {false, true}) {
        SCOPED_TRACE(types ? "types on" : "types off");
        ObjectPool* pool = Track(types, 3, 4);  // three copies for four places
        // The fourth place finds the list empty, so a copy is made on the spot and laid without a
        // gap.
        EXPECT_EQ(pool->createdDuringPlay, 1);
        EXPECT_EQ(pool->PlacedCount(), 4);
        EXPECT_EQ(pool->widestSeam, 0);
        EXPECT_TRUE(pool->ActiveList.empty());
    }
}

TEST_F(RunnerTrack, TheDrawNeverTakesTheLastOfSeveralWaitingCopies) {
    // With two waiting, the front copy is the one candidate that is not last, so the result of the
    // draw can be foretold.
    ObjectPool* pool = Track(false, 5, 3);  // two copies left waiting
    ASSERT_EQ(pool->ActiveList.size(), 2u);
    for (int i = 0; i < 6; ++i) {
        PoolObject* expected = pool->ActiveList.front().Get();
        PoolObject* taken = pool->GetAvailableObject();
        EXPECT_EQ(taken, expected);
        // Put back at the end, the copy just taken becomes the last one, so the expected copy
        // alternates from draw to draw.
        pool->ActiveList.push_back(taken);
    }
}

TEST_F(RunnerTrack, ThePassedStageHandsItsCopiesBackForGood) {
    ObjectPool* pool =
        Track(false, 6, 4, R"(        - {Name: Two, InitialAmount: 4, LevelObjects: [/Templates/Calm]}
)");
    // The first stage ends at x 150: the segment laid beyond it brings the second stage in.
    EXPECT_EQ(pool->currentLevel, 1);
    auto laid = Laid(*pool);
    PoolObject* old = laid.front();
    ASSERT_EQ(old->ActiveLevel, 0);
    pool->RecycleObject(old);
    // Its stage is over, so the copy is destroyed and does not go back to wait. Destruction is
    // still pending here, which is why the pointer is read before the next Run.
    EXPECT_TRUE(old->Object().IsDestroying());
    EXPECT_EQ(pool->PlacedCount(), 4);
    Run(0.04);
    EXPECT_EQ(pool->widestSeam, 0);
}

TEST_F(RunnerTrack, ASplineIsEvaluatedOverItsWholeLengthAndClampedAtItsEnds) {
    Open(R"(objects:
  - name: Path
    at: [10, 0]
    BezierSpline: {points: [[0, 0, 0], [1, 2, 0], [3, 2, 0], [4, 0, 0], [5, -2, 0], [7, -2, 0], [8, 0, 0]]}
)");
    const BezierSpline& s = *Get<BezierSpline>("Path");
    // Neighbouring curves share a point, so two cubic curves take 3 * 2 + 1 = 7 points.
    EXPECT_EQ(s.CurveCount(), 2);
    struct Case {
        float t;
        Vec3 point;
    };
    // Points are local to the object at x 10, results are in world space. For t 0.25 the first
    // curve is at its middle: x = (0 + 3 * 1 + 3 * 3 + 4) / 8 = 2, which gives 12, and y = (3 * 2
    // + 3 * 2) / 8 = 1.5.
    for (const Case& c : {Case{-1, {10, 0, 0}}, Case{0, {10, 0, 0}}, Case{0.5f, {14, 0, 0}},
                          Case{1, {18, 0, 0}}, Case{1.7f, {18, 0, 0}}, Case{0.25f, {12, 1.5f, 0}}}) {
        SCOPED_TRACE(c.t);
        Vec3 p = s.GetPoint(c.t);
        EXPECT_NEAR(p.x, c.point.x, 1e-4f);
        EXPECT_NEAR(p.y, c.point.y, 1e-4f);
    }
    EXPECT_NEAR(glm::length(s.GetDirection(0.3f)), 1, 1e-5f);
    // The speed is per curve, not per whole path: 3 * (2 - 0) = 6, where a derivative over t
    // across both curves would give 12.
    EXPECT_NEAR(s.GetVelocity(0).y, 6, 1e-4f);  // 3 (P1 - P0)
}

TEST_F(RunnerTrack, TheDecoratorLaysItsRoundsEvenlyWithBothEndsOnAnOpenSpline) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "open");
        Open(fmt::format(R"(objects:
  - name: Line
    BezierSpline: {{loop: {}, points: [[0, 0, 0], [10, 0, 0], [20, 0, 0], [30, 0, 0]]}}
    SplineDecorator: {{frequency: 3, items: [/A, /B]}}
  - name: A
  - name: B
)",
                         loop));
        SplineDecorator& d = *Get<SplineDecorator>("Line");
        d.SpawnItems();
        ASSERT_EQ(d.createdObjects.size(), 6u);
        // Three rounds of two items make 6 objects. An open line divides by 5, so they stand at x
        // 0, 6, up to 30; a loop divides by 6 and stops at 25, since its end would meet its start.
        const float step = loop ? 1.0f / 6 : 0.2f;
        for (size_t i = 0; i < 6; ++i) {
            SceneObject* made = d.createdObjects[i].Get();
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->Name(), i % 2 ? "B" : "A");
            // The control points are evenly spaced on a straight line, so x is simply 30 t.
            EXPECT_NEAR(made->Position().x, 30 * step * static_cast<float>(i), 1e-3f);
        }
        d.ClearObjects();
        Run(0.04);
        EXPECT_EQ(scene->Find("Line")->ChildCount(), 0);
    }
}

// The halves are the telling cases: rounding them away from zero would turn 0.5 into 1, 2.5 into 3
// and -2.5 into -3.
TEST(ChaseCounter, DistancesRoundToTheNearestWithHalvesToEven) {
    struct Case {
        float distance, shown;
    };
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{2.5f, 2}, Case{3.5f, 4}, Case{-2.5f, -2},
                          Case{12.4f, 12}, Case{-3.2f, -3}})
        EXPECT_EQ(StartDoomBall::Rounded(c.distance), c.shown) << c.distance;
}

}  // namespace
