/*
 * Checks how a SoundSource keeps time and how it sounds, in two groups. The SilentSource tests
 * step an engine that has no device by hand and read back the source's own state, so they run
 * without waiting for real playback. The RenderedSource tests run an AudioRig and measure the
 * level or frequency of its output. In both groups a clip is set first, then Play is called, then
 * time has to be advanced before the effect is read.
 */
#include "platform/audio/SoundSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioRig.h"

namespace {
// No device: what plays is decided by the frame clock alone.
struct SilentSource : ::testing::Test {
    // Has to stand before source: members are built in the order they are declared, and source
    // takes the engine in its constructor.
    AudioEngine engine{AudioOutput::Silent};
    SoundSource source{engine};
    void Step(float seconds) { engine.Update(seconds, seconds); }
};
}  // namespace

TEST_F(SilentSource, EndsByTheFrameClockAndLoopsAround) {
    source.clip = Tone(440, 1.0f);
    source.Play();
    Step(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.5f, 1e-4);
    // 0.5 + 0.6 = 1.1 s runs past the 1 s clip. Without loop the source ends and its time goes
    // back to 0 instead of resting at the end.
    Step(0.6f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);

    source.loop = true;
    source.Play();
    Step(0.7f);
    // 0.7 + 0.5 = 1.2 s, which wraps to 0.2 s when looping.
    Step(0.5f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4);
}

