// The storm: its target steps, when it starts itself, how its intensity moves and ends it, that its
// lightning ends with it, and that its rain falls over the view wherever the camera is.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "flight/RegisterFlight.h"
#include "flight/hazards/Thunderstorm.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"

namespace {

class Storm : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
            RegisterFlight();
        });
        Write("scenes/Test.yaml",
              "objects:\n  - {name: Storm, AudioSource: {playOnCreation: false}, Thunderstorm: {}}\n");
        Scenes::Load("Test");
        storm = Scenes::Find("Test")->Find("Storm")->GetComponent<Thunderstorm>();
        Frames(1);
    }
    Thunderstorm* storm = nullptr;
};

TEST_F(Storm, TargetStepsAreClampedAndOnlyAStormThatStaysAboveZeroStartsItself) {
    struct Case {
        float from;
        bool increase, max;
        float target;
        bool starts;
    };
    const Case cases[] = {
        {0, true, false, 0.34f, true},  {0.34f, true, false, 0.68f, true}, {0.68f, true, false, 1, true},
        {0.2f, true, true, 1, true},    {0.34f, false, false, 0, false},   {0.68f, false, false, 0.34f, true},
        {0.68f, false, true, 0, false},
    };
    for (const Case& c : cases) {
        storm->DisableStorm();
        storm->_targetIntensity = c.from;
        if (c.increase)
            storm->IncreaseStorm(c.max);
        else
            storm->DecreaseStorm(c.max);
        EXPECT_NEAR(storm->_targetIntensity, c.target, 1e-5f) << c.from << (c.increase ? " up" : " down");
        EXPECT_EQ(storm->_isStormOn, c.starts) << c.from << (c.increase ? " up" : " down");
    }
}

TEST_F(Storm, IntensityClimbsOverTheDarknessTimeAndAStormAtNothingStopsItself) {
    storm->EnableStorm(true, false);
    Frames(1);
    EXPECT_FALSE(storm->_isStormOn) << "both intensities at 0: off in its first step";
    EXPECT_TRUE(storm->_isQuickStart);

    storm->IncreaseStorm(true);
    ASSERT_TRUE(storm->_isStormOn);
    Frames(100);  // 2 s of the 4 s that one whole unit takes
    EXPECT_NEAR(storm->_currentIntensity, 0.5f, 0.01f);
    EXPECT_EQ(storm->GetTargetColor(),
              glm::mix(storm->LightColor, storm->DarkColor, storm->_currentIntensity));

    storm->DecreaseStorm(true);
    Frames(110);
    EXPECT_FALSE(storm->_isStormOn) << "fades out to nothing and ends itself";
    storm->EnableStorm(false, false);
    EXPECT_FALSE(storm->_isQuickStart);
}

// One storm serves every level, so lightning a level allowed must not outlive its storm: a storm that
// fades out, or one stopped as the level is left, strikes no more in the next level's rain.
TEST_F(Storm, LightningEndsWithTheStorm) {
    for (bool fadesOut : {true, false}) {
        storm->SetLightning(true);
        storm->IncreaseStorm(true);
        Frames(20);
        ASSERT_TRUE(storm->_isStormOn);
        EXPECT_TRUE(storm->_canHaveThunder) << "a raging storm keeps its lightning";
        if (fadesOut) {
            storm->DecreaseStorm(true);
            Frames(40);
        } else {
            storm->DisableStorm();
        }
        EXPECT_FALSE(storm->_isStormOn);
        EXPECT_FALSE(storm->_canHaveThunder) << (fadesOut ? "faded out" : "stopped");
        storm->_currentIntensity = 0;
        storm->IncreaseStorm(true);
        EXPECT_FALSE(storm->_canHaveThunder) << "a later storm starts without lightning";
        storm->DisableStorm();
        storm->_currentIntensity = 0;
    }
}

// One storm serves every level, standing at the level root's origin; its rain must fall where the
// camera looks, or a level away from the origin stays dry.
TEST_F(Storm, RainFallsAboutTheCameraWhereverItFlies) {
    Write("scenes/Rain.yaml", R"(objects:
  - {name: Camera, at: [0, 0, -104], Camera: {}}
  - name: Storm
    AudioSource: {playOnCreation: false}
    Thunderstorm: {StormParticles: Rain}
    children:
      - {name: Rain, at: [0, 80, -10], ParticleSystem: {playOnAwake: false}}
)");
    Scenes::Load("Rain");
    Scene* scene = Scenes::Find("Rain");
    Frames(1);
    auto* rainy = scene->Find("Storm")->GetComponent<Thunderstorm>();
    SceneObject* camera = scene->Find("Camera");
    SceneObject* rain = scene->Find("Storm/Rain");

    camera->SetPosition({420, 260, -104});
    rainy->IncreaseStorm(true);
    EXPECT_EQ(rain->Position(), Vec3(420, 340, -10)) << "placed over the view as the rain starts";
    camera->SetPosition({-150, 30, -104});
    Frames(2);
    EXPECT_EQ(rain->Position(), Vec3(-150, 110, -10)) << "and kept over it while it falls";
}

}  // namespace
