/*
 * Checks the mixer's arithmetic on parsed descriptions, then in rendered sound. A group's gain is
 * the sum in decibels of its snapshot volume, its levels and everything above it, including
 * another mixer it is sent through. Blends move only when time is passed in, by Advance() or by
 * the engine's Update(), so each test controls exactly how far one has come. Most checks need no
 * audio device.
 */
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioRig.h"
#include "platform/audio/SoundSource.h"

namespace {
// Effects has two levels, so their sum can be checked, and Jetpack has no volume of its own, so
// whatever it shows is inherited. The normal snapshot is empty and leaves groups at their
// described volumes.
constexpr const char* Description = R"(
clock: game
groups:
  Master:
    groups:
      Music: {volume: -6}
      Effects:
        groups:
          Jetpack:
levels:
  musicVol: Music
  sfxVol: {group: Effects, value: -6}
  ambientVol: Effects
snapshots:
  normal:
  quietMusic: {Music: -18}
  quietAll: {Effects: -80, Music: -80}
)";

// A failed parse is recorded with its message but null is still returned, so a caller that must
// not go on needs its own ASSERT.
std::shared_ptr<Mixer> Parse(const char* text) {
    std::string error;
    auto mixer = Mixer::Parse(text, "main", error);
    EXPECT_TRUE(mixer) << error;
    return mixer;
}

// Decibels to a gain factor: 0 gives 1, -6 about 0.5 and -20 gives 0.1.
float Db(float decibels) { return std::pow(10.0f, decibels / 20.0f); }
}  // namespace

TEST(Mixer, GroupsLevelsAndSnapshotsMultiplyDownTheTree) {
    auto mixer = Parse(Description);
    ASSERT_TRUE(mixer);
    const int music = mixer->FindGroup("Music"), jetpack = mixer->FindGroup("Jetpack");
    EXPECT_EQ(mixer->GroupParent(jetpack), mixer->FindGroup("Effects"));
    EXPECT_NEAR(mixer->GroupGain(music), Db(-6), 1e-5);
    EXPECT_NEAR(mixer->GroupGain(jetpack), Db(-6), 1e-5);  // the effects level, inherited

    // Levels add to the snapshot's volume; both named levels on one group add up.
    EXPECT_TRUE(mixer->SetLevel("musicVol", -12));
    EXPECT_TRUE(mixer->SetLevel("ambientVol", -3));
    EXPECT_FALSE(mixer->SetLevel("noSuchLevel", 0));
    // Music: -6 of its own plus the level at -12 is -18. Jetpack: sfxVol at -6 plus ambientVol at
    // -3 is -9. The refused level name changed neither.
    EXPECT_NEAR(mixer->GroupGain(music), Db(-18), 1e-5);
    EXPECT_NEAR(mixer->GroupGain(jetpack), Db(-9), 1e-5);
    mixer->BlendTo(mixer->FindSnapshot("quietMusic"), 0);
    // The snapshot's -18 replaces Music's own -6, and the level of -12 stays on top: -30.
    EXPECT_NEAR(mixer->GroupGain(music), Db(-30), 1e-5);
    EXPECT_EQ(mixer->Level("musicVol"), -12.0f);

    // Silence is silence, whatever is added on top; and it comes back.
    mixer->BlendTo(mixer->FindSnapshot("quietAll"), 0);
    mixer->SetLevel("musicVol", 20);
    EXPECT_EQ(mixer->GroupGain(music), 0.0f);
    EXPECT_EQ(mixer->GroupGain(jetpack), 0.0f);
    mixer->BlendTo(mixer->FindSnapshot("normal"), 0);
    // The level set during silence was kept: -6 + 20 = 14, so a gain above 1 is possible.
    EXPECT_NEAR(mixer->GroupGain(music), Db(14), 1e-4);
    mixer->SetLevel("musicVol", std::nanf(""));  // a slider's log of 0 gone wrong
    EXPECT_EQ(mixer->Level("musicVol"), Mixer::Silence);
    mixer->SetLevel("musicVol", -200);  // a slider at 0
    EXPECT_EQ(mixer->Level("musicVol"), Mixer::Silence);
    mixer->BlendTo(mixer->FindSnapshot("quietMusic"), 0);
    EXPECT_EQ(mixer->GroupGain(music), 0.0f);
}

