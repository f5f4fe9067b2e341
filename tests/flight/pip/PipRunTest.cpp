// The flown pip inside a level's run: a crash hands the run to the run controller, a continue holds
// the pip until the first touch, and a restart puts the level's flowers and pieces back.
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pickups/Collectable.h"
#include "flight/pickups/PickupManager.h"
#include "flight/pip/PipFixture.h"
#include "platform/CanvasText.h"
#include "scripting/RegisterScripting.h"
#include "scripting/reset/ResetableObject.h"

using S = FlightControlled::Flight_States;
using G = GameManager::GameStates;

namespace {
constexpr const char* kLevel = R"(
  - name: Globals
    Globals: {}
  - name: Run
    GameManager: {fx_Manager: /Effects, flightControl: /Pip}
  - name: Effects
    FX_Manager: {}
  - name: Rock
    at: [60, 0]
    tags: [Obstacle]
    BoxCollider2D: {size: [6, 200]}
  - name: Flowers
    PickupManager: {}
    children:
      - name: A
        at: [25, 0]
        SpriteRenderer: {}
        Collectable: {collRadius: 2}
  - name: Counter
    CanvasText: {}
    UI_CurrencyIngame: {text: .}
  - name: Rubble
    at: [0, -40]
    Rigidbody2D: {}
    BoxCollider2D: {size: [2, 2]}
    ResetableObject: {}
)";

class PipRun : public PipScene {
protected:
    void SetUp() override {
        PipScene::SetUp();
        RegisterScripting();
    }
    GameManager& Run() { return *Find("Run")->GetComponent<GameManager>(); }
};
}  // namespace

TEST_F(PipRun, ACrashHandsTheRunOverAndAContinueWaitsForTheFirstTouch) {
    FlightControlled& pip = Fly(kLevel);
    pip.disableEnergy = true;
    Run().SetGameState(G::Flight);
    Press(Key::Right, true);
    ASSERT_TRUE(RunUntil([&] { return pip.IsCrashed; }, 3));
    EXPECT_EQ(Run().getGameState(), G::Crashed);
    Press(Key::Right, false);
    Frames(60);

    Run().Continue();
    EXPECT_EQ(Run().getGameState(), G::Ready);
    EXPECT_TRUE(pip.isInvincible);
    Frames(20);  // held: no flight without a touch
    EXPECT_EQ(pip.flightState, S::wait);
    EXPECT_EQ(Run().getGameState(), G::Ready);
    Press(Key::Right, true);
    Frames(3);
    EXPECT_EQ(pip.flightState, S::flight);
    EXPECT_EQ(Run().getGameState(), G::Flight);
}

TEST_F(PipRun, OnlyTheRunsOwnPipIsHeldByTheRunsState) {
    FlightControlled& pip = Fly(std::string(kLevel) + R"(
  - name: HubPip
    at: [0, 200]
    Rigidbody2D: {fixedRotation: true}
    CircleCollider2D: {radius: 3}
    PipInput: {}
    FlightControlled: {flightSettings: pips/default}
)");
    FlightControlled& other = *Find("HubPip")->GetComponent<FlightControlled>();
    other.SetupCharacter();
    other.SetFlightState(S::flight);
    Run().SetGameState(G::PreGame);  // the run's pip is held: its flight is not updated
    pip.SetFlightState(S::flight);
    pip.SetInvincible(true);
    other.SetInvincible(true);
    Frames(25);
    EXPECT_FLOAT_EQ(pip.invincibleTimer, FlightControlled::kInvincibleTime);
    EXPECT_NEAR(other.invincibleTimer, FlightControlled::kInvincibleTime - 0.5f, 0.03f);
}

TEST_F(PipRun, ARestartPutsTheFlowersAndPiecesBackAndCountsAfresh) {
    FlightControlled& pip = Fly(kLevel);
    Run().SetGameState(G::Flight);
    Frames(1);  // the flowers set themselves up
    Rigidbody2D& body = Body();
    body.SetGravityScale(0);  // hangs where it is put, as a body in flight
    pip.disableEnergy = true;
    body.SetBodyPosition({25, 0});
    Frames(3);
    Collectable& flower = *Find("Flowers/A")->GetComponent<Collectable>();
    ASSERT_TRUE(flower.isCollected);
    EXPECT_EQ(Run().activeFlightData.LevelPickups, 1);
    CanvasText& counter = *Find("Counter")->GetComponent<CanvasText>();
    EXPECT_EQ(counter.text, "<b>1 / 1</b>");
    SceneObject& rubble = *Find("Rubble");
    Frames(30);  // the piece falls
    EXPECT_LT(rubble.Position().y, -41);

    body.SetBodyPosition({-100, 0});
    Run().SetGameState(G::Reset);
    Frames(2);
    EXPECT_FALSE(flower.isCollected);
    EXPECT_TRUE(flower._coll->Enabled());
    EXPECT_EQ(Run().activeFlightData.LevelPickups, 0);
    EXPECT_EQ(counter.text, "<b>0 / 1</b>");  // a new run counts from nothing
    EXPECT_EQ(rubble.Position(), Vec3(0, -40, 0));
    EXPECT_EQ(pip.flightState, S::DisabledAndKinematic);

    // Collected again in the new run, it counts once more.
    Run().SetGameState(G::Flight);
    pip.SetFlightState(S::flight);
    body.SetBodyPosition({25, 0});
    Frames(3);
    EXPECT_EQ(Run().activeFlightData.LevelPickups, 1);
}
