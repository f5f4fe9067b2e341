// The small widgets: the special move's charge, the round countdown, the star score bar, the slider
// tint, the fold-out menu, the inventory slot, the darkening overlay and the unlock offer.
#include "core/save/SaveLoad.h"
#include "hub/wallet/Currency.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/ParticleSystem.h"
#include "platform/Slider.h"
#include "platform/SpriteRenderer.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/PanelFixture.h"
#include "ui/widgets/CountdownTimer.h"
#include "ui/widgets/DarkenBackground.h"
#include "ui/widgets/InventoryElement.h"
#include "ui/widgets/OpenSubMenu.h"
#include "ui/widgets/SliderColor.h"
#include "ui/widgets/SpecialChargePanel.h"
#include "ui/widgets/TtFeedback.h"
#include "ui/widgets/UI_UnlockPanel.h"

namespace {

// Builds one slider entry, used for Charge, Bar and Tinted. The raw string begins with a line
// break, which ends the `name:` line. Area is anchored to all four corners with no size of its
// own, so it covers the slider, and `Area/Fill` is the path the tests use to read the fill's
// colour.
std::string SliderYaml(const char* name) {
    return std::string("      - name: ") + name + R"(
        LayoutRect: {size: [400, 40]}
        Slider: {fillRect: Area/Fill}
        children:
          - name: Area
            LayoutRect: {anchorMin: [0, 0], anchorMax: [1, 1], size: [0, 0]}
            children:
              - {name: Fill, LayoutRect: {}, CanvasImage: {}}
)";
}

// One canvas holds all the small widgets, and a second scene holds the ones that work on world
// objects. The widgets are siblings, so each reaches its slider, button or particles through a
// `../` path.
class Widgets : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // Sparks emits nothing by itself (no play on awake, a rate of 0) and its particles live 10
        // s, so a test can put a change in the particle count down to the widget. The limit of
        // 2000 leaves room for the 500 that are counted.
        std::string yaml = SliderYaml("Charge") + R"(      - name: Release
        LayoutRect: {size: [160, 160]}
        CanvasImage: {}
        Button: {}
      - name: Sparks
        ParticleSystem: {playOnAwake: false, rateOverTime: 0, maxParticles: 2000, startLifetime: 10}
      - name: Special
        SpecialChargePanel: {chargeSlider: ../Charge, ReleaseButton: ../Release, FX_added: ../Sparks}
      - name: Timer
        CountdownTimer: {}
        children:
          - {name: Fill, CanvasImage: {mode: Filled, fillMethod: Radial}}
      - name: Score
        CanvasGroup: {}
        TtFeedback: {ScoreSlider: ../Bar, _stars: [S1, S2, S3]}
        children:
          - {name: S1, CanvasImage: {}}
          - {name: S2, CanvasImage: {}}
          - {name: S3, CanvasImage: {}}
)" + SliderYaml("Bar") + SliderYaml("Tinted") +
                           R"(      - name: Tint
        SliderColor: {LocalSlider: ../Tinted, EmptyColor: "#000000", FullColor: "#ffffff"}
      - name: Menu
        OpenSubMenu: {subMenu: Sub}
        children:
          - {name: Sub, LayoutRect: {}}
      - name: Slot
        InventoryElement: {Icon: Icon, Text: Text}
        children:
          - {name: Icon, CanvasImage: {}}
          - {name: Text, CanvasText: {}}
)";
        OpenCanvas("", yaml);
        Write("scenes/World.yaml", R"(objects:
  - name: Quests
    Pip_QuestController: {}
  - name: Shade
    DarkenBackground: {darken: Dark}
    children:
      - {name: Dark}
  - name: Shed
    SpriteRenderer: {}
    children:
      - {name: Door, SpriteRenderer: {}}
)");
        // Added to the canvas scene, not loaded in its place, so that paths under UI and paths
        // such as Shed both resolve. One frame runs before a test body looks anything up.
        Scenes::Load("World", SceneLoadMode::Add);
        Frames(1);
    }
};

TEST_F(Widgets, TheChargeFillsWithSparksAndArmsTheReleaseOnceFull) {
    auto* special = Get<SpecialChargePanel>("UI/Special");
    auto* slider = Get<Slider>("UI/Charge");
    auto* sparks = Get<ParticleSystem>("UI/Sparks");
    auto* release = Get<Button>("UI/Release");
    EXPECT_FALSE(release->interactable);
    special->AddSlider(0.25f);
    // The count after the first charge is subtracted below, so that the 500 are the second call's
    // sparks alone.
    const int before = sparks->ParticleCount();
    special->AddSlider(0.75f);
    EXPECT_EQ(sparks->ParticleCount() - before, 500);

    // 1.2 is more than a full charge: the slider is held at 0.99 and the release is armed.
    special->AddSlider(1.2f);
    EXPECT_FLOAT_EQ(slider->value, 0.99f);
    EXPECT_TRUE(special->buttonOn);
    EXPECT_TRUE(release->interactable);
    special->AddSlider(0.3f);
    EXPECT_FLOAT_EQ(slider->value, 0.99f) << "armed: later charge changes nothing";
    EXPECT_TRUE(release->interactable);
}

