#include "drive/Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <stdexcept>

#include "core/data/QuestType.h"
#include "core/game/GameManager.h"
#include "drive/LevelGrid.h"
#include "drive/RoutePlanner.h"
#include "flight/pickups/PickupBackpack.h"
#include "flight/pip/FlightControlled.h"
#include "flight/run/Balloon.h"
#include "platform/Camera.h"
#include "platform/Collider2D.h"
#include "platform/Host.h"
#include "platform/Input.h"
#include "platform/Physics2D.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "quests/PipQuest.h"
#include "quests/Pip_QuestController.h"
#include "quests/Pip_QuestItem.h"
#include "quests/QuestConditionTrigger.h"
#include "quests/QuestItem_Holder.h"
#include "quests/Quest_Conditions.h"
#include "quests/dialogue/DialogueListener.h"
#include "quests/race/Balloon_QuestItem.h"
#include "ui/core/UI_Manager.h"

namespace {
using FS = FlightControlled::Flight_States;

constexpr int kPrimaryFinger = 30;
constexpr int kSecondaryFinger = 31;
// Where the fingers go: across from the pip by x of the screen's width, at y of its height. The next
// is tried when something on the screen takes the touch.
constexpr std::array<Vec2, 6> kSpots{
    {{0.2f, 0.45f}, {0.2f, 0.25f}, {0.3f, 0.65f}, {0.12f, 0.15f}, {0.35f, 0.35f}, {0.25f, 0.8f}}};
constexpr float kOffRoute = 14;      // units from the route that call for a new plan
constexpr float kViaReach = 6;       // units from a hint's point that count as passing it
constexpr float kLandAbove = 9;      // units above a landing spot where the descent starts
constexpr float kLandSlack = 3.5f;   // units across from the spot that still land well
constexpr float kRestHeight = 3.2f;  // units from the ground to the centre of a pip resting on it
constexpr double kStuckTime = 4;     // seconds without getting nearer before a new plan
constexpr double kLandedWait = 10;   // seconds at a robot with nothing happening before trying again
constexpr int kMaxCrashes = 6;
constexpr float kThroughNear = 15;  // units from an item within which a stalled approach aims through it
constexpr float kThroughReach = 8;  // units past the item it then aims for
constexpr float kNudgeBelow = 3;    // units/s: a stalled pip slower than this is pushed
constexpr float kNudgeLook = 10;    // units along the new route that give the push its side
constexpr double kNudgeTime = 0.4;  // seconds of the push

bool Usable(const SceneComponent* c) { return c && c->Object().ActiveInHierarchy(); }

Vec2 BodyAt(const FlightControlled& pip) {
    const Rigidbody2D* body = pip.RB2d.Get();
    return body ? body->BodyPosition() : Vec2(pip.Position());
}

UIState CurrentUi() {
    UI_Manager* ui = UI_Manager::Instance();
    return ui ? ui->currentState : UIState::None;
}

QuestItem_Holder* ActiveHolder() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    return quests ? quests->GetActiveItemHolder() : nullptr;
}

QuestType ActiveType() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    if (!quests) return QuestType::None;
    PipQuest* quest = quests->ActiveQuest();
    return quest ? quest->type : quests->activeQuestType;
}

/// Where a robot wants the pip to land: its talk point, or the robot itself when that is unset.
Vec2 TalkPoint(const DialogueListener& robot) {
    Vec3 p = robot.m_TargetPosition;
    if (glm::length(p - Vec3(1, 0, 2)) < 1e-3f) return Vec2(robot.Position());
    return Vec2(p);
}
}  // namespace

Autopilot::Autopilot(Hooks hooks, AutopilotHints hints)
    : _hooks(std::move(hooks)), _hints(std::move(hints)), _steering(_grid, _model) {}

Autopilot::~Autopilot() = default;

void Autopilot::Trace(const std::string& line) const {
    if (trace) std::cerr << "fly " << _clock << ": " << line << "\n";
}

