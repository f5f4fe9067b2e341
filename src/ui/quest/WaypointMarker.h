#pragma once
// The time trial's arrow on the screen edge: it points at the next balloon whenever that balloon lies
// off the middle of the screen, standing on the line from the middle towards it, grows with the balloon's
// distance from the pip and flickers red while the balloon is in danger. The holder resets it at the race's
// set-up and arms it at the start; the UI manager moves it each frame of a time-trial flight.
#include "platform/Ref.h"
#include "platform/SceneComponent.h"

class Balloon_QuestItem;
class Camera;
class CanvasImage;
class LayoutRect;
class QuestItem_Holder;

class WaypointMarker : public SceneComponent {
public:
    static void Describe(Type<WaypointMarker>& type);

    Ref<QuestItem_Holder> _QuestHolder;
    Ref<Balloon_QuestItem> _BalloonNext;
    Ref<LayoutRect> _MyRect;
    Ref<LayoutRect> _Target;  // the arrow graphic that turns
    Ref<Camera> cam;
    Ref<CanvasImage> _MyImg;
    bool _Show = false;
    bool _flickerOn = false;
    float _yoffset = 0.05f;  // added to the arrow's height on the screen, viewport shares

    /// Finds the time trial's holder again and drops both subscriptions.
    void ResetObject();
    /// ResetObject, then follows the holder's next balloon and its danger.
    void Init();
    void GetNextBalloon();
    /// Once per balloon: the arrow flickers red.
    void Flicker();
    /// Places, turns and sizes the arrow for this frame.
    void ShowWayPoint();

    /// Whether a viewport point lies in the middle box, where the arrow hides (the border is inside).
    static bool InMiddle(Vec2 viewport);
    /// Where on the screen's edge band the arrow stands for a balloon at viewport point `v`: on the
    /// line from the middle of the screen to the balloon.
    static Vec2 EdgePoint(Vec2 v);
    /// The arrow's scale for a balloon `distance` world units from the pip.
    static float ScaleFor(float distance);

private:
    void OnDisabled() override;
};
