/*
 * Queues spoken lines and shows them one at a time. AddContentElement filters a line,
 * ProcessDialogue rewrites its text, and the ShowUIDialogue routine takes it from the queue,
 * chooses a panel from the pip's flight state and waits while that panel's ShowingText is on. For
 * the bubble a second routine, UpdatePanelPosition, places panel and tail frame by frame.
 * KillDialogue drops queue and routines, CloseDialogPanel hides the panels, so a full stop needs
 * both.
 */
#include "quests/dialogue/DialogueManager.h"

#include <algorithm>

#include "core/game/Globals.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/LineRenderer.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Timeline.h"
#include "platform/TweenAnimation.h"
#include "quests/Quest_Conditions.h"
#include "ui/dialogue/DialoguePanel.h"

namespace {
using States = FlightControlled::Flight_States;

// The search goes on behind the inserted text, so a replacement containing the sought text is not
// expanded again: "a" to "aa" turns "ba" into "baa" and ends. An empty search text would match
// everywhere.
void ReplaceAll(std::string& text, std::string_view find, std::string_view with) {
    if (find.empty()) return;
    for (size_t at = text.find(find); at != std::string::npos; at = text.find(find, at + with.size()))
        text.replace(at, find.size(), with);
}

/// Share of the view kept free around the bubble, so that it never touches the screen's edge.
constexpr float kScreenMargin = 0.02f;
}  // namespace

void DialogueManager::Describe(Type<DialogueManager>& type) {
    type.FIELD(_TargetPanel).FIELD(_UIDialoguePanel).FIELD(_IngameDialoguePanel).FIELD(_Frame);
    type.FIELD(_preDialogDisableCharacterControl).FIELD(dialogueQue).FIELD(_lastName).FIELD(_activeDirector);
    type.FIELD(_hasActiveContent).FIELD(_activeDialogueElement).FIELD(_activeString).FIELD(StageQuestSprites);
    type.FIELD(StageQuestSpriteNames).FIELD(DialogLists).FIELD(_PanelType).FIELD(_elementPosition);
    type.FIELD(_mainCam).FIELD(disableDialog).FIELD(_keepUpdatingPanelPosition).FIELD(_holdingPip);
    type.ACTION(ResetDialogueManager)
        .ACTION(KillDialogue)
        .ACTION(CloseDialogPanel)
        .ACTION(IsDialogInDistance);
}

void DialogueManager::OnCreate() {
    if (!_TargetPanel) _TargetPanel = _UIDialoguePanel;
}

FlightControlled* DialogueManager::Pip() const { return Globals::FlownPip(); }

Camera* DialogueManager::MainCamera() {
    if (!_mainCam) _mainCam = Camera::Main();
    return _mainCam.Get();
}

// ---- admission ------------------------------------------------------------------------------------

bool DialogueManager::IsDialogInDistance() {
    // Distance is measured to the first waiting line, not to a line being added. The line on show
    // has already left the queue, so with nothing behind it the answer is true however far the pip
    // flies.
    if (dialogueQue.empty()) return true;
    FlightControlled* pip = Pip();
    if (!pip) return true;
    if (glm::distance(pip->Position(), dialogueQue.front().dposition) > kTalkDistance) {
        CloseDialogPanel();
        return false;
    }
    return true;
}

void DialogueManager::AddContentElement(DialogueContentElement line) {
    if (disableDialog) {
        KillDialogue();
        CloseDialogPanel();
        return;
    }
    if (!IsDialogInDistance()) return;
    for (const DialogueContentElement& queued : dialogueQue)
        if (queued._LocalizedString.key == line._LocalizedString.key) return;
    if (!dialogueQue.empty() && line.textType == _activeDialogueElement.textType) return;

    DialoguePanel* screen = _UIDialoguePanel.Get();
    DialoguePanel* bubble = _IngameDialoguePanel.Get();
    if (screen && screen->ShowingText) {
        if (!_lastName.empty() && line.ownerName != _lastName) KillDialogue();
        // A robot's thanks are not talked over by its own chatter.
        if (_activeDialogueElement.prio && !line.prio) return;
    } else if (bubble && bubble->ShowingText) {
        if (!_lastName.empty() && line.ownerName != _lastName) KillDialogue();
    }

    DialoguePanel* target = _TargetPanel.Get();
    // A show routine that ran out leaves _showDialogSet on. Clearing it while no text is showing
    // lets the end of this method start a new routine; otherwise the line would sit in the queue
    // unshown.
    if (_showDialogSet && !(target && target->ShowingText)) {
        StopRoutine(_showDialog);
        _showDialogSet = false;
    }

    // A priority line empties the queue and stops the show routine, so it comes up next; other
    // lines queue behind those waiting. ShowUIDialogue sets the panel type again from the flight
    // state.
    if (line.prio) {
        KillDialogue();
        CloseDialogPanel();
        _PanelType = PanelType::UI;
    } else {
        CloseDialogPanel();
        _PanelType = PanelType::Ingame;
    }

    dialogueQue.push_back(ProcessDialogue(std::move(line)));
    if (!_showDialogSet) {
        _showDialog = StartRoutine(ShowUIDialogue());
        _showDialogSet = true;
    }
}

