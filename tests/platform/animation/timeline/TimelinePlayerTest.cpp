/*
 * Plays one timeline with a track of each kind and checks what the tracks do to the scene as time
 * passes, jumps or loops. The fixture writes the timeline, sound and scene files first, then
 * starts the app, loads the scene and binds the outputs. Effects are seen through three recorders:
 * ShotLog for cameras, the sounds list for sound cues and the journal for signals. A last test
 * feeds faulty timelines to the content check.
 */
#include <gtest/gtest.h>

#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ContentCheck.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Timeline.h"
#include "platform/audio/AudioRig.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/TestComponents.h"

namespace {
/// Stands in for the camera driver: remembers the last shot it was shown.
class ShotLog : public SceneComponent, public TimelineCameraOutput {
public:
    static void Describe(Type<ShotLog>&) {}
    // An empty previous means that no blend is under way, so the text is just "Close"; during an
    // overlap it reads "Close over Wide".
    void ShowShot(const std::string& camera, const std::string& previous, float blend) override {
        shot = camera + (previous.empty() ? "" : " over " + previous);
        this->blend = blend;
    }
    std::string shot;
    float blend = 0;
};

// The camera clips overlap from 1 to 2, which is the blend. The last clip end and the last signal
// both stand at 3, which gives the duration. Chime names no audio file and Bell no volume, so both
// forms of a sound clip are covered.
const char* const IntroTimeline = R"(tracks:
  - name: camera
    kind: Camera
    clips:
      - {start: 0, end: 2, camera: Wide}
      - {start: 1, end: 3, camera: Close}
  - name: door
    kind: Activation
    target: Door
    clips: [{start: 1, end: 2}]
  - name: slide
    kind: Animation
    target: Door
    moves:
      position: [{time: 0, value: [0, 0, 0]}, {time: 2, value: [10, 0, 0]}]
  - name: chimes
    kind: Sound
    target: Ear
    clips: [{start: 0, sound: Chime, volume: 0.5}, {start: 2.5, sound: Bell, audio: sfx/bell}]
  - name: cues
    kind: Signal
    target: Ear
    signals: [{time: 0, call: Recorder.Poke}, {time: 3, call: Recorder.Poke}]
)";

class TimelinePlayerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Journal().clear();
        Write("timelines/intro.yaml", IntroTimeline);
        Write("audio/sfx/bell.wav", ToneWav(440, 1));
        Write("scenes/Test.yaml", R"(objects:
  - name: Cam
    ShotLog: {}
  - name: Director
    TimelinePlayer: {timeline: intro}
    children:
      - name: Door
      - name: Ear
        Recorder: {label: ear}
)");
        // ShotLog has to be registered before the scene loads, because the scene file names it as
        // a component.
        MakeApp([] {
            RegisterTestComponents();
            RegisterComponent<ShotLog>("ShotLog");
        });
        Scene* scene = Scenes::Load("Test");
        player = scene->Find("Director")->GetComponent<TimelinePlayer>();
        door = scene->Find("Director/Door");
        shots = scene->Find("Cam")->GetComponent<ShotLog>();
        // The camera track is the first in the file, hence index 0. It names no target there, so
        // without this call ShotLog would be shown no shots.
        player->BindOutput(0, &shots->Object());
        player->onSound.Add(this, [this](const std::string& sound, float volume) {
            // Tenths as a whole number keep the text exact to compare: volume 0.5 gives "Chime 5",
            // and Bell without a volume gives "Bell 10".
            sounds.push_back(sound + " " + std::to_string(static_cast<int>(volume * 10)));
        });
    }
    long Pokes() const { return std::count(Journal().begin(), Journal().end(), "ear.Poke"); }
    /// Runs frames until the player's time has moved on by about `seconds`.
    void Run(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02f))); }

    TimelinePlayer* player = nullptr;
    SceneObject* door = nullptr;
    ShotLog* shots = nullptr;
    std::vector<std::string> sounds;
};
}  // namespace

