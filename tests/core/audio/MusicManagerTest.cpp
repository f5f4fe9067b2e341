// The music player: which track plays when, its replay 5 s after its end, and the blends.
#include <cmath>

#include "core/audio/MusicManager.h"
#include "core/audio/RegisterAudio.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioRig.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/SceneFixture.h"

namespace {
using MusicType = MusicManager::MusicType;
using AmbientType = MusicManager::AmbientType;

// Plays generated tones of known length through a small mixer, so that each moment of a track's
// start, end and replay can be worked out in seconds. One object is fully wired; the other has no
// sources or clips.
class MusicPlayer : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AudioSystem::requestedOutput = AudioOutput::Silent;
        // The tests count with these lengths: the anthem lasts 60 s, the short track 10 s.
        Write("audio/music/sixty.wav", ToneWav(100, 60, 1000));
        Write("audio/music/short.wav", ToneWav(100, 10, 1000));
        Write("audio/ambience/forest.wav", ToneWav(100, 2, 1000));
        Write("audio/ambience/machine.wav", ToneWav(90, 2, 1000));
        Write("audio/music.mixer.yaml", R"(clock: real
groups:
  Music:
snapshots:
  normalVolume: {}
  quietMusic: {Music: -30}
  quietAll: {Music: -80}
)");
        // HappyFlight and Racing share the short track, and BellsFlight is left without a clip on
        // purpose, for the fallback to the anthem. Both sources are authored as looping, so a test
        // can see the music player turn that off.
        Write("scenes/Test.yaml", R"(objects:
  - name: Audio
    MusicManager:
      musicSource: Music
      ambientSource: Ambience
      normalVolumeMix: music#normalVolume
      quietMusicMix: music#quietMusic
      quietAllMix: music#quietAll
      Music_Anthem: music/sixty
      Music_HappyFlight: music/short
      Music_Racing: music/short
      Ambient_Forest: ambience/forest
      Ambient_Machine: ambience/machine
    children:
      - name: Music
        AudioSource: {playOnCreation: false, loop: true, output: music#Music}
      - name: Ambience
        AudioSource: {playOnCreation: false, loop: true}
  - name: Bare
    MusicManager: {}
)");
        MakeApp(RegisterAudio);
        Scene* scene = Scenes::Load("Test");
        music = scene->Find("Audio")->GetComponent<MusicManager>();
        bare = scene->Find("Bare")->GetComponent<MusicManager>();
        // Lets the components start before a test looks at them; this frame is not counted in
        // `elapsed`.
        Frames(1);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    /// Runs 0.05 s frames until `seconds` after the start of the test's clock.
    void RunTo(double seconds) {
        // The half frame of 0.025 s absorbs rounding in the summed steps: RunTo(0.4) runs eight
        // frames, and 0.4 + 0.025 then ends the loop. A time already reached runs none.
        while (elapsed + 0.025 < seconds) {
            Frames(1, 0.05);
            elapsed += 0.05;
        }
    }
    // The tests compare clips by pointer, which relies on Resources handing out the same object
    // for the same path.
    static AudioClip* Clip(const char* path) { return Resources::Load<AudioClip>(path); }
    static float MusicGain() { return Resources::Load<MixerGroup>("music#Music")->Gain(); }
    AudioSource& Track() const { return *music->musicSource; }

    MusicManager* music = nullptr;
    MusicManager* bare = nullptr;
    double elapsed = 0;
};

// The gain of the quietMusic snapshot: -30 dB is about 0.032.
const float Quiet = std::pow(10.0f, -30 / 20.0f);
}  // namespace

TEST_F(MusicPlayer, AtStartTheAnthemAndTheForestWaitOnTheirSources) {
    EXPECT_EQ(Track().clip, Clip("music/sixty"));
    EXPECT_EQ(music->activeMusic, Clip("music/sixty"));
    EXPECT_EQ(music->ambientSource->clip, Clip("ambience/forest"));
    EXPECT_EQ(music->activeAmbientType, AmbientType::Forest);
    EXPECT_FALSE(Track().IsPlaying());
    EXPECT_FALSE(music->ambientSource->IsPlaying());
    EXPECT_FALSE(music->_playMusic);
}

TEST_F(MusicPlayer, ATrackIsHeardAfterItsBlendAndAgainFiveAndAHalfSecondsAfterItsEnd) {
    music->SetMusicType(MusicType::Anthem, true, 0, true);
    EXPECT_FALSE(Track().loop) << "replayed by the player, not looped by the source";
    EXPECT_FLOAT_EQ(music->_musicDuration, 60);
    // The track sounds 0.5 s after the call, once the mix has dipped, and so ends at 60.5 s. The 5
    // s wait and another half-second dip put the replay at 66 s. The moments lie 0.1 s either side
    // of these edges.
    struct Moment {
        double at;
        bool playing;
    } moments[] = {{0.4, false},  {0.6, true},   {30, true},   {60.4, true},
                   {60.6, false}, {65.9, false}, {66.1, true}, {100, true}};
    for (const Moment& m : moments) {
        RunTo(m.at);
        EXPECT_EQ(Track().IsPlaying(), m.playing) << "at " << m.at << " s";
    }
    // The replay began at 66 s, and 100 - 66 = 34.
    EXPECT_NEAR(Track().Time(), 34, 0.1);
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
}

