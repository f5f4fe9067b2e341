#include "core/scenes/LoadScene.h"

#include "core/audio/AudioObject.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SFXAudioManager.h"
#include "core/data/LevelData.h"
#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/pip/CharacterConstructor.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

void LoadScene::Describe(Type<LoadScene>& type) {
    type.FIELD(subHeader).FIELD(_activeScene).FIELD(_doneLoad).FIELD(_minTime);
    type.ACTION(LoadGameScene).ACTION(UnloadScene).ACTION(GetScene);
}

void LoadScene::LoadGameScene() {
    if (Globals* g = Globals::GameGlobals.Get())
        if (AudioObject* audio = g->_audioObject.Get()) {
            if (MusicManager* music = audio->Music()) music->SilenceMusic();
            if (SFXAudioManager* sfx = audio->Audio()) sfx->StopSFX();
        }
    if (!_activeScene.empty()) UnloadScene();
    const LevelData* level = PersistantData::LevelDataToPlay;
    if (!level) {
        Log::Info("Nothing to load!");
        return;
    }
    _activeScene = level->SceneName;
    _doneLoad = false;
    _load = Scenes::LoadInBackground(_activeScene, SceneLoadMode::Add);
    _load->allowActivation = false;
    // A level draws some of its art only once the run is under way (its quest giver's portrait):
    // kept past the release that follows its opening, that is not read again in the frame it shows.
    _load->wantArt = true;
    // Each load has its own routine; a later call does not stop it, but its unload abandons the load.
    _loads.push_back(_load);
    StartRoutine(LoadContent(_load.get()));
}

ResumableRoutine LoadScene::LoadContent(SceneLoadOperation* load) {
    // The frame that hands the level over dresses the pip; what that reads is read during the hold.
    if (Globals* g = Globals::GameGlobals.Get())
        if (GameManager* run = g->_gameManager.Get())
            if (CharacterConstructor* pip = run->characterConstructor.Get()) pip->ReadSkinAhead();
    float held = 0;
    bool left = false;  // the scenes being left no longer draw
    auto leave = [&left, load] {
        if (left || load->IsAbandoned() || load->failed || load->Progress() < 0.9f) return;
        if (Globals* g = Globals::GameGlobals.Get()) left = g->LeaveUnderLoadingScreen();
    };
    while (held < _minTime) {
        co_await NextFrame();
        held += Time::deltaTime;
        // Once the content has been read and has wanted its art.
        leave();
    }
    load->allowActivation = true;
    co_await Until([load] { return load->IsDone() || load->IsAbandoned(); });
    bool opened = !load->IsAbandoned() && !load->failed;
    std::erase_if(_loads, [load](const auto& l) { return l.get() == load; });
    // An abandoned load never opens; a failed one has logged its fault. Neither hands over a level.
    if (!opened) co_return;
    _doneLoad = true;
    if (Globals* g = Globals::GameGlobals.Get()) g->FinishLevelLoad();
}

void LoadScene::UnloadScene() {
    if (_activeScene.empty()) return;
    Scenes::Unload(_activeScene);
    _activeScene.clear();
}

void LoadScene::GetScene() {
    if (const LevelData* level = PersistantData::LevelDataToPlay)
        Scenes::Load(level->SceneName, SceneLoadMode::Add);
}