TEST_F(TimelinePlayerTest, TracksFollowTheTimeAndSignalsFireOnce) {
    EXPECT_FLOAT_EQ(player->Duration(), 3);
    player->Play();
    EXPECT_EQ(Pokes(), 1);  // what stands at 0 happens as play starts
    EXPECT_EQ(sounds, std::vector<std::string>{"Chime 5"});
    EXPECT_FALSE(door->ActiveSelf());

    Run(1.5f);
    EXPECT_NEAR(player->time, 1.5f, 1e-3f);
    EXPECT_TRUE(door->ActiveSelf());
    // The slide is at 1.5 of its 2 s, so x = 10 * 1.5 / 2 = 7.5. The camera overlap runs from 1 to
    // 2, so its blend is half done.
    EXPECT_NEAR(door->LocalPosition().x, 7.5f, 1e-2f);
    EXPECT_EQ(shots->shot, "Close over Wide");
    EXPECT_NEAR(shots->blend, 0.5f, 1e-2f);

    // Only the cue at 0 has passed, and it has no audio file, so Ear has no source yet. The bell
    // at 2.5 brings one.
    EXPECT_EQ(door->Parent()->Find("Ear")->GetComponent<AudioSource>(), nullptr);
    // This would lead to 3.5, but without looping the player stops at 3 and holds the end state,
    // while the bell sounds on.
    Run(2);
    auto* bell = door->Parent()->Find("Ear")->GetComponent<AudioSource>();
    ASSERT_NE(bell, nullptr);
    EXPECT_TRUE(bell->IsPlaying());
    EXPECT_FALSE(player->playing);
    EXPECT_FLOAT_EQ(player->time, 3);
    EXPECT_EQ(Pokes(), 2);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Chime 5", "Bell 10"}));
    EXPECT_FALSE(door->ActiveSelf());
    EXPECT_NEAR(door->LocalPosition().x, 10, 1e-3f);
    EXPECT_EQ(shots->shot, "Close");  // the last shot holds after it ends
}

TEST_F(TimelinePlayerTest, JumpsRaiseNothingAndLoopsWrap) {
    // A jump applies the state at the new time, here the shot, but skips the cues it passes: the
    // sounds at 0 and 2.5 and the signal at 0.
    player->SetTime(2.6f);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(Pokes(), 0);
    EXPECT_EQ(shots->shot, "Close");

    player->wrap = TimelineWrap::Loop;
    player->Play();
    // Play goes on from 2.6 and does not rewind: 2.6 + 0.6 = 3.2, which wraps to 0.2. The bell at
    // 2.5 is already behind, so only Chime is heard.
    Run(0.6f);
    EXPECT_TRUE(player->playing);
    EXPECT_NEAR(player->time, 0.2f, 1e-3f);
    EXPECT_EQ(Pokes(), 2);  // at 3, then at 0 of the next pass
    EXPECT_EQ(sounds, std::vector<std::string>{"Chime 5"});

    // Unlike running out, Stop rewinds to 0 and shows the state there, so the camera is back on
    // Wide.
    player->Stop();
    EXPECT_FALSE(player->playing);
    EXPECT_EQ(player->time, 0);
    EXPECT_EQ(shots->shot, "Wide");
}

TEST_F(TimelinePlayerTest, BindingsReplaceTrackTargets) {
    SceneObject* other = door->Parent()->CreateChild("Other");
    // Binding goes by track name and replaces the target for that track alone. Halfway through the
    // move the new object is at 5 and Door has not moved.
    player->Bind("slide", other);
    player->SetTime(1);
    EXPECT_NEAR(other->LocalPosition().x, 5, 1e-3f);
    EXPECT_EQ(door->LocalPosition().x, 0);
}

TEST_F(TimelinePlayerTest, ContentCheckReportsTimelineMistakes) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text holds exactly one mistake, as the loop demands a single problem. The number after
    // the file name is the line in that text: the unknown call stands on its fourth line.
    const Case cases[] = {
        {"tracks:\n  - kind: Signal\n    signals:\n      - {time: 1, call: Nobody.Poke}\n",
         "timelines/bad.yaml:4: there is no action 'Nobody.Poke'"},
        {"tracks:\n  - kind: Activation\n    clips: [{start: 2, end: 1}]\n",
         "timelines/bad.yaml:3: a span ends after it starts"},
        {"tracks:\n  - kind: Wobble\n", "timelines/bad.yaml:2:"},
        {"tracks:\n  - kind: Sound\n    clips: [{start: 1, audio: sfx/none}]\n", "timelines/bad.yaml:3:"},
    };
    for (const Case& c : cases) {
        // The same file is overwritten each time, so an earlier mistake cannot add to the count.
        // The fixture's own files must stay free of problems for the same reason.
        Write("timelines/bad.yaml", c.text);
        std::vector<std::string> problems = ContentCheck::Run();
        ASSERT_EQ(problems.size(), 1u) << c.text;
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    }
}
