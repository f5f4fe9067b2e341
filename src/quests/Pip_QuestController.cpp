/*
 * Takes the level's quest from set-up to finish and keeps its score. SetupQuest gathers the
 * holders, picks the quest and has the matching holders bring out their items, which fixes both
 * the quest's Target and the target score. StartQuest then marks the quest active and starts the
 * holders' own logic. During the run the holders report back through AddQuestProgress and
 * AddScore. The quest asset is shared with the holders, which also write its Target and Delivered.
 */
#include "quests/Pip_QuestController.h"

#include <algorithm>
#include <cmath>

#include "core/data/PersistantData.h"
#include "core/game/GameManager.h"
#include "core/save/SaveLoad.h"
#include "flight/run/SpawnPoint.h"
#include "platform/Scene.h"
#include "quests/QuestItem_Holder.h"
#include "ui/core/UIAnimation.h"
#include "ui/core/UI_Manager.h"
#include "ui/quest/UI_PickupCounterBar.h"

namespace {
constexpr float kCounterBarSlide = -400;  // canvas units; the bar comes down from above
}  // namespace

void Pip_QuestController::Describe(Type<Pip_QuestController>& type) {
    type.Base<Singleton<Pip_QuestController>>();
    type.FIELD(_hasActiveQuest).FIELD(_activeQuest).FIELD(QuestItemHolders).FIELD(activeQuestType);
    type.FIELD(questTypes).FIELD(OnQuestStart).FIELD(OnQuestScoreUpdated).FIELD(_starScore).FIELD(questScore);
    type.FIELD(targetScore);
    type.ACTION(SetupQuest).ACTION(StartQuest).ACTION(AddQuestProgress).ACTION(AddScore);
    type.ACTION(SetupTargetScore).ACTION(GetStarScore).ACTION(GetQuestScore).ACTION(GetQuestScoreNormalized);
    type.ACTION(FinishQuest).ACTION(SetQuestUIActive).ACTION(SetQuestUI);
    type.ACTION(ActiveTarget).ACTION(ActiveDelivered).ACTION(ActiveProgress);
}

// The test is written as !(target > 0) so that a NaN target gives 0 as well.
int Pip_QuestController::StarsFor(float score, float target) {
    // A quest with nothing to score (the tutorial's) would divide by zero.
    if (!(target > 0)) return 0;
    // A score of 5 out of 9 gives 5 / 9 * 3 = 1.67, so one star; 6 gives two and the full 9 gives
    // three.
    const float stars = std::floor(score / target * 3.0f);
    // Converting NaN to int is undefined and clamp would let it through. An infinite result also
    // gives 0 here, not 3.
    if (!std::isfinite(stars)) return 0;
    return static_cast<int>(std::clamp(stars, 0.0f, 3.0f));
}

// Not clamped: a score of 12 against a target of 10 gives 1.2, so a caller drawing a bar has to
// limit it.
float Pip_QuestController::GetQuestScoreNormalized() const {
    if (!(targetScore > 0)) return 0;
    return questScore / targetScore;
}

// Worked out afresh instead of returning _starScore, because a time trial's set-up writes
// questScore directly and _starScore does not follow until the next AddScore.
int Pip_QuestController::GetStarScore() const { return StarsFor(questScore, targetScore); }

// Clears the score too, so a quest that starts with points must set questScore after this call.
void Pip_QuestController::SetupTargetScore(float amount) {
    targetScore = amount;
    _starScore = 0;
    questScore = 0;
}

void Pip_QuestController::AddScore(float amount) {
    questScore += amount;
    _starScore = StarsFor(questScore, targetScore);
    // Raised after both values are updated, so listeners read the new score and stars.
    OnQuestScoreUpdated.Raise();
}

// The order matters: Init fills the holder list that EnableQuestObjectives walks, and the quest
// must be picked before the holders' kinds are compared with it.
void Pip_QuestController::SetupQuest() {
    Init();
    SetActiveQuestType();
    EnableQuestObjectives();
}

void Pip_QuestController::Init() {
    QuestItemHolders.clear();
    for (QuestItem_Holder* holder : FindAllOfType<QuestItem_Holder>(false))
        QuestItemHolders.emplace_back(holder);
    ResetQuest();
}

