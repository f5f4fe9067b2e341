#pragma once
// The letter-box of the game screen: a top and a bottom bar that slide in and out, with an optional
// figure and text between them and an optional camera zoom and focus point. Its operations are bound
// to scene and timeline events; at start it slides the bars out.
#include <optional>
#include <string>

#include "platform/Enum.h"
#include "platform/SceneComponent.h"
#include "platform/TweenAnimation.h"
#include "quests/cinematics/CinematicContentOptions.h"

class CinematicContent;
class LayoutRect;

class Cinematics : public SceneComponent {
public:
    MEMBER_ENUM(CinematicState, open, close)

    static void Describe(Type<Cinematics>& type);

    void SetCinematic(CinematicState state) { SetCinematic(state, std::nullopt); }
    void SetCinematic(CinematicState state, std::optional<CinematicContentOptions> options);
    /// With options active: reveals `customText` when given, then line `line` of the options when
    /// they hold it.
    void TextChangeLine(int line, std::string customText);
    /// Slides the asked bars in (`toOpen`) or both out, over `duration` seconds.
    void TransitionBars(bool toOpen, float duration, bool top, bool bottom);
    void CinematicZoom(const CinematicContentOptions& options);
    void CinematicZoomOut(float duration);
    void CinematicFocusPoint(bool on, const CinematicContentOptions* options);
    /// The end of a bar's slide: once the bars are out, snaps them shut and hides the content.
    void checkState();
    /// Both bars out at once.
    void CloseBars();

    // Actions for content and timelines, which cannot pass an options record.
    void Open() { SetCinematic(CinematicState::open); }
    void Close() { SetCinematic(CinematicState::close); }

    CinematicState cinematicState = CinematicState::close;
    float openDuration = 0.5f;   // seconds
    float closeDuration = 0.5f;  // seconds
    Ease transitionEasing = Ease::OutBack;
    Ref<LayoutRect> TopBar, BottomBar;
    // The bars' open layout, taken from them when made.
    Vec2 anchorMax_Top{0}, anchorMin_Top{0}, anchorMax_Bottom{0}, anchorMin_Bottom{0};
    Ref<CinematicContent> content;
    std::optional<CinematicContentOptions> activeOptions;
    bool topActive = false, bottomActive = false, IsActive = false, IsTransitioning = false;
    float previousZoomAmount = 1;
    float previousZoomWorldSize = 0;  // 0: no zoom to undo

private:
    void OnCreate() override;
    void OnStart() override;
    void KillBarTweens();
    void ContentOff();
};
