// A run's start puts each talking robot back at its first step, and its hint shows only in pickup runs.
#include <gtest/gtest.h>

#include "app/GameTypes.h"
#include "core/data/PersistantData.h"
#include "platform/Scene.h"
#include "platform/SpriteRenderer.h"
#include "platform/scene/SceneFixture.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/dialogue/DialogueManager.h"

namespace {
class Robots : public SceneFixture {
protected:
    // Ben has three steps, so DCurrent runs from 0 to 2. Both hint sprites start with alpha 00, so
    // a visible hint can only come from code that ran after loading. Each call assigns `scene` and
    // `ben` anew.
    void Open(bool withRun) {
        std::string text = R"(objects:
  - name: Quests
    Pip_QuestController: {}
  - name: Dialogue
    DialogueManager: {}
  - name: Ben
    DialogueListener:
      DContent: [{Type: Conversation}, {Type: Quest}, {Type: Resolve}]
      _ConversationHintIcon: Icon
      _ConversationHintCircle: Circle
    children:
      - {name: Icon, SpriteRenderer: {color: "#ffffff00"}}
      - {name: Circle, SpriteRenderer: {color: "#ffffff00"}}
)";
        // The raw string ends with a newline, and the two-space indent makes this one more entry
        // of the `objects` list.
        if (withRun) text += "  - {name: Run, GameManager: {}}\n";
        Write("scenes/Level.yaml", text);
        MakeApp(RegisterGameTypes);
        scene = Scenes::Load("Level");
        Frames(1);
        ben = scene->Find("Ben")->GetComponent<DialogueListener>();
    }
    float HintAlpha() { return scene->Find("Ben/Icon")->GetComponent<SpriteRenderer>()->color.a; }
    Scene* scene = nullptr;
    DialogueListener* ben = nullptr;
};
}  // namespace

TEST_F(Robots, ARunStartPutsTheRobotBackAndShowsItsHintInPickupRunsOnly) {
    struct Case {
        bool withRun;
        QuestType kind;
        bool hint;
    };
    // Only the first case has both a GameManager and the pickup kind. The other two each miss
    // exactly one of these, so either condition alone must keep the hint hidden.
    for (Case c : {Case{true, QuestType::Pickup, true}, Case{true, QuestType::TimeTrial, false},
                   Case{false, QuestType::Pickup, false}}) {
        Open(c.withRun);
        // Set directly, without SetupQuest, so the reset is tested on the kind alone.
        scene->Find("Quests")->GetComponent<Pip_QuestController>()->activeQuestType = c.kind;
        // The last step and a set trigger differ from the expected state, so the two checks below
        // pass only if the reset really writes both.
        ben->DCurrent = 2;
        ben->IsTriggered = true;
        ben->ResetDialogueListener();
        EXPECT_EQ(ben->DCurrent, 0);
        EXPECT_FALSE(ben->IsTriggered);
        // Gives the hint time to reach its final alpha, and in the cases expecting 0 gives a
        // wrongly shown one time to appear.
        Frames(40);
        EXPECT_NEAR(HintAlpha(), c.hint ? 0.9f : 0.0f, 1e-3)
            << "run: " << c.withRun << ", kind " << int(c.kind);
        app.reset();
    }
}

TEST_F(Robots, TheDialogueResetEmptiesTheQueue) {
    Open(true);
    auto* dialogue = scene->Find("Dialogue")->GetComponent<DialogueManager>();
    dialogue->dialogueQue.resize(3);
    dialogue->_keepUpdatingPanelPosition = true;
    dialogue->ResetDialogueManager();
    EXPECT_TRUE(dialogue->dialogueQue.empty());
    EXPECT_FALSE(dialogue->_keepUpdatingPanelPosition);
}