TEST_F(Widgets, TheRoundCountdownEmptiesWithTheTimeAndAZeroDurationShowsEmpty) {
    auto* timer = Get<CountdownTimer>("UI/Timer");
    auto* fill = Get<CanvasImage>("UI/Timer/Fill");
    timer->StartCountdown(8);
    timer->StartCountdown(2);
    EXPECT_EQ(timer->totalDuration, 8) << "a running count is not restarted";
    // 4 of the 8 seconds fill half the ring; had the second start been accepted, the total would
    // be 2.
    timer->updateCountDown(4);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f);
    // Cleared by hand, because a start is ignored while a count is running.
    timer->isCounting = false;
    timer->StartCountdown(0);
    // A plain 0 / 0 would give NaN, which compares equal to nothing and would fail the check
    // below.
    timer->updateCountDown(0);
    EXPECT_EQ(fill->fillAmount, 0);
}

TEST_F(Widgets, StarsPopOnlyForANewHigherScoreThatHasAStar) {
    auto* score = Get<TtFeedback>("UI/Score");
    auto* quests = Get<Pip_QuestController>("Quests");
    score->Init();
    RunFor(0.6);
    // The controller is given the same score and target as the call below, so the two agree
    // whichever of them is read.
    quests->targetScore = 3;
    quests->questScore = 2;
    // The score jumps from nothing to 2, so only S2 pops to full opacity; S1 is passed over and
    // stays at half. The slider ends at 2, which shows that it counts in points and not as a
    // fraction of the total.
    score->UpdateScoreBar(2, 3);
    RunFor(1.2);
    EXPECT_EQ(score->_starScore, 2);
    EXPECT_FLOAT_EQ(Get<CanvasImage>("UI/Score/S2")->color.a, 1) << "the higher star of a jump pops";
    EXPECT_FLOAT_EQ(Get<CanvasImage>("UI/Score/S1")->color.a, 0.5f);
    EXPECT_FLOAT_EQ(Get<Slider>("UI/Bar")->value, 2);

    score->_stars.pop_back();  // two stars: a score of three has none to pop
    quests->questScore = 3;
    score->UpdateScoreBar(3, 0);
    // The score is still recorded as 3 although there is no third star to show for it.
    EXPECT_EQ(score->_starScore, 3);
    EXPECT_EQ(Get<Slider>("UI/Bar")->value, 0) << "a total of 0 leaves the bar empty";
}

TEST_F(Widgets, TheSliderTintBlendsAndFollowsTheSlider) {
    auto* tint = Get<SliderColor>("UI/Tint");
    auto* fill = Get<CanvasImage>("UI/Tinted/Area/Fill");
    // From black to white each colour channel equals the blend fraction, so 0.5 can be read
    // straight from red. The 7 below is held to 1.
    tint->ChangeColor(0.5f);
    EXPECT_FLOAT_EQ(fill->color.r, 0.5f);
    tint->ChangeColor(7);
    EXPECT_FLOAT_EQ(fill->color.r, 1);
    // ChangeColor is not called here: moving the slider must be enough to change the tint.
    Get<Slider>("UI/Tinted")->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fill->color.g, 0.25f);
}

TEST_F(Widgets, TheSubMenuFoldsOutAndAwayAgain) {
    auto* menu = Get<OpenSubMenu>("UI/Menu");
    SceneObject* sub = Find("UI/Menu/Sub");
    // Gives the closing at start time to finish, as the object is switched off only after it has
    // shrunk.
    RunFor(0.6);
    EXPECT_FALSE(sub->ActiveSelf()) << "closed at start";
    menu->openSubMenu();
    RunFor(0.6);
    EXPECT_TRUE(menu->IsOpen);
    EXPECT_FLOAT_EQ(sub->LocalScale().x, 1);
    // The same call folds the menu out and away, depending on whether it is open.
    menu->openSubMenu();
    EXPECT_TRUE(sub->ActiveSelf()) << "it shrinks first";
    RunFor(0.6);
    EXPECT_FALSE(sub->ActiveSelf());
}

