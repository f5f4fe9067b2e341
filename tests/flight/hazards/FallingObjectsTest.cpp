// Falling rubble: the zone's pieces hidden from the level's start, dropped one by one on the pip's
// first entry and never again until a reset; the frozen bodies released by an event; the rock that
// places itself by its parent.
#include "flight/hazards/FallingBGObjectsTrigger.h"
#include "flight/hazards/FallingObjectsTrigger.h"
#include "flight/hazards/FallingRock.h"
#include "flight/hazards/HazardFixture.h"
#include "platform/Collider2D.h"
#include "scripting/reset/ResetableObject.h"

namespace {
// The zone's box reaches from -5 to 5 on both axes and the pieces wait at height 20, well outside
// it. Equal ends in Interval fix the pause at 1 s, so the frame counts below are exact. Asleep is
// there to be left out of the list.
const char* kRubble =
    "  - name: Zone\n"
    "    BoxCollider2D: {isTrigger: true, size: [10, 10]}\n"
    "    FallingBGObjectsTrigger: {Interval: [1, 1]}\n"
    "    children:\n"
    "      - name: A\n"
    "        at: [-2, 20]\n"
    "        Rigidbody2D: {bodyType: Kinematic}\n"
    "        CircleCollider2D: {radius: 1}\n"
    "        ResetableObject: {}\n"
    "      - name: B\n"
    "        at: [2, 20]\n"
    "        Rigidbody2D: {bodyType: Kinematic}\n"
    "        CircleCollider2D: {radius: 1}\n"
    "        ResetableObject: {}\n"
    "      - name: Asleep\n"
    "        active: false\n"
    "        Rigidbody2D: {bodyType: Kinematic}\n"
    "        CircleCollider2D: {radius: 1}\n"
    "        ResetableObject: {}\n";
}  // namespace

TEST_F(HazardScene, RubbleHidesFromTheStartFallsOnePieceAtATimeOnceAndReArmsOnReset) {
    Load(kRubble);
    Frames(1);
    auto* zone = Find("Zone")->GetComponent<FallingBGObjectsTrigger>();
    SceneObject* a = Find("Zone")->Find("A");
    SceneObject* b = Find("Zone")->Find("B");
    ASSERT_EQ(zone->FallingObjects.size(), 2u) << "only the pieces active at creation are in the list";
    EXPECT_FALSE(a->ActiveSelf()) << "the pieces are hidden from the level's start";
    EXPECT_FALSE(b->ActiveSelf());

    // MoveProbe runs two frames itself, enough for the entry to be noticed and the first piece to
    // drop.
    MoveProbe({0, 0});
    EXPECT_TRUE(zone->_hasBeenTriggered);
    EXPECT_TRUE(a->ActiveSelf()) << "the first piece falls at once";
    EXPECT_FALSE(a->GetComponent<Rigidbody2D>()->IsKinematic());
    EXPECT_FALSE(b->ActiveSelf()) << "the next waits out its pause";
    // With the two frames of the move, 1.04 s have passed since the entry, just over the 1 s
    // pause.
    Frames(50);  // 1 s
    EXPECT_TRUE(b->ActiveSelf());
    Frames(25);
    EXPECT_LT(b->Position().y, 20.0f) << "it falls";

    // The pieces put back one by one leave the zone fired: another entry drops nothing.
    for (SceneObject* piece : {a, b}) piece->GetComponent<ResetableObject>()->ResetObject();
    // The probe is still inside, and only a fresh entry can fire a zone, so it has to leave before
    // it comes back.
    MoveProbe({-100, 0});
    MoveProbe({0, 0});
    // 1.2 s is longer than the pause, so a second round would have had time to drop both pieces.
    Frames(60);
    // ResetObject made the piece kinematic again and a drop makes it dynamic, so the body type
    // shows whether it was dropped since.
    EXPECT_TRUE(a->GetComponent<Rigidbody2D>()->IsKinematic()) << "a fired zone does not fire again";
    EXPECT_EQ(a->Position().y, 20.0f);

    zone->ResetObjects();
    EXPECT_FALSE(zone->_hasBeenTriggered) << "a reset of the zone arms it again";
    MoveProbe({-100, 0});
    MoveProbe({0, 0});
    EXPECT_FALSE(a->GetComponent<Rigidbody2D>()->IsKinematic());
}

// Two separate setups share one scene: a shelf whose crate is frozen by its parent's component,
// and a cliff whose rock stands by an offset from its parent.
TEST_F(HazardScene, FrozenBodiesWaitAsTriggersUntilReleasedAndARockTakesItsPlaceByItsParent) {
    Load(
        "  - name: Shelf\n"
        "    FallingObjectsTrigger: {}\n"
        "    children:\n"
        "      - name: Crate\n"
        "        Rigidbody2D: {}\n"
        "        BoxCollider2D: {size: [1, 1]}\n"
        "  - name: Cliff\n"
        "    at: [10, 5]\n"
        "    children:\n"
        "      - name: Rock\n"
        "        FallingRock: {startPos_offset: [0, 3, 0]}\n");
    Frames(1);
    SceneObject* crate = Find("Shelf")->Find("Crate");
    // The crate's text asks for neither a kinematic body nor a trigger, so both settings come from
    // the shelf's component at start.
    EXPECT_TRUE(crate->GetComponent<Rigidbody2D>()->IsKinematic());
    EXPECT_TRUE(crate->GetComponent<Collider2D>()->isTrigger);
    Frames(25);
    EXPECT_EQ(crate->Position().y, 0.0f) << "frozen bodies stay put";
    // Release undoes both halves of the freeze: the collider turns solid and the body falls again.
    Find("Shelf")->GetComponent<FallingObjectsTrigger>()->SetFallingObject();
    EXPECT_FALSE(crate->GetComponent<Collider2D>()->isTrigger);
    Frames(25);
    EXPECT_LT(crate->Position().y, 0.0f) << "released, gravity takes them";

    SceneObject* rock = Find("Cliff")->Find("Rock");
    EXPECT_FALSE(rock->ActiveSelf()) << "the rock starts hidden";
    // The parent moves while the rock is still off, so the expected place follows the new
    // position: 20 + 0 and 8 + 3 give (20, 11), not the (10, 8) of the loaded scene.
    Find("Cliff")->SetPosition({20, 8, 0});
    rock->SetActive(true);
    EXPECT_EQ(rock->Position(), Vec3(20, 11, 0))
        << "switched on, it stands at its parent's place plus the offset";
}
