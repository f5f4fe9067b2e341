#pragma once
// The component every screen panel carries: opens the panel by sliding it in from far to the left or
// by fading it in, hides or closes it the same way, plays its sounds and raises its scene events.
// The UI state machine drives it; buttons and other screens may too.
//
// A panel fills its parent. Its off-screen place is five canvas widths to the left, so a slide
// comes from well beyond any window shape.
#include "core/audio/SFXenums.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"
#include "platform/SceneEvent.h"
#include "ui/core/UITransition.h"

class CanvasGroup;
class CanvasImage;
class LayoutRect;

class UI_CorePanel : public SceneComponent {
public:
    static void Describe(Type<UI_CorePanel>& type);

    /// Shows the panel; an open panel starts again from off-screen and runs its animation, sound and
    /// events once more. Stops a slide or fade still running from an earlier call.
    void Open(bool instant);
    /// Stops the panel taking touches; an open panel is marked closed and goes (at once, by a 0.25 s
    /// fade or a 0.5 s slide after DisableDelay), and is closed at the end with `closeOnHide`. Its close
    /// sound and event come at once.
    void Hide(bool closeOnHide, bool instant);
    /// Marks the panel closed and invisible at once; switches its object off unless HideNotClose.
    void Close();
    void PlayOpenSound();

    Vec3 _startPos{0};
    Ref<CanvasGroup> _canvasGroup;
    Ref<LayoutRect> _recTransform;
    bool startActive = false;
    bool isActive = true;  // counts as open; independent of whether the object is active
    /// Closing leaves the object active, only invisible and letting touches through.
    bool HideNotClose = false;
    /// Closing lets go of the art only this panel drew (RenderSystem::LetGoOfArtUnder): for a screen
    /// shown for moments (the loading screen), whose pages would else be held until the scenes change.
    bool letGoOfArtOnClose = false;
    SceneEvent eventOnOpen;  // at every open, at the moment of the call
    SFXenums onOpenSFX = SFXenums::none;
    SceneEvent eventOnOpenComplete;
    SceneEvent eventOnClose;  // at every hide of an open panel
    SFXenums onCloseSFX = SFXenums::none;
    UITransition _transition = UITransition::fade;
    /// Optional background that fades to 0.25 behind the open panel.
    Ref<CanvasImage> bgFade;
    float ActivateDelay = 0;  // seconds before an animated open starts
    float DisableDelay = 0;   // seconds before an animated hide starts
    bool _interactable = true;
    bool _blockRaycast = true;

private:
    void OnCreate() override;
    /// Finds the rectangle and the group (adding a group when there is none).
    void TakeReferences();
    /// Stops every fade and slide of the panel itself, without their callbacks.
    void StopMotion();
    void SetLocal(Vec3 position);
    void FillParent();
    void SetAlpha(float alpha);
    void SetBackgroundAlpha(float alpha);
    void FadeBackground(float delay);

    bool _opening = false;  // inside Open's activation of the object
};
