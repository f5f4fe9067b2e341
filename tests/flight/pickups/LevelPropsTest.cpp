// Small level pieces the pip passes through: a breakable pot and a range that keeps things hidden.
#include "flight/fx/FX_Manager.h"
#include "flight/pickups/CollectableRange.h"
#include "flight/pickups/Destructable.h"
#include "flight/pip/PipFixture.h"

namespace {
// The text starts with a line break and lists scene objects, so it can follow extra component
// lines of the pip. Pot and range lie 40 above and 40 below the start, so the pip touches neither
// until a test moves it there. Hidden is not marked inactive.
constexpr const char* kProps = R"(
  - name: Effects
    FX_Manager: {Template_List_FX: [Sparkle, Shards]}
    children:
      - name: Sparkle
        active: false
        tags: [FX_Pickup]
        ParticleSystem: {looping: false, duration: 0.1, rateOverTime: 0, bursts: [{count: 3}], startLifetime: 0.2}
      - name: Shards
        active: false
        tags: [FX_PotteryBreak]
        ParticleSystem: {looping: false, duration: 0.1, rateOverTime: 0, bursts: [{count: 3}], startLifetime: 0.2}
  - name: Pot
    at: [0, 40]
    BoxCollider2D: {size: [4, 4], isTrigger: true}
    SpriteRenderer: {}
    Destructable: {_renderer: .}
  - name: Range
    at: [0, -40]
    BoxCollider2D: {size: [10, 10], isTrigger: true}
    CollectableRange: {CollectablesInRange: [/Hidden]}
  - name: Hidden
)";
}  // namespace

TEST_F(PipScene, APotBreaksForThePipAndShowsItsEffectsAtEveryPass) {
    Fly(std::string("    PickupBackpack: {}\n") + kProps);
    Frames(1);
    auto& pool = *Find("Effects")->GetComponent<FX_Manager>();
    // Effects are counted against this starting size. Each pass adds two, so the checks expect 2
    // more and then 4 more.
    size_t before = pool.Template_Active_FX.size();
    auto& pot = *Find("Pot")->GetComponent<SpriteRenderer>();
    for (int pass = 1; pass <= 2; ++pass) {
        Body().SetBodyPosition({0, 40});
        // The pip is stopped so that it does not drift out of the small box during the two frames.
        Body().SetVelocity(Vec2(0));
        Frames(2);
        EXPECT_FALSE(pot.Enabled());
        EXPECT_EQ(pool.Template_Active_FX.size(), before + 2 * size_t(pass)) << pass;
        // The pip has to leave the trigger, or the second pass would not be a new entry.
        Body().SetBodyPosition({100, 40});
        Frames(2);
    }
    // Switched off and on again, the pot stands whole.
    Find("Pot")->SetActive(false);
    Find("Pot")->SetActive(true);
    EXPECT_TRUE(pot.Enabled());
}

TEST_F(PipScene, ARangeHidesItsObjectsAndHidesThemAgainWhenThePipComes) {
    Fly(kProps);
    SceneObject& hidden = *Find("Hidden");
    EXPECT_FALSE(hidden.ActiveSelf());
    // Shown again by hand, so that only the pip's arrival can explain the second hiding.
    hidden.SetActive(true);
    Body().SetBodyPosition({0, -40});
    Frames(2);
    EXPECT_FALSE(hidden.ActiveSelf());
}
