#include "ui/quest/WaypointMarker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "quests/QuestItem_Holder.h"
#include "quests/race/Balloon_QuestItem.h"

namespace {
constexpr float kMiddleLow = 0.35f;  // viewport shares of the middle box
constexpr float kMiddleHigh = 0.65f;
constexpr float kEdgeLow = 0.05f;  // how near the screen edge the arrow goes
constexpr float kEdgeHigh = 0.95f;
constexpr float kEdgeBottom = 0.08f;
constexpr float kEdgeTop = 0.82f;     // below the HUD's top row of counters
constexpr float kUnitsPerScale = 35;  // world units of distance per unit of the arrow's scale
constexpr float kMinScale = 2.5f;
constexpr float kMaxScale = 7.5f;
constexpr float kFadeTime = 0.25f;    // seconds
constexpr float kFlickerTime = 0.5f;  // seconds
const Color kDangerRed = Colors::Hex("#ff3d6e");
}  // namespace

void WaypointMarker::Describe(Type<WaypointMarker>& type) {
    type.FIELD(_QuestHolder).FIELD(_BalloonNext).FIELD(_MyRect).FIELD(_Target).FIELD(cam).FIELD(_MyImg);
    type.FIELD(_Show).FIELD(_flickerOn).FIELD(_yoffset);
    type.ACTION(ResetObject).ACTION(Init).ACTION(GetNextBalloon).ACTION(Flicker).ACTION(ShowWayPoint);
}

bool WaypointMarker::InMiddle(Vec2 v) {
    return v.x >= kMiddleLow && v.x <= kMiddleHigh && v.y >= kMiddleLow && v.y <= kMiddleHigh;
}

Vec2 WaypointMarker::EdgePoint(Vec2 v) {
    // Out from the middle of the screen towards the balloon, as far as the edge band, so that the
    // arrow never covers a balloon that is already in sight, nor hides under the HUD's top row.
    const Vec2 centre{0.5f, 0.5f};
    const Vec2 off = v - centre;
    float reach = std::numeric_limits<float>::max();
    if (off.x != 0) reach = std::min(reach, (kEdgeHigh - 0.5f) / std::abs(off.x));
    if (off.y > 0) reach = std::min(reach, (kEdgeTop - 0.5f) / off.y);
    if (off.y < 0) reach = std::min(reach, (0.5f - kEdgeBottom) / -off.y);
    if (reach == std::numeric_limits<float>::max()) return centre;
    const Vec2 p = centre + off * reach;
    return {std::clamp(p.x, kEdgeLow, kEdgeHigh), std::clamp(p.y, kEdgeBottom, kEdgeTop)};
}

float WaypointMarker::ScaleFor(float distance) {
    return std::clamp(distance / kUnitsPerScale, kMinScale, kMaxScale);
}

void WaypointMarker::ResetObject() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    _QuestHolder = quests ? quests->GetQuestItemHolder(QuestType::TimeTrial) : nullptr;
    QuestItem_Holder::GetQuestItem.Remove(this, &WaypointMarker::GetNextBalloon);
    QuestItem_Holder::ItemDangered.Remove(this, &WaypointMarker::Flicker);
    Tweens::Kill(_MyImg, true);
    Tweens::Kill(_Target, true);
}

void WaypointMarker::Init() {
    _MyRect = GetComponent<LayoutRect>();
    _MyImg = Object().GetComponentInChildren<CanvasImage>(true);
    ResetObject();
    GetNextBalloon();
    QuestItem_Holder::GetQuestItem.Add(this, &WaypointMarker::GetNextBalloon);
    QuestItem_Holder::ItemDangered.Add(this, &WaypointMarker::Flicker);
}

void WaypointMarker::GetNextBalloon() {
    _flickerOn = false;
    Tweens::Kill(_MyImg, true);
    QuestItem_Holder* holder = _QuestHolder.Get();
    if (!holder) return;
    _BalloonNext = dynamic_cast<Balloon_QuestItem*>(holder->GetCurrentBalloon());
    if (CanvasImage* image = _MyImg.Get()) {
        const Color white(1, 1, 1, image->color.a);
        Tween(*image).Color(white, kFlickerTime);
    }
}

void WaypointMarker::Flicker() {
    if (_flickerOn) return;
    _flickerOn = true;
    CanvasImage* image = _MyImg.Get();
    if (!image) return;
    Tweens::Kill(*image, true);
    Tween(*image)
        .Color(Color(kDangerRed.r, kDangerRed.g, kDangerRed.b, image->color.a), kFlickerTime)
        .Loop(Loop::Yoyo);
}

void WaypointMarker::ShowWayPoint() {
    Balloon_QuestItem* balloon = _BalloonNext.Get();
    if (!balloon) {
        _Show = false;
        return;
    }
    if (!cam.Get()) cam = Camera::Main();
    Camera* camera = cam.Get();
    if (!camera) return;
    GameManager* run = GameManager::gameManager.Get();
    FlightControlled* pip = run ? run->localCharacter() : nullptr;

    const Vec3 target = balloon->Object().Position();
    const float distance = pip ? glm::distance(Vec2(target), Vec2(pip->Object().Position())) : 0;
    // The balloon as it stands on the plane of play.
    const Vec3 v = camera->WorldToViewportPoint(target);
    const bool wasShown = _Show;
    _Show = !InMiddle(Vec2(v));

    const Vec2 p = EdgePoint(Vec2(v)) + Vec2(0, _yoffset);
    if (LayoutRect* rect = _MyRect ? _MyRect.Get() : GetComponent<LayoutRect>()) {
        rect->anchorMin = p;
        rect->anchorMax = p;
    }
    Object().SetLocalScale(Vec3(ScaleFor(distance)));

    // The arrow's own place, taken back onto the balloon's plane, points at the balloon from there.
    const Vec3 w = camera->ViewportToWorldPoint({p.x, p.y, v.z});
    const Vec2 d = Vec2(target) - Vec2(w);
    if (LayoutRect* arrow = _Target.Get())
        arrow->Object().SetLocalEuler({0, 0, glm::degrees(std::atan2(d.y, d.x)) - 90.0f});

    if (_Show == wasShown) return;
    CanvasImage* image = _MyImg.Get();
    if (!image) return;
    Tweens::Kill(*image, true);
    if (_Show) {
        Tween(*image).Fade(1, kFadeTime);
    } else {
        // White again for the next balloon; the alpha fades on its own.
        image->color = Color(1, 1, 1, image->color.a);
        Tween(*image).Fade(0, kFadeTime);
    }
}

void WaypointMarker::OnDisabled() {
    QuestItem_Holder::GetQuestItem.Remove(this, &WaypointMarker::GetNextBalloon);
    QuestItem_Holder::ItemDangered.Remove(this, &WaypointMarker::Flicker);
}