TEST(Mixer, ABlendInterruptedStartsFromWhereItWas) {
    auto mixer = Parse(Description);
    const int music = mixer->FindGroup("Music");
    mixer->BlendTo(mixer->FindSnapshot("quietMusic"), 1.0f);  // -6 to -18
    mixer->Advance(0.5f);
    // Half of the way from -6 to -18 is -12. The next blend starts there, so half of its 2 s gives
    // -9; starting from -18 would give -12.
    EXPECT_NEAR(mixer->GroupDecibels(music), -12, 1e-4);
    mixer->BlendTo(mixer->FindSnapshot("normal"), 2.0f);  // -12 back to -6
    mixer->Advance(1.0f);
    EXPECT_NEAR(mixer->GroupDecibels(music), -9, 1e-4);
    mixer->Advance(5.0f);
    EXPECT_NEAR(mixer->GroupDecibels(music), -6, 1e-4);
}

TEST(Mixer, MalformedDescriptionsSayWhatIsWrong) {
    struct Case {
        const char* text;
        const char* mentions;
    };
    for (Case c : {
             Case{"groups: {}", "at least one group"}, Case{"groups: {A: {volume: loud}}", "not a number"},
             Case{"groups: {A: {volume: 30}}", "outside"},
             Case{"groups: {A: {groups: {A: }}}", "appears twice"},
             Case{"groups: {A: {colour: red}}", "unknown entry 'colour'"},
             Case{"groups: {A: }\nlevels: {v: B}", "names no group"},
             Case{"groups: {A: }\nsnapshots: {s: {B: 0}}", "no group 'B'"},
             Case{"groups: {A: }\nclock: sometimes", "clock"},
             Case{"groups: {A: }\nmusic: yes", "unknown entry 'music'"},
             Case{"groups: {A: }\noutput: main", "mixer#group"},
             Case{"groups: [A, B", ""},  // not YAML at all
         }) {
        std::string error;
        // Parse must both return null and fill in the message, which has to name the mistake.
        EXPECT_FALSE(Mixer::Parse(c.text, "bad", error)) << c.text;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(Mixer, RenderedBlendIsHalfwayInDecibelsHalfwayThrough) {
    auto mixer = Parse(R"(
groups:
  Music:
snapshots:
  normal:
  quiet: {Music: -12}
)");
    AudioRig rig;
    rig.engine.AddMixer(mixer);
    SoundSource source(rig.engine);
    source.clip = Tone(440, 1.0f);
    source.loop = true;
    source.output = {mixer, mixer->FindGroup("Music")};
    source.Play();
    rig.Run(0.2f);
    // The loudness before the blend is the reference, so the ratios below do not depend on the
    // tone's own strength.
    const float full = rig.Rms(0.1f);
    ASSERT_GT(full, 0.1f);

    mixer->BlendTo(mixer->FindSnapshot("quiet"), 1.0f);
    rig.Run(0.5f);
    // Without engine updates the blend stands still, so the window measured holds one steady
    // level: half of -12, which is -6.
    rig.Run(0.1f, false);  // hold the level there while it is measured
    EXPECT_NEAR(rig.Rms(0.05f) / full, Db(-6), 0.02f);
    rig.Run(0.6f);
    EXPECT_NEAR(rig.Rms(0.05f) / full, Db(-12), 0.02f);
}

TEST(Mixer, BlendsFollowTheClockTheyName) {
    auto game = Parse("groups: {A: }\nsnapshots: {off: {A: -80}}");
    auto real = Parse("clock: real\ngroups: {A: }\nsnapshots: {off: {A: -80}}");
    AudioEngine engine(AudioOutput::Silent);
    engine.AddMixer(game);
    engine.AddMixer(real);
    game->BlendTo(0, 1.0f);
    real->BlendTo(0, 1.0f);
    // Scaled time comes first, real time second. Both blends last 1 s towards -80, so the game
    // clock reaches 0.005 * -80 = -0.4 and the real one 0.5 * -80 = -40.
    engine.Update(0.005f, 0.5f);  // time scale 0.01, as in the pause menu
    EXPECT_NEAR(game->GroupDecibels(0), -0.4f, 1e-4);
    EXPECT_NEAR(real->GroupDecibels(0), -40, 1e-4);
}

TEST(Mixer, SendsThroughAnotherMixerButNeverInACircle) {
    auto main = Parse("groups: {Effects: {volume: -6}}");
    auto jetpack = Parse("groups: {Jetpack: {volume: -6}}");
    EXPECT_TRUE(jetpack->SetOutput(main, 0));
    EXPECT_NEAR(jetpack->GroupGain(0), Db(-12), 1e-5);
    // jetpack already goes through main, so the way back would close a circle, as would main into
    // itself. Both are refused and main's gain stays as it was.
    EXPECT_FALSE(main->SetOutput(jetpack, 0));
    EXPECT_FALSE(main->SetOutput(main, 0));
    EXPECT_NEAR(main->GroupGain(0), Db(-6), 1e-5);
}
