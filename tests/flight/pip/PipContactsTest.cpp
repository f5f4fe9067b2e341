// What the flown pip's contacts do: hard knocks against the scenery, carried items knocked loose, the
// nervous look at crash speed, and the bubble of invincibility after a continue.
#include "flight/fx/FX_Manager.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/PipFixture.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"

using S = FlightControlled::Flight_States;

namespace {
constexpr const char* kCarrying = R"(    PickupBackpack: {}
  - name: Effects
    FX_Manager: {FX_Hitwall: Burst}
    children:
      - name: Burst
        ParticleSystem: {playOnAwake: false, rateOverTime: 0, emissionEnabled: false}
  - name: ItemA
    active: false
    Pip_QuestItem: {}
  - name: ItemB
    active: false
    Pip_QuestItem: {}
  - name: Wall
    at: [200, 0]
    BoxCollider2D: {size: [6, 400]}
)";

class PipContacts : public PipScene {
protected:
    /// A pip carrying ItemA, then ItemB, in front of a plain wall.
    FlightControlled& Carry() {
        FlightControlled& pip = Fly(kCarrying);
        pip.disableEnergy = true;
        Frames(1);
        for (const char* name : {"ItemA", "ItemB"}) pip.pickupBackpack->AddCollectable(Item(name));
        return pip;
    }
    Pip_QuestItem& Item(const char* name) { return *Find(name)->GetComponent<Pip_QuestItem>(); }
    ParticleSystem& Burst() { return *Find("Effects")->Find("Burst")->GetComponent<ParticleSystem>(); }
};
}  // namespace

TEST_F(PipContacts, AHardKnockDropsTheTopItemOnceUntilThePipHasBeenClearOfTheWall) {
    FlightControlled& pip = Carry();
    Press(Key::Right, true);
    ASSERT_TRUE(RunUntil([&] { return pip._hitGround; }, 8));
    EXPECT_EQ(Burst().ParticleCount(), FlightControlled::kWallHitParticles);
    EXPECT_NEAR(Burst().Object().Position().x, 197, 0.5f);  // the wall's face
    EXPECT_EQ(pip.pickupBackpack->questItems_Stored(), 1);
    EXPECT_TRUE(Find("ItemB")->ActiveSelf());  // the top one, thrown back into the level
    EXPECT_EQ(pip.pickupBackpack->GetCollectableItem().Get(), &Item("ItemA"));
    EXPECT_FALSE(pip.IsCrashed);  // a wall is no obstacle

    // Pressed against the wall and bounced off it again within the cool-down: nothing more.
    Frames(30);
    Press(Key::Right, false);
    Frames(10);
    Press(Key::Right, true);
    Frames(30);
    EXPECT_EQ(pip.pickupBackpack->questItems_Stored(), 1);

    // While the pip protects its load (sliding, delivering) a knock takes nothing.
    pip.ProtectedPickups = true;
    pip.LoseItem({60, 0});
    EXPECT_EQ(pip.pickupBackpack->questItems_Stored(), 1);
    pip.ProtectedPickups = false;
    pip.LoseItem({60, 0});
    pip.LoseItem({60, 0});  // an empty backpack only sounds the knock
    EXPECT_EQ(pip.pickupBackpack->questItems_Stored(), 0);
}

TEST_F(PipContacts, NervousLinesShowOnlyAtCrashSpeedWhileCarryingInAPickupRun) {
    FlightControlled& pip = Fly(std::string(R"(        children:
          - name: Lines
            SpriteRenderer: {color: "#ffffff00"}
)") + kCarrying);
    pip.nervousLines = Find("Pip")->Find("Model/Lines")->GetComponent<SpriteRenderer>();
    pip.disableEnergy = true;
    Frames(1);
    pip.pickupBackpack->AddCollectable(Item("ItemA"));
    Pip_QuestController& quests = *Pip_QuestController::Instance();
    // Crash speed is 40 (1600 squared); 80 % of it is 32.
    struct Case {
        QuestType quest;
        float speed;
        bool lines;
    };
    const Case cases[] = {{QuestType::Pickup, 41, true},
                          {QuestType::Pickup, 35, false},
                          {QuestType::Tutorial, 41, true},
                          {QuestType::Pickup, 20, false},
                          {QuestType::TimeTrial, 41, false}};
    for (const Case& c : cases) {
        pip.Expression_NervousLines(false);
        Frames(20);
        quests.activeQuestType = c.quest;
        Body().SetBodyPosition({0, 0});
        pip.UpdateFlight();  // one frame's danger check at this speed, away from the wall
        Body().SetVelocity({0, c.speed});
        pip.UpdateFlight();
        EXPECT_EQ(pip._nervousLinesIsOn, c.lines) << int(c.quest) << " at " << c.speed;
    }
    // Losing the last item takes the lines away at once.
    quests.activeQuestType = QuestType::Pickup;
    Body().SetVelocity({0, 45});
    pip.UpdateFlight();
    ASSERT_TRUE(pip._nervousLinesIsOn);
    pip.pickupBackpack->RemoveCollectableWithItem();
    pip.UpdateFlight();
    EXPECT_FALSE(pip._nervousLinesIsOn);
}

TEST_F(PipContacts, AContinueGivesFiveSecondsInABubbleThatShrinksAtTheEnd) {
    FlightControlled& pip = Fly(R"(      - name: Bubble
        scale: 0
)");
    pip.InvincibleBubble = Find("Pip")->Find("Bubble");
    SceneObject& bubble = *pip.InvincibleBubble;
    pip.disableEnergy = true;
    pip.SetInvincible(true);
    Frames(10);
    EXPECT_NEAR(bubble.LocalScale().x, 3, 0.01f);
    Frames(200);  // 4.2 s
    EXPECT_NEAR(bubble.LocalScale().x, 3, 0.01f);
    Frames(20);  // 4.6 s: under 0.75 s left
    EXPECT_LT(bubble.LocalScale().x, 1);
    EXPECT_TRUE(pip.isInvincible);
    Frames(25);
    EXPECT_FALSE(pip.isInvincible);
    EXPECT_EQ(bubble.LocalScale(), Vec3(0));
}
