// The puzzle's sticky tape: points fixed by puzzle pegs and by obstacles in the way, its length limit
// that sets the puzzle up again, its finish, and the clear at every run start.
#include <gtest/gtest.h>

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "flight/pip/PipFixture.h"
#include "flight/tape/StickyTape.h"
#include "platform/LineRenderer.h"
#include "platform/SpriteRenderer.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItemPuzzle.h"
#include "ui/level/UI_InGame.h"

namespace {
/// A still pip with a tape and a HUD, a puzzle of three pegs far to its right, and `more` objects.
class TapeScene : public PipScene {
protected:
    void Open(const std::string& more = "") {
        Write("data/quests/puzzle.yaml", "type: PipQuest\nquestType: Puzzle\n");
        FlightControlled& pip = Fly(R"(  - name: Quests
    Pip_QuestController: {questTypes: [quests/puzzle]}
  - {name: Run, GameManager: {}}
  - name: Pegs
    QuestItem_Holder: {type: Puzzle}
    children:
      - {name: Peg0, at: [200, 200], Pip_QuestItemPuzzle: {}, CircleCollider2D: {radius: 2, isTrigger: true}, SpriteRenderer: {}}
      - {name: Peg1, at: [240, 200], Pip_QuestItemPuzzle: {}, CircleCollider2D: {radius: 2, isTrigger: true}, SpriteRenderer: {}}
      - {name: Peg2, at: [280, 200], Pip_QuestItemPuzzle: {}, CircleCollider2D: {radius: 2, isTrigger: true}, SpriteRenderer: {}}
  - name: Hud
    UI_InGame: {_energyBar_left: Left, _energyBar_right: Right, _gameplayBar: Tape}
    children:
      - {name: Left, SpriteRenderer: {}}
      - {name: Right, SpriteRenderer: {}}
      - {name: Tape, SpriteRenderer: {}}
)" + more);
        // Held still where the test puts it; the tape does not mind the flight state.
        pip.SetFlightState(FlightControlled::Flight_States::DisabledAndKinematic);
        pip.Object().AddComponent<LineRenderer>();
        tape = pip.Object().AddComponent<StickyTape>();
        tape->_CollisionMask = 1;  // the Default layer: the walls, never the pip
        pip._stickyTape = tape;
        pip.ui_ingame = Find("Hud")->GetComponent<UI_InGame>();
        GameManager::gameManager->SetLocalCharacter(&pip);
        quests = Find("Quests")->GetComponent<Pip_QuestController>();
        PersistantData::QuestTypeToPlay = QuestType::Puzzle;
        quests->SetupQuest();
        quests->StartQuest();
        Frames(1);
    }
    /// Puts the pip at `at`, still, as a physics step would find it.
    void PipAt(Vec2 at) {
        Body().SetBodyPosition(at);
        Body().velocity = Vec2(0);
        Pip().Object().SetPosition({at, 0});
    }
    Pip_QuestItemPuzzle& Peg(int n) {
        return *Find(("Pegs/Peg" + std::to_string(n)).c_str())->GetComponent<Pip_QuestItemPuzzle>();
    }
    /// The pip flies through a peg: it is there when the peg triggers, as in play.
    void Touch(int n) {
        const Vec3 at = Peg(n).Object().Position();
        PipAt({at.x, at.y});
        Peg(n).TriggeredByPlayer();
    }
    bool BarShown() { return Find("Hud/Tape")->ActiveSelf(); }

    StickyTape* tape = nullptr;
    Pip_QuestController* quests = nullptr;
};
}  // namespace

TEST_F(TapeScene, PegsFixPointsUnlessTooCloseToTheLastOne) {
    Open();
    tape->isActive = true;  // as a peg does before its point
    struct Step {
        Vec2 point;
        size_t points;  // fixed points and the loose end
        float length;   // of the fixed part
    };
    const Step steps[] = {
        {{0, 0}, 2, 0},     // the first point starts the tape at itself
        {{30, 40}, 3, 50},  // 50 further on
        {{31, 41}, 3, 50},  // 1.4 from the last fixed point: only the loose end moves
        {{30, 41.9f}, 3, 50}, {{30, 60}, 4, 70},
    };
    PipAt({100, 100});
    for (const Step& s : steps) {
        tape->AddPoint(s.point);
        EXPECT_EQ(tape->_collisionPoints.size(), s.points) << s.point.x << ", " << s.point.y;
        EXPECT_NEAR(tape->_lengthFixed, s.length, 1e-3f) << s.point.x << ", " << s.point.y;
    }
    // The fixed points, then the pip where the last point was fixed.
    EXPECT_EQ(tape->_collisionPoints.front(), Vec3(0, 0, 0));
    EXPECT_EQ(tape->_collisionPoints.back(), Vec3(100, 100, 0));
    EXPECT_EQ(Vec2(tape->_lastPoint), Vec2(30, 60));
}

