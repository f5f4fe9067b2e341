// The sound components and assets in a running app.
#include <cmath>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ContentCheck.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFixture.h"

namespace {
class AudioInScene : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The output is a static setting, so it must be chosen before MakeApp() and put back in
        // TearDown(), or later tests would inherit the silent output.
        AudioSystem::requestedOutput = AudioOutput::Silent;
        Write("audio/sfx/beep.wav", ToneWav(440, 0.5f));
        Write("audio/main.mixer.yaml", R"(
groups:
  Master:
    groups:
      Effects:
levels:
  sfxVol: Effects
snapshots:
  normal:
  quiet: {Effects: -80}
)");
        // Hum stands 30 units from Ear. Loudness is full up to 10 and falls in a straight line to
        // nothing at 50, so it starts at (50 - 30) / (50 - 10) = 0.5.
        Write("scenes/Test.yaml", R"(objects:
  - name: Ear
    AudioListener: {}
  - name: Hum
    at: [30, 0]
    AudioSource: {clip: sfx/beep, spatialBlend: 1, minDistance: 10, maxDistance: 50, output: main#Effects}
)");
        MakeApp();
        scene = Scenes::Load("Test");
        hum = scene->Find("Hum")->GetComponent<AudioSource>();
    }
    void TearDown() override {
        SceneFixture::TearDown();
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    Scene* scene = nullptr;
    AudioSource* hum = nullptr;
};
}  // namespace

TEST_F(AudioInScene, PlaysOnCreationAndEndsByTheAppClock) {
    ASSERT_TRUE(hum && hum->clip);
    EXPECT_NEAR(hum->clip->Length(), 0.5f, 1e-3);
    EXPECT_TRUE(hum->IsPlaying());
    // 20 frames of 0.02 s make 0.4 s of the 0.5 s clip. The 6 frames further down bring it to 0.52
    // s, past the end, though scaled time has barely moved.
    Frames(20, 0.02);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_NEAR(hum->Time(), 0.4f, 1e-3);
    // The time scale slows the game, not the sound.
    Time::timeScale = 0.01f;
    Frames(6, 0.02);
    EXPECT_FALSE(hum->IsPlaying());
    Time::timeScale = 1;

    scene->Find("Hum")->SetActive(false);
    hum->Play();
    EXPECT_FALSE(hum->IsPlaying()) << "an inactive source stays quiet";
    scene->Find("Hum")->SetActive(true);
    EXPECT_TRUE(hum->IsPlaying()) << "switched on again, it plays on creation again";
}

TEST_F(AudioInScene, HeardFromTheListenersObjectThroughItsMixerGroup) {
    // The beep lasts 0.5 s and this test runs for over a second, so it must loop to be still
    // playing at the end.
    hum->loop = true;
    Frames(1);
    EXPECT_NEAR(hum->Loudness(), 0.5f, 1e-3);  // 30 units away, silent at 50
    // Each change of place is followed by a frame before the loudness is read. Here the distance
    // is 10, the edge of full loudness; with Hum at 60 it is 40, giving 10 / 40 = 0.25.
    scene->Find("Ear")->SetPosition({20, 0, 0});
    Frames(1);
    EXPECT_NEAR(hum->Loudness(), 1.0f, 1e-3);
    scene->Find("Hum")->SetPosition({60, 0, 0});
    Frames(1);
    EXPECT_NEAR(hum->Loudness(), 0.25f, 1e-3);

    auto* mixer = Resources::Load<AudioMixer>("main");
    EXPECT_TRUE(mixer->SetLevel("sfxVol", -6));
    Frames(1);
    EXPECT_NEAR(hum->Loudness(), 0.25f * std::pow(10.0f, -6 / 20.0f), 1e-3);
    Resources::Load<MixerSnapshot>("main#quiet")->BlendTo(1.0f);
    // 60 frames are 1.2 s, enough to finish the 1 s blend. At -80 the gain is exactly 0, not
    // merely small, and the source keeps playing unheard.
    Frames(60, 0.02);
    EXPECT_TRUE(hum->IsPlaying());
    EXPECT_EQ(hum->Loudness(), 0.0f);
    EXPECT_EQ(Resources::Load<MixerGroup>("main#Effects")->Gain(), 0.0f);
}

