/*
 * Moves its object after a set of targets and adds pan, zoom and shake. _follow holds the smoothed
 * point, _pan is laid over it and the shake over both. Each frame RemoveShakeOffset must run
 * before UpdateRig, which reads the object's position as the unshaken one and then steps zoom,
 * targets, bounds and shake in that order. Zooms and shakes asked for in between wait for the next
 * UpdateRig. _targetObjects holds the objects and _follow their weights, matched by KeyOf.
 */
#include "platform/CameraRig2D.h"

#include <algorithm>
#include <cmath>

#include "platform/App.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/camera/CameraPose.h"
#include "platform/render/camera/CameraSystem.h"

namespace {
// Index in the high half, generation in the low, so an object with the same index but another
// generation is not taken for the old target.
uint64_t KeyOf(const SceneObject* o) {
    const RefId id = o->Id();
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}
}  // namespace

const ShakeSettings* ShakePresets::Find(const std::string& name) const {
    auto it = presets.find(name);
    return it == presets.end() ? nullptr : &it->second;
}

CameraRig2D::CameraRig2D() { CameraSystem::Enter(CameraSystem::Rigs(), this); }
CameraRig2D::~CameraRig2D() { CameraSystem::Leave(CameraSystem::Rigs(), this); }

// The presets are read with the scene, not at the first shake in the middle of play.
void CameraRig2D::OnCreate() {
    if (!shakePresets) shakePresets = Resources::TryLoad<ShakePresets>("camera/shakes");
}

CameraRig2D* CameraRig2D::Instance() {
    for (CameraRig2D* r : CameraSystem::Rigs())
        if (r->IsActive()) return r;
    return nullptr;
}

void CameraRig2D::AddTarget(SceneObject* target, float horizontalInfluence, float verticalInfluence,
                            float duration, Vec2 offset) {
    if (!target) return;
    const Vec3 p = target->Position();
    _follow.Add(KeyOf(target), {p.x, p.y}, {horizontalInfluence, verticalInfluence}, duration, offset);
    if (std::find(_targetObjects.begin(), _targetObjects.end(), Ref<SceneObject>(target)) ==
        _targetObjects.end())
        _targetObjects.emplace_back(target);
}

// The object stays in _targetObjects, since a fading target must still be tracked; UpdateRig takes
// it off once _follow has let go.
void CameraRig2D::RemoveTarget(SceneObject* target, float duration) {
    if (!target) return;
    _follow.Remove(KeyOf(target), duration);
}

void CameraRig2D::RemoveAllTargets(float duration) {
    _follow.RemoveAll(duration);
    if (!(duration > 0)) _targetObjects.clear();
}

// _follow works on copies of these settings, so they are handed over before it clamps. The half
// view changes with every zoom.
void CameraRig2D::SyncFollow() {
    _follow.smoothTime = smoothTime;
    _follow.useBounds = useBounds;
    _follow.boundsMin = boundsMin;
    _follow.boundsMax = boundsMax;
    _follow.halfView = HalfView();
}

void CameraRig2D::Snap() {
    SyncFollow();
    _follow.Snap();
    const Vec3 p = Object().Position();
    Object().SetPosition({_follow.position + _pan, p.z});
}

void CameraRig2D::MoveTo(Vec2 centre) {
    _pan = {0, 0};
    _follow.position = centre;
    _placed = true;
    const Vec3 p = Object().Position();
    Object().SetPosition({centre, p.z});
}

// Equal corners switch the bounds off. Otherwise their order does not matter: (10, 0) and (0, 5)
// become (0, 0) to (10, 5).
void CameraRig2D::SetBounds(Vec2 min, Vec2 max) {
    useBounds = min != max;
    boundsMin = glm::min(min, max);
    boundsMax = glm::max(min, max);
}

// With targets, UpdateRig works the place out anew from _follow, so the shift has to be kept in
// _pan; without them the object's own position is the state.
void CameraRig2D::Pan(Vec2 delta) {
    if (_follow.Targets().empty()) {
        const Vec3 p = Object().Position();
        Object().SetPosition({Vec2(p.x, p.y) + delta, p.z});
    } else {
        _pan += delta;
    }
}

Vec2 CameraRig2D::HalfView() const {
    CameraView view;
    if (const Camera* camera = GetComponent<Camera>()) view = camera->View();
    view.position = Object().Position();
    // A perspective view is measured on the plane z = 0, hence the camera's distance from it.
    const float h =
        view.orthographic ? view.orthographicSize : view.ViewHeightAt(std::abs(view.position.z)) * 0.5f;
    return {h * view.Aspect(), h};
}

float CameraRig2D::ScreenHeight() const { return HalfView().y * 2; }
Vec2 CameraRig2D::ScreenSize() const { return HalfView() * 2.0f; }

void CameraRig2D::SetScreenHeight(float height, float seconds) {
    if (!(height > 0)) return;
    // Starts from the height in view now, so a zoom begun during another carries on without a
    // jump.
    _zoomFrom = ScreenHeight();
    _zoomTo = height;
    _zoomLength = std::max(0.0f, seconds);
    zoomSeconds = _zoomLength;
    if (_zoomLength == 0) {
        zoomSeconds = 0.0001f;  // applied at once by the next step
        _zoomLength = zoomSeconds;
    }
}

