/*
 * Shows a run's time beside the best time on a card that slides and fades in. SetData stores the
 * two times and has to come before OpenPanel, which either closes the card for want of a time or
 * starts OpenPanelSequence. ClosePanel stops that sequence and hides the card, at once or with a
 * fade.
 */
#include "ui/cards/UI_LeaderboardPanel.h"

#include <fmt/format.h>
#include <cmath>

#include "core/audio/SFXenums.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "ui/core/UiSound.h"

void UI_LeaderboardPanel::Describe(Type<UI_LeaderboardPanel>& type) {
    type.FIELD(_LeaderboardsButton).FIELD(_mainCanvasGroup).FIELD(_currentTime).FIELD(_bestTime);
    type.FIELD(_currentTimeHeader)
        .FIELD(_bestTimeHeader)
        .FIELD(_BestTimeStamp)
        .FIELD(_newCurrent)
        .FIELD(_newBest);
    type.ACTION(SetData).ACTION(OpenPanel).ACTION(ClosePanel).ACTION(FormatTime);
}

std::string UI_LeaderboardPanel::FormatTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    // Rounded to whole milliseconds before the split, so a carry reaches the seconds: 59.9996 s
    // becomes 60000 ms and reads 60s:000. NaN, infinite and negative times were turned into 0
    // above.
    long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    return fmt::format("{:02}s:{:03}", ms / 1000, ms % 1000);
}

void UI_LeaderboardPanel::OnCreate() {
    if (!_mainCanvasGroup) _mainCanvasGroup = GetComponent<CanvasGroup>();
    _rect = GetComponent<LayoutRect>();
    // The resting place is taken once, before a slide can move the card; each opening starts from
    // it and returns to it.
    _place = _rect ? Vec3(_rect->position, 0) : Object().LocalPosition();
}

void UI_LeaderboardPanel::SetData(float _current, float _best) {
    // A time above 10000 becomes 0, which makes OpenPanel close the card instead of showing it.
    _newCurrent = _current > 10000 ? 0 : _current;
    _newBest = _best;
}

void UI_LeaderboardPanel::OpenPanel() {
    if (_newCurrent <= 0) {
        ClosePanel(true);
        return;
    }
    Restart(_openPanel, OpenPanelSequence());
}

void UI_LeaderboardPanel::ClosePanel(bool _quick) {
    // Stopped first, or a sequence waiting out its second would switch the button back on after
    // the close.
    StopRoutine(_openPanel);
    if (_LeaderboardsButton) {
        Tweens::Kill(_LeaderboardsButton->Object());
        _LeaderboardsButton->Object().SetActive(false);
    }
    if (!_mainCanvasGroup) return;
    // A card that is not shown lets touches through to the game.
    _mainCanvasGroup->blocksTouches = false;
    Tweens::Kill(_mainCanvasGroup);
    if (_quick)
        _mainCanvasGroup->alpha = 0;
    else
        Tween(_mainCanvasGroup).Fade(0, 0.25f);
}

ResumableRoutine UI_LeaderboardPanel::OpenPanelSequence() {
    bool hasBest = _newBest > -1;
    if (hasBest) {
        PlayUiSound(SFXenums::QuesetComplete_NewHighscore);
        if (_bestTimeHeader) {
            _bestTimeHeader->Object().SetActive(true);
            _bestTimeHeader->SetText("Best");
        }
        if (_currentTimeHeader) _currentTimeHeader->SetText("Time");
    } else {
        // Without an earlier best the run's own time is the best, so it is shown under that
        // heading and the second column is hidden.
        if (_currentTimeHeader) _currentTimeHeader->SetText("Best");
        if (_bestTimeHeader) _bestTimeHeader->Object().SetActive(false);
        if (_bestTime) _bestTime->color.a = 0;
    }
    if (_currentTime) _currentTime->SetText(_newCurrent > 0 ? FormatTime(_newCurrent) : "No Score");

    if (_LeaderboardsButton) Tweens::Kill(_LeaderboardsButton->Object());
    if (_mainCanvasGroup) {
        Tweens::Kill(_mainCanvasGroup);
        _mainCanvasGroup->blocksTouches = true;
        Tween(_mainCanvasGroup).Fade(1, 0.25f);
    }
    // On a canvas the layout places the card, so the slide moves its layout position.
    if (LayoutRect* rect = _rect.Get()) {
        Tweens::Kill(*rect);
        rect->position = Vec2(_place) + Vec2(200, 0);
        Tween(*rect).Field(&LayoutRect::position).To(Vec2(_place), 0.5f);
    } else {
        SceneObject& card = Object();
        Tweens::Kill(card);
        card.SetLocalPosition(_place + Vec3(200, 0, 0));
        Tween(card).LocalMove(_place, 0.5f);
    }
    if (_BestTimeStamp) {
        Tweens::Kill(_BestTimeStamp);
        _BestTimeStamp->color.a = 0;
    }
    // The button and the verdict on the best time wait until the slide of half a second is over.
    co_await Seconds(1);

    if (_LeaderboardsButton) {
        SceneObject& button = _LeaderboardsButton->Object();
        button.SetActive(true);
        button.SetLocalScale(Vec3(1, 0, 1));
        Tween(button).ScaleY(1, 0.5f);
    }
    if (!hasBest) co_return;
    // Lower is better, and _newBest is the time to beat: with a best of 80 and a run of 75.25 the
    // stamp appears. With a best of 70, or an equal time, the best time is written out instead.
    if (_newBest > _newCurrent) {
        if (_bestTime) _bestTime->color.a = 0;
        if (_BestTimeStamp) {
            Tween(_BestTimeStamp).Fade(1, 0.75f);
            _BestTimeStamp->Object().SetLocalScale(Vec3(2));
            Tween(_BestTimeStamp->Object()).Scale(1, 1);
        }
    } else if (_bestTime) {
        _bestTime->color.a = 1;
        _bestTime->SetText(FormatTime(_newBest));
    }
}
