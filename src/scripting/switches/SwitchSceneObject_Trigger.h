#pragma once
// A zone whose cover sprites fade out while the flying pip is inside and back in when it leaves: a
// roof or a bush the pip can slip behind. Only a pip whose input is on counts, so one that drifts in
// during a launch or a cut scene is counted as soon as its input comes on.
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class FlightControlled;
class SpriteRenderer;

class SwitchSceneObject_Trigger : public SceneComponent {
public:
    static void Describe(Type<SwitchSceneObject_Trigger>& type);

    /// Flips between the outside look and the inside look.
    void Switch();

    std::vector<Ref<SceneObject>> CoverObjects;
    std::vector<Ref<SpriteRenderer>> CoverObjects_Renderers;  // same order as CoverObjects
    bool InsideActive = false;
    Color Active = Colors::White;   // the covers' colour
    Color Inactive{1, 1, 1, 0.3f};  // its alpha is the covers' alpha while the pip is inside
    float SwitchTime = 0.5f;        // seconds of a fade
    bool _playerIsInTrigger = false;
    Ref<FlightControlled> _fcb;  // the pip waiting inside for its input to come on

private:
    void OnCreate() override;
    void OnStart() override;
    void OnOverlapBegin(Collider2D& other) override;
    void OnOverlapStay(Collider2D& other) override;
    void OnOverlapEnd(Collider2D& other) override;
    /// The pip, when `other` is the player's collider and that pip's input is on.
    FlightControlled* PipWithInput(Collider2D& other);
};