TEST_F(TapeScene, AnObstacleBetweenThePipAndItsLastPointWrapsTheTape) {
    // One wall per row; the pip stands at x = 40 of its row, the tape's last point at x = 0.
    struct Case {
        float row;
        float wallFace;  // the wall's face towards the pip
        bool wraps;
    };
    const Case cases[] = {{0, 21, true}, {100, 38.5f, false}};
    std::string walls;
    for (const Case& c : cases)
        walls += fmt::format("  - {{name: Wall{}, at: [{}, {}], BoxCollider2D: {{size: [2, 30]}}}}\n", c.row,
                             c.wallFace - 1, c.row);
    Open(walls);
    for (const Case& c : cases) {
        tape->ResetTape();
        tape->isActive = true;
        PipAt({0, c.row});
        tape->AddPoint({0, c.row});
        PipAt({40, c.row});
        Frames(2);
        ASSERT_TRUE(tape->isActive) << c.row;
        if (c.wraps) {
            ASSERT_EQ(tape->_collisionPoints.size(), 3u) << "a point where the wall blocks the tape";
            EXPECT_NEAR(tape->_collisionPoints[1].x, c.wallFace, 1e-2f);
            EXPECT_NEAR(tape->_lengthFixed, c.wallFace, 1e-2f);
        } else {
            EXPECT_EQ(tape->_collisionPoints.size(), 2u) << "a wall within 2 of the pip is ignored";
            EXPECT_EQ(tape->_lengthFixed, 0);
        }
        EXPECT_NEAR(tape->TotalLength, 40, 1e-2f) << "wrapped or not, the way back is 40 here";
    }
}

TEST_F(TapeScene, ATapeLongerThanItsLimitStartsThePuzzleAgain) {
    Open();
    tape->maxLength = 50;
    Touch(0);
    ASSERT_TRUE(tape->isActive);
    EXPECT_EQ(tape->_collisionPoints.front(), Vec3(200, 200, 0)) << "the first peg starts the tape at itself";
    EXPECT_EQ(quests->ActiveDelivered(), 1);
    EXPECT_EQ(quests->ActiveTarget(), 3);

    PipAt({200, 250});  // exactly the limit
    Frames(1);
    EXPECT_TRUE(tape->isActive);
    EXPECT_FLOAT_EQ(tape->TotalLength, 50);
    EXPECT_TRUE(BarShown()) << "the HUD's tape bar, from the tape's first measure on";
    PipAt({200, 251});
    Frames(1);
    EXPECT_FALSE(tape->isActive);
    EXPECT_TRUE(tape->_collisionPoints.empty());
    EXPECT_EQ(tape->_lineRenderer->PositionCount(), 0);
    EXPECT_EQ(quests->ActiveDelivered(), 0) << "the puzzle is set up again";
    EXPECT_EQ(quests->questScore, 0);
    for (int n = 0; n < 3; ++n) {
        EXPECT_TRUE(Peg(n).Object().ActiveSelf()) << n;
        EXPECT_TRUE(Peg(n)._isActive) << n;
        EXPECT_FALSE(Peg(n).IsCollected()) << n;
    }

    Touch(1);  // the next peg touched begins a new tape
    EXPECT_TRUE(tape->isActive);
    EXPECT_EQ(tape->_collisionPoints.front(), Vec3(240, 200, 0));
    EXPECT_EQ(quests->ActiveDelivered(), 1);
}

TEST_F(TapeScene, TheLastPegFinishesTheTapeAndNothingMovesItAfterwards) {
    Open();
    for (int n = 0; n < 3; ++n) Touch(n);
    ASSERT_EQ(quests->ActiveProgress(), QuestProgress::ReadyToFinish);
    EXPECT_TRUE(tape->isDone);
    EXPECT_EQ(quests->GetStarScore(), 3) << "every peg taped";
    EXPECT_NEAR(tape->_lengthFixed, 80, 1e-3f);
    const auto shape = tape->_lineRenderer->positions;
    const float length = tape->TotalLength;
    PipAt({2000, 200});  // far past any limit
    Frames(3);
    EXPECT_TRUE(tape->isActive);
    EXPECT_EQ(tape->_lineRenderer->positions, shape);
    EXPECT_EQ(tape->TotalLength, length);
}

TEST_F(TapeScene, EveryRunStartClearsTheTapeSoARestartedPuzzleCanBeWon) {
    Open();
    Touch(0);
    Frames(1);
    ASSERT_TRUE(BarShown());
    for (int n = 1; n < 3; ++n) Touch(n);
    ASSERT_TRUE(tape->isDone);

    GameManager::gameManager->SetGameState(GameManager::GameStates::Flight);
    GameManager::gameManager->SetGameState(GameManager::GameStates::Reset);  // the pause menu's restart
    EXPECT_FALSE(tape->isDone);
    EXPECT_FALSE(tape->isActive);
    EXPECT_TRUE(tape->_collisionPoints.empty());
    EXPECT_EQ(tape->_lineRenderer->PositionCount(), 0) << "no tape hangs in the new run";
    EXPECT_FALSE(BarShown());

    quests->SetupQuest();  // the launch
    quests->StartQuest();
    for (int n = 0; n < 3; ++n) Touch(n);
    EXPECT_EQ(quests->ActiveProgress(), QuestProgress::ReadyToFinish);
    EXPECT_TRUE(tape->isDone);
    EXPECT_EQ(tape->_collisionPoints.front(), Vec3(200, 200, 0));
}
