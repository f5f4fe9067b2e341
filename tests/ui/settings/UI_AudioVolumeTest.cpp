// The volume settings: decibels, which mixer levels each slider moves, and when the levels are stored.
#include <cmath>

#include "platform/AudioMixer.h"
#include "platform/Canvas.h"
#include "platform/Resources.h"
#include "platform/Slider.h"
#include "ui/core/PanelFixture.h"
#include "ui/settings/UI_AudioVolume.h"

namespace {

// Fixture with a music slider authored at 0.5 and no effects slider; the effects level is
// therefore set through the component alone.
class Volumes : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        OpenCanvas("    UI_AudioVolume: {MusicMixer: main, JetpackMixer: jetpack, MusicSlider: Music}\n",
                   "      - name: Music\n"
                   "        LayoutRect: {size: [600, 120]}\n"
                   "        Slider: {value: 0.5}\n");
        volume = Get<UI_AudioVolume>("UI");
        ASSERT_NE(volume, nullptr);
        // Longer than the one-second wait before a save, so each test starts with nothing pending
        // and with 0.5 stored for music.
        RunFor(1.5);  // the levels applied at creation are stored by now
    }
    static float Level(const char* mixer, const char* name) {
        // A level the mixer does not have becomes NaN, which fails every EXPECT_NEAR, so a
        // misspelt name cannot pass unnoticed.
        return Resources::Load<AudioMixer>(mixer)->Level(name).value_or(NAN);
    }
    static std::optional<float> StoredMusic() {
        std::string key = SaveLoad::Key("musicVolume");
        // Asking first keeps "never stored" apart from any stored number; an empty result equals
        // no float, so the checks fail plainly.
        if (!SaveStore::Exists(key)) return std::nullopt;
        return SaveStore::Load<float>(key);
    }
    UI_AudioVolume* volume = nullptr;
};

}  // namespace

TEST(FloatToDB, FortyTimesTheLogOfTheShareAndSilenceAtZero) {
    struct Case {
        // The factor is 40 times the base-10 logarithm: 0.5 gives 40 * -0.301 = -12.04 and 0.1
        // gives -40. Zero has no logarithm, so it is pinned to -80.
        float linear, db;
    } cases[] = {{1, 0}, {0.5f, -12.04f}, {0.1f, -40}, {0, -80}};
    for (const Case& c : cases) EXPECT_NEAR(UI_AudioVolume::FloatToDB(c.linear), c.db, 0.005f) << c.linear;
}

TEST_F(Volumes, TheEffectsLevelMovesJetpackEffectsAndAmbienceButNotMusic) {
    // Full music is 0 dB, far from the -40 dB set next, so an effects change that leaked into
    // music would show.
    volume->SetMusicLevel(1);
    volume->SetSfxLevel(0.1f);
    EXPECT_NEAR(Level("jetpack", "jetpackVol"), -40, 0.01f);
    EXPECT_NEAR(Level("main", "sfxVol"), -40, 0.01f);
    EXPECT_NEAR(Level("main", "ambientVol"), -40, 0.01f);
    EXPECT_NEAR(Level("main", "musicVol"), 0, 0.01f);
}

TEST_F(Volumes, ChangesAreStoredOnceTheyHaveRestedASecond) {
    Get<Slider>("UI/Music")->SetValue(0.2f);  // a drag reaches the level through the slider
    EXPECT_FLOAT_EQ(volume->musicLevels, 0.2f);
    RunFor(0.6);
    volume->SetMusicLevel(0.3f);
    // By now 1.5 seconds have passed since the first change but only 0.9 since the second, so the
    // old 0.5 must still be stored. The next 0.2 seconds bring the second wait to 1.1 and the save
    // happens.
    RunFor(0.9);
    EXPECT_EQ(StoredMusic(), 0.5f) << "each change sets the wait back to a full second";
    RunFor(0.2);
    EXPECT_EQ(StoredMusic(), 0.3f);
    EXPECT_FALSE(volume->SavePending());

    // The wait is in real time, so a paused run does not hold the save back a hundredfold.
    Time::timeScale = 0.01f;
    volume->SetMusicLevel(0.7f);
    // In scaled time these 1.1 seconds would be only 0.011, far short of the wait.
    RunFor(1.1);
    // The scale is static, so it is put back for whatever runs next.
    Time::timeScale = 1;
    EXPECT_EQ(StoredMusic(), 0.7f);
}

TEST_F(Volumes, ClosingTheSettingsOrSwitchingOffStoresAtOnce) {
    volume->SetMusicLevel(0.25f);
    // No time passes after the change, so the save can only come from closing the panel.
    volume->ClosePanel();
    EXPECT_EQ(StoredMusic(), 0.25f);

    volume->SetMusicLevel(0.35f);
    volume->Object().SetActive(false);
    EXPECT_EQ(StoredMusic(), 0.35f) << "a pending change is not lost";
    volume->SetMusicLevel(0.45f);
    EXPECT_EQ(StoredMusic(), 0.45f) << "an inactive setting stores at once";
}

TEST_F(Volumes, StoredLevelsComeBackAndReachTheMixers) {
    volume->SetSfxLevel(0.1f);
    volume->SetMusicLevel(1);
    volume->SaveVolumeLevels();
    // Written straight to the fields, past the setters, so the stored levels stay 0.1 and 1 while
    // the component forgets them.
    volume->sfxLevels = volume->musicLevels = 0.5f;
    // The mixer is moved away as well; the -40 dB below must then come from the loaded level and
    // not from the earlier call.
    Resources::Load<AudioMixer>("main")->SetLevel("sfxVol", 0);
    volume->LoadVolumeLevels();
    volume->SetMenuSliders();
    EXPECT_FLOAT_EQ(volume->sfxLevels, 0.1f);
    EXPECT_NEAR(Level("main", "sfxVol"), -40, 0.01f);
    EXPECT_FLOAT_EQ(Get<Slider>("UI/Music")->value, 1);
}
