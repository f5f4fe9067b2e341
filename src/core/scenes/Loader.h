#pragma once
// The boot scene's loader: opens a scene in the background in place of every open one, and opens it
// as soon as it is built (no minimum duration).
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"

class CanvasImage;
class RichTextLabel;
class SceneLoadOperation;
struct Sprite;

class Loader : public SceneComponent {
public:
    static void Describe(Type<Loader>& type);

    void LoadScene(const std::string& sceneToLoad);
    void SetNotLoading();
    // Kept for scene bindings; the boot scene shows no fade.
    void Fade(bool) {}
    void DelayedFadeOut() {}

    Ref<CanvasImage> SketchHolder;
    std::vector<Sprite*> _sketches;
    Ref<CanvasImage> ColoredLoadingImage;
    bool isLoading = false;
    bool isDoneLoading = false;
    std::shared_ptr<SceneLoadOperation> curLoading;
    float m_minDuration = 0.5f;  // seconds; not held to
    float loadingTime = 0;
    Color startColor{1};
    Color FadeColor{1};
    RoutineHandle loadingSceneRoutine;
    Ref<RichTextLabel> LevelHeaderField;
    Ref<RichTextLabel> SubTextField;
    Ref<CanvasImage> Spacer;
    Color tempColor{0, 0, 0, 1};

private:
    void OnCreate() override;
    ResumableRoutine Loading(SceneLoadOperation* load);  // curLoading keeps it alive
};
