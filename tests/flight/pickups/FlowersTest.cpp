// Flowers in a level: taken once by the flying pip, counted by their manager, put back by a restart.
#include <cmath>

#include "flight/pickups/Collectable.h"
#include "flight/pickups/PickupManager.h"
#include "flight/pip/PipFixture.h"
#include "hub/wallet/Currency.h"

using S = FlightControlled::Flight_States;

namespace {
// Two flowers on the pip's way to the right, one hidden from the start, and a loose Currency flower
// far to the left that falls from where it is placed.
constexpr const char* kMeadow = R"(
      - name: Magnet
        tags: [Player]
        CircleCollider2D: {radius: 5, isTrigger: true}
  - name: Flowers
    PickupManager: {}
    children:
      - name: A
        at: [20, 0]
        SpriteRenderer: {color: "#ffd84a"}
        Collectable: {collRadius: 2, glow: Glow}
        children:
          - name: Glow
            SpriteRenderer: {}
      - name: B
        at: [40, 0]
        SpriteRenderer: {}
        Collectable: {collRadius: 2}
      - name: Hidden
        active: false
        at: [60, 0]
        SpriteRenderer: {}
        Collectable: {collRadius: 2}
      - name: Loose
        at: [-300, 0]
        SpriteRenderer: {}
        Collectable: {collRadius: 2, type: Currency}
  - name: Wallet
    Currency: {}
  - name: Screens
    UI_Manager: {ui_currency: /Wallet}
)";

class Flowers : public PipScene {
protected:
    FlightControlled& Start() {
        FlightControlled& pip = Fly(kMeadow);
        pip.disableEnergy = true;
        manager = Find("Flowers")->GetComponent<PickupManager>();
        manager->OnCollectEvent.Add(this, [this] { ++collects; });
        Frames(1);  // flowers set themselves up at start
        return pip;
    }
    Collectable& Flower(const char* name) {
        return *Find("Flowers")->Find(name)->GetComponent<Collectable>();
    }

    PickupManager* manager = nullptr;
    int collects = 0;
};
}  // namespace

TEST_F(Flowers, TheFlyingPipTakesEachFlowerOnceAndARestartPutsThemBack) {
    Start();
    Rigidbody2D& body = *Find("Pip")->GetComponent<Rigidbody2D>();
    ASSERT_EQ(manager->_collectables.size(), 3u);  // the hidden one is not managed
    Collectable& a = Flower("A");
    EXPECT_FALSE(a.sp->Enabled());  // the drawn copy stands in for it
    ASSERT_TRUE(a.sp_child);
    EXPECT_EQ(a.sp_child->color, a.originalColor);

    // Swept along the row, held on its line.
    body.SetKinematic(true);
    for (int x = 0; x <= 60; ++x) {
        body.SetBodyPosition({float(x), 0});
        Frames(1);
    }
    // Both the pip's body and its wider trigger met each flower, and each counted once.
    EXPECT_EQ(collects, 2);
    EXPECT_EQ(Find("Wallet")->GetComponent<Currency>()->_tempSoftCurrency, 2);  // shown, not saved
    EXPECT_TRUE(a.isCollected);
    EXPECT_FALSE(a._coll->Enabled());
    EXPECT_EQ(a.sp_child->color.a, 0);
    EXPECT_EQ(a.glow->color.a, 0);
    EXPECT_TRUE(a.Object().ActiveSelf());  // hidden, not switched off: only Currency flowers go off

    // The run's restart, as the reset broadcast calls it.
    body.SetBodyPosition({-100, 0});
    manager->ResetAllCollectables();
    manager->SetChildrenActive();
    Frames(1);
    EXPECT_EQ(manager->_collectcounter, 2);
    for (const char* name : {"A", "B"}) {
        Collectable& f = Flower(name);
        EXPECT_FALSE(f.isCollected) << name;
        EXPECT_TRUE(f._coll->Enabled()) << name;
        EXPECT_EQ(f.sp_child->color.a, 1) << name;
        EXPECT_EQ(f.Position(), f.startPos) << name;
    }
    EXPECT_EQ(a.glow->color.a, 1);
    EXPECT_FALSE(Find("Flowers")->Find("Hidden")->ActiveSelf());
}

