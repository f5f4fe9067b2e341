#pragma once
// A watching eye in a level: it opens when the pip comes near, follows the pip with its pupil (never
// farther than MaximumOffset from where the pupil rests) and closes when the pip leaves.
#include "platform/SceneComponent.h"

class MovingPupil : public SceneComponent {
public:
    static void Describe(Type<MovingPupil>& type);

    static constexpr float kBlinkTime = 0.5f;  // seconds to open or close

    Ref<SceneObject> chilPupil;
    Vec3 startPostion{0};      // the pupil's world position at rest
    float MaximumOffset = 10;  // units
    Vec3 startScale{1};
    bool IsOn = false;
    Ref<SceneObject> player;
    /// Off: the eye stays open once it has opened.
    bool UseClose = true;

private:
    void OnCreate() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    void Open();
    void Close();
};
