/*
 * Drives a warning from one flag, _dangerOn, which makes repeated ShowDanger calls harmless and
 * tells StopDanger whether there is a pulse to end. Both methods kill the running tween before
 * they start another, as the two work on the same alpha.
 */
#include "ui/level/UI_Danger.h"

#include "core/game/Globals.h"
#include "flight/camera/CameraSceneController.h"
#include "platform/Canvas.h"
#include "platform/TweenAnimation.h"

namespace {
constexpr const char* kShake = "Shake_GoingFast";

CameraSceneController* Cameras() {
    Globals* globals = Globals::GameGlobals.Get();
    return globals ? globals->_camSceneController.Get() : nullptr;
}
}  // namespace

void UI_Danger::Describe(Type<UI_Danger>& type) {
    type.FIELD(_edges).FIELD(_min).FIELD(_max).FIELD(_duration).FIELD(_dangerOn);
    type.ACTION(ShowDanger).ACTION(StopDanger);
}

// A CanvasGroup on this object replaces one set in the scene; without it the set one stays.
void UI_Danger::OnCreate() {
    if (CanvasGroup* own = GetComponent<CanvasGroup>()) _edges = own;
}

void UI_Danger::OnStart() {
    StopDanger();
    if (_edges) {
        // StopDanger may just have begun a fade; it is cut short so that the edge is clear from
        // the start.
        Tweens::Kill(_edges);
        _edges->alpha = 0;
    }
    _dangerOn = false;
}

void UI_Danger::ShowDanger() {
    if (_dangerOn) return;
    if (CameraSceneController* cameras = Cameras()) cameras->StartShake(kShake);
    _dangerOn = true;
    if (!_edges) return;
    // A fade-out from StopDanger may still be running and would pull against the pulse.
    Tweens::Kill(_edges);
    _edges->alpha = _min;
    // With the defaults the alpha goes from 0.25 to 0.5 in 0.35 seconds and back in the same time,
    // so one full pulse lasts 0.7.
    Tween(_edges).Fade(_max, _duration).Ease(Ease::InOutBack).Loop(Loop::Yoyo);
}

void UI_Danger::StopDanger() {
    if (!_edges) return;
    if (!_dangerOn) {
        _edges->alpha = 0;
        return;
    }
    if (CameraSceneController* cameras = Cameras()) cameras->StopShake();
    Tweens::Kill(_edges);
    Tween(_edges).Fade(0, 0.1f);
    _dangerOn = false;
}