TEST_F(Flowers, APipThatIsNotFlyingTakesNothingUntilItFliesIn) {
    FlightControlled& pip = Start();
    Rigidbody2D& body = *Find("Pip")->GetComponent<Rigidbody2D>();
    for (S state : {S::wait, S::Landed, S::DisabledAndKinematic}) {
        pip.SetFlightState(state);
        pip.DisableControl = true;  // no flying off by itself, with no ground below
        body.SetKinematic(true);
        body.SetBodyPosition({20, 0});
        Frames(3);
        EXPECT_FALSE(Flower("A").isCollected) << int(state);
        body.SetBodyPosition({0, 60});
        Frames(3);
    }
    pip.SetFlightState(S::flight);
    body.SetKinematic(true);
    body.SetBodyPosition({20, 0});
    Frames(3);
    EXPECT_TRUE(Flower("A").isCollected);
    EXPECT_EQ(collects, 1);
}

TEST_F(Flowers, ALooseCurrencyFlowerFallsGoesOffWhenTakenAndComesBackFixed) {
    FlightControlled& pip = Start();
    Collectable& loose = Flower("Loose");
    EXPECT_FALSE(loose.rb2d->IsKinematic());
    EXPECT_FALSE(loose._coll->isTrigger);
    Frames(100);
    EXPECT_LT(loose.Position().y, -5);  // it fell

    // Taken: with no sound left to play, its object goes off.
    Rigidbody2D& body = *Find("Pip")->GetComponent<Rigidbody2D>();
    body.SetKinematic(true);
    body.SetBodyPosition(Vec2(loose.Position()));
    pip.SetFlightState(S::flight);
    body.SetKinematic(true);
    ASSERT_TRUE(RunUntil([&] { return loose.isCollected; }, 1));
    Frames(3);
    EXPECT_FALSE(loose.Object().ActiveSelf());

    manager->ResetAllCollectables();
    manager->SetChildrenActive();
    Frames(50);
    EXPECT_TRUE(loose.Object().ActiveSelf());
    EXPECT_TRUE(loose.rb2d->IsKinematic());
    EXPECT_TRUE(loose._coll->isTrigger);
    EXPECT_EQ(loose.Position(), loose.startPos);  // fixed where it was placed: it does not fall again
}

TEST_F(Flowers, AReturnedFlowerFlickersToItsEndWithoutDividingByZero) {
    Start();
    Collectable& a = Flower("A");
    a.LifeTimeBeforeReset = 1;
    a.ReturnToStartPosition({0, 0});
    // Steps of a sixteenth of a second reach the flicker's end exactly, where its quickening would divide
    // by zero.
    bool finite = true;
    float lowest = 1;
    for (int i = 0; i < 80; ++i) {
        Frames(1, 0.0625);
        Color c = a.sp_child->color;
        for (int k = 0; k < 4; ++k) finite = finite && std::isfinite(c[k]);
        lowest = std::min(lowest, c.a);
    }
    EXPECT_TRUE(finite);
    EXPECT_GE(lowest, a.blendableColor.a);
    EXPECT_FALSE(a.isCollected);
    EXPECT_NEAR(glm::distance(a.Position(), a.startPos), 0, 0.01f);
    EXPECT_TRUE(a.rb2d->IsKinematic());

    for (float elapsed : {0.0f, 0.5f, 0.99f, 1.0f, 1.5f}) {
        float blend = Collectable::FlickerBlend(1, elapsed);
        EXPECT_TRUE(blend >= 0 && blend <= 1) << elapsed;
    }
    EXPECT_EQ(Collectable::FlickerBlend(0, 0), 0);
}