void Pip_QuestController::ResetQuest() {
    if (_activeQuest) _activeQuest->ResetQuest();
}

void Pip_QuestController::SetActiveQuestType() {
    if (PersistantData::QuestTypeToPlay != QuestType::None) activeQuestType = PersistantData::QuestTypeToPlay;
    for (PipQuest* quest : questTypes)
        if (quest && quest->type == activeQuestType) _activeQuest = quest;
}

void Pip_QuestController::EnableQuestObjectives() {
    for (const Ref<QuestItem_Holder>& ref : QuestItemHolders) {
        if (QuestItem_Holder* holder = ref.Get()) holder->Init();
        // Init may have switched things off; look again.
        QuestItem_Holder* holder = ref.Get();
        // A holder that fails this test stays as its Init left it, with its items switched off.
        if (holder && _activeQuest && holder->IsActive() && holder->Enabled() &&
            holder->type == _activeQuest->type)
            holder->ActivateQuestObjectives(_activeQuest);
    }
}

void Pip_QuestController::StartQuest() {
    if (_activeQuest) {
        _activeQuest->Delivered = 0;
        _activeQuest->progress = QuestProgress::Active;
    }
    _hasActiveQuest = true;
    if (SaveLoad::data_level && _activeQuest) SaveLoad::data_level->QuestType = _activeQuest->type;
    for (const Ref<QuestItem_Holder>& ref : QuestItemHolders)
        if (QuestItem_Holder* holder = ref.Get(); holder && holder->type == activeQuestType)
            holder->StartQuestLogic();
    // Raised last, so listeners find the quest active and the first balloon of a time trial
    // already open.
    OnQuestStart.Raise();
}

void Pip_QuestController::AddQuestProgress(int amount) {
    if (!_hasActiveQuest || !_activeQuest) return;
    _activeQuest->AddProgress(amount);
    // Reaching the target ends the run here for a time trial alone. A puzzle is closed by its
    // holder, which reads the progress and finishes the tape.
    if (_activeQuest->Delivered >= _activeQuest->Target && _activeQuest->type == QuestType::TimeTrial)
        FinishQuest();
}

QuestItem_Holder* Pip_QuestController::GetQuestItemHolder(QuestType type) const {
    for (const Ref<QuestItem_Holder>& ref : QuestItemHolders)
        if (QuestItem_Holder* holder = ref.Get(); holder && holder->type == type) return holder;
    return nullptr;
}

QuestItem_Holder* Pip_QuestController::GetActiveItemHolder() const {
    return _activeQuest ? GetQuestItemHolder(_activeQuest->type) : nullptr;
}

void Pip_QuestController::FinishQuest() {
    GameManager* run = GameManager::gameManager.Get();
    if (SpawnPoint* spawn = run ? run->spawnPoint.Get() : nullptr) spawn->StartEndGame();
}

void Pip_QuestController::SetQuestUIActive(bool on) {
    if (!_activeQuest || _activeQuest->type != QuestType::Pickup) return;
    UI_Manager* ui = UI_Manager::Instance();
    UIAnimation* animation = ui ? ui->ui_animation.Get() : nullptr;
    UI_PickupCounterBar* bar = ui ? ui->ui_pickupCounterBar.Get() : nullptr;
    if (!animation || !bar) return;
    if (on)
        animation->OpenUIPanel(&bar->Object(), kCounterBarSlide);
    else
        animation->CloseUIPanel(&bar->Object(), kCounterBarSlide);
}

void Pip_QuestController::SetQuestUI() {
    if (!_activeQuest || _activeQuest->type != QuestType::Pickup) return;
    SetQuestUIActive(true);
    UI_Manager* ui = UI_Manager::Instance();
    if (UI_PickupCounterBar* bar = ui ? ui->ui_pickupCounterBar.Get() : nullptr) {
        bar->RegisterSliderProgress();
        bar->SetupCollectablesUI();
    }
}

// Listeners do not survive a disable; they have to add themselves again afterwards.
void Pip_QuestController::OnDisabled() {
    OnQuestStart.Clear();
    OnQuestScoreUpdated.Clear();
}
