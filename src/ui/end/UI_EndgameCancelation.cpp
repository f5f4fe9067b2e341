/*
 * Counts down on screen before a run ends and, when time runs out, starts the spawn point's
 * end-game routine unless the countdown began in a tunnel. Begin notes the current spawn point,
 * opens the panel and starts one routine, which gives up once another spawn point is in charge.
 * EndingGame refuses a second start and stays set after the countdown has run out, until a cancel
 * or StopCountdown, also called on the globals' reset event, clears it.
 */
#include "ui/end/UI_EndgameCancelation.h"

#include <fmt/format.h>
#include <cmath>

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "flight/run/Level_Tunnel.h"
#include "flight/run/SpawnPoint.h"
#include "platform/Button.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UI_CorePanel.h"

namespace {
SpawnPoint* RunningSpawnPoint() {
    GameManager* run = GameManager::gameManager.Get();
    return run ? run->spawnPoint.Get() : nullptr;
}
}  // namespace

void UI_EndgameCancelation::Describe(Type<UI_EndgameCancelation>& type) {
    type.FIELD(_Countdown).FIELD(TempCountdown).FIELD(_startedFromTunnel).FIELD(EndingGame);
    type.FIELD(Btn_CancelEndGame).FIELD(_CorePanel).FIELD(_TimeVisual).FIELD(_Countdowntext);
    type.ACTION(PerformEndGameCountdown)
        .ACTION(PeformEndGameCountdownFromTunnel)
        .ACTION(CancelEndGameCountdown);
    type.ACTION(CancelEndGameCountdownFromTunnel).ACTION(StopCountdown).ACTION(ShowContent);
}

void UI_EndgameCancelation::OnCreate() {
    _CorePanel = GetComponent<UI_CorePanel>();
    _startedFromTunnel = false;
    // Taken once and kept while the panel is off: a countdown that ran out has left its flags set.
    if (Globals* globals = Globals::GameGlobals.Get())
        globals->OnResetEvent.Add(this, &UI_EndgameCancelation::StopCountdown);
}

void UI_EndgameCancelation::PerformEndGameCountdown(bool _cancancel) {
    if (EndingGame) return;
    // A countdown that ran out in the tunnel keeps its flag; a level end must not inherit it.
    _startedFromTunnel = false;
    Begin(_cancancel);
}

void UI_EndgameCancelation::PeformEndGameCountdownFromTunnel() {
    if (EndingGame) return;
    _startedFromTunnel = true;
    Begin(false);
}

void UI_EndgameCancelation::Begin(bool cancancel) {
    _run = Ref<SpawnPoint>(RunningSpawnPoint()).Id();
    // Comes before the routine starts, since it sets the TempCountdown that the loop counts down.
    ShowContent(true);
    if (!EndingGameCountdown.IsRunning()) EndingGameCountdown = StartRoutine(Countdown());
    if (Btn_CancelEndGame) Btn_CancelEndGame->Object().SetActive(cancancel);
    EndingGame = true;
}

bool UI_EndgameCancelation::SameRun() const { return Ref<SpawnPoint>(RunningSpawnPoint()).Id() == _run; }

ResumableRoutine UI_EndgameCancelation::Countdown() {
    while (TempCountdown > 0) {
        if (!SameRun()) {
            // Also clears the flags, so the new run can start a countdown of its own.
            StopCountdown();
            co_return;
        }
        TempCountdown -= 1;
        if (_Countdowntext) {
            _Countdowntext->SetText(fmt::format("{}", static_cast<int>(std::lround(TempCountdown))));
            SceneObject& label = _Countdowntext->Object();
            // Completed first, so the label grows back to its own scale, not to where a cut pop left it.
            Tweens::Kill(label, true);
            Tween(label).Scale(2, 0.4f).From();
        }
        co_await Seconds(1);
    }
    // Checked once more, as the run may have changed during the last second's wait.
    if (!SameRun()) {
        StopCountdown();
        co_return;
    }
    // Dropped before the calls below, so a StopCountdown they lead to finds no running countdown
    // and doesn't close the panel as well.
    EndingGameCountdown = {};
    if (!_startedFromTunnel)
        if (SpawnPoint* spawn = RunningSpawnPoint()) spawn->StartEndGameRoutine();
    ShowContent(false);  // may switch this object off, which ends the routine
}

void UI_EndgameCancelation::ShowContent(bool show) {
    if (show) {
        if (_CorePanel) _CorePanel->Open(false);
        // One more than the setting, because the loop subtracts before it shows: with _Countdown
        // at 3 it starts from 4, shows 3, 2, 1 and 0 for a second each and ends after 4 s, while
        // the bar is full after 3 s.
        TempCountdown = _Countdown + 1;
        if (_TimeVisual) {
            _TimeVisual->fillAmount = 0;
            Tweens::Kill(_TimeVisual);
            Tween(_TimeVisual).Field(&CanvasImage::fillAmount).To(1, _Countdown).Ease(Ease::Linear);
        }
    } else {
        if (_TimeVisual) {
            Tweens::Kill(_TimeVisual);
            _TimeVisual->fillAmount = 0;
        }
        if (_CorePanel) _CorePanel->Close();
    }
}

void UI_EndgameCancelation::CancelEndGameCountdown() {
    if (EndingGame) {
        StopRoutine(EndingGameCountdown);
        ShowContent(false);
        _startedFromTunnel = false;
        EndingGame = false;
    }
    // Runs even when no countdown was on: a finished run with a tunnel gets its hint shown.
    GameManager* run = GameManager::gameManager.Get();
    SpawnPoint* spawn = RunningSpawnPoint();
    if (run && run->IsFinished && spawn && spawn->tunnel) spawn->tunnel->ShowUIHint(true);
}

void UI_EndgameCancelation::CancelEndGameCountdownFromTunnel() {
    if (_startedFromTunnel) CancelEndGameCountdown();
}

void UI_EndgameCancelation::StopCountdown() {
    // Read before StopRoutine, which ends the routine it asks about; the panel closes only if a
    // countdown was running, while the flags clear either way.
    bool open = EndingGameCountdown.IsRunning();
    StopRoutine(EndingGameCountdown);
    if (open) ShowContent(false);
    _startedFromTunnel = false;
    EndingGame = false;
}
