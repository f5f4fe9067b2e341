#pragma once
// The full-screen picture shown while a level's content loads. Two layers: the loading image with its
// text and spinner, and a top image (the painted intro of the first level, or the storm at the end of
// the tutorial) that fades in and zooms slowly. While a top image plays the panel is not done, and
// the level's spawn point waits for it, so the intro is always seen whole. Driven by UI_Manager::Fade.
#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/ResumableRoutine.h"
#include "platform/SceneComponent.h"
#include "platform/animation/tween/TweenHandle.h"

class CanvasGroup;
class CanvasImage;
class CanvasText;
class Sprite;

class UI_IntroImages : public SceneComponent {
public:
    static void Describe(Type<UI_IntroImages>& type);

    using TopImageDone = Event<>;

    void StartLoadImage();
    /// 0.25 s fade-in and a 4 s zoom to 1.05; the run waits for it.
    void StartIntroImage();
    /// As the intro, zooming to 1.2.
    void StartStormImage();
    /// After 0.5 s fades the whole panel out over 0.75 s; the top image keeps its state. Faded out,
    /// with no top image playing, the panel closes, so that no invisible screen is left standing
    /// over the hub or the run.
    void CloseImage();
    /// Ends a top image as its zoom would.
    void CallEnd();

    /// Raised once when a top image has finished; its listeners are dropped then.
    TopImageDone onTopImageIsDone;
    Ref<CanvasImage> _img;
    Ref<CanvasImage> _imgTopPanel;
    Ref<CanvasGroup> _group;
    Ref<CanvasText> LoadingText;
    Ref<SceneObject> LoadingCircle;
    Sprite* LoadImage = nullptr;
    Sprite* IntroImage = nullptr;
    Sprite* StormImage = nullptr;
    float StayDuration = 6;
    /// No top image is playing.
    bool isImageDone = true;
    RoutineHandle _keepOpen;
    float spinSpeed = -240;  // degrees a second of the spinner, in real time

private:
    void OnDisabled() override;
    void OnFrame() override;
    void StartTopImage(Sprite* picture, float zoom);
    /// The fade and zoom of a top image whose picture is on the GPU.
    void PlayTopImage(Sprite* picture, float zoom);
    /// Finishes the group's fades and fades it to fully shown; it takes touches while shown.
    void ShowGroup();
    void ShowLoading(bool show);

    TweenHandle _topSequence;
    // A top image waiting for its picture's page, read on a worker: a painted picture's page is
    // large, and the frame that first drew it would read it whole.
    Sprite* _waitingFor = nullptr;
    float _waitingZoom = 1;
    float _waitingSince = 0;  // unscaled time
    bool _closing = false;    // a fade-out is under way that no showing has taken back
};
