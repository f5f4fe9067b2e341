// Dust under the flying pip: it comes on shortly after a surface is in reach, goes off at once when
// the pip leaves it, and never shows over surfaces tagged NoEffect.
#include <gtest/gtest.h>

#include "flight/RegisterFlight.h"
#include "flight/pip/DustEffect.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Rock and moss have the same size and height, with tops at -3.5, and differ in their tag. They
// span x -50 to 50 and 250 to 350, so the pip is over only one at a time.
class DustTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("project.yaml", "tags: [NoEffect]\n");
        Write("scenes/Test.yaml", R"(objects:
  - name: Pip
    FlightControlled: {}
    children:
      - name: Dust
        DustEffect: {UpDown: -1, ParticleObject: Puff, parentObject: ..}
        children:
          - name: Puff
            ParticleSystem: {}
  - name: Rock
    at: [0, -4]
    BoxCollider2D: {size: [100, 1]}
  - name: Moss
    at: [300, -4]
    tags: [NoEffect]
    BoxCollider2D: {size: [100, 1]}
)");
        // The types are registered before the scene is loaded, since the scene names them.
        MakeApp(RegisterFlight);
        scene = Scenes::Load("Test");
        pip = scene->Find("Pip")->GetComponent<FlightControlled>();
        dust = scene->Find("Pip/Dust")->GetComponent<DustEffect>();
        pip->flightState = FlightControlled::Flight_States::flight;
    }
    // Reads the particle system's own switch, which the tests check besides the effect's isOn
    // flag.
    bool Emitting() const { return dust->particle->emissionEnabled; }

    Scene* scene = nullptr;
    FlightControlled* pip = nullptr;
    DustEffect* dust = nullptr;
};
}  // namespace

TEST_F(DustTest, ComesOnAfterItsDelayOverASurfaceAndOffAtOnceAwayFromIt) {
    // After one frame the surface is already found and the effect placed, but the dust still waits
    // for its delay, which ends within the six frames that follow.
    Frames(1);
    EXPECT_FALSE(dust->isOn);
    EXPECT_LT(dust->activeFX->Position().y, -3);  // placed on the rock
    EXPECT_LT(pip->CounterForce_Bottom.y, -3);
    Frames(6);
    EXPECT_TRUE(dust->isOn);
    EXPECT_TRUE(Emitting());

    pip->Object().SetPosition({0, 20, 0});  // out of reach
    Frames(1);
    EXPECT_FALSE(dust->isOn);
    EXPECT_FALSE(Emitting());

    pip->Object().SetPosition({0, 0, 0});
    Frames(10);
    ASSERT_TRUE(dust->isOn);
    // The pip stays over the rock here, so only the changed flight state can stop the dust.
    pip->flightState = FlightControlled::Flight_States::flightFinished;
    Frames(1);
    EXPECT_FALSE(Emitting());
}

TEST_F(DustTest, NoEffectSurfacesRaiseNoDustAndPutOutDustAlreadyOn) {
    Frames(10);
    ASSERT_TRUE(dust->isOn);
    // Ten frames were enough to raise dust over the rock, so its absence here is due to the tag
    // and not to the delay.
    pip->Object().SetPosition({300, 0, 0});
    Frames(10);
    EXPECT_FALSE(dust->isOn);
    EXPECT_FALSE(Emitting());
}
