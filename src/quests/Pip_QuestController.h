#pragma once
// The run's quest service: picks the run's quest kind and asset, prepares the level's item holders,
// starts the quest, counts its progress and keeps its score, which it turns into 0 to 3 stars.
//
//   auto* quests = Pip_QuestController::Instance();
//   quests->SetupQuest();   // the launch sequence
//   quests->StartQuest();
//   int stars = quests->GetStarScore();
//
// The controller keeps its kind and score between runs; each set-up overwrites what it owns.
#include <vector>

#include "core/data/QuestType.h"
#include "core/services/Singleton.h"
#include "platform/Event.h"
#include "quests/PipQuest.h"

class QuestItem_Holder;

class Pip_QuestController : public Singleton<Pip_QuestController> {
public:
    static void Describe(Type<Pip_QuestController>& type);

    bool _hasActiveQuest = false;  // from the first StartQuest on; progress is ignored before it
    PipQuest* _activeQuest = nullptr;
    std::vector<Ref<QuestItem_Holder>> QuestItemHolders;  // the loaded level's, found at each set-up
    QuestType activeQuestType = QuestType::None;          // keeps its value from run to run
    std::vector<PipQuest*> questTypes;  // the quests to choose from; the last of a kind wins
    Event<> OnQuestStart;
    Event<> OnQuestScoreUpdated;
    int _starScore = 0;
    float questScore = 0;
    float targetScore = 3;  // the score that gives three stars

    PipQuest* ActiveQuest() const { return _activeQuest; }
    /// The active quest's objectives and how many are resolved (0 without a quest): for the HUD and
    /// the driver, which cannot read into the asset.
    int ActiveTarget() const { return _activeQuest ? _activeQuest->Target : 0; }
    int ActiveDelivered() const { return _activeQuest ? _activeQuest->Delivered : 0; }
    QuestProgress ActiveProgress() const {
        return _activeQuest ? _activeQuest->progress : QuestProgress::NotActive;
    }
    void SetActiveQuest(PipQuest* quest) { _activeQuest = quest; }

    /// Init, then SetActiveQuestType, then EnableQuestObjectives.
    void SetupQuest();
    /// Finds the level's holders and clears the previous run's quest.
    void Init();
    /// Takes the kind the map asked for (the last one stays when none was asked) and its last asset.
    void SetActiveQuestType();
    /// Resets every holder and activates those of the active quest's kind.
    void EnableQuestObjectives();
    void ResetQuest();
    void StartQuest();
    void AddQuestProgress(int amount);
    void AddScore(float amount);
    void SetupTargetScore(float amount);
    /// 0 to 3: the share of the target score reached, in thirds, rounded down. A target of 0 or less
    /// (a quest with nothing to score) gives 0.
    int GetStarScore() const;
    float GetQuestScore() const { return questScore; }
    /// The share of the target score reached; 0 for a target of 0 or less.
    float GetQuestScoreNormalized() const;
    /// The first holder of `type` found at the last set-up, or null.
    QuestItem_Holder* GetQuestItemHolder(QuestType type) const;
    QuestItem_Holder* GetActiveItemHolder() const;
    /// Asks the run to end at its spawn point.
    void FinishQuest();
    /// Opens or closes the pickup counter bar for a running pickup quest.
    void SetQuestUIActive(bool on);
    void SetQuestUI();

    /// The stars for `score` of `target`, within 0 to 3.
    static int StarsFor(float score, float target);

private:
    void OnDisabled() override;
};