// The count goes in before the colour tag, so a percent sign inside that tag is left alone. With
// QuestItemTotal 5, "Find %" becomes "Find 5". A line without text comes back unchanged.
DialogueContentElement DialogueManager::ProcessDialogue(DialogueContentElement line) const {
    std::string text = line._LocalizedString.Text();
    if (text.empty()) return line;
    if (const Quest_Conditions* quest = line.quests.Get())
        ReplaceAll(text, "%", std::to_string(quest->QuestItemTotal));
    ReplaceAll(text, "[#", line.colorTag);
    ReplaceAll(text, "#]", "</color>");
    ReplaceAll(text, "[!", "<b>");
    ReplaceAll(text, "!]", "</b>");
    if (!StageQuestSpriteNames.empty()) {
        // One draw serves the whole line, so every [random] in it shows the same picture.
        const std::string& name =
            StageQuestSpriteNames[size_t(Random::Range(0, int(StageQuestSpriteNames.size())))];
        ReplaceAll(text, "[random]", "<sprite name=\"" + name + "\">");
    }
    ReplaceAll(text, "[-", "<sprite name=\"");
    ReplaceAll(text, "-]", "\">");
    // A tiny last word, so that the reveal's final step shows the line's real end with nothing missing.
    text += " <size=1%> \xc3\xa1</size>";
    line._Text = std::move(text);
    return line;
}

// ---- showing --------------------------------------------------------------------------------------

ResumableRoutine DialogueManager::ShowUIDialogue() {
    if (disableDialog) co_return;
    while (!dialogueQue.empty()) {
        if (disableDialog) {
            KillDialogue();
            CloseDialogPanel();
            co_return;
        }
        if (!IsDialogInDistance() || dialogueQue.front().textType == TextType::None) {
            if (!dialogueQue.empty()) dialogueQue.erase(dialogueQue.begin());
            continue;
        }
        DialogueContentElement line = dialogueQue.front();
        FlightControlled* pip = Pip();
        const States state = pip ? pip->flightState : States::flight;
        if (state == States::wait || state == States::Landed) {
            CloseDialogPanel();
            _PanelType = PanelType::UI;
            _TargetPanel = _UIDialoguePanel;
        } else {
            _PanelType = PanelType::Ingame;
            _TargetPanel = _IngameDialoguePanel;
            if (DialoguePanel* bubble = _TargetPanel.Get()) bubble->SetPosition(line.dposition);
            _elementPosition = line.dposition;
            // A placement routine still running from the line before is kept; it reads
            // _elementPosition anew each frame and so follows the new point.
            if (!_updatePanelPosition.IsRunning()) _updatePanelPosition = StartRoutine(UpdatePanelPosition());
        }
        if (line.forceInGameDialog) _PanelType = PanelType::Ingame;

        if (line.disableCharacterMovement && pip) {
            // Only these three states are saved, so a pip that is already DisabledAndKinematic
            // does not overwrite the state to give back.
            if (state == States::wait || state == States::flight || state == States::Landed)
                _preDialogDisableCharacterControl = state;
            pip->SetFlightState(States::DisabledAndKinematic);
            // An earlier move is ended first, so that two do not pull at once. For a line at (10,
            // 5) the pip is moved to (10, 23, 0).
            _holdMove.Kill();
            _holdMove = Tween(pip->Object())
                            .Move({line.dposition.x, line.dposition.y + kHoldHeight, 0}, kHoldMoveTime);
            _holdingPip = true;
        }
        if (line.textType == TextType::Positive && line.director) {
            _activeDirector = line.director;
            _activeDirector->Play();
        }

        if (DialoguePanel* target = _TargetPanel.Get()) target->SetDialogueContent(line);
        _lastName = line.ownerName;
        _activeDialogueElement = line;
        _activeString = line._LocalizedString;

        // The line leaves the queue before the wait, so the queue holds waiting lines only and the
        // distance and duplicate tests pass over the one on show.
        auto head = std::find(dialogueQue.begin(), dialogueQue.end(), line);
        if (head != dialogueQue.end()) dialogueQue.erase(head);
        co_await WaitForDialogEnd();

        GiveBackPip();
        if (TimelinePlayer* director = _activeDirector.Get()) director->Stop();
        _activeDirector.Reset();
        _activeString = LocalizedTerm();
        co_await EndOfFrame();
        if (dialogueQue.empty()) break;
        co_await NextFrame();
    }
}

