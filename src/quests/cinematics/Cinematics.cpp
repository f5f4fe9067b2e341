/*
 * Runs the letter-box, where one state change drives the bars, the content panel and the camera
 * together. SetCinematic starts the bar slides, loads or hides the content, applies or undoes the
 * zoom and focus point, and keeps the options in activeOptions for TextChangeLine and the next
 * close. Slides finish in checkState, which reads IsActive to tell an opening from a closing.
 * OnCreate has to store the bars' open anchors before a slide starts, since opening slides back to
 * them.
 */
#include "quests/cinematics/Cinematics.h"

#include "platform/CameraRig2D.h"
#include "platform/Canvas.h"
#include "platform/SceneObject.h"
#include "quests/cinematics/CinematicContent.h"

namespace {
constexpr float kZoomBackTime = 0.25f;  // seconds

/// The object the camera rig's follow key names, or null.
SceneObject* TargetObject(uint64_t key) {
    // The key packs the two fields of a RefId: 0x0000000500000002 gives {5, 2}. A null from
    // Resolve, or an object of another type, leaves the cast below as null.
    const RefId id{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
    return dynamic_cast<SceneObject*>(Referable::Resolve(id));
}

void SetFirstTargetInfluence(CameraRig2D& rig, float influence) {
    if (rig.Targets().empty()) return;
    // Copied, not referenced, because AddTarget works on the same rig and may change the list
    // front() points into.
    const CameraFollow::Target first = rig.Targets().front();
    if (SceneObject* o = TargetObject(first.key)) rig.AddTarget(o, influence, influence, 0, first.offset);
}
}  // namespace

void Cinematics::Describe(Type<Cinematics>& type) {
    type.FIELD(cinematicState).FIELD(openDuration).FIELD(closeDuration).FIELD(transitionEasing);
    type.FIELD(TopBar).FIELD(BottomBar).FIELD(anchorMax_Top).FIELD(anchorMin_Top).FIELD(anchorMax_Bottom);
    type.FIELD(anchorMin_Bottom).FIELD(content).FIELD(topActive).FIELD(bottomActive).FIELD(IsActive);
    type.FIELD(IsTransitioning).FIELD(previousZoomAmount).FIELD(previousZoomWorldSize);
    type.ACTION(Open).ACTION(Close).ACTION(TextChangeLine).ACTION(TransitionBars).ACTION(CinematicZoomOut);
    type.ACTION(checkState).ACTION(CloseBars);
}

void Cinematics::OnCreate() {
    if (LayoutRect* top = TopBar.Get()) {
        anchorMax_Top = top->anchorMax;
        anchorMin_Top = top->anchorMin;
    }
    if (LayoutRect* bottom = BottomBar.Get()) {
        anchorMax_Bottom = bottom->anchorMax;
        anchorMin_Bottom = bottom->anchorMin;
    }
}

void Cinematics::OnStart() {
    // The flags claim open bars so that the closing branch of TransitionBars does not return at
    // its IsActive test; the bars then slide out over closeDuration.
    IsActive = topActive = bottomActive = true;
    ContentOff();
    SetCinematic(CinematicState::close);
}

void Cinematics::ContentOff() {
    if (CinematicContent* c = content.Get()) {
        c->DisableContent();
        c->Object().SetActive(false);
    }
}

void Cinematics::SetCinematic(CinematicState state, std::optional<CinematicContentOptions> options) {
    cinematicState = state;
    if (state == CinematicState::open) {
        if (options) {
            TransitionBars(true, openDuration, options->TopBar, options->BottomBar);
            if (CinematicContent* c = content.Get()) {
                c->Object().SetActive(true);
                c->LoadContent(*options);
            }
            // An amount of 1 skips the focus point along with the zoom, so a FocusPoint needs a
            // zoom to take effect.
            if (options->ZoomAmount != 1) {
                CinematicZoom(*options);
                CinematicFocusPoint(true, &*options);
            }
        } else {
            TransitionBars(true, openDuration, true, true);
            ContentOff();
        }
        activeOptions = std::move(options);
        return;
    }
    // Closing works from the options of the cinematic that is ending, so they are replaced only at
    // the end of this method.
    if (activeOptions && activeOptions->ZoomBackOnExit) {
        CinematicZoomOut(kZoomBackTime);
        previousZoomAmount = 0;
        CinematicFocusPoint(false, &*activeOptions);
    }
    TransitionBars(false, closeDuration, true, true);
    ContentOff();
    activeOptions = std::move(options);
}

void Cinematics::TextChangeLine(int line, std::string customText) {
    if (!activeOptions) return;
    CinematicContent* c = content.Get();
    if (!c) return;
    if (!customText.empty()) c->LoadTextContent(customText, activeOptions->textColor);
    if (line >= 0 && line < int(activeOptions->textLines.size()))
        c->LoadTextContent(activeOptions->textLines[size_t(line)], activeOptions->textColor);
}

void Cinematics::KillBarTweens() {
    if (LayoutRect* top = TopBar.Get()) Tweens::Kill(*top);
    if (LayoutRect* bottom = BottomBar.Get()) Tweens::Kill(*bottom);
}

void Cinematics::TransitionBars(bool toOpen, float duration, bool top, bool bottom) {
    auto slide = [&](LayoutRect& bar, Vec2 LayoutRect::*anchor, Vec2 to) {
        Tween(bar)
            .Field(anchor)
            .To(to, duration)
            .Ease(transitionEasing)
            .Owner(TweenTargetOf(*this))
            .OnComplete([this] { checkState(); });
    };
    if (toOpen) {
        if (IsTransitioning) KillBarTweens();
        IsTransitioning = true;
        if (LayoutRect* bar = TopBar.Get(); bar && top && !topActive) {
            topActive = true;
            bar->Object().SetActive(true);
            slide(*bar, &LayoutRect::anchorMin, anchorMin_Top);
        }
        if (LayoutRect* bar = BottomBar.Get(); bar && bottom && !bottomActive) {
            bottomActive = true;
            bar->Object().SetActive(true);
            slide(*bar, &LayoutRect::anchorMax, anchorMax_Bottom);
        }
        IsActive = true;
        return;
    }
    if (!IsActive) return;
    if (IsTransitioning) KillBarTweens();
    IsTransitioning = true;
    // Closing moves just the inner edges: with an open anchorMin_Top of (0, 0.85), the top bar's
    // lower edge goes to (0, 1), and the bottom bar's upper edge goes to y 0.
    if (LayoutRect* bar = TopBar.Get()) slide(*bar, &LayoutRect::anchorMin, {anchorMin_Top.x, 1});
    if (LayoutRect* bar = BottomBar.Get()) slide(*bar, &LayoutRect::anchorMax, {anchorMax_Bottom.x, 0});
    // Cleared while the slides still run: checkState then knows this is a closing, and a new
    // opening in mid-slide finds both bars free to slide in.
    topActive = bottomActive = IsActive = false;
}

void Cinematics::checkState() {
    IsTransitioning = false;
    // Either bar's slide may get here first; on a closing, that one shuts both bars and kills the
    // other's tween. After an opening there is nothing more to do.
    if (IsActive) return;
    CloseBars();
    ContentOff();
}

void Cinematics::CloseBars() {
    if (LayoutRect* bar = TopBar.Get()) {
        Tweens::Kill(*bar);
        bar->anchorMin = {anchorMin_Top.x, 1};
        bar->Object().SetActive(false);
    }
    if (LayoutRect* bar = BottomBar.Get()) {
        Tweens::Kill(*bar);
        bar->anchorMax = {anchorMax_Bottom.x, 0};
        bar->Object().SetActive(false);
    }
    topActive = bottomActive = false;
}

void Cinematics::CinematicZoom(const CinematicContentOptions& options) {
    CameraRig2D* rig = CameraRig2D::Instance();
    if (!rig) return;
    // Read before the change below, as CinematicZoomOut returns to this height. With a height of
    // 10 and an amount of 2 the view goes to 2 * (2 + 5) = 14.
    previousZoomWorldSize = rig->ScreenHeight();
    previousZoomAmount = -options.ZoomAmount;
    // The rig's zoom is a whole view height; the amount widens half of it.
    rig->SetScreenHeight(2 * (options.ZoomAmount + previousZoomWorldSize * 0.5f), options.ZoomTime);
}

void Cinematics::CinematicZoomOut(float duration) {
    if (previousZoomWorldSize == 0) return;
    if (CameraRig2D* rig = CameraRig2D::Instance()) rig->SetScreenHeight(previousZoomWorldSize, duration);
    // Zero marks the zoom as undone, so a second call leaves the camera alone.
    previousZoomWorldSize = 0;
}

void Cinematics::CinematicFocusPoint(bool on, const CinematicContentOptions* options) {
    CameraRig2D* rig = CameraRig2D::Instance();
    if (!rig) return;
    SceneObject* focus = options ? options->FocusPoint.Get() : nullptr;
    if (on) {
        if (!focus) return;
        // The first target is kept at influence 0 rather than removed, because the closing call
        // looks for it at the front of the list to give it influence 1 again.
        SetFirstTargetInfluence(*rig, 0);
        rig->AddTarget(focus, 1, 1, 0, {0, 0});
        return;
    }
    if (focus) rig->RemoveTarget(focus, 0);
    SetFirstTargetInfluence(*rig, 1);
}
