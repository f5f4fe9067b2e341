// The intro cinematic: a held finger plays it fast while it lasts, the storm comes at 12 s of animation
// time, the speed-up is reported once, and the end lets the held main scene replace the intro.
#include <fstream>
#include <string>

#include "app/GameTypes.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "platform/Animator.h"
#include "platform/EngineAnalytics.h"
#include "platform/Input.h"
#include "platform/Material.h"
#include "platform/RenderSettings.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/scene/SceneFixture.h"
#include "quests/intro/IntroAnimationProgress.h"
#include "quests/intro/IntroCinematicControl.h"

namespace {
class IntroCinematicTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("data/levels/start.yaml", "type: LevelData\nName: Start\nSceneName: Start\nLevel: 0\n");
        Write("scenes/CharacterSelect.yaml", "objects:\n  - {name: Main}\n");
        Write("scenes/Intro.yaml", R"(objects:
  - {name: Cover, CanvasImage: {}}
  - name: Story
    Animator:
      startClip: story
      parameters: {SpeedMultiplyer: 1}
      clips:
        - name: story
          speedParameter: SpeedMultiplyer
          events: [{time: 30, call: IntroAnimationProgress.FinishedAnimation}]
    IntroAnimationProgress: {_introControl: /Control}
  - name: Control
    IntroCinematicControl: {_animators: [/Story], StartLevel: levels/start, _loadImage: /Cover,
                            _startColor: "#ffffff", _stormColor: "#000000"}
)");
        MakeApp(RegisterGameTypes);
        Scenes::Load("Intro");
        control = Scenes::Find("Intro")->Find("Control")->GetComponent<IntroCinematicControl>();
    }
    static void Finger(bool down) {
        InputEvent e{down ? InputEvent::Kind::FingerDown : InputEvent::Kind::FingerUp};
        e.position = {100, 100};
        Input::Queue(e);
    }
    /// Lines of the play analytics that name `what`.
    static int Reports(std::string_view what) {
        std::ifstream file(EngineAnalytics::File().Path());
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(what) != std::string::npos;
        return count;
    }
    IntroCinematicControl* control = nullptr;
};

TEST_F(IntroCinematicTest, HeldFingerPlaysItFastAndTheStormComesAfterTwelveAnimationSeconds) {
    Frames(1);
    Finger(true);
    Frames(30);  // 0.6 s of real time, 12 s of animation
    EXPECT_TRUE(control->_fastSpeed);
    EXPECT_EQ(Scenes::Find("Intro")->Find("Story")->GetComponent<Animator>()->Parameter("SpeedMultiplyer"),
              20);
    EXPECT_EQ(RenderSettings::ambientLight, Color(1));
    Frames(5);
    EXPECT_LT(RenderSettings::ambientLight.r, 1.f);
    Finger(false);
    Frames(2);
    EXPECT_FALSE(control->_fastSpeed);
    EXPECT_EQ(Scenes::Find("Intro")->Find("Story")->GetComponent<Animator>()->Parameter("SpeedMultiplyer"),
              1);
    Frames(100);  // 2 s: past the storm's 4 s of blend at any speed
    EXPECT_EQ(RenderSettings::ambientLight, Color(0, 0, 0, 1));
}

TEST_F(IntroCinematicTest, SeveralTouchesReportTheSpeedupOnce) {
    const int before = Reports("Cinematic Speedup");
    for (int i = 0; i < 3; ++i) {
        Finger(true);
        Frames(2);
        Finger(false);
        Frames(2);
    }
    EXPECT_EQ(Reports("Cinematic Speedup"), before + 1);
}

TEST_F(IntroCinematicTest, EndChoosesTheStartLevelAndOpensTheMainSceneInPlaceOfTheIntro) {
    Frames(5);
    EXPECT_EQ(Scenes::Find("CharacterSelect"), nullptr);  // loaded, held back
    Finger(true);
    Frames(100);  // 2 s held: 40 s of animation, past its end event at 30 s
    Finger(false);
    Frames(3);
    EXPECT_TRUE(PersistantData::isFirstPlay);
    EXPECT_EQ(PersistantData::LevelToPlay, 0);
    EXPECT_EQ(PersistantData::LevelDataToPlay, Resources::Load<LevelData>("levels/start"));
    EXPECT_NE(Scenes::Find("CharacterSelect"), nullptr);
    EXPECT_EQ(Scenes::Find("Intro"), nullptr);
}
}  // namespace
