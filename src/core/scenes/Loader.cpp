/*
 * LoadScene resets the flags, starts a background load and hands it to the Loading routine, which
 * lets the scene open, waits until the load is done and then flips isLoading and isDoneLoading.
 */
#include "core/scenes/Loader.h"

#include "platform/CanvasImage.h"
#include "platform/RichTextLabel.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"

void Loader::Describe(Type<Loader>& type) {
    type.FIELD(SketchHolder).FIELD(_sketches).FIELD(ColoredLoadingImage).FIELD(isLoading);
    type.FIELD(isDoneLoading).FIELD(m_minDuration).FIELD(loadingTime).FIELD(startColor).FIELD(FadeColor);
    type.FIELD(LevelHeaderField).FIELD(SubTextField).FIELD(Spacer).FIELD(tempColor);
    type.ACTION(LoadScene).ACTION(SetNotLoading).ACTION(Fade).ACTION(DelayedFadeOut);
}

void Loader::OnCreate() {
    FadeColor = startColor;
    tempColor = Color(0, 0, 0, 1);
}

void Loader::LoadScene(const std::string& sceneToLoad) {
    loadingTime = 0;
    isLoading = false;
    isDoneLoading = false;
    // The old routine holds a plain pointer to the operation in curLoading, so it has to stop
    // before the assignment below can release that operation.
    StopRoutine(loadingSceneRoutine);
    curLoading = Scenes::LoadInBackground(sceneToLoad, SceneLoadMode::Replace);
    curLoading->allowActivation = false;
    isLoading = true;
    isDoneLoading = false;
    loadingSceneRoutine = StartRoutine(Loading(curLoading.get()));
}

ResumableRoutine Loader::Loading(SceneLoadOperation* load) {
    load->allowActivation = true;
    co_await Until([load] { return load->IsDone(); });
    load->allowActivation = true;
    isDoneLoading = true;
    isLoading = false;
}

// Changes the flags only; a load under way carries on.
void Loader::SetNotLoading() {
    isLoading = false;
    isDoneLoading = true;
}