const ShakeSettings* CameraRig2D::Preset(const std::string& name) {
    if (!shakePresets) shakePresets = Resources::TryLoad<ShakePresets>("camera/shakes");
    const ShakeSettings* s = shakePresets ? shakePresets->Find(name) : nullptr;
    if (!s) Log::Fault(Path(), "no shake preset '" + name + "'");
    return s;
}

void CameraRig2D::Shake(const std::string& name) {
    if (const ShakeSettings* s = Preset(name)) _shaker.Shake(*s);
}

void CameraRig2D::ShakeOnce(float duration, Vec2 strength, float vibrato, float randomness,
                            float initialAngle, float rotation, float smoothness, bool ignoreTimeScale) {
    ShakeSettings s;
    s.duration = duration;
    s.strength = strength;
    s.vibrato = vibrato;
    s.randomness = randomness;
    s.initialAngle = initialAngle;
    s.rotation = rotation;
    s.smoothness = smoothness;
    s.ignoreTimeScale = ignoreTimeScale;
    _shaker.Shake(s);
}

void CameraRig2D::ConstantShake(const std::string& name) {
    if (const ShakeSettings* s = Preset(name)) _shaker.StartConstant(name, *s);
}

void CameraRig2D::StopConstantShaking(float duration) { _shaker.StopConstant(duration); }

void CameraRig2D::RemoveShakeOffset() {
    SceneObject& o = Object();
    if (_appliedOffset != Vec2(0)) {
        const Vec3 p = o.Position();
        o.SetPosition({p.x - _appliedOffset.x, p.y - _appliedOffset.y, p.z});
    }
    if (_appliedRoll != 0) {
        Vec3 e = o.LocalEuler();
        e.z -= _appliedRoll;
        o.SetLocalEuler(e);
    }
    _appliedOffset = {0, 0};
    _appliedRoll = 0;
}

void CameraRig2D::UpdateRig() {
    SceneObject& o = Object();
    const float dt = Time::deltaTime, realDt = Time::unscaledDeltaTime;

    // Zoom by moving along the view axis (or changing the orthographic size).
    if (zoomSeconds > 0) {
        zoomSeconds = std::max(0.0f, zoomSeconds - dt);
        const float t = _zoomLength > 0 ? 1 - zoomSeconds / _zoomLength : 1;
        // From 10 to 20 over 2 seconds, half a second in: t is 0.25, the eased weight 0.156 and
        // the height 11.56.
        const float height = _zoomFrom + (_zoomTo - _zoomFrom) * BlendWeight(CameraBlendStyle::EaseInOut, t);
        Camera* camera = GetComponent<Camera>();
        if (camera && camera->orthographic) {
            camera->orthographicSize = height * 0.5f;
        } else {
            const float fov = camera ? camera->fieldOfView : CameraView().fieldOfView;
            const Vec3 p = o.Position();
            // Height 20 at 60 degrees gives z = -10 / tan(30 degrees), about -17.32.
            o.SetPosition({p.x, p.y, -height * 0.5f / std::tan(glm::radians(fov) * 0.5f)});
        }
    }

    // Targets: positions now; a target whose object is gone leaves at once.
    for (const auto& r : _targetObjects)
        if (SceneObject* t = r.Get()) {
            const Vec3 p = t->Position();
            _follow.SetPosition(KeyOf(t), {p.x, p.y});
        }
    // Walked backwards because Drop shortens the list.
    for (size_t i = _follow.Targets().size(); i-- > 0;) {
        const uint64_t key = _follow.Targets()[i].key;
        const bool live =
            std::any_of(_targetObjects.begin(), _targetObjects.end(),
                        [key](const Ref<SceneObject>& r) { return r.Get() && KeyOf(r.Get()) == key; });
        if (!live) _follow.Drop(key);
    }

    // Read after the zoom, which may have changed z; an earlier reading would put the old z back
    // below.
    const Vec3 here = o.Position();
    SyncFollow();
    Vec2 place{here.x, here.y};
    if (!_follow.Targets().empty()) {
        // The first update starts from where the object stands, so the camera does not sweep in
        // from _follow's default position.
        if (!_placed) _follow.position = place;
        _follow.Advance(dt);
        place = _follow.position + _pan;
    } else {
        // Nothing to follow: the camera stays where it is, pan included.
        _follow.position = place;
        // The object's position already contains the pan; left set, it would be added again when a
        // target arrives.
        _pan = {0, 0};
    }
    _placed = true;
    if (useBounds) {
        // The pan stays inside too.
        const Vec2 kept = _follow.Clamp(place);
        // Cuts the overshoot off the pan: with a limit of 80, a follow point of 70 and a pan of
        // 25, place is 95, kept is 80 and the pan becomes 10. Otherwise panning back would first
        // have to use up the unseen 15.
        if (!_follow.Targets().empty()) _pan += kept - place;
        place = kept;
    }
    // Runs after Advance, so an object whose fade has just ended goes in the same frame.
    std::erase_if(_targetObjects,
                  [this](const Ref<SceneObject>& r) { return !r.Get() || !_follow.Has(KeyOf(r.Get())); });

    _shaker.Advance(dt, realDt);
    _appliedOffset = _shaker.Offset();
    _appliedRoll = _shaker.Roll();
    o.SetPosition({place + _appliedOffset, here.z});
    if (_appliedRoll != 0) {
        Vec3 e = o.LocalEuler();
        e.z += _appliedRoll;
        o.SetLocalEuler(e);
    }
}