bool Autopilot::DecisionDue() {
    if (!_hooks.steps) {
        _now = _clock;
        return true;
    }
    const long long steps = _hooks.steps();
    if (!_decisions.Due(steps)) return false;
    _now = static_cast<double>(steps - _firstStep) * Time::fixedDeltaTime;
    return true;
}

Autopilot::Result Autopilot::Fly(double limit, const std::function<bool()>& stop) {
    const double dt = 1.0 / _hooks.fps;
    GameManager::GameStates previous = GameManager::GameStates::Reset;
    _firstStep = _hooks.steps ? _hooks.steps() : 0;
    _decisions = DecisionClock(static_cast<int>(std::lround(1.0 / Time::fixedDeltaTime)));
    _decisions.Start(_firstStep);
    for (_clock = 0; _clock < limit; _clock += dt) {
        GameManager* run = GameManager::gameManager.Get();
        if (!run) throw std::runtime_error("fly: no level is running");
        WatchBalloons();
        if (run->IsFinished || (stop && stop())) {
            Release();
            _hooks.frame();
            _result.seconds = _clock;
            return _result;
        }
        GameManager::GameStates state = run->getGameState();
        if (state == GameManager::GameStates::PreGame && previous != state) {
            // A new run: the hints' points count again and the level is looked at afresh.
            _viaDone = 0;
            _gridFor = nullptr;
            _target = {};
            _nudgeUntil = -1;
        }
        previous = state;
        FlightControlled* pip = run->localCharacter();
        if (state == GameManager::GameStates::Crashed) {
            Release();
            HandleCrash();
            continue;
        }
        // A pip held by a robot's line, or taken aboard the balloon, is not the player's to fly.
        if ((state == GameManager::GameStates::Flight || state == GameManager::GameStates::Ready) && pip &&
            !pip->DisableControl && CurrentUi() != UIState::Pause) {
            // Between decisions the fingers stay as they are.
            if (DecisionDue()) Steer(*pip);
        } else
            Release();
        _hooks.frame();
    }
    Release();
    throw std::runtime_error(
        std::string(stop ? "fly: the condition did not come" : "fly: the level did not end") + " within " +
        std::to_string(static_cast<int>(limit)) + " s");
}

void Autopilot::WatchBalloons() {
    QuestItem_Holder* holder = ActiveType() == QuestType::TimeTrial ? ActiveHolder() : nullptr;
    auto* live = holder ? dynamic_cast<Balloon_QuestItem*>(holder->GetCurrentBalloon()) : nullptr;
    const Balloon_QuestItem* watched = _watched.Get();
    // A balloon is taken inside a frame, in which the next goes live: the watched one is seen taken
    // before the watch moves on. A burst one is not taken; a restart goes back to the first.
    if (watched && watched->IsCollected()) {
        double left = watched->targetScore[0] - watched->ItemScore;
        _result.firstBandLeft = _result.balloons == 0 ? left : std::min(_result.firstBandLeft, left);
        ++_result.balloons;
        Trace(fmt::format("balloon {} taken at {:.3f} s of its clock, {:.3f} s inside its first band",
                          watched->Object().Name(), watched->ItemScore, left));
    }
    _watched = live && !live->IsCollected() ? live : nullptr;
}

void Autopilot::WaitFrames(double seconds) {
    int n = std::max(1, static_cast<int>(std::lround(seconds * _hooks.fps)));
    for (int i = 0; i < n; ++i) {
        _hooks.frame();
        _clock += 1.0 / _hooks.fps;
    }
}

