#include "quests/dialogue/DialogueListener.h"

#include "core/game/GameManager.h"
#include "core/game/Globals.h"
#include "platform/SceneObject.h"
#include "platform/TweenAnimation.h"
#include "quests/Pip_QuestController.h"
#include "quests/dialogue/DialogueManager.h"

namespace {
constexpr float kHintFade = 0.5f;  // seconds
}

void DialogueListener::Describe(Type<DialogueListener>& type) {
    type.FIELD(textContentID)
        .FIELD(_Name)
        .FIELD(_Color)
        .FIELD(_ConversationHintIcon)
        .FIELD(_ConversationHintCircle);
    type.FIELD(DContent).FIELD(DCurrent).FIELD(Init).FIELD(IsTriggered).FIELD(_dialogStateChanged);
    type.FIELD(_isCharacterLanded).FIELD(CloseDialogueDistance).FIELD(AdditionalInstuction).FIELD(IsEddy);
    type.FIELD(forceInGameDialog).FIELD(m_TargetPosition);
    type.ACTION(ResetDialogueListener).ACTION(ToggleConversationFeedback).ACTION(ShowConversationFeedback);
}

bool DialogueListener::RunAllowsTalk() {
    if (!GameManager::gameManager) return true;
    Pip_QuestController* quests = Pip_QuestController::Instance();
    return quests && quests->activeQuestType == QuestType::Pickup;
}

void DialogueListener::ResetDialogueListener() {
    // The robot's delivery conditions reset here (Quest_Conditions::ResetQuestDialogue) once they exist.
    SetEnabled(true);
    DCurrent = 0;
    IsTriggered = false;
    ToggleConversationFeedback();
    if (!GameManager::gameManager || !RunAllowsTalk()) ShowConversationFeedback(false);
}

void DialogueListener::ToggleConversationFeedback() {
    if (DCurrent < 0 || DCurrent >= static_cast<int>(DContent.size())) return;
    const Devent kind = DContent[static_cast<size_t>(DCurrent)].Type;
    // A pip carrying a quest item shows the hint too, once the pip's backpack exists.
    ShowConversationFeedback(kind == Devent::Conversation || kind == Devent::Conversation_Custom);
}

void DialogueListener::ShowConversationFeedback(bool show) {
    SpriteRenderer* circle = _ConversationHintCircle.Get();
    SpriteRenderer* icon = _ConversationHintIcon.Get();
    if (!circle || !icon) return;
    if (show) {
        const DialogueManager* dialogue =
            Globals::GameGlobals ? Globals::GameGlobals->dialogManager.Get() : nullptr;
        if (dialogue && dialogue->disableDialog) return;
        Tweens::Kill(*circle);
        Tweens::Kill(circle->Object());
        Tween(*circle).Fade(0.5f, kHintFade);
        Tween(circle->Object()).Rotate({0, 0, 360}, 12, TurnMode::By).Ease(Ease::InOutSine).Loop(Loop::Yoyo);
        Tween(circle->Object()).PunchScale({1.5f, 1.5f, 1.5f}, 2.5f, 1, 1);
        Tween(*icon).Fade(0.9f, kHintFade);
    } else {
        for (SpriteRenderer* r : {circle, icon}) {
            Tweens::Kill(*r, true);
            Tween(*r).Fade(0, kHintFade);
        }
    }
}
