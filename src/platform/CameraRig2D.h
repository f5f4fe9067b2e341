#pragma once
// The level camera: a rig on the main camera that follows the weighted midpoint of its targets inside
// bounds, shakes (one-offs, presets by name, constant shakes), fades the view for cuts, moves between
// numbered rooms, lets the player pan and zoom, and tells its triggers when the targets' midpoint
// enters or leaves them. It moves its own object; put it on the main camera's object.
//
//   rig->RemoveAllTargets(0);
//   rig->AddTarget(&pip, 1, 1, 0, {0, 0});
//   rig->Shake("LargeExplosion");
//   rig->ConstantShake("Shake_GoingFast");  ...  rig->StopConstantShaking(0.3f);
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Resources.h"
#include "platform/SceneComponent.h"
#include "platform/Sprite.h"
#include "platform/SpriteRenderer.h"
#include "platform/TouchGestures.h"
#include "platform/render/camera/CameraFollow.h"
#include "platform/render/camera/CameraShaker.h"
#include "platform/render/camera/ScreenFade.h"

/// The shake presets, by name: content/data/camera/shakes.yaml (see docs/formats/shakes.md).
class ShakePresets : public DataAsset {
public:
    static void Describe(Type<ShakePresets>& type) { type.FIELD(presets); }
    std::map<std::string, ShakeSettings> presets;
    /// Null when there is no preset by that name.
    const ShakeSettings* Find(const std::string& name) const;
};

class CameraRig2D : public SceneComponent {
public:
    static void Describe(Type<CameraRig2D>& type) {
        type.FIELD(smoothTime).FIELD(useBounds).FIELD(boundsMin).FIELD(boundsMax).FIELD(shakePresets);
        type.FIELD(zoomSeconds).FIELD(updateCount);
        type.ACTION(Shake).ACTION(ConstantShake).ACTION(StopConstantShaking).ACTION(RemoveAllTargets);
        type.ACTION(AddTargetObject).ACTION(SetScreenHeight).ACTION(ScreenHeight);
    }

    float smoothTime = 0.25f;  // seconds to cover most (63%) of the way to the midpoint; 0 snaps
    bool useBounds = false;    // keep the whole view inside boundsMin..boundsMax (world units)
    Vec2 boundsMin{0}, boundsMax{0};
    ShakePresets* shakePresets = nullptr;  // "camera/shakes" when not set
    float zoomSeconds = 0;                 // a zoom in progress: seconds left (state)

    /// The first active rig of the open scenes, or null.
    static CameraRig2D* Instance();

    // Targets.
    /// Adds `target`, or changes it when it is already a target, reaching full pull over `duration`
    /// seconds. Influences weigh its pull across and up; 0 leaves that axis alone.
    void AddTarget(SceneObject* target, float horizontalInfluence, float verticalInfluence, float duration,
                   Vec2 offset);
    void AddTargetObject(Ref<SceneObject> target) { AddTarget(target.Get(), 1, 1, 0, {0, 0}); }
    void RemoveTarget(SceneObject* target, float duration);
    void RemoveAllTargets(float duration);
    const std::vector<CameraFollow::Target>& Targets() const { return _follow.Targets(); }
    /// The midpoint of the targets alone, or the camera's place when there are none.
    Vec2 TargetsMidpoint() const { return _follow.TargetsMidpoint(); }
    /// Puts the camera where its targets want it, now.
    void Snap();
    /// Moves the camera to `centre` (and keeps it there while no target pulls).
    void MoveTo(Vec2 centre);
    void SetBounds(Vec2 min, Vec2 max);
    /// Shifts the view by `delta` world units on top of following, within the bounds.
    void Pan(Vec2 delta);

    // Screen size in world units, on the plane z = 0.
    float ScreenHeight() const;
    Vec2 ScreenSize() const;
    /// Zooms to a view `height` world units tall over `seconds`, easing in and out.
    void SetScreenHeight(float height, float seconds);

    // Shakes.
    /// A one-off shake from the preset `name`.
    void Shake(const std::string& name);
    void ShakeOnce(const ShakeSettings& settings) { _shaker.Shake(settings); }
    /// A one-off shake: `strength` world units, `vibrato` points a second, `randomness` degrees,
    /// `initialAngle` degrees (below 0 random), `rotation` degrees of roll, `smoothness` 0 to 1.
    void ShakeOnce(float duration, Vec2 strength, float vibrato, float randomness, float initialAngle,
                   float rotation, float smoothness, bool ignoreTimeScale);
    /// Starts the constant shake of preset `name` (a second start of the same runs it once).
    void ConstantShake(const std::string& name);
    void StopConstantShaking(float duration);
    const CameraShaker& Shaker() const { return _shaker; }

    /// Counts the rig's updates; triggers and routines wait for the next with CameraTrigger::NextRigUpdate.
    static inline long long updateCount = 0;

