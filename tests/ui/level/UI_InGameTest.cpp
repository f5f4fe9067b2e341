// The energy bar beside the pip: its fill, its side, and that it stays still while out of use.
#include <gtest/gtest.h>

#include "platform/SpriteRenderer.h"
#include "ui/UiFixture.h"
#include "ui/level/UI_InGame.h"

namespace {
// Feeds values and facing changes to the energy bar and reads which sprites are on and how far
// their material is cut. ShowEnergyBar is the gate: until it is called with true, AdjustEnergyBar
// and FlipEnergyBar change nothing.
class EnergyBarTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - name: Pip
    UI_InGame: {_energyBar_left: Left, _energyBar_right: Right, _energyBaredge_right: RightEdge,
                _dangerExclamation: Mark, _gameplayBar: Tape}
    children:
      - {name: Left, SpriteRenderer: {}}
      - {name: Right, SpriteRenderer: {}}
      - {name: RightEdge, SpriteRenderer: {}}
      - {name: Mark, SpriteRenderer: {}}
      - {name: Tape, SpriteRenderer: {}}
)");
        Frames(1);
        hud = Get<UI_InGame>("Pip");
    }
    bool Shown(const char* child) const { return scene->Find(std::string("Pip/") + child)->ActiveSelf(); }
    // The cut is the empty share of the bar, 1 - value / max, so a fuller bar has a smaller
    // number.
    float Cut(const char* child) const {
        return Get<SpriteRenderer>(std::string("Pip/") + child)->GetMaterialFloat("_Cutoff");
    }
    UI_InGame* hud = nullptr;
};
}  // namespace

TEST_F(EnergyBarTest, StartsHiddenAndShowsBehindThePip) {
    EXPECT_FALSE(hud->useEnergyBar);
    for (const char* part : {"Left", "Right", "RightEdge", "Mark", "Tape"}) EXPECT_FALSE(Shown(part)) << part;

    hud->ShowEnergyBar(true);
    EXPECT_TRUE(Shown("Right"));  // facing left: the right-hand bar is behind the pip
    EXPECT_TRUE(Shown("RightEdge"));
    EXPECT_FALSE(Shown("Left"));

    hud->AdjustEnergyBar(1.5f, 3);
    // The new facing moves the bar and its edge to the other side, and the fill comes along: 1.5
    // of 3 is a cut of 0.5.
    hud->FlipEnergyBar(false, false);
    EXPECT_TRUE(Shown("Left"));
    EXPECT_FALSE(Shown("Right"));
    EXPECT_FALSE(Shown("RightEdge"));
    EXPECT_FLOAT_EQ(Cut("Left"), 0.5f);
}

// The cut is held between 0.005 and 0.995. A value above the maximum, 5 of 3, counts as full, and
// a maximum of 0 counts as empty instead of being divided by. Both sides get the cut, though one
// is hidden.
TEST_F(EnergyBarTest, CutNeverReachesEitherEnd) {
    struct Case {
        float value, max, cut;
    } cases[] = {{3, 3, 0.005f}, {0, 3, 0.995f}, {0.75f, 3, 0.75f}, {5, 3, 0.005f}, {1, 0, 0.995f}};
    hud->ShowEnergyBar(true);
    for (const Case& c : cases) {
        hud->AdjustEnergyBar(c.value, c.max);
        EXPECT_FLOAT_EQ(Cut("Left"), c.cut) << c.value << " of " << c.max;
        EXPECT_FLOAT_EQ(Cut("Right"), c.cut) << c.value << " of " << c.max;
    }
}

TEST_F(EnergyBarTest, OutOfUseNeitherFlipsNorFills) {
    hud->ShowEnergyBar(true);
    hud->AdjustEnergyBar(2, 4);
    hud->ShowEnergyBar(false);
    // Would set the cut to 0.75 if the bar were in use; the 0.5 from 2 of 4 has to stay.
    hud->AdjustEnergyBar(1, 4);
    hud->FlipEnergyBar(false, false);
    EXPECT_FLOAT_EQ(hud->lastValue, 2);
    EXPECT_TRUE(hud->_leftActive);
    EXPECT_FLOAT_EQ(Cut("Right"), 0.5f);
    for (const char* part : {"Left", "Right", "RightEdge"}) EXPECT_FALSE(Shown(part)) << part;
}

TEST_F(EnergyBarTest, FlipToTheSideShownLeavesTheFillAlone) {
    hud->ShowEnergyBar(true);
    hud->AdjustEnergyBar(2, 4);
    // Differs from the 0.5 that 2 of 4 gave, so a flip that wrote the fill again would be seen.
    hud->_energyBar_right->SetMaterialFloat("_Cutoff", 0.9f);  // a fill the flip would overwrite
    hud->FlipEnergyBar(true, false);
    EXPECT_FLOAT_EQ(Cut("Right"), 0.9f);
}