TEST_F(MusicPlayer, EachStartDipsToQuietAndBlendsBackToNormal) {
    music->SetMusicType(MusicType::HappyFlight, true, 0, false);
    EXPECT_EQ(Track().clip, Clip("music/short"));
    RunTo(0.25);
    EXPECT_NEAR(MusicGain(), Quiet, 1e-3);
    RunTo(0.75);  // part way through the half-second blend back
    // The bounds, about 0.047 and 0.8, only show that the blend is under way; they leave its curve
    // open.
    EXPECT_GT(MusicGain(), Quiet * 1.5f);
    EXPECT_LT(MusicGain(), 0.8f);
    // The track started at 0.5 s and the blend takes another 0.5 s, so it is complete at 1 s.
    RunTo(1.1);
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
}

TEST_F(MusicPlayer, TheSameTrackRestartsOnlyWhenForced) {
    music->SetMusicType(MusicType::Anthem, true, 0, false);
    RunTo(5);
    // Back to the hub while the anthem plays: it goes on.
    music->SetMusicType(MusicType::Anthem, true, 0, false);
    RunTo(6);
    // The track has sounded since 0.5 s. Had the second call restarted it at 5 s, it would have
    // sounded from 5.5 s and stood at 0.5 here.
    EXPECT_NEAR(Track().Time(), 5.5, 0.1);
    // Asked for without playing: nothing changes, even once the track is silent.
    Track().Stop();
    music->SetMusicType(MusicType::Anthem, false, 0, true);
    RunTo(7);
    EXPECT_FALSE(Track().IsPlaying());
    // Not playing, so it starts again even unforced.
    music->SetMusicType(MusicType::Anthem, true, 0, false);
    RunTo(8);
    // Asked for at 7 s and heard from 7.5 s.
    EXPECT_NEAR(Track().Time(), 0.5, 0.1);
    // A level with the music already playing: forced, so it starts over.
    RunTo(12);
    music->SetMusicType(MusicType::Anthem, true, 0, true);
    RunTo(12.6);
    // Heard again from 12.5 s; without the forced restart the position would be 12.6 - 7.5 = 5.1.
    EXPECT_NEAR(Track().Time(), 0.1, 0.1);
}

TEST_F(MusicPlayer, SilenceHoldsUntilTheNextStart) {
    music->SetMusicType(MusicType::HappyFlight, true, 0, false);
    RunTo(2);
    music->SilenceMusic();
    // The track ran out unheard at 10.5 s, and 12 s falls in the wait before its replay, so the
    // mix must stay quiet across the end of a track.
    RunTo(12);
    EXPECT_NEAR(MusicGain(), Quiet, 1e-3);
    EXPECT_TRUE(music->_playMusic) << "the replay cycle goes on";
    // The short track ended at 10.5 s; the replay starts it at 16 s and blends back to normal.
    RunTo(15.9);
    EXPECT_NEAR(MusicGain(), Quiet, 1e-3);
    RunTo(17);
    EXPECT_FLOAT_EQ(MusicGain(), 1.0f);
    EXPECT_TRUE(Track().IsPlaying());

    music->StopMusic();
    // The time is chosen so that a live cycle would show: the track begun at 16 s ends at 26 s,
    // and a replay would sound from 31.5 s to 41.5 s.
    RunTo(40);
    EXPECT_FALSE(music->_playMusic);
    EXPECT_FALSE(Track().IsPlaying()) << "stopped cycling";
    EXPECT_NEAR(MusicGain(), Quiet, 1e-3);
}

TEST_F(MusicPlayer, AmbienceFollowsItsTypeAndKeepsItsClipForAnUnknownOne) {
    music->SetAmbientType(AmbientType::Machine, true, 0);
    EXPECT_EQ(music->ambientSource->clip, Clip("ambience/machine"));
    EXPECT_TRUE(music->ambientSource->IsPlaying());
    // An unknown ambience is recorded as the active type but leaves the clip in place, whereas an
    // unknown music type clears the track's clip.
    music->SetAmbientType(static_cast<AmbientType>(7), false, 0);
    EXPECT_EQ(music->activeAmbientType, static_cast<AmbientType>(7));
    EXPECT_EQ(music->ambientSource->clip, Clip("ambience/machine"));
    music->SetAmbientType(AmbientType::Forest, false, 0);
    EXPECT_EQ(music->ambientSource->clip, Clip("ambience/forest"));
}

TEST_F(MusicPlayer, ATrackWithoutAClipFallsBackToTheAnthem) {
    music->SetMusicType(MusicType::BellsFlight, false, 0, false);  // no clip authored
    EXPECT_EQ(Track().clip, nullptr);
    // The fallback belongs to playing, not to choosing: the source has no clip until playback is
    // asked for.
    music->PlayMusic(0);
    RunTo(1);
    EXPECT_EQ(Track().clip, Clip("music/sixty"));
    EXPECT_TRUE(Track().IsPlaying());
    music->SetMusicType(static_cast<MusicType>(9), false, 0, false);
    EXPECT_EQ(Track().clip, nullptr) << "a value outside the list selects no track";
}

TEST_F(MusicPlayer, WithoutSourcesEveryCallDoesNothing) {
    // With no source to act on, the calls return before they record anything: the active type
    // stays Forest although Machine was asked for, and the replay cycle never starts.
    bare->SetMusicType(MusicType::Racing, true, 0, true);
    bare->SetAmbientType(AmbientType::Machine, true, 0);
    bare->PlayMusic(0);
    bare->PlayAmbient(0);
    bare->SilenceMusic();
    bare->StopMusic();
    RunTo(2);
    EXPECT_EQ(bare->activeMusic, nullptr);
    EXPECT_EQ(bare->activeAmbientType, AmbientType::Forest);
    EXPECT_FALSE(bare->_playMusic);
}
