// Town pips travelling, the push of their surroundings and the occupants of a spot.
#include <cmath>

#include "hub/towns/TownFixture.h"
#include "hub/towns/movement/CharacterMovement.h"
#include "hub/towns/movement/Occupants.h"
#include "hub/towns/movement/Surroundings.h"
#include "platform/Scene.h"

namespace {

// Moves a single pip through timed journeys and checks the push that nearby colliders give. Pip
// opens a new scene on each call and returns the mover in it; StartMoveTo then sets the journey
// time and sends the messages, and Frames carries the pip along. The MessageLog on the same object
// records what the mover announces. The occupants of a spot have a fixture of their own further
// down.
class TownMovementTest : public TownFixture {
protected:
    // The doubled braces are fmt's escape for literal ones; the three single pairs take the
    // position.
    CharacterMovement* Pip(Vec3 at) {
        Open(fmt::format(R"(objects:
  - name: Pip
    at: [{}, {}, {}]
    Character: {{graphic: Graphic}}
    CharacterMovement: {{}}
    MessageLog: {{}}
    children:
      - {{name: Graphic}}
)",
                         at.x, at.y, at.z));
        return FindAnyOfType<CharacterMovement>();
    }
};

TEST_F(TownMovementTest, AJourneyOfNoTimeArrivesAtOnce) {
    // The first journey is timed from the origin, so a pip heading for the origin has none to make.
    CharacterMovement* move = Pip({3, 0, 0});
    move->StartMoveTo(Vec3(0));
    EXPECT_EQ(move->journeyTime, 0);
    Frames(2);
    Vec3 at = move->Object().Position();
    // With a journey time of 0, the share travelled could become 0 / 0, and a NaN position would
    // spread to everything that reads it.
    EXPECT_TRUE(std::isfinite(at.x));
    EXPECT_TRUE(move->MoveDone);
    EXPECT_EQ(at, Vec3(0));
}

TEST_F(TownMovementTest, TheFirstJourneyIsTimedFromTheOriginAndFacesLeftGoingStraightUp) {
    CharacterMovement* move = Pip({1, 0, 0});
    move->StartMoveTo(Vec3(1, 2, 0));
    // The distance is taken from the origin to (1, 2), the root of 1 + 4 or about 2.24, and not
    // the 2 units from where the pip stands.
    EXPECT_FLOAT_EQ(move->journeyTime, std::sqrt(5.0f) / move->maxSpeed);
    auto* log = move->GetComponent<MessageLog>();
    // The move has no sideways part, and that case counts as facing left.
    EXPECT_TRUE(log->Has("FlipX true"));
    EXPECT_TRUE(log->Has("IsFlying true"));
    EXPECT_FALSE(move->MoveDone);
}

TEST_F(TownMovementTest, AMoveArrivesOnTimeAndSpeedStaysInItsRange) {
    // Starting at the origin makes the timed distance the real one: 4 units at speed 10 take 0.4
    // s.
    CharacterMovement* move = Pip({0, 0, 0});
    move->maxSpeed = 10;
    move->StartMoveTo(Vec3(4, 0, 0));  // 0.4 s
    Frames(10);
    EXPECT_FALSE(move->MoveDone) << move->timer << " " << move->Object().Position().x;
    Frames(15);
    EXPECT_TRUE(move->MoveDone);
    EXPECT_EQ(move->Object().Position(), Vec3(4, 0, 0));
    EXPECT_TRUE(move->GetComponent<MessageLog>()->Has("IsFlying false"));

    // Speeds are held between 0.25 and 2: 5 becomes 2, 0.1 becomes 0.25 and 1.5 stays as it is.
    for (auto [set, stored] : {std::pair{5.0f, 2.0f}, {0.1f, 0.25f}, {1.5f, 1.5f}}) {
        move->SetCurrentSpeed(set);
        EXPECT_EQ(move->CurrentSpeed(), stored);
    }
}

