// The time trial's card: its time text, its star picture, and that it stays armed from race to race
// whatever was played first and however often it was hidden.
#include <gtest/gtest.h>

#include "core/data/GameplayData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Sprite.h"
#include "quests/Pip_QuestController.h"
#include "ui/UiFixture.h"
#include "ui/quest/UI_TimeTrialPanel.h"

TEST(TimeTrialTime, ReadsSecondsAndMillisecondsWithoutCuttingMinutes) {
    struct Case {
        float seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:000"},     {9.05f, "09:050"},    {7.25f, "07:250"},
                          {65.5f, "65:500"}, {59.9996f, "60:000"}, {125.001f, "125:001"},
                          {-1, "00:000"},    {0.0004f, "00:000"}};
    for (const Case& c : cases) EXPECT_EQ(UI_TimeTrialPanel::FormatTime(c.seconds), c.text) << c.seconds;
}

namespace {
class TimeTrialPanelTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Open(R"(objects:
  - {name: Globals, Globals: {}}
  - {name: Quests, Pip_QuestController: {activeQuestType: Pickup}}
  - {name: Run, GameManager: {}}
  - name: Canvas
    Canvas: {}
    children:
      - name: Card
        LayoutRect: {}
        UI_TimeTrialPanel: {timer: Time, scoreImage: Stars}
        children:
          - {name: Time, LayoutRect: {}, CanvasText: {}}
          - {name: Stars, LayoutRect: {}, CanvasImage: {}}
)");
        Frames(1);
        for (Sprite& s : stars) data.quest_Stars_blue.push_back(&s);
        data.blankSprite = &blank;
        Get<Globals>("Globals")->gameplayData = &data;
        quests = Get<Pip_QuestController>("Quests");
        run = Get<GameManager>("Run");
        panel = Get<UI_TimeTrialPanel>("Canvas/Card");
    }
    /// A race of `balloons` balloons set up and started, as the holder and the countdown do.
    void Race(int balloons) {
        quests->activeQuestType = QuestType::TimeTrial;
        quests->SetupTargetScore(2.0f * balloons);
        quests->questScore = 2.0f * balloons;
        quests->StartQuest();
        run->gameState = GameManager::GameStates::Flight;
    }
    Sprite* Shown() { return Get<CanvasImage>("Canvas/Card/Stars")->sprite; }
    std::string Time() { return Get<CanvasText>("Canvas/Card/Time")->text; }

    GameplayData data;
    Sprite stars[3], blank;
    Pip_QuestController* quests = nullptr;
    GameManager* run = nullptr;
    UI_TimeTrialPanel* panel = nullptr;
};
}  // namespace

TEST_F(TimeTrialPanelTest, ShowsTheStarsLeftAndTheBlankPictureAtNone) {
    Race(4);
    EXPECT_EQ(Shown(), &stars[2]);
    struct Step {
        float cost;
        int stars;
        Sprite* picture;
    };
    const Step steps[] = {{-1, 2, &stars[1]}, {0, 2, &stars[1]}, {-2, 1, &stars[0]}, {-5, 0, &blank}};
    for (const Step& s : steps) {
        quests->AddScore(s.cost);
        EXPECT_EQ(panel->_lastScore, s.stars);
        EXPECT_EQ(Shown(), s.picture) << s.stars << " stars";
    }
}

TEST_F(TimeTrialPanelTest, StaysArmedAfterAPickupRunAcrossRacesAndWhileHidden) {
    // The app's first run was a pickup run: the card hears of nothing it should show.
    quests->AddScore(1);
    EXPECT_EQ(panel->_lastScore, 3);

    for (int race = 0; race < 3; ++race) {
        // Hidden between races, as the UI states hide it, and shown again once the race is under way.
        panel->Object().SetActive(false);
        Race(3);
        panel->Object().SetActive(true);
        EXPECT_EQ(Shown(), &stars[2]) << "race " << race << " starts with three stars";
        EXPECT_EQ(Time(), "00:000");
        run->activeFlightData.Duration = 65.5f;
        Frames(1);
        EXPECT_EQ(Time(), "65:500");
        quests->AddScore(-2);
        EXPECT_EQ(Shown(), &stars[1]) << "race " << race;
    }
    panel->Object().SetActive(false);
    Race(3);
    quests->AddScore(-4);
    panel->Object().SetActive(true);
    EXPECT_EQ(Shown(), &stars[0]) << "scores that came while hidden are not lost";
}