    CameraRig2D();
    ~CameraRig2D() override;

    // For the camera system.
    void RemoveShakeOffset();
    void UpdateRig();

private:
    void OnCreate() override;
    const ShakeSettings* Preset(const std::string& name);
    Vec2 HalfView() const;
    /// The follow maths takes the rig's settings, which content and code may change at any time.
    void SyncFollow();

    CameraFollow _follow;
    CameraShaker _shaker;
    std::vector<Ref<SceneObject>> _targetObjects;
    Vec2 _appliedOffset{0};
    float _appliedRoll = 0;
    Vec2 _pan{0};
    bool _placed = false;  // the follow position has been taken from the object
    float _zoomFrom = 0, _zoomTo = 0, _zoomLength = 0;
};

/// The rig's fade of the whole view, for cuts. Switched off, it shows nothing and cuts at once. It
/// draws as a plain quad just in front of its camera, on the last sorting layer, so it covers the
/// world but not the canvas.
class CameraTransitions : public SceneComponent {
public:
    static void Describe(Type<CameraTransitions>& type) {
        type.FIELD(color).FIELD(fadeSeconds).FIELD(holdSeconds).ACTION(FadeToColor).ACTION(FadeBack);
    }
    Color color = Colors::Hex("#2a2244");
    float fadeSeconds = 0.3f;  // each way
    float holdSeconds = 0.1f;  // fully covered

    void FadeToColor(Color c, float seconds);
    void FadeBack(float seconds);
    /// Covers with `color`, runs `covered` while hidden, uncovers; at once when switched off.
    void Transition(std::function<void()> covered);
    /// The overlay to draw over the view.
    Color Overlay() const { return Enabled() && IsActive() ? _fade.Overlay() : Colors::Clear; }
    const ScreenFade& Fade() const { return _fade; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisabled() override;
    void ShowOverlay();
    ScreenFade _fade;
    Sprite _blank;  // untextured: draws in its colour alone
    Ref<SpriteRenderer> _overlay;
};

/// Numbered places for the rig: entering one fades the view, moves the camera there and bounds it.
struct CameraRoom {
    static void Describe(Type<CameraRoom>& type) { type.FIELD(centre).FIELD(boundsMin).FIELD(boundsMax); }
    Vec2 centre{0};
    Vec2 boundsMin{0}, boundsMax{0};  // equal: no bounds in this room
};

class CameraRooms : public SceneComponent {
public:
    static void Describe(Type<CameraRooms>& type) { type.FIELD(rooms).FIELD(currentRoom).ACTION(EnterRoom); }
    std::vector<CameraRoom> rooms;
    int currentRoom = -1;  // state

    /// Moves to room `number` (an index of `rooms`) through the rig's transition; false for a room
    /// that does not exist.
    bool EnterRoom(int number);
};

/// The player's pan (one-finger drag) and zoom (pinch) of the rig's view, for town scenes. Switch it
/// off while panels are open.
class CameraPanZoom : public SceneComponent {
public:
    static void Describe(Type<CameraPanZoom>& type) {
        type.FIELD(zoomSpeed).FIELD(minHeight).FIELD(maxHeight);
    }
    float zoomSpeed = 1;  // a pinch across the screen's height changes the view by this share
    float minHeight = 40, maxHeight = 240;  // world units of view height

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Dragged(const Gesture& g);
    void Pinched(const Gesture& g);
};

/// Base of the game's camera triggers: an area (centred on the object, `size` world units) that notes
/// when the midpoint of the rig's targets enters or leaves it, after each update of the rig. While the
/// rig has no targets (the camera driven by something else), the view's centre stands for them.
class CameraTrigger : public SceneComponent {
public:
    static void Describe(Type<CameraTrigger>& type) {
        type.FIELD(size).FIELD(exclusiveFraction).FIELD(inside);
    }
    Vec2 size{40, 40};
    /// The inner share of the area (0 to 1 of its size) where the distance reads 0.
    float exclusiveFraction = 0;
    bool inside = false;  // state

    /// The midpoint of the rig's targets, the view's centre when it has none, or the trigger's centre
    /// with no rig.
    Vec2 TargetsMidpoint() const;
    /// 0 at the centre and anywhere in the inner share, 1 at the edge and beyond.
    float NormalisedDistance() const;
    static float NormalisedDistance(Vec2 centre, Vec2 size, Vec2 point, float exclusiveFraction);
    /// Waits for the rig's next update, in a routine: `co_await NextRigUpdate();`.
    static RoutineAwaiter NextRigUpdate();

    CameraTrigger();
    ~CameraTrigger() override;
    /// For the camera system, after the rig has moved.
    void CheckTargets();

protected:
    /// Called when the midpoint comes in, and when it goes out or the trigger is switched off inside.
    virtual void EnteredTrigger() {}
    virtual void ExitedTrigger() {}
};
