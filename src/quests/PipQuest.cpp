/*
 * Keeps a running quest's count and progress and tells its listeners; a reset clears the listeners
 * first, so it reaches nobody.
 */
#include "quests/PipQuest.h"

void PipQuest::ResetQuest() {
    OnQuestReadyToFinish.Clear();
    OnQuestStatusProgress.Clear();
    OnQuestStatusChanged.Clear();
    Delivered = 0;
    progress = QuestProgress::NotActive;
}

void PipQuest::SetQuestProgress(QuestProgress p) {
    if (p == QuestProgress::NotActive || p == QuestProgress::Reset) {
        ResetQuest();
        return;
    }
    progress = p;
    OnQuestStatusChanged.Raise();
}

void PipQuest::StartQuest() {
    Delivered = 0;
    progress = QuestProgress::Active;
}

void PipQuest::AddProgress(int amount) {
    Delivered += amount;
    // Raised before `progress` changes: with Target 3, listeners of the third step see Delivered
    // at 3 while `progress` is still Active.
    OnQuestStatusProgress.Raise();
    if (Delivered >= Target) {
        progress = QuestProgress::ReadyToFinish;
        OnQuestStatusChanged.Raise();
        OnQuestReadyToFinish.Raise();
    }
}
