/*
 * Polls the game once a frame and brings the pill up to date, with no events to subscribe to. The
 * counts come from the quest controller, the meter from the tape of the local pip, and the opacity
 * from the UI state and the game state together. Each of the three parts copes with its source
 * being absent, so the pill can exist before a run does.
 */
#include "ui/level/QuestTally.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/GameManager.h"
#include "flight/pip/FlightControlled.h"
#include "flight/tape/StickyTape.h"
#include "platform/Canvas.h"
#include "platform/CanvasImage.h"
#include "platform/CanvasText.h"
#include "platform/Time.h"
#include "quests/Pip_QuestController.h"
#include "ui/core/UI_Manager.h"

void QuestTally::Describe(Type<QuestTally>& type) {
    type.FIELD(count).Required().FIELD(group).FIELD(tapeMeter).FIELD(tapeColor).FIELD(tapeLowColor);
    type.FIELD(lowShare).FIELD(fadeSeconds);
}

// A roll of 20 with 15 used gives 0.25, which at the default lowShare already takes the low
// colour. A roll without length counts as used up, which also avoids dividing by zero.
float QuestTally::TapeLeft(float totalLength, float maxLength) {
    if (maxLength <= 0) return 0;
    return std::clamp(1 - totalLength / maxLength, 0.0f, 1.0f);
}

void QuestTally::OnCreate() {
    if (!group) group = GetComponent<CanvasGroup>();
}

void QuestTally::OnFrame() {
    Pip_QuestController* quests = Pip_QuestController::Instance();
    const int done = quests ? quests->ActiveDelivered() : 0;
    const int target = quests ? quests->ActiveTarget() : 0;
    // The text is rebuilt only when a number changes. The shown values start at -1, so the first
    // frame writes even "0 / 0".
    if (CanvasText* text = count.Get(); text && (done != _shownDone || target != _shownTarget)) {
        text->SetText(fmt::format("<b>{} / {}</b>", done, target));
        _shownDone = done;
        _shownTarget = target;
    }
    GameManager* run = GameManager::gameManager.Get();
    if (CanvasImage* meter = tapeMeter.Get()) {
        FlightControlled* pip = run ? run->localCharacter() : nullptr;
        const StickyTape* tape = pip ? pip->_stickyTape.Get() : nullptr;
        // No pip, no tape or an idle one all read as a full roll.
        const float left = tape && tape->isActive ? TapeLeft(tape->TotalLength, tape->maxLength) : 1.0f;
        meter->fillAmount = left;
        meter->color = left <= lowShare ? tapeLowColor : tapeColor;
    }
    if (CanvasGroup* g = group.Get()) {
        // In play only: the pill would stand over the pause menu and the end screen's card.
        const UI_Manager* ui = UI_Manager::Instance();
        // A photo walk or a puzzle plays in the pre-game screen's HUD, which has no bar of its own.
        const bool playScreen =
            ui && (ui->currentState == UIState::PlayPreGame || ui->currentState == UIState::PlayPickup);
        // A missing UI manager or game manager counts as not in play, so the pill fades out.
        const bool inPlay = playScreen && run && run->getGameState() != GameManager::GameStates::GameEnd &&
                            run->getGameState() != GameManager::GameStates::Crashed;
        // Unscaled time keeps the fade going while game time is stopped. At 0.25 seconds a frame
        // of 0.05 moves the alpha by 0.2; a fade time of 0 switches it in one frame.
        const float step = fadeSeconds > 0 ? Time::unscaledDeltaTime / fadeSeconds : 1.0f;
        g->alpha = std::clamp(g->alpha + (inPlay ? step : -step), 0.0f, 1.0f);
    }
}
