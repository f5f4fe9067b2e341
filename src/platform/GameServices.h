#pragma once
// Leaderboards kept on the device: scores reported for a board's id are stored in scores.txt in the
// user's data folder, and a board is shown as a dialog with a table of its best scores (see ModalPopup).
// Nothing goes to a network. Completions run at the start of the next frame, successful or not, and are
// dropped when their owner is gone.
//
//   GameServices::ReportScore(4120, boardId, [this](bool) { DoLeaderboard(); }, this);
//   board = GameServices::CreateLeaderboard(boardId);
//   board->LoadScores([this](bool ok) { DidLoadLeaderboard(ok); }, this);
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Enum.h"
#include "platform/Ref.h"
#include "platform/Type.h"

ENUM(ScoreOrder, HighFirst, LowFirst)

struct LeaderboardScore {
    int64_t value = 0;
    int rank = 0;      // 1 for the best
    int64_t date = 0;  // seconds since 1970, UTC
    std::string player = "You";
};

class Leaderboard {
public:
    explicit Leaderboard(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const { return _id; }
    /// Reads the board's scores; `done(success)` runs at the next frame. The scores read stay until
    /// the next load.
    void LoadScores(std::function<void(bool)> done, const Referable* owner = nullptr);
    const std::vector<LeaderboardScore>& Scores() const { return _scores; }

private:
    std::string _id;
    std::vector<LeaderboardScore> _scores;
};

struct GameServices {
    static void Describe(Type<GameServices>& type);
    /// A board keeps this many of its best scores.
    static constexpr int MaxScores = 100;
    /// The board on screen shows this many of them.
    static constexpr int BoardLength = 5;

    static std::shared_ptr<Leaderboard> CreateLeaderboard(std::string_view id);
    /// Stores `score` on board `id`; `done(success)` runs at the next frame. Fails for an id that is
    /// empty or holds a tab or line break, or when the file cannot be written.
    static void ReportScore(int64_t score, std::string_view id, std::function<void(bool)> done = {},
                            const Referable* owner = nullptr);
    /// Which scores are best on a board; high first unless set (time boards want low first).
    static void SetOrder(std::string_view id, ScoreOrder order);
    static ScoreOrder OrderOf(std::string_view id);
    /// Forgets the orders set; every new app starts without.
    static void ForgetOrders();

    /// Shows the board until closed: its best scores, at most BoardLength, in a dialog (see ModalPopup).
    /// An empty id shows the first board with scores.
    static void ShowLeaderboardUI(const std::string& id = {});
    static void CloseLeaderboardUI();
    /// The board shown, empty when none.
    static inline std::string shownBoard;

    /// The scores of a board as stored now, best first.
    static std::vector<LeaderboardScore> ReadScores(std::string_view id);
    static std::string FilePath();
};