void Autopilot::HandleCrash() {
    if (++_result.crashes > kMaxCrashes) throw std::runtime_error("fly: crashed too often");
    Trace("crashed");
    // The crash screen follows the crash; its buttons answer once it has slid in.
    for (int i = 0; i < 6 * _hooks.fps && CurrentUi() != UIState::LevelEnd_Fail; ++i) WaitFrames(0);
    if (CurrentUi() != UIState::LevelEnd_Fail) throw std::runtime_error("fly: no crash screen after a crash");
    WaitFrames(1.5);
    // A burst race balloon stops the chain: only a restart sets it up again.
    bool race = ActiveType() == QuestType::TimeTrial;
    bool pressed = !race && _hooks.tap("Buttons/Continue");
    if (!pressed) {
        if (!_hooks.tap("Buttons/Restart"))
            throw std::runtime_error("fly: the crash screen offers no way on");
        WaitFrames(1);
        _hooks.tap("Panel/Card/Yes");  // when the restart asks first
    }
    GameManager* run = GameManager::gameManager.Get();
    for (int i = 0; i < 3 * _hooks.fps && run && run->getGameState() == GameManager::GameStates::Crashed; ++i)
        WaitFrames(0);
    _route = {};
    _target = {};
    _nudgeUntil = -1;
}

std::optional<Vec2> Autopilot::GroundBelow(Vec2 from, float reach) const {
    // Down the grid from the point to the first blocked cell: the ground's top is that cell's top.
    if (_grid.Empty()) return std::nullopt;
    NavGrid::Index2 i = _grid.CellAt(from);
    for (int k = 0; k < static_cast<int>(reach / _grid.CellSize()) && i.row >= 0; ++k, --i.row) {
        NavGrid::Cell c = _grid.At(i);
        if (c == NavGrid::Cell::Hazard) return std::nullopt;
        if (c == NavGrid::Cell::Solid) return Vec2(from.x, _grid.Center(i).y + _grid.CellSize() * 0.5f);
    }
    return std::nullopt;
}

std::optional<Vec2> Autopilot::LandingBy(Vec2 talk, float reach) const {
    // Ground right under the talk point, else a little to either side (the robot may stand on it):
    // the spot whose centre, once landed, lies nearest the talk point within its reach.
    std::optional<Vec2> best;
    float nearest = reach;
    for (float dx : {0.0f, -5.0f, 5.0f, -8.0f, 8.0f}) {
        auto ground = GroundBelow(talk + Vec2(dx, 12), 60);
        if (!ground) continue;
        Vec2 spot = *ground + Vec2(0, kRestHeight);
        if (_grid.Clearance(spot + Vec2(0, 3)) < 3) continue;  // no room for the pip there
        float d = glm::length(spot - talk);
        if (d < nearest) nearest = d, best = spot;
    }
    return best;
}

