/*
 * Checks that the engine keeps working without an output device, that only one device is open at a
 * time, and that a clip can be played on one device after another.
 */
#include "platform/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/SoundSource.h"

TEST(AudioDevice, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    int warnings = 0;
    Log::SetQuiet(true);
    Log::SetListener([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    // The second engine fails just as the first did but must not warn again, so the total stays 1.
    for (int i = 0; i < 2; ++i) {
        AudioEngine engine(AudioOutput::Speakers, "no such output device");
        EXPECT_FALSE(engine.Device().IsOpen());
        SoundSource source(engine);
        source.clip = Tone(440, 0.5f);
        source.Play();
        engine.Update(0.25f, 0.25f);
        EXPECT_TRUE(source.IsPlaying());
    }
    // The listener holds a reference to the local counter, so it must be removed before the test
    // returns.
    Log::SetListener({});
    Log::SetQuiet(false);
    EXPECT_EQ(warnings, 1);
}

TEST(AudioDevice, OneAtATimeAndAClipOutlivesIt) {
    auto clip = Tone(440, 0.5f);
    for (int i = 0; i < 2; ++i) {
        AudioRig rig;
        EXPECT_EQ(AudioDevice::Current(), &rig.engine.Device());
        AudioDevice second(AudioOutput::Loopback);
        EXPECT_FALSE(second.IsOpen());
        SoundSource source(rig.engine);
        source.clip = clip;  // its buffer is made again for the second device
        source.Play();
        rig.Run(0.1f);
        EXPECT_GT(rig.Rms(0.05f), 0.1f);
    }
    EXPECT_EQ(AudioDevice::Current(), nullptr);
}
