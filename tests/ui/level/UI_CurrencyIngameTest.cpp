// The HUD's flower count: this run's flowers of the level's, refreshed at each flower, after a restart
// and when switched on, and left alone outside a run.
#include <gtest/gtest.h>

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pickups/PickupManager.h"
#include "platform/CanvasText.h"
#include "ui/UiFixture.h"
#include "ui/level/UI_CurrencyIngame.h"

namespace {
// Shows the HUD label against a level of three flowers, with or without a run in the scene. The
// level text is shared: OpenRun puts the run's objects in front of it, and the last test opens it
// alone. The label gets its first number from the run's flight data and refreshes on the manager's
// collect event.
constexpr const char* kLevel = R"(
  - name: Flowers
    PickupManager: {}
    children:
      - {name: F1, Collectable: {}}
      - {name: F2, Collectable: {}}
      - {name: F3, Collectable: {}}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Count, LayoutRect: {}, CanvasText: {text: "-"}, UI_CurrencyIngame: {text: .}}
)";

// Checks the label's text and, through the event's listener count, whether the label is
// subscribed.
class FlowerCountTest : public UiFixture {
protected:
    void OpenRun() {
        Open(std::string("objects:\n  - {name: Globals, Globals: {}}\n  - {name: Run, GameManager: {}}") +
             kLevel);
        Frames(1);
        run = Get<GameManager>("Run");
        manager = Get<PickupManager>("Flowers");
    }
    std::string Shown() const { return Get<CanvasText>("Canvas/Count")->text; }
    // The count goes up before the event is raised, because the label reads the run's number when
    // the event reaches it.
    void Collect() {
        ++run->activeFlightData.LevelPickups;
        manager->OnCollectEvent.Raise();
    }

    GameManager* run = nullptr;
    PickupManager* manager = nullptr;
};
}  // namespace

TEST_F(FlowerCountTest, CountsEachFlowerAndStartsAgainAfterARestart) {
    OpenRun();
    EXPECT_EQ(Shown(), "<b>0 / 3</b>");
    Collect();
    Collect();
    EXPECT_EQ(Shown(), "<b>2 / 3</b>");

    Globals::GameGlobals->ResetStage();
    run->activeFlightData = {};  // the restart's new run record comes after the reset broadcast
    // The label catches up in a later frame than the broadcast, so it reads the new record and not
    // the old 2.
    Frames(2);
    EXPECT_EQ(Shown(), "<b>0 / 3</b>");
}

TEST_F(FlowerCountTest, SwitchedOffItIgnoresFlowersAndCatchesUpWhenOnAgain) {
    OpenRun();
    UI_CurrencyIngame* counter = Get<UI_CurrencyIngame>("Canvas/Count");
    counter->SetEnabled(false);
    Collect();
    EXPECT_EQ(Shown(), "<b>0 / 3</b>");
    EXPECT_EQ(manager->OnCollectEvent.Count(), 0);
    counter->SetEnabled(true);
    EXPECT_EQ(Shown(), "<b>1 / 3</b>");
    // Switching on twice must leave one subscription, not two.
    counter->SetEnabled(true);
    EXPECT_EQ(manager->OnCollectEvent.Count(), 1);
}

TEST_F(FlowerCountTest, OutsideARunItStaysAsItIs) {
    // Without a GameManager the label has no run to read, so the dash from the scene stays.
    Open(std::string("objects:") + kLevel);
    Frames(1);
    EXPECT_EQ(Shown(), "-");
}
