// The effects player over a small catalogue of tones.
#include <algorithm>
#include <cmath>
#include <set>

#include "core/audio/PIPAudioSource.h"
#include "core/audio/RegisterAudio.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SoundsCatalog.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ContentCheck.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFixture.h"

namespace {
// Sets up the effects player with a catalogue whose odd entries each serve a test, and two mixers.
// Frames here last 0.02 s, so ten of them make 0.2 s.
class EffectsPlayer : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AudioSystem::requestedOutput = AudioOutput::Silent;
        for (const char* name : {"a", "b", "c"})
            Write(std::string("audio/sfx/") + name + ".wav", ToneWav(440, 0.5f));
        // One second long, so that a test can run past its end and see that it loops.
        Write("audio/sfx/hum.wav", ToneWav(110, 1.0f));
        // Longer than the 1.5 s fade of StopSFX, so that silence after the fade comes from the
        // stop and not from the clip's end.
        Write("audio/sfx/long.wav", ToneWav(220, 3.0f));
        Write("audio/effects.mixer.yaml", R"(clock: real
groups:
  Effects:
snapshots:
  normalAll: {}
  quietAll: {Effects: -80}
)");
        // The jetpack's group feeds into Effects, so fading Effects quiets the jetpack as well,
        // while the jetpack's own snapshots change its group alone.
        Write("audio/jetpack.mixer.yaml", R"(clock: real
output: effects#Effects
groups:
  Jetpack:
snapshots:
  on: {}
  off: {Jetpack: -12}
)");
        // Two entries for Landing (only the first serves it), a volume of 0, a tag without clips,
        // and nothing for most identifiers, which entry 0 then serves.
        Write("data/sounds.yaml", R"(type: SoundsCatalog
Sources:
  - {name: UI_Click, sfxTag: UI_Click, Volume: 0.5, Sources: [sfx/a]}
  - {name: Landing, sfxTag: Landing, Volume: 0, Sources: [sfx/b]}
  - {name: Landing, sfxTag: Landing, Volume: 1, Sources: [sfx/c]}
  - {name: Pickup, sfxTag: Pickup, Volume: 0.3, Sources: [sfx/b, sfx/c]}
  - {name: Dash, sfxTag: Dash, Sources: []}
  - {name: Jetpack_On, sfxTag: Jetpack_On, Sources: [sfx/a]}
  - {name: JetpackOff, sfxTag: JetpackOff, Sources: [sfx/b]}
  - {name: JetpackLoop, sfxTag: JetpackLoop, Volume: 0.7, Sources: [sfx/hum, sfx/a]}
)");
        Write("scenes/Test.yaml", R"(objects:
  - name: Audio
    SFXAudioManager:
      catalog: sounds
      sfxSource: Effects
      jetpackSource: Jetpack
      SFXMixer: effects#Effects
      jetpack_onMix: jetpack#on
      jetpack_offMix: jetpack#off
      quietAllMix: effects#quietAll
      normalAllMix: effects#normalAll
    children:
      - name: Effects
        AudioSource: {playOnCreation: false, output: effects#Effects}
      - name: Jetpack
        AudioSource: {playOnCreation: false, output: jetpack#Jetpack}
)");
        MakeApp(RegisterAudio);
        Scene* scene = Scenes::Load("Test");
        sfx = scene->Find("Audio")->GetComponent<SFXAudioManager>();
        ASSERT_TRUE(sfx && sfx->source && sfx->jetpackSource);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    // Yields the pointer the player holds for the same path, so clips can be compared directly.
    static AudioClip* Clip(const char* name) {
        return Resources::Load<AudioClip>(std::string("sfx/") + name);
    }
    float EffectsGain() const { return Resources::Load<MixerGroup>("effects#Effects")->Gain(); }

    SFXAudioManager* sfx = nullptr;
};
}  // namespace

TEST_F(EffectsPlayer, AnIdentifierPlaysItsFirstEntryOrElseEntryZero) {
    struct Case {
        SFXenums id;
        int entry;
        const char* clip;
        float volume;  // as played
    } cases[] = {
        {SFXenums::UI_Click, 0, "a", 0.5f},
        {SFXenums::Voice_Robot, 0, "a", 0.5f},  // carried by no entry
        {SFXenums::PipExplode, 0, "a", 0.5f},
        {SFXenums::Landing, 1, "b", 1.0f},  // the first of two, and a volume of 0 plays at 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.id));
        EXPECT_EQ(sfx->GetSFX(c.id), c.entry);
        // Repeated because a choice between the two Landing entries, if it were random, could pass
        // a single try.
        for (int i = 0; i < 12; ++i) {
            sfx->Play_SFX(c.id, -1);
            EXPECT_EQ(sfx->lastClip, Clip(c.clip));
            EXPECT_FLOAT_EQ(sfx->lastVolume, c.volume);
        }
        EXPECT_EQ(sfx->ReturnAudioClip(c.id), Clip(c.clip));
    }
    EXPECT_TRUE(sfx->source->IsPlaying());
    EXPECT_FLOAT_EQ(sfx->ReturnAudioClipVolume(SFXenums::Voice_Robot), 0.5f);
    // The raw volume of the entry; the change from 0 to 1 happens when a sound is played.
    EXPECT_FLOAT_EQ(sfx->ReturnAudioClipVolume(SFXenums::Landing), 0.0f) << "handed out as authored";
}

TEST_F(EffectsPlayer, ClipsArePickedAtRandomUnlessOneIsNamed) {
    std::set<AudioClip*> heard;
    // With two clips picked evenly, the chance that forty plays miss one of them is 2 in 2^40.
    for (int i = 0; i < 40; ++i) {
        sfx->Play_SFX(SFXenums::Pickup, -1);
        heard.insert(sfx->lastClip);
        EXPECT_FLOAT_EQ(sfx->lastVolume, 0.3f);
    }
    EXPECT_EQ(heard, (std::set<AudioClip*>{Clip("b"), Clip("c")}));

    // Clip numbers count from 0, so 1 is the second clip of Pickup, c.
    sfx->Play_SFX(SFXenums::Pickup, 1);
    EXPECT_EQ(sfx->lastClip, Clip("c"));
    // Numbers the entry has no clip for fall back to a random one rather than reading past the list.
    for (int nr : {2, 9, -2, -100}) {
        // Cleared so that each pass has to play something; the clip of the pass before would
        // otherwise satisfy the check.
        sfx->lastClip = nullptr;
        sfx->Play_SFX(SFXenums::Pickup, nr);
        EXPECT_TRUE(sfx->lastClip == Clip("b") || sfx->lastClip == Clip("c")) << nr;
    }
}

TEST_F(EffectsPlayer, NoneAndEmptyEntriesPlayNothing) {
    sfx->Play_SFX(SFXenums::none, -1);
    // Dash has an entry, so entry 0 does not step in: the fallback is for identifiers without an
    // entry, not for entries without clips.
    sfx->Play_SFX(SFXenums::Dash, -1);
    sfx->Play_SFX(SFXenums::Dash, 0);
    EXPECT_EQ(sfx->oneShotCount, 0);
    EXPECT_FALSE(sfx->source->IsPlaying());
    EXPECT_EQ(sfx->ReturnAudioClip(SFXenums::none), nullptr);
    EXPECT_FLOAT_EQ(sfx->ReturnAudioClipVolume(SFXenums::none), 1.0f);
    EXPECT_EQ(sfx->ReturnAudioClip(SFXenums::Dash), nullptr);

    // The static overload takes a clip list directly and accepts both a null and an empty one.
    EXPECT_EQ(SFXAudioManager::ReturnAudioClip(nullptr), nullptr);
    std::vector<AudioClip*> none;
    EXPECT_EQ(SFXAudioManager::ReturnAudioClip(&none), nullptr);
    sfx->PlaySound(&none, 1, false);
    sfx->PlaySound(static_cast<AudioClip*>(nullptr), 1, false);
    sfx->PlaySound(Clip("a"), 1, true);  // a loop is no one-shot
    EXPECT_EQ(sfx->oneShotCount, 0);
    // A volume of 0 passed in directly becomes 1, just as one from the catalogue does.
    sfx->PlaySound(Clip("a"), 0, false);
    EXPECT_FLOAT_EQ(sfx->lastVolume, 1.0f);
}

TEST(SoundEntry, TakesTheTagItsNameSpellsExactly) {
    PIPAudioSource entry;
    entry.SetupSource("Landing");
    entry.Volume = 0.2f;
    // Setting an entry up again puts its volume back to 1, here from 0.2.
    entry.SetupSource("G_Water_Drop");
    EXPECT_FLOAT_EQ(entry.Volume, 1.0f);
    entry.SetTag();
    EXPECT_EQ(entry.sfxTag, SFXenums::G_Water_Drop);
    // A wrong case, a space for an underscore and an empty name match no identifier, and the tag
    // set before stays.
    for (const char* name : {"g_water_drop", "Water Drop", ""}) {
        entry.name = name;
        entry.SetTag();
        EXPECT_EQ(entry.sfxTag, SFXenums::G_Water_Drop) << "kept for '" << name << "'";
    }
}

TEST_F(EffectsPlayer, WithoutACatalogueNothingPlaysAndNothingBreaks) {
    sfx->catalog = nullptr;
    sfx->Play_SFX(SFXenums::UI_Click, -1);
    // The index is 0 even when there is no entry 0, so a caller must check the catalogue before
    // using it.
    EXPECT_EQ(sfx->GetSFX(SFXenums::Landing), 0);
    EXPECT_EQ(sfx->ReturnAudioClip(SFXenums::Landing), nullptr);
    EXPECT_FLOAT_EQ(sfx->ReturnAudioClipVolume(SFXenums::Landing), 1.0f);
    SoundsCatalog empty;
    sfx->catalog = &empty;
    // An empty catalogue is a case of its own: the pointer is set, but the fallback to entry 0 has
    // nothing to land on, even for a named clip number.
    sfx->Play_SFX(SFXenums::UI_Click, 0);
    sfx->EnableJetpack();
    EXPECT_EQ(sfx->oneShotCount, 0);
    EXPECT_FALSE(sfx->jetpackSource->IsPlaying()) << "no clip to loop";
}

TEST_F(EffectsPlayer, TheJetpackLoopStartsOnceAndStopsWithItsOffSound) {
    sfx->EnableJetpack();
    // The loop is 0.2 s in when the second call comes; a restart would put its position back to 0.
    Frames(10);
    sfx->EnableJetpack();
    EXPECT_EQ(sfx->oneShotCount, 2) << "the on sound each time";
    // The loop's entry lists hum and a, but the loop takes the first and does not pick at random.
    EXPECT_EQ(sfx->jetpackSource->clip, Clip("hum")) << "the loop's first clip";
    EXPECT_FLOAT_EQ(sfx->jetpackSource->volume, 0.7f);
    EXPECT_TRUE(sfx->jetpackSource->loop);
    EXPECT_NEAR(sfx->jetpackSource->Time(), 0.2f, 1e-3) << "not started again";
    // Another 1.2 s brings the total to 1.4 s, past the end of the one-second hum, so the source
    // can still be playing only because it loops.
    Frames(60);
    EXPECT_TRUE(sfx->jetpackSource->IsPlaying());

    sfx->DisableJetpack();
    EXPECT_EQ(sfx->lastClip, Clip("b"));
    EXPECT_FALSE(sfx->jetpackSource->IsPlaying());
    // 0.6 s gives the blend to the off snapshot time to finish; -12 dB is a gain of about 0.25.
    Frames(30);
    EXPECT_NEAR(Resources::Load<MixerGroup>("jetpack#Jetpack")->Gain(), std::pow(10.0f, -12 / 20.0f), 1e-3);
    EXPECT_FLOAT_EQ(EffectsGain(), 1.0f) << "the jetpack's mix leaves the other effects alone";
}

TEST_F(EffectsPlayer, StopSFXFadesOutAndStopsUntilEnableSFXBringsTheMixBack) {
    sfx->EnableJetpack();
    sfx->Play_SFX(SFXenums::UI_Click, -1);
    Frames(5);
    sfx->StopSFX();
    EXPECT_EQ(sfx->lastClip, Clip("b")) << "the jetpack's off sound";
    EXPECT_FALSE(sfx->jetpackSource->IsPlaying());
    // Played after the stop was asked for, this clip still sounds during the fade and is cut off
    // with the rest at its end.
    sfx->PlaySound(Clip("long"), 1, false);
    Frames(37);  // 0.74 s: half way down in decibels
    // The fade runs evenly in decibels from 0 to -80 over 1.5 s. After 0.74 s it stands near -39.5
    // dB, a gain of about 0.0106, within the tolerance of 0.01; a fade linear in gain would stand
    // near 0.5.
    EXPECT_NEAR(EffectsGain(), std::pow(10.0f, -40 / 20.0f), 2e-3);
    EXPECT_TRUE(sfx->source->IsPlaying());
    // 77 frames in all make 1.54 s, just past the moment at which the source is stopped.
    Frames(40);  // past 1.5 s
    EXPECT_FALSE(sfx->source->IsPlaying());
    // Exactly 0, not the 0.0001 that -80 dB works out to: the mixer treats this level as silence.
    EXPECT_EQ(EffectsGain(), 0.0f);

    sfx->EnableSFX();
    Frames(55);
    EXPECT_FLOAT_EQ(EffectsGain(), 1.0f);
    // The long clip would still be sounding, 2.64 s into its 3 s, so this shows that bringing the
    // mix back does not resume what was stopped.
    EXPECT_FALSE(sfx->source->IsPlaying());
    EXPECT_FALSE(sfx->jetpackSource->IsPlaying());
}

TEST_F(EffectsPlayer, PauseHoldsTheOneShotsAndWithoutSourcesTheMixerIsLeftAlone) {
    sfx->Play_SFX(SFXenums::UI_Click, -1);
    sfx->Pause_SFX();
    EXPECT_FALSE(sfx->source->IsPlaying());
    sfx->Continue_SFX();
    EXPECT_TRUE(sfx->source->IsPlaying());

    // With one of the two sources missing, StopSFX and EnableJetpack do nothing at all, not even
    // the part that concerns the remaining source.
    sfx->jetpackSource = nullptr;
    sfx->StopSFX();
    sfx->EnableJetpack();
    // Two seconds, longer than the 1.5 s fade, so a fade begun by mistake would have reached the
    // gain.
    Frames(100);
    EXPECT_FLOAT_EQ(EffectsGain(), 1.0f);
    // The click at the start is the one counted; neither the jetpack's off sound nor its on sound
    // was added.
    EXPECT_EQ(sfx->oneShotCount, 1);
}

TEST_F(EffectsPlayer, TheContentCheckReportsEveryIdentifierWithoutASoundOfItsOwn) {
    const std::vector<std::string> problems = ContentCheck::Run();
    Log::SetQuiet(false);
    // Looks for a part of a message, so the tests do not depend on its full wording.
    auto mentions = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("data/sounds.yaml: the sound 'Dash' has no clip"));
    EXPECT_TRUE(mentions("data/sounds.yaml: the sound 'Voice_Robot' has no entry"))
        << "entry 0 is no stand-in";
    for (const char* served : {"'UI_Click'", "'Landing'", "'Pickup'", "'JetpackLoop'", "'none'"})
        EXPECT_FALSE(mentions(served)) << served;
    // The six are UI_Click, Landing, Pickup, Jetpack_On, JetpackOff and JetpackLoop. Dash counts
    // as a problem because its entry has no clip, and the second Landing entry adds no message of
    // this kind.
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& p) { return p.find("the sound '") != std::string::npos; }),
              SFXCount - 7)
        << "every identifier but none and the six served ones";
}
