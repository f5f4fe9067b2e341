/*
 * Runs a press as a small state machine on isMovingDown and isDown. Contact starts the sinking
 * tween, its completion calls DownState, which raises onPress, and the end of the overlap clears
 * both flags and moves button and lamp back.
 */
#include "scripting/switches/LaunchButton.h"

#include "flight/pip/PipTouch.h"
#include "platform/Collider2D.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/SpriteRenderer.h"
#include "platform/TweenAnimation.h"

void LaunchButton::Describe(Type<LaunchButton>& type) {
    type.FIELD(onPress).FIELD(mainButton).FIELD(launchLight).FIELD(isDown).FIELD(isMovingDown).FIELD(startY);
    type.ACTION(DownState).ACTION(CancelDown);
}

void LaunchButton::OnCreate() {
    isDown = isMovingDown = false;
    if (mainButton) startY = mainButton->LocalPosition().y;
    if (launchLight) launchLight->color.a = 0;
}

void LaunchButton::OnContactStay(const Contact2D& contact) {
    // Contact is reported repeatedly while the pip rests here; the flags let only the first report
    // start the tweens.
    if (isDown || isMovingDown || !contact.other || !PipTouch::IsPlayer(*contact.other)) return;
    isMovingDown = true;
    if (mainButton) {
        Tweens::Kill(*mainButton);
        // The target counts from startY, not from the present height: startY 2 gives 1.25 even
        // when a press begins during the return.
        Tween(*mainButton).LocalMoveY(startY - kTravel, kSinkTime).OnComplete([this] { DownState(); });
    }
    if (launchLight) {
        launchLight->color.a = 0;
        Tweens::Kill(*launchLight, true);
        Tween(*launchLight).Fade(0.65f, kSinkTime).Ease(Ease::Flash);
    }
}

void LaunchButton::DownState() {
    isDown = true;
    if (launchLight) Tween(*launchLight).Fade(1, 0.25f).Ease(Ease::InOutBack);
    if (onPress.HasListeners()) onPress.Raise();
}

void LaunchButton::OnOverlapEnd(Collider2D& other) {
    // isMovingDown stays true after DownState, so leaving a fully pressed button raises it as
    // well.
    if (!isMovingDown || !PipTouch::IsPlayer(other)) return;
    isDown = isMovingDown = false;
    if (mainButton) {
        Tweens::Kill(*mainButton);
        Tween(*mainButton).LocalMoveY(startY, kReturnTime);
    }
    if (launchLight) {
        Tweens::Kill(*launchLight);
        Tween(*launchLight).Fade(0, kReturnTime).Ease(Ease::Flash);
    }
    CancelDown();
}

void LaunchButton::CancelDown() { Log::Info("cancelled launch"); }
