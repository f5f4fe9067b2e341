#pragma once
// A quest as authored (its kind, texts, icon, reward) that also carries the running quest's state:
// progress, target and resolved count, and its listeners. One asset is shared by reference by the
// quest controller, the item holders and the panels, so a run's state is seen by all of them.
#include <string>

#include "core/data/QuestType.h"
#include "platform/Event.h"
#include "platform/Resources.h"
#include "platform/Sprite.h"

ENUM(QuestProgress, NotActive, Finish, Active, ReadyToFinish, Reset)

class PipQuest : public DataAsset {
public:
    static void Describe(Type<PipQuest>& type) {
        type.FIELD(OnQuestReadyToFinish).FIELD(OnQuestStatusProgress).FIELD(OnQuestStatusChanged);
        // Content names the kind `questType`: `type` names the asset's own type in a data file.
        type.Field("questType", [](auto*) { return &PipQuest::type; });
        type.FIELD(progress).FIELD(Description).FIELD(Icon).FIELD(Target).FIELD(Delivered);
        type.FIELD(Reward).FIELD(UseCarryLimit);
    }

    Event<> OnQuestReadyToFinish;   // Delivered has reached Target
    Event<> OnQuestStatusProgress;  // every progress step
    Event<> OnQuestStatusChanged;   // progress set to a live value

    QuestType type = QuestType::Pickup;
    QuestProgress progress = QuestProgress::NotActive;
    std::string Description;
    Sprite* Icon = nullptr;
    int Target = 0;     // objectives; the level's item holder sets it for each run
    int Delivered = 0;  // objectives resolved: items delivered or lost, balloons taken
    int Reward = 0;     // shown by the quest panels
    bool UseCarryLimit = false;

    /// NotActive and Reset drop every listener and the resolved count, quietly; any other value is
    /// taken and announced.
    void SetQuestProgress(QuestProgress p);
    void StartQuest();
    /// Counts `amount` objectives resolved; from the target on, the quest is ready to finish (and says
    /// so on every further step).
    void AddProgress(int amount);
    /// Back to NotActive with no listeners and nothing resolved, as before a run.
    void ResetQuest();
};
