#include "ui/core/UI_IntroImages.h"

#include <cmath>
#include <utility>

#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/Sprite.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_CorePanel.h"

namespace {
constexpr float FadeIn = 0.25f;     // seconds
constexpr float ZoomTime = 4;       // seconds
constexpr float CloseDelay = 0.5f;  // seconds
constexpr float CloseFade = 0.75f;  // seconds
constexpr float IntroZoom = 1.05f;
constexpr float StormZoom = 1.2f;
// Longest a top image waits for its page; past it the first frame that draws it reads the rest.
constexpr float PictureWait = 1;  // seconds
}  // namespace

void UI_IntroImages::Describe(Type<UI_IntroImages>& type) {
    type.FIELD(onTopImageIsDone).FIELD(_img).FIELD(_imgTopPanel).FIELD(_group).FIELD(LoadingText);
    type.FIELD(LoadingCircle).FIELD(LoadImage).FIELD(IntroImage).FIELD(StormImage).FIELD(StayDuration);
    type.FIELD(isImageDone).FIELD(spinSpeed);
    type.ACTION(StartLoadImage).ACTION(StartIntroImage).ACTION(StartStormImage).ACTION(CloseImage);
    type.ACTION(CallEnd);
}

void UI_IntroImages::ShowGroup() {
    CanvasGroup* group = _group.Get();
    if (!group) return;
    _closing = false;  // before the kill below, which finishes a fade-out still running
    Tweens::Kill(*group, true);
    group->blocksTouches = true;
    Tween(*group).Fade(1, FadeIn);
}

void UI_IntroImages::ShowLoading(bool show) {
    if (CanvasText* text = LoadingText.Get()) text->Object().SetActive(show);
    if (SceneObject* circle = LoadingCircle.Get()) circle->SetActive(show);
}

void UI_IntroImages::StartLoadImage() {
    isImageDone = true;
    _waitingFor = nullptr;
    if (CanvasImage* top = _imgTopPanel.Get()) top->Object().SetActive(false);
    ShowGroup();
    ShowLoading(true);
    if (CanvasImage* img = _img.Get()) {
        // Without one of its own the picture keeps the sprite authored on it: named only there,
        // under the clear group, its page is not read ahead with the screens that are shown at once.
        if (LoadImage) img->sprite = LoadImage;
        img->Object().SetLocalScale(Vec3(1));
    }
}

void UI_IntroImages::StartIntroImage() { StartTopImage(IntroImage, IntroZoom); }
void UI_IntroImages::StartStormImage() { StartTopImage(StormImage, StormZoom); }

void UI_IntroImages::StartTopImage(Sprite* picture, float zoom) {
    isImageDone = false;
    CanvasImage* top = _imgTopPanel.Get();
    if (top) top->Object().SetActive(true);
    ShowGroup();
    ShowLoading(false);
    if (!top) {
        CallEnd();
        return;
    }
    // A zoom still running from an earlier start would end this one early.
    _topSequence.Kill();
    Tweens::Kill(*top);
    Tweens::Kill(top->Object());
    _waitingFor = nullptr;
    if (picture && picture->texture && !picture->texture->Ready()) {
        // Until the page is up the top image keeps what it shows; one part faded in goes now, as
        // it would when the fade starts.
        picture->texture->Want();
        if (top->color.a < 0.99f) top->color.a = 0;
        _waitingFor = picture;
        _waitingZoom = zoom;
        _waitingSince = Time::unscaledTime;
        return;
    }
    PlayTopImage(picture, zoom);
}

void UI_IntroImages::PlayTopImage(Sprite* picture, float zoom) {
    CanvasImage* top = _imgTopPanel.Get();
    if (!top) return;
    top->sprite = picture;
    top->Object().SetLocalScale(Vec3(1));

    Sequence seq;
    Ref<CanvasImage> shown = top;
    seq.AppendCallback([shown] {
           if (CanvasImage* image = shown.Get(); image && image->color.a < 0.99f) image->color.a = 0;
       })
        .Append(Tween(*top).Fade(1, FadeIn))
        .Append(Tween(top->Object()).Scale(zoom, ZoomTime))
        .AppendCallback([this] { CallEnd(); });
    seq.Owner(TweenTargetOf(*this));
    _topSequence = seq;
}

void UI_IntroImages::CallEnd() {
    _waitingFor = nullptr;
    if (onTopImageIsDone.Count() > 0) onTopImageIsDone.Raise();
    onTopImageIsDone.Clear();
    isImageDone = true;
}

void UI_IntroImages::CloseImage() {
    CanvasGroup* group = _group.Get();
    if (!group) return;
    Tweens::Kill(*group, true);
    _closing = true;
    // A faded-out loading screen must let touches through to the screens behind it, and goes.
    Tween(*group).Fade(0, CloseFade).Delay(CloseDelay).OnComplete([this, group] {
        group->blocksTouches = false;
        if (!_closing) return;
        _closing = false;
        // A top image still zooming keeps the panel on: the run waits for its end.
        if (!isImageDone) return;
        if (UI_CorePanel* panel = GetComponent<UI_CorePanel>()) panel->Close();
    });
}

void UI_IntroImages::OnDisabled() { onTopImageIsDone.Clear(); }

void UI_IntroImages::OnFrame() {
    if (_waitingFor && (_waitingFor->texture->Ready() || Time::unscaledTime - _waitingSince >= PictureWait)) {
        PlayTopImage(std::exchange(_waitingFor, nullptr), _waitingZoom);
    }
    SceneObject* circle = LoadingCircle.Get();
    if (!circle || !circle->ActiveInHierarchy()) return;
    Vec3 e = circle->LocalEuler();
    e.z += spinSpeed * Time::unscaledDeltaTime;
    if (e.z < -360 || e.z > 360) e.z = std::fmod(e.z, 360.0f);
    circle->SetLocalEuler(e);
}