// Reads the target anew each frame. A missing panel or disableDialog also ends the wait, so the
// queue does not hang on a panel that is gone.
ResumableRoutine DialogueManager::WaitForDialogEnd() {
    while (!disableDialog) {
        DialoguePanel* target = _TargetPanel.Get();
        if (!target || !target->ShowingText) break;
        co_await NextFrame();
    }
}

// Called at a line's end and by KillDialogue; the flag makes a second call do nothing. The move
// has to end before the state returns, or it would go on pulling a pip that flies again.
void DialogueManager::GiveBackPip() {
    if (!_holdingPip) return;
    _holdingPip = false;
    _holdMove.Kill();
    if (FlightControlled* pip = Pip()) pip->SetFlightState(_preDialogDisableCharacterControl);
}

void DialogueManager::ResetDialogueManager() {
    KillDialogue();
    CloseDialogPanel();
}

// Stopping the show routine skips the steps behind its wait, which is why the pip is given back
// here as well.
void DialogueManager::KillDialogue() {
    StopRoutine(_showDialog);
    _showDialogSet = false;
    StopRoutine(_updatePanelPosition);
    dialogueQue.clear();
    GiveBackPip();
    _hasActiveContent = false;
    if (!_TargetPanel) {
        _TargetPanel = _UIDialoguePanel;
        if (DialoguePanel* screen = _TargetPanel.Get()) {
            screen->StopShowingText();
            screen->ShowingText = false;
        }
    }
}

// The queue and the show routine are untouched, so waiting lines survive this call.
void DialogueManager::CloseDialogPanel() {
    DialoguePanel* hidden[3] = {_TargetPanel.Get(), _UIDialoguePanel.Get(), _IngameDialoguePanel.Get()};
    for (DialoguePanel* panel : hidden)
        if (panel) panel->DisplayDialogPanel(false, true);
    _keepUpdatingPanelPosition = false;
    StopRoutine(_updatePanelPosition);
}

// ---- the bubble's place and tail ------------------------------------------------------------------

Vec3 DialogueManager::BubblePosition(Vec3 linePoint, Vec3 pip, const Camera* camera, Rect box) {
    const Vec3 mid = (linePoint + pip) * 0.5f;
    if (!camera) return mid;
    // Two opposite corners of the box are projected at the midpoint's depth; the shift found in
    // view shares is then applied to the projected midpoint.
    const Vec3 lo = camera->WorldToViewportPoint(mid + Vec3(box.x, box.y, 0));
    const Vec3 hi = camera->WorldToViewportPoint(mid + Vec3(box.x + box.width, box.y + box.height, 0));
    if (lo.z <= 0) return mid;  // behind the camera: nothing sensible to keep on screen
    // How far the box has to move, as a share of the view, to lie inside the margins.
    auto shift = [](float low, float high) {
        // The margins leave room for 0.96 of the view. A box from 0.90 to 1.05 moves by -0.07 and
        // ends at 0.98. One from 0.2 to 1.2 is too wide for both margins and is centred by moving
        // -0.2.
        const float room = 1 - 2 * kScreenMargin;
        if (high - low >= room) return 0.5f - (low + high) * 0.5f;
        if (low < kScreenMargin) return kScreenMargin - low;
        if (high > 1 - kScreenMargin) return 1 - kScreenMargin - high;
        return 0.0f;
    };
    const Vec3 centre = camera->WorldToViewportPoint(mid);
    const Vec3 moved =
        camera->ViewportToWorldPoint({centre.x + shift(lo.x, hi.x), centre.y + shift(lo.y, hi.y), centre.z});
    return {moved.x, moved.y, mid.z};
}