TEST_F(AudioInScene, MissingSoundsAndMixerPartsAreContentErrors) {
    // Three ways to fail: a mixer without that snapshot, a path that names no part, and a mixer
    // that does not exist. Below, quiet exists but is a snapshot, so asking for it as a group
    // fails too.
    for (const char* path : {"main#Nothing", "main", "nosuch#quiet"})
        EXPECT_THROW(Resources::Load<MixerSnapshot>(path), ContentError) << path;
    EXPECT_THROW(Resources::Load<MixerGroup>("main#quiet"), ContentError);
    EXPECT_THROW(Resources::Load<AudioClip>("sfx/none"), ContentError);
    // The file ends right after the format chunk's name, where its size should follow.
    Write("audio/sfx/broken.wav", "RIFF0000WAVEfmt ");
    Log::SetQuiet(true);
    EXPECT_THROW(Resources::Load<AudioClip>("sfx/broken"), ContentError);
    Log::SetQuiet(false);
}

TEST_F(AudioInScene, TheContentCheckReadsEveryMixer) {
    // No scene uses this mixer, so the check has to find it by itself.
    Write("audio/broken.mixer.yaml", "groups: {A: {volume: loud}}\n");
    std::vector<std::string> problems = ContentCheck::Run();
    Log::SetQuiet(false);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("audio/broken.mixer.yaml: the volume of 'A' is not a number"),
              std::string::npos)
        << problems[0];
}

TEST_F(AudioInScene, APositionalSourceIsFoundOrAddedOnce) {
    SceneObject* ear = scene->Find("Ear");
    // The first call adds a source to Ear and later ones return the same. Hum already has one, so
    // that is returned and nothing is added.
    AudioSource& added = AudioSource::OnObject(*ear);
    EXPECT_EQ(&AudioSource::OnObject(*ear), &added);
    EXPECT_EQ(&AudioSource::OnObject(*scene->Find("Hum")), hum);
    added.MakePositional(10, 40, Resources::Load<MixerGroup>("main#Effects"));
    added.clip = hum->clip;
    added.loop = true;
    Frames(1);
    // Giving an added source a clip does not start it; it waits for Play().
    EXPECT_FALSE(added.IsPlaying());
    scene->Find("Hum")->SetPosition({25, 0, 0});
    added.Play();
    Frames(1);
    EXPECT_TRUE(added.IsPlaying());
    EXPECT_NEAR(added.Loudness(), 1.0f, 1e-3) << "the listener's own object, at distance 0";
    // Hum is at 25 and the listener now at -15, so they are 40 apart: (50 - 40) / 40 = 0.25.
    ear->SetPosition({-15, 0, 0});  // listener and source move together
    Frames(1);
    EXPECT_NEAR(added.Loudness(), 1.0f, 1e-3);
    EXPECT_NEAR(hum->Loudness(), 0.25f, 1e-3) << "40 units from the listener, between 10 and 50";
}

TEST_F(AudioInScene, AMixerCanSendItsSoundThroughAnothersGroup) {
    Write("audio/jetpack.mixer.yaml", "output: main#Effects\ngroups: {Jetpack: {volume: -6}}\n");
    Write("audio/a.mixer.yaml", "output: b#B\ngroups: {A: }\n");
    Write("audio/b.mixer.yaml", "output: a#A\ngroups: {B: }\n");
    Write("audio/self.mixer.yaml", "output: self#S\ngroups: {S: }\n");
    auto* jetpack = Resources::Load<MixerGroup>("jetpack#Jetpack");
    EXPECT_NEAR(jetpack->Gain(), std::pow(10.0f, -6 / 20.0f), 1e-4);
    // Decibels add along the chain: -6 of Jetpack's own and -6 from Effects make -12, a gain of
    // about 0.25.
    Resources::Load<AudioMixer>("main")->SetLevel("sfxVol", -6);
    EXPECT_NEAR(jetpack->Gain(), std::pow(10.0f, -12 / 20.0f), 1e-4)
        << "the effects slider reaches the jetpack";
    // A blend over 0 s takes effect at once, with no frame in between, and silence in Effects
    // silences what is sent through it.
    Resources::Load<MixerSnapshot>("main#quiet")->BlendTo(0);
    EXPECT_EQ(jetpack->Gain(), 0.0f);
    // a and b send to each other, self to its own group. Loading must end in an error instead of
    // following the circle forever.
    for (const char* circle : {"a", "b", "self"})
        EXPECT_THROW(Resources::Load<AudioMixer>(circle), ContentError) << circle;
}