Autopilot::Target Autopilot::ChooseTarget(FlightControlled& pip) {
    const Vec2 at = BodyAt(pip);
    Target t;
    if (_viaDone < _hints.via.size()) {
        if (glm::length(at - _hints.via[_viaDone]) < kViaReach) {
            ++_viaDone;
            // A via point is often a button: look at the level again, so that a door it opened is air.
            _gridFor = nullptr;
        }
        if (_viaDone < _hints.via.size()) {
            t.kind = GoalKind::Via;
            t.at = _hints.via[_viaDone];
            t.what = &_hints.via[_viaDone];
            return t;
        }
    }

    // Out of energy in a level that limits it: down to the nearest safe ground until it is back.
    const float full = pip.flightSettings ? pip.flightSettings->e_energy : 0.0f;
    if (!pip.disableEnergy && full > 0) {
        if (pip.currentEnergy < _hints.rest * full && !_resting) _resting = GroundBelow(at, 60).has_value();
        if (_resting && pip.currentEnergy >= 0.95f * full) _resting = false;
        if (_resting) {
            if (auto ground = GroundBelow(at, 60)) {
                t.kind = GoalKind::Rest;
                t.land = *ground + Vec2(0, kRestHeight);
                t.at = t.land + Vec2(0, kLandAbove);
                t.landing = true;
                return t;
            }
            _resting = false;
        }
    }

    const QuestType type = ActiveType();
    QuestItem_Holder* holder = ActiveHolder();
    if (type == QuestType::TimeTrial && holder) {
        Pip_QuestItem* balloon = holder->GetCurrentBalloon();
        if (balloon && balloon->IsItemActive() && !balloon->IsCollected()) {
            t.kind = GoalKind::Balloon;
            t.at = Vec2(balloon->Position());
            t.what = balloon;
            return t;
        }
    }
    if (type == QuestType::Pickup && holder) {
        PickupBackpack* pack = pip.pickupBackpack.Get();
        int carried = pack ? pack->questItems_Stored() : 0;
        bool full = pack && pack->_isfull;
        Pip_QuestItem* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        if (!full)
            for (const Ref<Pip_QuestItem>& ref : holder->questItemsList) {
                Pip_QuestItem* item = ref.Get();
                if (!Usable(item) || !item->IsItemActive() || item->IsCollected()) continue;
                float d = glm::length(Vec2(item->Position()) - at);
                if (d < best) best = d, nearest = item;
            }
        if (nearest) {
            t.kind = GoalKind::Item;
            t.at = Vec2(nearest->Position());
            t.what = nearest;
            return t;
        }
        // With something carried, or everything resolved, the quest giver: through its delivery zone
        // when it has one, else landed by the robot, which then talks and at last ends the level.
        PipQuest* quest = Pip_QuestController::Instance()->ActiveQuest();
        bool done = quest && quest->Delivered >= quest->Target;
        for (Quest_Conditions* giver : FindAllOfType<Quest_Conditions>()) {
            if (!Usable(giver)) continue;
            const QuestConditionTrigger* zone = giver->GetComponent<QuestConditionTrigger>();
            const Collider2D* area = zone ? giver->GetComponent<Collider2D>() : nullptr;
            if (area && area->IsActive() && carried > 0) {
                Bounds b = area->WorldBounds();
                t.kind = GoalKind::Robot;
                t.at = Vec2(b.center);
                t.what = giver;
                return t;
            }
            DialogueListener* robot = giver->_Listener.Get();
            if (!robot || !Usable(robot) || (carried == 0 && !done)) continue;
            if (auto spot = LandingBy(TalkPoint(*robot), robot->CloseDialogueDistance)) {
                t.kind = GoalKind::Robot;
                t.land = *spot;
                t.at = t.land + Vec2(0, kLandAbove);
                t.what = giver;
                t.landing = true;
                return t;
            }
        }
    }
    for (Balloon* finish : FindAllOfType<Balloon>()) {
        if (!Usable(finish)) continue;
        const SceneObject* spot = finish->_PlayerSpot.Get();
        t.kind = GoalKind::Finish;
        t.at = Vec2(spot ? spot->Position() : finish->Position());
        t.what = finish;
        return t;
    }
    return t;
}

bool Autopilot::Plan(const FlightControlled& pip, const Target& target) {
    RoutePlanner planner(_grid);
    RoutePlanner::Room room;
    room.wall = _hints.room;
    Vec2 from = BodyAt(pip);
    auto route = planner.Plan(from, target.at, room);
    if (!route) {
        // Tighter, for a narrow place.
        room.wall = std::min(room.wall, 3.6f);
        room.hazard = 6;
        room.comfort = 8;
        route = planner.Plan(from, target.at, room);
    }
    ++_result.plans;
    if (!route) {
        Trace("no route to " + std::to_string(target.at.x) + "," + std::to_string(target.at.y));
        _route = FlightRoute({from, target.at});
        _along = 0;
        return false;
    }
    _route = std::move(*route);
    _along = 0;
    if (trace) {
        std::string pts;
        for (Vec2 p : _route.Points()) pts += fmt::format(" ({:.0f},{:.0f})", p.x, p.y);
        Trace("points" + pts);
    }
    Trace("route of " + std::to_string(_route.Points().size()) + " points, " +
          std::to_string(static_cast<int>(_route.Length())) + " units to " + std::to_string(target.at.x) +
          "," + std::to_string(target.at.y));
    return true;
}

