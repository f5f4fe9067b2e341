// Sounds placed in a level: the positional trigger and the stopper, touched by a pip.
#include "core/RegisterCore.h"
#include "core/audio/RegisterAudio.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SFX_Trigger.h"
#include "core/audio/SFX_TriggerStopper.h"
#include "core/game/Globals.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Builds a silent two-scene world: Main holds the effects player, and Test, added beside it, holds
// two triggers, a stopper, the sources it fades and a pip. Tests move the pip between the boxes
// with PipTo and read two places. Touch sounds show up in the effects player's oneShotCount and
// lastClip, while sounds played from an object's own AudioSource are checked on that source.
// Content must be written before MakeApp and the scene loads, and the pointers taken in SetUp hold
// only while both scenes stay open.
class SoundTriggers : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Set ahead of MakeApp and put back in TearDown, because the value is static and outlives
        // the fixture.
        AudioSystem::requestedOutput = AudioOutput::Silent;
        for (const char* name : {"a", "b", "c"})
            Write(std::string("audio/sfx/") + name + ".wav", ToneWav(440, 0.5f));
        Write("audio/sfx/long.wav", ToneWav(220, 20.0f, 2000));
        Write("audio/effects.mixer.yaml", "groups:\n  Effects:\nsnapshots:\n  normalAll: {}\n");
        Write("data/sounds.yaml", R"(type: SoundsCatalog
Sources:
  - {name: UI_Click, sfxTag: UI_Click, Sources: [sfx/a]}
  - {name: Landing, sfxTag: Landing, Sources: [sfx/b]}
  - {name: Pickup, sfxTag: Pickup, Sources: [sfx/c]}
  - {name: RocketLoop, sfxTag: RocketLoop, Sources: [sfx/long]}
)");
        // The effects player lives in the main scene, open before any level.
        Write("scenes/Main.yaml", R"(objects:
  - name: Globals
    Globals: {enabled: false}
  - name: Audio
    SFXAudioManager: {catalog: sounds, sfxSource: Effects, SFXMixer: effects#Effects}
    children:
      - name: Effects
        AudioSource: {playOnCreation: false}
)");
        // Boxes 10 wide at x 0, 100 and 200 reach 5 units either side, and the pip's radius is 1.
        // At -100 or 150 it therefore touches nothing, and no position touches two boxes at once.
        Write("scenes/Test.yaml", R"(objects:
  - name: Rocket
    at: [0, 0]
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    SFX_Trigger: {Effect: RocketLoop, EffectOnTrigger: Pickup, StartOnPlay: false, Loop: true}
  - name: Bell
    at: [100, 0]
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    SFX_Trigger: {Effect: UI_Click, EffectOnTrigger: Landing, minDistance: 5, customVolume: 0.5}
  - name: Hush
    at: [200, 0]
    BoxCollider2D: {isTrigger: true, size: [10, 10]}
    SFX_TriggerStopper: {sources: [/Engine, /Gone]}
  - name: Engine
    AudioSource: {clip: sfx/long, loop: true, volume: 0.8}
  - name: Gone
    AudioSource: {playOnCreation: false}
  - name: Pip
    at: [-100, 0]
    tags: [Player]
    Rigidbody2D: {bodyType: Kinematic}
    CircleCollider2D: {radius: 1}
)");
        MakeApp([] {
            RegisterCore();
            RegisterAudio();
        });
        Scene* main = Scenes::Load("Main");
        sfx = main->Find("Audio")->GetComponent<SFXAudioManager>();
        // Only the restart broadcast of the main scene's service locator is wanted here.
        Globals::GameGlobals = main->Find("Globals")->GetComponent<Globals>();
        // Added rather than swapped in, so that Main and the effects player behind sfx stay open.
        scene = Scenes::Load("Test", SceneLoadMode::Add);
        rocket = scene->Find("Rocket")->GetComponent<SFX_Trigger>();
        bell = scene->Find("Bell")->GetComponent<SFX_Trigger>();
        engine = scene->Find("Engine")->GetComponent<AudioSource>();
        Frames(1);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    /// Puts the pip at `x` and lets the physics see it there.
    void PipTo(float x) {
        scene->Find("Pip")->SetPosition({x, 0, 0});
        // These two frames also advance playback and fades, so a test that measures time has to
        // count them.
        Frames(2);
    }
    static AudioClip* Clip(const char* name) {
        // Tests compare the result by address, which relies on one name yielding one shared clip.
        return Resources::Load<AudioClip>(std::string("sfx/") + name);
    }

    Scene* scene = nullptr;
    SFXAudioManager* sfx = nullptr;
    SFX_Trigger* rocket = nullptr;
    SFX_Trigger* bell = nullptr;
    AudioSource* engine = nullptr;
};
}  // namespace