// The tail covers 60 percent of the way and sags in between. From corner (0, 0) to a line's point
// at (100, -28), raised to (100, 0), it runs through (15, -2), (35, -3) and (50, -3) to (60, 0).
void DialogueManager::TailPoints(Vec3 corner, Vec3 linePoint, Vec3 out[5]) {
    const Vec3 p = linePoint + Vec3(0, kTailRise, 0);
    auto at = [&](float share) { return corner + (p - corner) * share; };
    out[0] = corner;
    out[1] = at(0.15f) + Vec3(0, -2, 0);
    out[2] = at(0.35f) + Vec3(0, -3, 0);
    out[3] = at(0.5f) + Vec3(0, -3, 0);
    out[4] = at(0.6f);
}

// Subtracting half the reference size puts the canvas's middle at the bubble's position. A 200 by
// 100 canvas at scale 0.1 gives (-10, -5, 20, 10). Without a canvas the empty box makes
// BubblePosition keep just the midpoint in view.
Rect DialogueManager::BubbleBox(const DialoguePanel& bubble) {
    const Canvas* canvas = bubble.GetComponent<Canvas>();
    if (!canvas) return {0, 0, 0, 0};
    const float scale = canvas->worldScale;
    const Vec2 half = canvas->referenceSize * 0.5f;
    Rect box{-half.x * scale, -half.y * scale, canvas->referenceSize.x * scale,
             canvas->referenceSize.y * scale};
    if (const CanvasImage* back = bubble._UIBG.Get())
        if (const auto* rect = back->GetComponent<LayoutRect>(); rect && rect->IsLaidOut()) {
            const Rect r = rect->CanvasRect();
            box = {(r.x - half.x) * scale, (r.y - half.y) * scale, r.width * scale, r.height * scale};
        }
    return box;
}

ResumableRoutine DialogueManager::UpdatePanelPosition() {
    MainCamera();
    DialoguePanel* first = _TargetPanel.Get();
    if (first && first->_lr) first->_lr->SetEnabled(true);
    // Set before the distance test, because that test may close the panels and clear the flag; the
    // other order would undo the closing.
    _keepUpdatingPanelPosition = true;
    IsDialogInDistance();
    while (PlaceBubble()) co_await NextFrame();
}

bool DialogueManager::PlaceBubble() {
    DialoguePanel* target = _TargetPanel.Get();
    if (!_keepUpdatingPanelPosition) {
        if (target && target->_lr) target->_lr->SetEnabled(false);
        return false;
    }
    IsDialogInDistance();
    if (_PanelType != PanelType::Ingame) {
        // The handle is emptied so that the next bubble line finds no running routine and starts
        // its own.
        _updatePanelPosition = {};
        _keepUpdatingPanelPosition = false;
        return false;
    }
    FlightControlled* pip = Pip();
    if (!target || !pip) return true;

    const Vec3 placed = BubblePosition(_elementPosition, pip->Position(), MainCamera(), BubbleBox(*target));
    target->SetPosition({placed.x, placed.y, target->Position().z});

    // The tail comes after the panel's move and the corner offset, because it starts at the
    // corner's place in the world.
    if (LineRenderer* tail = target->_lr.Get()) {
        if (Camera* camera = MainCamera())
            target->DialogCornerOffset(camera->WorldToViewportPoint(_elementPosition).x);
        Vec3 corner = target->Position();
        if (CanvasImage* image = target->dialogCorner.Get()) {
            auto* rect = image->GetComponent<LayoutRect>();
            Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
            if (canvas) corner = canvas->CanvasToWorld(rect->CanvasRect().Center());
        }
        Vec3 points[5];
        TailPoints(corner, _elementPosition, points);
        for (Vec3& p : points) p.z = corner.z;
        tail->SetPositions(points);
    }
    return true;
}