void Autopilot::Steer(FlightControlled& pip) {
    if (_gridFor != &pip || _grid.Empty()) {
        _grid = LevelGrid::Build(pip, _hints);
        _gridFor = &pip;
        _route = {};
        Trace("grid " + std::to_string(_grid.Columns()) + " x " + std::to_string(_grid.Rows()));
    }
    _model = FlightModel::Of(pip);
    const FlightModel::State now = FlightModel::Now(pip);
    const Vec2 at = now.position;

    Target next = ChooseTarget(pip);
    if (next.kind == GoalKind::None) {
        Release();
        return;
    }
    bool changed =
        next.kind != _target.kind || next.what != _target.what || glm::length(next.at - _target.at) > 3;
    if (changed) {
        _goalSince = _progressAt = _now;
        _bestDistance = glm::length(next.at - at);
        _landedSince = -1;
        _replans = 0;
    }
    _target = next;
    float distance = glm::length(_target.at - at);
    if (distance < _bestDistance - 2) {
        _bestDistance = distance;
        _progressAt = _now;
    }
    bool landedHere = pip.flightState == FS::Landed || pip.flightState == FS::wait;

    // A landing: straight down from above the spot with no finger, then rest until the goal moves on.
    if (_target.landing) {
        Vec2 offset = at - _target.land;
        bool above = std::abs(offset.x) < kLandSlack && offset.y > -1 && offset.y < kLandAbove + 4;
        if (landedHere && glm::length(offset) < 8) {
            if (_landedSince < 0) _landedSince = _now;
            if (_now - _landedSince < kLandedWait) {
                Release();
                return;
            }
            // Nothing came of it: lift off and come down again.
            _landedSince = -1;
            _route = {};
        } else if (above && glm::length(now.velocity) < 12) {
            Release();
            return;
        }
    }

    bool stuck = _now - _progressAt > kStuckTime;
    if (changed || _route.Empty() || stuck ||
        _route.Project(at, std::max(0.0f, _along - 8)).distance > kOffRoute) {
        Target aim = _target;
        if (stuck) {
            _progressAt = _now;
            ++_replans;
            Trace("no progress, planning again");
            // Hovering by an item at a route's very end, nothing gains by moving: aim through it, so
            // that the pip flies on into it.
            if (_target.kind == GoalKind::Item && distance > 1e-3f && distance < kThroughNear) {
                Vec2 beyond = _target.at + (_target.at - at) / distance * kThroughReach;
                if (_grid.Clearance(beyond) > 3) aim.at = beyond;
            }
        }
        Plan(pip, aim);
        // Still as well (perched on a corner, or hovering where the model expects a fall), the same
        // choice would come again: a short push towards the route's way on shakes it loose.
        if (stuck && !_target.landing && glm::length(now.velocity) < kNudgeBelow && !_route.Empty()) {
            Vec2 ahead = _route.PointAt(std::min(_route.Length(), kNudgeLook));
            _nudge = ahead.x >= at.x ? Thrust::Right : Thrust::Left;
            _nudgeUntil = _now + kNudgeTime;
            Trace("still: a push to the " + std::string(_nudge == Thrust::Right ? "right" : "left"));
        }
    }
    if (_now < _nudgeUntil) {
        Press(_nudge, pip);
        return;
    }

    PipSteering::Goal goal;
    goal.wall = _hints.room;
    goal.energyReserve = _hints.reserve;
    switch (_target.kind) {
        case GoalKind::Balloon:
            goal.pace = 34;
            goal.arriveSpeed = 30;
            break;
        case GoalKind::Item:
        case GoalKind::Via:
            goal.pace = 30;
            goal.arriveSpeed = 18;
            break;
        case GoalKind::Finish:
            goal.pace = 26;
            goal.arriveSpeed = 0;
            break;
        default:
            goal.pace = 26;
            goal.arriveSpeed = 2;
            break;
    }
    if (pip.pickupBackpack && pip.pickupBackpack->questItems_Stored() > 0)
        goal.pace = std::min(goal.pace, 26.0f);
    // A goal close to a wall (an item on the ground): let the pip go as close as it needs.
    if (distance < 20) goal.wall = std::min(goal.wall, std::max(3.4f, _grid.Clearance(_target.at) - 0.3f));
    Thrust thrust = _steering.Choose(now, _route, _along, goal, _now);
    Press(thrust, pip);
    if (trace && static_cast<int>(_now * DecisionClock::kRate) % (DecisionClock::kRate / 4) == 0)
        Trace(fmt::format("at {:.1f},{:.1f} v {:.1f},{:.1f} e {:.2f} along {:.0f}/{:.0f} thrust {} state {}",
                          at.x, at.y, now.velocity.x, now.velocity.y, now.energy, _along, _route.Length(),
                          static_cast<int>(thrust), static_cast<int>(pip.flightState)) +
              fmt::format(" touched {} overUi {} ui {}", pip.pipInput && pip.pipInput->Touched(),
                          Input::IsPointerOverUI(kPrimaryFinger), static_cast<int>(CurrentUi())));
}