TEST_F(SoundTriggers, TheSourceIsSetUpAsAPositionalEffect) {
    AudioSource& source = *bell->audioSource;
    EXPECT_EQ(&source, scene->Find("Bell")->GetComponent<AudioSource>()) << "added to its own object";
    EXPECT_EQ(source.clip, Clip("a"));
    EXPECT_FALSE(source.playOnCreation);
    EXPECT_FLOAT_EQ(source.spatialBlend, 1);
    EXPECT_FLOAT_EQ(source.minDistance, 5);
    // Bell's YAML gives minDistance but no maxDistance, so 50 is a default set in code.
    EXPECT_FLOAT_EQ(source.maxDistance, 50);
    EXPECT_FLOAT_EQ(source.volume, 0.5f);
    EXPECT_FALSE(source.loop);
    EXPECT_EQ(source.output, Resources::Load<MixerGroup>("effects#Effects"));
    EXPECT_TRUE(rocket->audioSource->loop);
}

// Bell leaves StartOnPlay unwritten, so this also pins its default as on. The count of 1 after the
// touch shows that the source's own start does not go through the effects player's one-shots.
TEST_F(SoundTriggers, StartOnPlaySoundsFromTheStartAndATouchPlaysOnlyTheTouchSound) {
    EXPECT_TRUE(bell->audioSource->IsPlaying()) << "the pip is nowhere near";
    PipTo(100);
    EXPECT_EQ(sfx->oneShotCount, 1);
    EXPECT_EQ(sfx->lastClip, Clip("b"));
}

TEST_F(SoundTriggers, ATouchStartsTheSourceOnceAndTheTouchSoundOncePerRun) {
    EXPECT_FALSE(rocket->audioSource->IsPlaying());
    PipTo(0);
    EXPECT_TRUE(rocket->audioSource->IsPlaying());
    EXPECT_EQ(sfx->oneShotCount, 1);
    EXPECT_EQ(sfx->lastClip, Clip("c"));
    // A frame is about 0.02 s, so 50 of them put the loop about 1 s in. With the later moves it
    // passes 1 s by the last check, whereas a source restarted by the last touch would read only a
    // few hundredths.
    Frames(50);
    PipTo(-100);
    PipTo(0);
    EXPECT_EQ(sfx->oneShotCount, 1) << "once per run";

    // The reset re-arms the touch sound but not the start of the source, hence a second one-shot
    // below while the loop plays on.
    Globals::GameGlobals->OnResetEvent.Raise();  // the run restarts
    PipTo(-100);
    PipTo(0);
    EXPECT_EQ(sfx->oneShotCount, 2);
    EXPECT_GT(rocket->audioSource->Time(), 1.0f) << "the source is started by the first touch only";
}

// The fade is linear over one second. After 25 frames, 0.5 s, the volume 0.8 is down to 0.4; the
// next 6 frames bring it to 0.62 s, leaving 0.38 of 0.8, about 0.30. The last 30 frames carry it
// past the end.
TEST_F(SoundTriggers, AStopperFadesItsSourcesOutThenStopsThemAtTheirOldVolume) {
    ASSERT_TRUE(engine->IsPlaying());
    scene->Find("Gone")->Destroy();  // a source in the list that no longer exists is passed over
    Frames(1);
    PipTo(200);  // 2 frames of the fade
    Frames(23);  // about 0.5 s in
    EXPECT_NEAR(engine->volume, 0.4f, 0.05f);
    auto* stopper = scene->Find("Hush")->GetComponent<SFX_TriggerStopper>();
    PipTo(150);
    PipTo(200);  // a touch during the fade changes nothing
    Frames(2);
    EXPECT_NEAR(engine->volume, 0.8f * 0.38f, 0.05f);
    Frames(30);
    EXPECT_FALSE(stopper->IsFading());
    EXPECT_FALSE(engine->IsPlaying());
    // The old volume has to come back after the stop, or the next Play would start silent.
    EXPECT_FLOAT_EQ(engine->volume, 0.8f);

    engine->Play();
    // Stepping out first is needed, since the stopper reacts to the pip entering its box.
    PipTo(150);
    PipTo(200);
    EXPECT_TRUE(stopper->IsFading()) << "fades again once done";
}
