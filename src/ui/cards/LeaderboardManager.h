#pragma once
// The link to the game's leaderboard: reports a time, loads the board's scores, logs them and shows
// the board.
#include <memory>
#include <string>

#include "platform/SceneComponent.h"

class Leaderboard;

class LeaderboardManager : public SceneComponent {
public:
    static void Describe(Type<LeaderboardManager>& type);

    /// Reporting always ends in loading and showing the board, whether it succeeded or not.
    void ReportScore(long score);
    void DoLeaderboard();
    void DidLoadLeaderboard(bool result);

    /// The game's leaderboard as the game services know it; set in the scene.
    std::string leaderboardId = "Fastest";
    /// The board of the last load.
    std::shared_ptr<Leaderboard> m_Leaderboard;
};
