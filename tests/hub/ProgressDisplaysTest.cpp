// The hub's progress displays: the picture wall painted from the saved unlocked names, and the final
// gate that celebrates the finish once.
#include "core/save/SaveLoad.h"
#include "hub/HubFixture.h"
#include "hub/progress/FinalGate.h"
#include "hub/progress/UnlockedSprites.h"
#include "platform/SpriteRenderer.h"

namespace {

class ProgressDisplaysTest : public HubFixture {};

TEST_F(ProgressDisplaysTest, OnlyTheFirstPictureOfEachSavedNameLightsUp) {
    auto* wall = OpenWith<UnlockedSprites>(R"(objects:
  - name: Wall
    UnlockedSprites: {activeColor: "#ffd84a", passiveColor: "#5d4a78"}
    children:
      - {name: A, SpriteRenderer: {}}
      - {name: B, SpriteRenderer: {}}
      - {name: C, SpriteRenderer: {}}
)",
                                           "Wall");
    Sprite bee, snail, moth;
    bee.name = "bee";
    snail.name = "snail";
    moth.name = "moth";  // no renderer shows it
    wall->sprites = {{"bee", &bee}, {"snail", &snail}, {"moth", &moth}};
    SpriteRenderer* r[3];
    for (int i = 0; i < 3; ++i) r[i] = wall->spritesToUnlock[static_cast<size_t>(i)].Get();
    r[0]->sprite = &bee;
    r[1]->sprite = &bee;  // a second renderer of the same picture stays passive
    r[2]->sprite = &snail;
    SaveLoad::AddUnlockedSprites({"bee", "moth", "nothing by this name"});
    wall->ActivateUnlockedSprites();
    EXPECT_EQ(r[0]->color, wall->activeColor);
    EXPECT_EQ(r[1]->color, wall->passiveColor);
    EXPECT_EQ(r[2]->color, wall->passiveColor);

    SaveLoad::AddUnlockedSprites({"snail"});
    wall->ActivateUnlockedSprites();
    EXPECT_EQ(r[2]->color, wall->activeColor);
}

TEST_F(ProgressDisplaysTest, TheGateCelebratesTheFinishOnceAndThenStaysOpen) {
    const std::string scene = R"(objects:
  - name: Gate
    FinalGate: {finalGate: Shut, onFirstFinished: [{target: Confetti, active: true}],
                onOpened: [{target: Lit, active: true}]}
    children:
      - {name: Shut}
      - {name: Confetti, active: false}
      - {name: Lit, active: false}
)";
    struct Row {
        int stored;
        bool shutAtEntry;
    };
    for (Row r : {Row{0, true}, Row{1, false}, Row{2, false}}) {
        SaveStore::Delete(SaveLoad::Key("GameFinishState"));
        SaveLoad::SaveGameFinishState(r.stored);
        auto* gate = OpenWith<FinalGate>(scene, "Gate");
        EXPECT_EQ(gate->finalGate->ActiveSelf(), r.shutAtEntry) << "stored " << r.stored;
        // The gate found open tells its corner so at every entry, not only at the celebration.
        EXPECT_EQ(gate->Object().Find("Lit")->ActiveSelf(), !r.shutAtEntry) << "stored " << r.stored;
    }
    // What the hub entry does with a stored 1, and a second entry after it.
    SaveStore::Delete(SaveLoad::Key("GameFinishState"));
    SaveLoad::SaveGameFinishState(1);
    auto* gate = OpenWith<FinalGate>(scene, "Gate");
    SceneObject* confetti = gate->Object().Find("Confetti");
    if (SaveLoad::LoadGameFinishedState() == 1) gate->FirstTimeFinished();
    EXPECT_TRUE(confetti->ActiveSelf());
    EXPECT_EQ(SaveLoad::LoadGameFinishedState(), 2);
    confetti->SetActive(false);
    if (SaveLoad::LoadGameFinishedState() == 1) gate->FirstTimeFinished();
    EXPECT_FALSE(confetti->ActiveSelf());
}

}  // namespace