TEST_F(TownMovementTest, OnlyTheLatestSearchsNeighboursPush) {
    Open(R"(objects:
  - name: Me
    Surroundings: {searchRadius: 30}
    CircleCollider2D: {radius: 1, isTrigger: true}
  - {name: A, at: [5, 0], CircleCollider2D: {radius: 1, isTrigger: true}}
  - {name: B, at: [0, 8], CircleCollider2D: {radius: 1, isTrigger: true}}
  - {name: C, at: [0, -20], CircleCollider2D: {radius: 1, isTrigger: true}}
)");
    Frames(1);
    auto* me = FindAnyOfType<Surroundings>();
    me->UpdateNeighbors();
    // The four are A, B, C and the searcher's own collider, which lies at distance 0 and adds no
    // push.
    EXPECT_EQ(me->neighborCount, 4);
    // Each neighbour pushes away from itself by its distance times a weight: A, 5 away, weighs 0.5
    // and gives -2.5. B, 8 away, weighs 0.8 and gives -6.4 in y against C's +20, so y comes to
    // 13.6.
    EXPECT_NEAR(me->counterPressure.x, -2.5f, 1e-4f);
    EXPECT_NEAR(me->counterPressure.y, -(8 * 0.8f) + 20, 1e-4f);  // C, 20 away, weighs 1

    for (const char* name : {"B", "C"}) Scenes::Open().front()->Find(name)->SetActive(false);
    Frames(1);
    // With B and C switched off, A's push must be all that is left; entries kept from the earlier
    // search would show up in y.
    Vec3 push = me->CounterVector();
    EXPECT_NEAR(push.x, -2.5f, 1e-4f);
    EXPECT_NEAR(push.y, 0, 1e-4f);
}

// Sets up one spot with room for one pip but two places, and three pips to fill it with. Tests
// change Max_Occupants when they need more room.
class OccupantsTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        Open(R"(objects:
  - name: House
    Occupants: {Max_Occupants: 1, places: [Place_Sit, Place_Sleep]}
    MessageLog: {}
    children:
      - {name: Place_Sit}
      - {name: Place_Sleep}
  - {name: Kip, Character: {}}
  - {name: Pim, Character: {}}
  - {name: Tam, Character: {}}
)");
        house = FindAnyOfType<Occupants>();
        // Relies on the pips being found in scene order: Kip, Pim, Tam.
        auto pips = FindAllOfType<Character>();
        kip = pips[0], pim = pips[1], tam = pips[2];
    }
    Occupants* house = nullptr;
    Character *kip = nullptr, *pim = nullptr, *tam = nullptr;
};

TEST_F(OccupantsTest, EachOccupantGoesToThePlaceOfItsIndexAndOneWithoutAPlaceHasNone) {
    house->Max_Occupants = 3;
    for (Character* c : {kip, pim, tam}) house->AddOccupant(c);
    house->AddOccupant(kip);  // no second entry
    EXPECT_EQ(house->OccupantCount(), 3);
    EXPECT_EQ(house->WhereToGo(kip), house->GetPlace("Place_Sit"));
    EXPECT_EQ(house->WhereToGo(pim), house->GetPlace("Place_Sleep"));
    // Tam is third and the house has two places, so being an occupant does not guarantee somewhere
    // to go.
    EXPECT_EQ(house->WhereToGo(tam), nullptr);
    house->DeleteOccupant(pim);
    EXPECT_EQ(house->WhereToGo(pim), nullptr);
    EXPECT_TRUE(house->IsFull() == false);
}

TEST_F(OccupantsTest, ReplacingTellsTheOldPipLeftBeforeTheNewOneCame) {
    house->AddOccupant(kip);
    EXPECT_TRUE(house->IsFull());
    house->ReplaceOccupant(pim);
    // A reference, so the message sent by ClearOccupants further down shows in it as well. Entry 0
    // is Kip's own arrival.
    auto& lines = house->GetComponent<MessageLog>()->lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "OccupantLeft Kip");
    EXPECT_EQ(lines[2], "OccupantAdded Pim");
    EXPECT_EQ(house->GetOccupant(), pim);
    house->ClearOccupants();
    EXPECT_EQ(house->GetOccupant(), nullptr);
    EXPECT_EQ(lines.back(), "OccupantLeft Pim");
}

}  // namespace
