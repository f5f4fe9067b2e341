/*
 * Runs sound inside the app's frame loop and teaches the resource system to load clips, mixers,
 * groups and snapshots. Components add themselves to plain pointer lists and must leave them
 * before they die. At the end of a frame the listener's position and the sources' settings are
 * copied down first, then the engine advances. Mixers loaded here are shared between their asset
 * and the engine, and a mixer that sends to another one loads that one on the way.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AudioClip.h"
#include "platform/AudioListener.h"
#include "platform/AudioMixer.h"
#include "platform/AudioSource.h"
#include "platform/ContentCheck.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundClip.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/Prefetch.h"

namespace {
// The environment only turns Speakers into Silent; a Loopback request stays Loopback even under
// the dummy driver.
AudioOutput ChosenOutput() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (AudioSystem::requestedOutput == AudioOutput::Speakers && driver && std::strcmp(driver, "dummy") == 0)
        return AudioOutput::Silent;
    return AudioSystem::requestedOutput;
}
}  // namespace

// The output is chosen once here, so a later change to requestedOutput affects only the next
// AudioSystem.
AudioSystem::AudioSystem() : _engine(std::make_unique<AudioEngine>(ChosenOutput())) {}

AudioSystem::~AudioSystem() = default;

AudioSystem* AudioSystem::Find() { return App::Exists() ? App::Current().System<AudioSystem>() : nullptr; }

void AudioSystem::Remove(AudioSource* source) { std::erase(_sources, source); }

void AudioSystem::ListenerOn(AudioListener* listener) {
    // Taken out first, so a listener that is enabled again moves to the end, where it is the one
    // heard, and is never listed twice.
    ListenerOff(listener);
    _listeners.push_back(listener);
}

void AudioSystem::ListenerOff(AudioListener* listener) { std::erase(_listeners, listener); }

void AudioSystem::EndFrame() {
    // The most recently enabled listener wins; when it goes, the one before it takes over. With
    // none left, the engine keeps the last position it was given.
    if (!_listeners.empty()) _engine->SetListener(_listeners.back()->Object().Position());
    // Sources must be synced before the engine updates, or they would play this frame with last
    // frame's position and settings.
    for (AudioSource* source : _sources) source->Sync();
    _engine->Update(Time::deltaTime, Time::unscaledDeltaTime);
}

void AudioSystem::AppPaused(bool paused) { _engine->Device().SetSuspended(paused); }

void AudioSystem::Quit() {
    for (AudioSource* source : _sources)
        if (source->_sound) source->_sound->Stop();
}

// ---- registration -------------------------------------------------------------------------------

namespace {
// Ties the type T, its registered name and its loader together. Pass `anyThread` only for a loader
// that touches no shared state: the clip loader just reads a file, while the mixer loader uses a
// static list and adds to the engine.
template <class T>
void RegisterAssetKind(const std::string& name, Resources::Loader loader, bool anyThread = false) {
    TypeInfo& info = TypeRegistry::Add(name);
    TypeSlot<T>::info = &info;
    info.isAsset = true;
    Resources::AddLoader(name, std::move(loader));
    if (anyThread) Resources::MayLoadOnAnyThread(name);
}

/// The file of an asset under audio/, baked first, then as written in the content.
std::string FindAudioFile(std::string_view path, std::initializer_list<const char*> extensions) {
    // The root counts before the extension: a baked step.wav is taken ahead of a step.ogg in the
    // content. Within one root the extensions are tried in the order given.
    for (const std::string& root : {Resources::BakedRoot(), Resources::ContentRoot()})
        for (const char* extension : extensions) {
            std::string file = root + "/audio/" + std::string(path) + extension;
            if (std::filesystem::exists(file)) return file;
        }
    return {};
}

// Tracks longer than this stream; shorter sounds are decoded whole, since they are played often.
constexpr float StreamFrom = 10.0f;  // seconds

std::pair<std::string, std::string> SplitMember(std::string_view path) {
    // Splits at the last '#', so "music#Drums" gives "music" and "Drums", and an earlier '#' stays
    // in the mixer's path.
    std::size_t hash = path.rfind('#');
    if (hash == std::string_view::npos)
        throw ContentError("'" + std::string(path) + "' names no part of a mixer; write mixer#name");
    return {std::string(path.substr(0, hash)), std::string(path.substr(hash + 1))};
}
}  // namespace

void RegisterAudioTypes() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<AudioListener>("AudioListener");

    RegisterAssetKind<AudioClip>(
        "AudioClip",
        [](std::string_view path) -> std::unique_ptr<Asset> {
            std::string file = FindAudioFile(path, {".ogg", ".wav"});
            // A missing file gives null, while one that exists but cannot be read throws with the
            // path in the message.
            if (file.empty()) return nullptr;
            auto sound = SoundClip::FromFile(file, StreamFrom);
            if (!sound) throw ContentError("the sound '" + std::string(path) + "' could not be read");
            return std::make_unique<AudioClip>(std::move(sound));
        },
        /*anyThread=*/true);
    RegisterAssetKind<AudioMixer>("AudioMixer", [](std::string_view path) -> std::unique_ptr<Asset> {
        std::string file = FindAudioFile(path, {".mixer.yaml"});
        if (file.empty()) return nullptr;
        std::shared_ptr<Mixer> mixer = Mixer::Load(file);
        if (!mixer) throw ContentError("the mixer '" + std::string(path) + "' is malformed; see the log");
        if (!mixer->OutputName().empty()) {
            // A mixer loads the one it sends to; one that comes back here is a circle.
            static std::vector<std::string> loading;
            // Loading the output group loads its mixer, which enters this loader again. If A sends
            // to B and B back to A, the list holds A and B when A comes up a second time, and the
            // load stops here instead of recursing without end.
            if (std::find(loading.begin(), loading.end(), path) != loading.end())
                throw ContentError("the mixer '" + std::string(path) + "' sends its sound round in a circle");
            loading.emplace_back(path);
            MixerGroup* to = nullptr;
            try {
                to = Resources::Load<MixerGroup>(mixer->OutputName());
            } catch (...) {
                // Without this the name would stay in the static list after a failed load, and the
                // next try would be reported as a circle.
                loading.pop_back();
                throw;
            }
            loading.pop_back();
            if (!mixer->SetOutput(to->Mixer().Engine(), to->Index()))
                throw ContentError("the mixer '" + std::string(path) + "' sends its sound round in a circle");
        }
        // The engine advances the blends of the mixers it knows. With no app running, the asset
        // still loads and holds its levels.
        if (AudioSystem* system = AudioSystem::Find()) system->Engine().AddMixer(mixer);
        return std::make_unique<AudioMixer>(std::move(mixer));
    });
    RegisterAssetKind<MixerGroup>("MixerGroup", [](std::string_view path) -> std::unique_ptr<Asset> {
        auto [mixerPath, name] = SplitMember(path);
        auto* mixer = Resources::Load<AudioMixer>(mixerPath);
        // The name is looked up once, at load; after that the group is reached by index, which
        // stays valid because a mixer's groups are fixed once it is parsed.
        int index = mixer->Engine()->FindGroup(name);
        if (index < 0) throw ContentError("the mixer '" + mixerPath + "' has no group '" + name + "'");
        return std::make_unique<MixerGroup>(mixer, index);
    });
    RegisterAssetKind<MixerSnapshot>("MixerSnapshot", [](std::string_view path) -> std::unique_ptr<Asset> {
        auto [mixerPath, name] = SplitMember(path);
        auto* mixer = Resources::Load<AudioMixer>(mixerPath);
        int index = mixer->Engine()->FindSnapshot(name);
        if (index < 0) throw ContentError("the mixer '" + mixerPath + "' has no snapshot '" + name + "'");
        return std::make_unique<MixerSnapshot>(mixer, index);
    });
    ContentCheck::Add("mixers", [](std::vector<std::string>& problems) {
        for (std::string path : Resources::List("audio", ".yaml")) {
            // Listed paths come without ".yaml", so "music.mixer" is a mixer; cutting 6 characters
            // leaves "music", from which the file name is rebuilt.
            if (!path.ends_with(".mixer")) continue;
            path.resize(path.size() - 6);
            std::string error;
            std::string file = Resources::ContentRoot() + "/audio/" + path + ".mixer.yaml";
            std::ifstream in(file);
            std::stringstream text;
            text << in.rdbuf();
            // Parses the text only: the group named as output is not loaded, so this check does
            // not look for circles between mixers.
            if (!Mixer::Parse(text.str(), path, error))
                problems.push_back("audio/" + path + ".mixer.yaml: " + error);
        }
    });
}
