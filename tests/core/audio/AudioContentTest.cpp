// The game's own sound content: the catalogue, the baked sounds behind it, the audio object's
// template and the mixers it names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/audio/AudioObject.h"
#include "core/audio/MusicManager.h"
#include "core/audio/RegisterAudio.h"
#include "core/audio/SFXAudioManager.h"
#include "core/audio/SoundsCatalog.h"
#include "platform/App.h"
#include "platform/AudioClip.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/Clock.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/audio/AudioSystem.h"

namespace fs = std::filesystem;

namespace {
// Runs an app over the game's real content, with silent output, a clock moved by hand and a fixed
// seed, so that the checks need no sound device and repeat exactly.
class GameSound : public ::testing::Test {
protected:
    void SetUp() override {
        AudioSystem::requestedOutput = AudioOutput::Silent;
        // The process id keeps test processes running at the same time out of each other's save
        // folder.
        _saves = fs::temp_directory_path() / ("qd-sound-" + std::to_string(::getpid()));
        AppOptions o;
        o.clock = std::make_shared<ManualClock>();
        o.seed = 3;
        o.saveDir = _saves.string();
        o.registerTypes = RegisterAudio;
        app = std::make_unique<App>(o);
    }
    void TearDown() override {
        // The app goes first, so that its save folder is not deleted while it still runs.
        app.reset();
        fs::remove_all(_saves);
        // This setting is static and outlives the app, so it is put back for the tests that
        // follow.
        AudioSystem::requestedOutput = AudioOutput::Speakers;
    }
    // A clip with the asset path "x/y" counts as baked when audio/x/y.ogg exists under the baked
    // root; a null clip does not count.
    static bool Baked(const AudioClip* clip) {
        return clip && fs::exists(fs::path(Resources::BakedRoot()) / "audio" / (clip->AssetPath() + ".ogg"));
    }

    std::unique_ptr<App> app;

private:
    fs::path _saves;
};

// Names the sounds that must have at least three clips. The prefix takes in all the voices,
// including ones added later.
bool Frequent(SFXenums id) {
    std::string name = EnumName(id);
    return name.starts_with("Voice_") || id == SFXenums::Pickup || id == SFXenums::Landing ||
           id == SFXenums::G_PickupFlowers || id == SFXenums::HitObstacles || id == SFXenums::G_Bit_Pickup;
}
}  // namespace

TEST_F(GameSound, EveryIdentifierHasItsOwnEntryAndBakedSounds) {
    const SoundsCatalog* catalog = Resources::Load<SoundsCatalog>("audio/sounds");
    ASSERT_FALSE(catalog->Sources.empty());
    EXPECT_EQ(catalog->Sources[0].sfxTag, SFXenums::UI_Click) << "entry 0 stands in for the rest";

    // Remembers which identifier first used a clip. A second emplace of the same clip inserts
    // nothing, so a clip shared between two entries, or listed twice in one, fails the check.
    std::map<const AudioClip*, SFXenums> owner;
    for (int i = 0; i < SFXCount; ++i) {
        auto id = static_cast<SFXenums>(i);
        SCOPED_TRACE(EnumName(id));
        const PIPAudioSource* entry = nullptr;
        // Stops at the first match because the effects player, too, serves an identifier from its
        // first entry.
        for (const PIPAudioSource& e : catalog->Sources)
            if (e.sfxTag == id) {
                entry = &e;
                break;
            }
        if (id == SFXenums::none) {
            EXPECT_EQ(entry, nullptr);
            continue;
        }
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, EnumName(id));
        // Zero is ruled out because the player treats a volume of 0 as 1, so such an entry would
        // sound at full volume.
        EXPECT_GT(entry->Volume, 0.0f);
        EXPECT_LE(entry->Volume, 1.0f);
        ASSERT_FALSE(entry->Sources.empty());
        if (Frequent(id)) {
            EXPECT_GE(entry->Sources.size(), 3u) << "a frequent sound needs variants";
        }
        for (const AudioClip* clip : entry->Sources) {
            EXPECT_TRUE(Baked(clip)) << (clip ? clip->AssetPath() : "no clip");
            EXPECT_GT(clip->Length(), 0.05f);
            auto [at, fresh] = owner.emplace(clip, id);
            EXPECT_TRUE(fresh) << clip->AssetPath() << " is also " << EnumName(at->second);
        }
    }
}

TEST_F(GameSound, TheAudioObjectReachesEveryTrackAmbienceAndMixer) {
    Scene* scene = Scenes::Create("Main");
    SceneObject* object = scene->Spawn(*Resources::Load<Template>("audio/audio_object"), nullptr, Vec3(0));
    auto* audioObject = object->GetComponent<AudioObject>();
    ASSERT_TRUE(audioObject && audioObject->Music() && audioObject->Audio());
    MusicManager& music = *audioObject->Music();

    // A set of pointers, so two music types sharing one clip would leave fewer than six.
    std::set<const AudioClip*> tracks;
    for (int i = 0; i < 6; ++i) {
        const AudioClip* track = music.TrackOf(static_cast<MusicManager::MusicType>(i));
        SCOPED_TRACE(i);
        ASSERT_TRUE(Baked(track));
        EXPECT_GE(track->Length(), 45.0f);
        tracks.insert(track);
    }
    EXPECT_EQ(tracks.size(), 6u);
    EXPECT_TRUE(Baked(music.Ambient_Forest));
    EXPECT_TRUE(Baked(music.Ambient_Machine));
    EXPECT_NE(music.Ambient_Forest, music.Ambient_Machine);
    EXPECT_TRUE(music.ambientSource->loop);

    SFXAudioManager& sfx = *audioObject->Audio();
    // A clip number of -1 asks for a random clip of the entry.
    sfx.Play_SFX(SFXenums::Pickup, -1);
    EXPECT_TRUE(sfx.source->IsPlaying());
    EXPECT_EQ(sfx.SFXMixer, Resources::Load<MixerGroup>("effects#Effects"));

    auto* main = Resources::Load<AudioMixer>("main");
    // The names must match levels the mixers expose; the returned flag tells whether the level was
    // set.
    for (const char* level : {"musicVol", "ambientVol", "sfxVol"})
        EXPECT_TRUE(main->SetLevel(level, -6)) << level;
    EXPECT_TRUE(Resources::Load<AudioMixer>("jetpack")->SetLevel("jetpackVol", -6));
}