TEST_F(SilentSource, PitchSpeedsTheClockUp) {
    source.clip = Tone(440, 1.0f);
    source.pitch = 2;
    source.Play();
    // At pitch 2 this is 0.9 s of the clip. The next 0.1 s adds another 0.2 s, and 1.1 s is past
    // the end.
    Step(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSource, PauseHoldsTimeAndStopEndsOneShotsToo) {
    source.clip = Tone(440, 1.0f);
    source.Play();
    source.PlayOnce(Tone(880, 0.3f));
    Step(0.2f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Longer than the whole clip, so a pause that let the clock run would show at once.
    Step(5.0f);
    EXPECT_NEAR(source.Time(), 0.2f, 1e-4);
    source.Resume();
    Step(0.2f);
    EXPECT_NEAR(source.Time(), 0.4f, 1e-4);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // A one-shot alone keeps the source playing for its own length.
    source.PlayOnce(Tone(880, 0.3f));
    // The clip was stopped above, so only the 0.3 s one-shot counts: it is still going at 0.25 s
    // and over at 0.35 s.
    Step(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    Step(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSource, SeekingAndSwappingTheClip) {
    source.clip = Tone(440, 1.0f);
    source.SetTime(0.75f);  // before playing: where Play starts
    source.Play();
    Step(0.2f);
    EXPECT_NEAR(source.Time(), 0.95f, 1e-4);
    source.SetTime(0.1f);
    EXPECT_NEAR(source.Time(), 0.1f, 1e-4);
    source.clip = Tone(220, 1.0f);  // a new clip stops the old one
    // The time is only about 0.1 s into a 1 s clip, so the source can't have stopped by reaching
    // the end; the swap did it.
    Step(0.01f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSource, PlaysOnCreationOnlyWhenAskedAndNotWhileOff) {
    source.clip = Tone(440, 1.0f);
    source.playOnCreation = false;
    source.Activate();
    EXPECT_FALSE(source.IsPlaying());
    source.playOnCreation = true;
    source.Activate();
    EXPECT_TRUE(source.IsPlaying());
    source.Deactivate();
    EXPECT_FALSE(source.IsPlaying());
    // While the source is deactivated, neither Play nor PlayOnce may start anything.
    source.Play();
    source.PlayOnce(source.clip);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SilentSource, NonsenseSettingsMuteInsteadOfReachingTheDevice) {
    source.clip = Tone(440, 1.0f);
    source.Play();
    for (float nonsense : {std::nanf(""), INFINITY}) {
        source.volume = 1;
        source.spatialBlend = 1;
        source.position = Vec3(nonsense, 0, 0);
        Step(0.01f);
        // A position that is not finite has to give exact silence. A volume that is not finite is
        // held to less: the loudness may be any number up to 1, but not NaN.
        EXPECT_EQ(source.Loudness(), 0.0f) << nonsense;
        source.position = Vec3(0);
        source.volume = nonsense;
        Step(0.01f);
        EXPECT_LE(source.Loudness(), 1.0f) << nonsense;
        EXPECT_FALSE(std::isnan(source.Loudness())) << nonsense;
    }
    source.volume = 1;
    source.loop = true;
    source.pitch = std::nanf("");
    // The NaN pitch must not spread into the clock, because a NaN time would never compare as past
    // the end.
    Step(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(std::isnan(source.Time()));
    source.SetTime(std::nanf(""));
    EXPECT_EQ(source.Time(), 0.0f);
}

TEST_F(SilentSource, OutlivingTheEngineIsHarmless) {
    auto gone = std::make_unique<AudioEngine>(AudioOutput::Silent);
    SoundSource orphan(*gone);
    orphan.clip = Tone(440, 1.0f);
    orphan.Play();
    gone.reset();
    EXPECT_FALSE(orphan.IsPlaying());
    orphan.Play();
    // The engine that would drive the source is gone, so the test updates it directly. Play has to
    // work again on the source's own clock: 0.1 s into a 1 s clip is still playing.
    orphan.Update(0.1f);
    EXPECT_TRUE(orphan.IsPlaying());
}

TEST(RenderedSource, LinearRollOffBetweenTheDistances) {
    AudioRig rig;
    SoundSource source(rig.engine);
    source.clip = Tone(440, 1.0f);
    source.loop = true;
    source.minDistance = 10;
    source.maxDistance = 50;
    source.Play();
    rig.Run(0.2f);
    const float full = rig.Rms(0.1f);
    // The cases below divide by this level, so a silent reference has to stop the test here.
    ASSERT_GT(full, 0.1f);

    // The gain falls in a straight line from 1 at 10 to 0 at 50: at 30 it is (50 - 30) / 40 = 0.5.
    // The blend mixes that with the unplaced level of 1, so 30 at blend 0.5 gives 0.5 * 1 + 0.5 *
    // 0.5 = 0.75, and at blend 0 distance has no effect.
    struct Case {
        float distance, blend, gain;
    };
    // Straight ahead of the listener, so that panning stays the same for every case.
    for (Case c : {Case{0, 1, 1}, Case{5, 1, 1}, Case{30, 1, 0.5f}, Case{40, 1, 0.25f}, Case{50, 1, 0},
                   Case{80, 1, 0}, Case{30, 0.5f, 0.75f}, Case{80, 0, 1}}) {
        source.position = Vec3(0, 0, c.distance);
        source.spatialBlend = c.blend;
        rig.Run(0.2f);
        EXPECT_NEAR(rig.Rms(0.1f) / full, c.gain, 0.02f) << "at " << c.distance << ", blend " << c.blend;
        EXPECT_NEAR(source.Loudness(), c.gain, 1e-4f);
    }
}

TEST(RenderedSource, PitchScalesTheFrequency) {
    for (float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioRig rig;
        SoundSource source(rig.engine);
        source.clip = Tone(440, 2.0f);
        source.pitch = pitch;
        source.Play();
        // Even at pitch 2 this uses 1.2 s of the 2 s clip, so the tone lasts through the
        // measurement without looping.
        rig.Run(0.6f);
        EXPECT_NEAR(rig.Frequency(0.5f), 440 * pitch, 440 * pitch * 0.01f) << "pitch " << pitch;
    }
}

TEST(RenderedSource, OneShotsLayerOverTheClip) {
    AudioRig rig;
    SoundSource source(rig.engine);
    source.clip = Tone(440, 2.0f, 0.2f);
    source.Play();
    rig.Run(0.2f);
    const float alone = rig.Rms(0.1f);
    source.PlayOnce(Tone(660, 0.5f, 0.2f), 1.0f);  // a second tone: sqrt(2) times as loud together
    rig.Run(0.2f);
    // Tones of different frequency add by power: two equal levels a give sqrt(a * a + a * a).
    EXPECT_NEAR(rig.Rms(0.1f), alone * std::sqrt(2.0f), alone * 0.1f);
    // By now 0.7 s have passed since the 0.5 s one-shot began, so only the clip is left, 0.9 s
    // into its 2 s.
    rig.Run(0.5f);
    EXPECT_NEAR(rig.Rms(0.1f), alone, alone * 0.05f);
}

TEST(RenderedSource, PlacedSoundsPanTowardsTheirSide) {
    AudioRig rig;
    SoundSource source(rig.engine);
    source.clip = Tone(440, 1.0f);
    source.loop = true;
    // A long range keeps roll-off small at distance 40, so a difference between the channels comes
    // from panning.
    source.maxDistance = 1000;
    source.Play();
    struct Case {
        float x, blend;
        int side;  // -1 left louder, 0 even, 1 right louder
    };
    for (Case c : {Case{40, 1, 1}, Case{-40, 1, -1}, Case{40, 0, 0}, Case{0, 1, 0}}) {
        source.position = Vec3(c.x, 0, 0);
        source.spatialBlend = c.blend;
        rig.Run(0.2f);
        const float l = rig.Rms(0.1f), r = rig.Rms(0.1f, &rig.right);
        // Multiplying by side lets one check serve both directions: for -1 it turns r - l into l -
        // r.
        if (c.side == 0)
            EXPECT_NEAR(l, r, 0.01f) << "at " << c.x << ", blend " << c.blend;
        else
            EXPECT_GT(c.side * (r - l), 0.1f) << "at " << c.x << ", blend " << c.blend;
    }
}
