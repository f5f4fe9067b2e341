/*
 * Sets the loading texts once at the start, then turns the spinner and counts the time shown on
 * every frame until holdTime has passed and the next scene is requested. Both use unscaled time,
 * so a slowed or stopped game clock does not hold them up.
 */
#include "ui/oldmap/SceneLoaderScreen.h"

#include <cmath>

#include "core/scenes/Loader.h"
#include "core/scenes/SceneLoader.h"
#include "platform/CanvasText.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"

void SceneLoaderScreen::Describe(Type<SceneLoaderScreen>& type) {
    type.FIELD(loader).FIELD(header).FIELD(subText).FIELD(spinner).FIELD(spinSpeed).FIELD(holdTime);
}

void SceneLoaderScreen::OnStart() {
    const bool texts = SceneLoader::useHeader && !SceneLoader::levelHeader.empty();
    if (CanvasText* h = header.Get()) {
        h->Object().SetActive(texts);
        h->SetText(SceneLoader::levelHeader);
    }
    if (CanvasText* s = subText.Get()) {
        s->Object().SetActive(texts);
        s->SetText(SceneLoader::subText);
    }
}

void SceneLoaderScreen::OnFrame() {
    if (SceneObject* s = spinner.Get()) {
        Vec3 e = s->LocalEuler();
        // At -240 degrees per second, a 0.1 s frame turns it by -24; fmod keeps the angle within
        // one turn.
        s->SetLocalEuler({e.x, e.y, std::fmod(e.z + spinSpeed * Time::unscaledDeltaTime, 360.0f)});
    }
    if (_asked) return;
    _shown += Time::unscaledDeltaTime;
    if (_shown < holdTime) return;
    // Set before the request, so the scene is requested, or the error logged, only once.
    _asked = true;
    // Without a destination (the scene opened on its own) the way leads home.
    std::string next =
        SceneLoader::SceneNameToLoad.empty() ? "CharacterSelect" : SceneLoader::SceneNameToLoad;
    if (Loader* l = loader.Get())
        l->LoadScene(next);
    else
        Log::Error("{}: no loader to open {}", Path(), next);
}
