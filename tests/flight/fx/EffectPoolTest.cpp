// The level's effect pool: copies are made only when no idle one of the tag exists, and come back by
// themselves once their particles are gone.
#include "flight/RegisterFlight.h"
#include "flight/fx/FX_Manager.h"
#include "flight/fx/FX_UI_Manager.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"

namespace {
class Pool : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // FX_ToPaper_Blue is declared here but no template carries it, which gives the unknown-tag
        // test a valid tag with nothing behind it.
        Write("project.yaml", "tags: [FX_Pickup, FX_HitWall, FX_ToPaper_Blue]\n");
        MakeApp([] { RegisterFlight(); });
        Write("scenes/Test.yaml", R"(objects:
  - name: Effects
    FX_Manager: {Template_List_FX: [Sparkle, Sparkle2, Knock]}
    FX_UI_Manager: {Template_List_FX: [Sparkle]}
    children:
      - name: Sparkle
        active: false
        tags: [FX_Pickup]
        ParticleSystem: {looping: false, duration: 0.1, rateOverTime: 0, bursts: [{count: 5}], startLifetime: 0.2}
      - name: Sparkle2
        active: false
        tags: [FX_Pickup]
        ParticleSystem: {looping: false, duration: 2}
      - name: Knock
        active: false
        tags: [FX_HitWall]
        ParticleSystem: {looping: false, duration: 0.1, rateOverTime: 0, bursts: [{count: 5}], startLifetime: 0.2}
)");
        Scenes::Load("Test");
        pool = Scenes::Find("Test")->Find("Effects")->GetComponent<FX_Manager>();
    }
    /// Copies of the sparkle in the scene, wherever they are.
    int Copies() const {
        // The templates are children of Effects, so a walk over the roots leaves them out. Idle
        // copies count as well as playing ones, so the number grows only when a new copy is made.
        int n = 0;
        for (const auto& root : Scenes::Find("Test")->Roots())
            if (root->Name() == "Sparkle" && root->HasTag("FX_Pickup")) ++n;
        return n;
    }

    FX_Manager* pool = nullptr;
};
}  // namespace

TEST_F(Pool, PreloadedCopiesAreReusedAndTheFifthRequestMakesOneMore) {
    Frames(30);  // the preloaded copies play out of sight and return
    EXPECT_EQ(Copies(), 4);
    ASSERT_EQ(pool->Template_Storage_FX.size(), 5u);  // four sparkles and the knock
    EXPECT_TRUE(pool->Template_Active_FX.empty());

    std::vector<SceneObject*> placed;
    // Four sparkles are idle, so requests 0 to 3 can be met from storage and request 4 has to make
    // a copy.
    for (int i = 0; i < 5; ++i)
        placed.push_back(pool->FX_Placement("FX_Pickup", {float(i) * 10, 5, 0}).Get());
    EXPECT_EQ(Copies(), 5);
    EXPECT_EQ(pool->Template_Active_FX.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(placed[size_t(i)]);
        EXPECT_TRUE(placed[size_t(i)]->ActiveSelf());
        EXPECT_EQ(placed[size_t(i)]->Position(), Vec3(float(i) * 10, 5, 0));
        // Compares each copy with all earlier ones, so a copy handed out twice would show up.
        for (int j = 0; j < i; ++j)
            EXPECT_NE(placed[size_t(i)], placed[size_t(j)]);  // never one still playing
    }
    // The second template of the tag is never copied.
    EXPECT_EQ(placed[4]->GetComponent<ParticleSystem>()->duration, 0.1f);

    Frames(30);
    EXPECT_TRUE(pool->Template_Active_FX.empty());
    // The five from the preload plus the one made for the fifth request: the extra copy is kept.
    EXPECT_EQ(pool->Template_Storage_FX.size(), 6u);
    // These raw pointers are still usable because a returned copy is switched off, not destroyed.
    for (SceneObject* o : placed) EXPECT_FALSE(o->ActiveSelf());
    pool->FX_Placement("FX_Pickup", {0, 0, 0});
    EXPECT_EQ(Copies(), 5);
}

TEST_F(Pool, AnUnknownTagPlacesNothingAndLeavesThePoolAsItWas) {
    Frames(30);
    std::string said;
    Log::SetListener([&](LogLevel, std::string_view text) { said += text; });
    EXPECT_FALSE(pool->FX_Placement("FX_ToPaper_Blue", {0, 0, 0}));
    // The listener writes to a local string through a reference, so it is removed before the
    // string goes away.
    Log::SetListener({});
    EXPECT_NE(said.find("Cant find FX with tag: FX_ToPaper_Blue"), std::string::npos);
    EXPECT_EQ(pool->Template_Storage_FX.size(), 5u);
    EXPECT_TRUE(pool->Template_Active_FX.empty());
}

TEST_F(Pool, TheInterfacePoolHandsOutACopyWhereItStandsWithoutStartingIt) {
    auto& ui = *Scenes::Find("Test")->Find("Effects")->GetComponent<FX_UI_Manager>();
    Frames(1);
    SceneObject* copy = ui.FX_GetObject("FX_Pickup").Get();
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_EQ(ui.Template_Active_FX.size(), 1u);
    EXPECT_FALSE(ui.FX_GetObject("FX_Nothing"));
    Frames(30);
    EXPECT_EQ(ui.Template_Storage_FX.size(), 1u);
}
