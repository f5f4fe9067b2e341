/*
 * Chains three asynchronous steps: ReportScore leads to DoLeaderboard, whose load ends in
 * DidLoadLeaderboard, which logs the scores and opens the board. DoLeaderboard can also be called
 * by itself to skip the report.
 */
#include "ui/cards/LeaderboardManager.h"

#include "platform/GameServices.h"
#include "platform/Log.h"

void LeaderboardManager::Describe(Type<LeaderboardManager>& type) {
    type.FIELD(leaderboardId).ACTION(ReportScore).ACTION(DoLeaderboard).ACTION(DidLoadLeaderboard);
}

void LeaderboardManager::ReportScore(long score) {
    Log::Info("Reporting score {} on leaderboard LeaderTest", score);
    GameServices::ReportScore(
        score, leaderboardId, [this](bool) { DoLeaderboard(); }, this);
}

void LeaderboardManager::DoLeaderboard() {
    // Kept in a member because DidLoadLeaderboard reads the scores from it after this method has
    // returned.
    m_Leaderboard = GameServices::CreateLeaderboard(leaderboardId);
    m_Leaderboard->LoadScores([this](bool ok) { DidLoadLeaderboard(ok); }, this);
}

void LeaderboardManager::DidLoadLeaderboard(bool) {
    size_t count = m_Leaderboard ? m_Leaderboard->Scores().size() : 0;
    Log::Info("Received {} scores", count);
    if (m_Leaderboard)
        for (const LeaderboardScore& score : m_Leaderboard->Scores()) Log::Info("{}", score.value);
    GameServices::ShowLeaderboardUI(leaderboardId);
}