TEST_F(Widgets, AnInventorySlotShowsItsItemAndClearsToNothing) {
    auto* slot = Get<InventoryElement>("UI/Slot");
    auto* icon = Get<CanvasImage>("UI/Slot/Icon");
    Sprite cog;
    slot->SetElement(&cog, "Cog");
    EXPECT_EQ(icon->sprite, &cog);
    EXPECT_TRUE(icon->Enabled());
    EXPECT_EQ(Get<CanvasText>("UI/Slot/Text")->text, "Cog");
    // Clearing also drops the icon's pointer to `cog`, a local that ends with this test.
    slot->ClearElement();
    EXPECT_EQ(icon->sprite, nullptr);
    EXPECT_FALSE(icon->Enabled()) << "an empty slot draws no blank square";
    EXPECT_EQ(Get<CanvasText>("UI/Slot/Text")->text, "");
}

TEST_F(Widgets, TheDarkeningLiftsAnObjectsSpritesAndPutsThemBack) {
    auto* shade = Get<DarkenBackground>("Shade");
    SceneObject* shed = Find("Shed");
    // Only the shed is passed in. The door's layer is checked to show that sprites of children are
    // lifted too, and CloseDarken takes no argument, so the shade has to remember what it lifted.
    shade->EnableDarken(shed);
    EXPECT_TRUE(Find("Shade/Dark")->ActiveSelf());
    EXPECT_EQ(Get<SpriteRenderer>("Shed/Door")->sortingLayer, "TopUI");
    shade->CloseDarken();
    EXPECT_FALSE(Find("Shade/Dark")->ActiveSelf());
    EXPECT_EQ(Get<SpriteRenderer>("Shed")->sortingLayer, "Default");
}

class UnlockOffer : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        OpenCanvas("    UI_Manager: {ui_currency: Wallet}\n    UIAnimation: {}\n", R"(      - name: Wallet
        Currency: {}
      - name: Offer
        CanvasGroup: {}
        UI_UnlockPanel: {MainPanel: Panel, Background: Dim, Btn_WatchAd: Panel/Advert, Btn_Pay: Panel/Pay,
                         Btn_Return: Panel/Back, Label_Cost: Panel/Cost}
        children:
          - {name: Dim, CanvasImage: {}}
          - name: Panel
            LayoutRect: {}
            children:
              - {name: Cost, CanvasText: {}}
              - {name: Advert, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
              - {name: Pay, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
              - {name: Back, LayoutRect: {size: [200, 120]}, CanvasImage: {}, Button: {}}
)");
        offer = Get<UI_UnlockPanel>("UI/Offer");
        ASSERT_TRUE(offer);
    }
    // Makes an action that writes its name into `ran`, so that a test can check which actions ran
    // and in what order. The name is copied into the lambda, but `this` is not, so the action must
    // not run after the fixture is gone.
    EventButton Note(const std::string& what) {
        return EventButton{{}, {}, [this, what] { ran.push_back(what); }};
    }
    UI_UnlockPanel* offer = nullptr;
    std::vector<std::string> ran;
};

TEST_F(UnlockOffer, APriceTheWalletCannotPayLeavesOnlyTheWayBack) {
    SaveLoad::HardCurrency = 2;
    // The arguments are the price, then the pay, advert and cancel actions. An action left out as
    // nullopt disables the advert button, while the way back stays usable without one.
    offer->OpenPanel(3, Note("buy"), std::nullopt, Note("cancel"));
    RunFor(0.8);
    EXPECT_TRUE(offer->_isOpen);
    EXPECT_EQ(Get<CanvasText>("UI/Offer/Panel/Cost")->text, "3");
    EXPECT_FALSE(Get<Button>("UI/Offer/Panel/Pay")->interactable);
    EXPECT_FALSE(Get<Button>("UI/Offer/Panel/Advert")->interactable) << "no advert offered";
    Get<Button>("UI/Offer/Panel/Back")->Click();
    EXPECT_FALSE(offer->_isOpen);
    EXPECT_EQ(ran, std::vector<std::string>{"cancel"});

    // A balance of 2 against a price of 2 is just enough. The clicks follow with no time run in
    // between, so the buttons must respond before any opening animation has ended.
    offer->OpenPanel(2, Note("buy"), Note("advert"), std::nullopt);
    EXPECT_TRUE(Get<Button>("UI/Offer/Panel/Pay")->interactable);
    Get<Button>("UI/Offer/Panel/Pay")->Click();
    Get<Button>("UI/Offer/Panel/Advert")->Click();
    Get<Button>("UI/Offer/Panel/Back")->Click();
    EXPECT_FALSE(offer->_isOpen) << "the way back closes without a cancel action too";
    EXPECT_EQ(ran, (std::vector<std::string>{"cancel", "buy", "advert"}));
}

}  // namespace
