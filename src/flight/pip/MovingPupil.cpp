/*
 * Runs the eye from the overlap events of colliders tagged Player, with IsOn deciding which of
 * them count. Creation records the pupil's rest, entering opens the eye, staying moves the pupil,
 * and leaving may close it.
 */
#include "flight/pip/MovingPupil.h"

#include "platform/Collider2D.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"

void MovingPupil::Describe(Type<MovingPupil>& type) {
    type.FIELD(chilPupil).FIELD(startPostion).FIELD(MaximumOffset).FIELD(startScale).FIELD(IsOn);
    type.FIELD(player).FIELD(UseClose);
}

void MovingPupil::OnCreate() {
    SceneObject& pupil = *chilPupil;  // an eye without a pupil is a content fault
    // Recorded before Close, which flattens the pupil and later returns it to this position.
    startPostion = pupil.Position();
    startScale = pupil.LocalScale();
    if (UseClose) Close();
}

void MovingPupil::Close() {
    IsOn = false;
    SceneObject& pupil = *chilPupil;
    Tweens::Kill(pupil, true);
    // The callback runs after the tween, when the pupil may be gone, hence the checked reference
    // and the copied position.
    Ref<SceneObject> ref(&pupil);
    Vec3 rest = startPostion;
    Tween(pupil).ScaleY(0, kBlinkTime).Ease(Ease::InOutBounce).OnComplete([ref, rest] {
        if (!ref) return;
        ref->SetPosition(rest);
        ref->SetActive(false);
    });
}

void MovingPupil::Open() {
    SceneObject& pupil = *chilPupil;
    pupil.SetActive(true);
    IsOn = true;
    Tween(pupil).ScaleY(startScale.y, kBlinkTime).Ease(Ease::InOutBounce);
}

void MovingPupil::OnOverlapBegin(Collider2D& other) {
    if (!other.HasTag("Player") || IsOn) return;
    player = &other.Object();
    Open();
}

void MovingPupil::OnOverlapStay(Collider2D& other) {
    if (!other.HasTag("Player") || !IsOn) return;
    Vec3 toPip = other.Object().Position() - startPostion;
    float length = glm::length(toPip);
    // With a limit of 10, an offset of (30, 40) has length 50 and shrinks to (6, 8).
    if (length > MaximumOffset) toPip *= MaximumOffset / length;
    chilPupil->SetPosition(startPostion + toPip);
}

void MovingPupil::OnOverlapEnd(Collider2D& other) {
    if (other.HasTag("Player") && IsOn && UseClose) Close();
}