void Autopilot::Press(Thrust thrust, const FlightControlled& pip) {
    // Fingers the pip does not feel (they went down on a panel, which keeps them) are lifted, so that
    // the next press is a fresh touch.
    const PipInput* input = pip.pipInput.Get();
    if (!input || !input->IsActive()) {
        Release();
        return;
    }
    bool covered = (_primaryDown && Input::IsPointerOverUI(kPrimaryFinger)) ||
                   (_secondaryDown && Input::IsPointerOverUI(kSecondaryFinger));
    _unfelt = _primaryDown && !input->Touched() ? _unfelt + 1 : 0;
    if (_unfelt > 2 || covered) {
        // Somewhere else on the screen next time.
        Release();
        _unfelt = 0;
        _spot = (_spot + 1) % kSpots.size();
        return;
    }
    const float w = static_cast<float>(Screen::width), h = static_cast<float>(Screen::height);
    float pipX = w * 0.5f;
    if (Camera* camera = Camera::Main()) pipX = camera->WorldToScreenPoint(Vec3(BodyAt(pip), 0)).x;
    const float lo = w * 0.03f, hi = w * 0.97f;
    const Vec2 spot = kSpots[_spot];
    Vec2 right(std::clamp(pipX + spot.x * w, lo, hi), h * spot.y);
    Vec2 left(std::clamp(pipX - spot.x * w, lo, hi), h * spot.y);
    if (right.x <= pipX) right.x = std::min(w - 1, pipX + 20);
    if (left.x >= pipX) left.x = std::max(1.0f, pipX - 20);

    auto finger = [](InputEvent::Kind kind, int id, Vec2 p) {
        InputEvent e{kind};
        e.finger = id;
        e.position = p;
        Input::Queue(e);
    };
    auto hold = [&](bool want, bool& down, Vec2& at, int id, Vec2 where) {
        if (!want) {
            if (down) finger(InputEvent::Kind::FingerUp, id, at);
            down = false;
            return;
        }
        if (!down) {
            finger(InputEvent::Kind::FingerDown, id, where);
        } else if (glm::length(where - at) > 30) {
            finger(InputEvent::Kind::FingerMove, id, where);
        } else {
            return;
        }
        down = true;
        at = where;
    };
    bool any = thrust != Thrust::None;
    hold(any, _primaryDown, _primaryAt, kPrimaryFinger, thrust == Thrust::Left ? left : right);
    hold(thrust == Thrust::Both, _secondaryDown, _secondaryAt, kSecondaryFinger, left);
}

void Autopilot::Release() {
    auto up = [](bool& down, Vec2 at, int id) {
        if (!down) return;
        InputEvent e{InputEvent::Kind::FingerUp};
        e.finger = id;
        e.position = at;
        Input::Queue(e);
        down = false;
    };
    up(_primaryDown, _primaryAt, kPrimaryFinger);
    up(_secondaryDown, _secondaryAt, kSecondaryFinger);
}
