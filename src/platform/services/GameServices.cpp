/*
 * Keeps leaderboards in one tab-separated text file on the device and shows a board as a modal
 * dialog. Reading parses the whole file, and reporting a score reads, trims and rewrites it, so no
 * copy of the scores is held between calls. Sort orders live in memory only; set a board's order
 * before its scores are reported or read, because trimming drops the worst by the order known at
 * that moment. Completion callbacks are handed to ServiceSystem::Post, not called directly.
 */
#include "platform/GameServices.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Log.h"
#include "platform/ModalPopup.h"
#include "platform/SaveStore.h"
#include "platform/services/ServiceSystem.h"

namespace {
// One line of the file: board id, value, and date in seconds since 1970.
struct StoredScore {
    std::string board;
    int64_t value = 0;
    int64_t date = 0;
};

// The transparent std::less<> lets OrderOf search with a string_view without building a string.
std::map<std::string, ScoreOrder, std::less<>>& Orders() {
    static std::map<std::string, ScoreOrder, std::less<>> orders;
    return orders;
}

// Tabs and line breaks separate the file's fields and records, so an id holding one could not be
// read back. Spaces are allowed.
bool PlainId(std::string_view id) {
    return !id.empty() && id.find_first_of("\t\r\n") == std::string_view::npos;
}

// The whole text must be a number that fits: "", "12x" and "+5" fail. A failed parse may still
// have changed `out` ("12x" leaves 12), so use it only on true.
bool ParseInt(std::string_view text, int64_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

/// Every score in the file. A damaged line (a crash during a write of an older version, a hand edit)
/// is skipped rather than taking the whole file with it.
std::vector<StoredScore> ReadAll() {
    std::vector<StoredScore> all;
    std::ifstream in(GameServices::FilePath());
    std::string line;
    while (std::getline(in, line)) {
        // For "main\t1200\t1700000000", a is 4 and b is 9, so the value is the 4 characters from 5
        // and the date starts at 10. A further tab ends up in the date text and fails the parse.
        const auto a = line.find('\t');
        const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        StoredScore s;
        s.board = line.substr(0, a);
        if (!PlainId(s.board) || !ParseInt(std::string_view(line).substr(a + 1, b - a - 1), s.value) ||
            !ParseInt(std::string_view(line).substr(b + 1), s.date))
            continue;
        all.push_back(std::move(s));
    }
    return all;
}

/// "29 Dec 2026" for seconds since 1970, UTC.
std::string DayOf(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    if (!gmtime_r(&t, &utc)) return {};
    char day[32];
    return std::strftime(day, sizeof day, "%d %b %Y", &utc) ? std::string(day) : std::string();
}

// Strict on purpose: equal values give false both ways, which std::stable_sort requires and which
// keeps ties in file order.
bool Better(ScoreOrder order, int64_t a, int64_t b) { return order == ScoreOrder::LowFirst ? a < b : a > b; }

/// Replaces the file whole: a temporary file, then a rename, so a crash leaves the old scores or the
/// new ones, never half of either.
bool WriteAll(const std::vector<StoredScore>& all) {
    namespace fs = std::filesystem;
    const fs::path path = GameServices::FilePath();
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // Next to the real file, as a rename replaces a file in one step only within one file system.
    const fs::path temp = path.string() + ".new";
    {
        // The inner scope closes the stream before the rename. A failed write returns early and
        // leaves the former scores in place.
        std::ofstream out(temp, std::ios::trunc | std::ios::binary);
        for (const auto& s : all) out << s.board << '\t' << s.value << '\t' << s.date << '\n';
        out.flush();
        if (!out) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}
}  // namespace

void GameServices::Describe(Type<GameServices>& type) {
    type.FIELD(shownBoard).ACTION(ShowLeaderboardUI).ACTION(CloseLeaderboardUI);
}

std::string GameServices::FilePath() {
    return (std::filesystem::path(SaveStore::Folder()) / "scores.txt").string();
}

void GameServices::SetOrder(std::string_view id, ScoreOrder order) { Orders()[std::string(id)] = order; }

void GameServices::ForgetOrders() { Orders().clear(); }

ScoreOrder GameServices::OrderOf(std::string_view id) {
    auto it = Orders().find(id);
    return it == Orders().end() ? ScoreOrder::HighFirst : it->second;
}

// Ranks are worked out here and not stored. Ties get ranks of their own, the earlier report first:
// 50, 70, 70 with high first gives 70 as 1, 70 as 2 and 50 as 3.
std::vector<LeaderboardScore> GameServices::ReadScores(std::string_view id) {
    const ScoreOrder order = OrderOf(id);
    std::vector<LeaderboardScore> scores;
    for (const auto& s : ReadAll())
        if (s.board == id) scores.push_back({s.value, 0, s.date, "You"});
    std::stable_sort(scores.begin(), scores.end(),
                     [order](const auto& a, const auto& b) { return Better(order, a.value, b.value); });
    for (size_t i = 0; i < scores.size(); ++i) scores[i].rank = static_cast<int>(i) + 1;
    return scores;
}

std::shared_ptr<Leaderboard> GameServices::CreateLeaderboard(std::string_view id) {
    return std::make_shared<Leaderboard>(std::string(id));
}

// A refused id still gets its callback, with false. True means the file was written, even if the
// new score was itself trimmed: it is appended last, so it loses a tie with an older equal score.
void GameServices::ReportScore(int64_t score, std::string_view id, std::function<void(bool)> done,
                               const Referable* owner) {
    bool ok = false;
    if (!PlainId(id)) {
        Log::Warning("leaderboard: refused a score for the board id '{}'", id);
    } else {
        std::vector<StoredScore> all = ReadAll();
        const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        all.push_back({std::string(id), score, static_cast<int64_t>(now)});
        // Keep the best of this board only; the worst beyond the limit go.
        const ScoreOrder order = OrderOf(id);
        // Indices into `all`, so ranking this board moves no record and the other boards' lines
        // keep their place.
        std::vector<size_t> mine;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].board == id) mine.push_back(i);
        if (mine.size() > static_cast<size_t>(MaxScores)) {
            std::stable_sort(mine.begin(), mine.end(),
                             [&](size_t a, size_t b) { return Better(order, all[a].value, all[b].value); });
            std::vector<bool> drop(all.size(), false);
            for (size_t k = MaxScores; k < mine.size(); ++k) drop[mine[k]] = true;
            std::vector<StoredScore> kept;
            for (size_t i = 0; i < all.size(); ++i)
                if (!drop[i]) kept.push_back(std::move(all[i]));
            all = std::move(kept);
        }
        ok = WriteAll(all);
        if (!ok) Log::Warning("leaderboard: cannot write {}", FilePath());
    }
    if (done) ServiceSystem::Post([done = std::move(done), ok] { done(ok); }, owner);
}

// The scores are in place when this returns; only the callback comes later.
void Leaderboard::LoadScores(std::function<void(bool)> done, const Referable* owner) {
    // A board with no file yet is an empty board, not a failure.
    _scores = GameServices::ReadScores(_id);
    if (done) ServiceSystem::Post([done = std::move(done)] { done(true); }, owner);
}

void GameServices::ShowLeaderboardUI(const std::string& id) {
    std::string board = id;
    // With no id given, the board of the first score in the file is shown.
    if (board.empty()) {
        auto all = ReadAll();
        if (!all.empty()) board = all.front().board;
    }
    shownBoard = board.empty() ? std::string("Leaderboard") : board;
    Log::Info("leaderboard: showing '{}'", shownBoard);
    // The board is a dialog with a table of its best scores, closed by its button, a touch outside
    // or the back key.
    ModalPopup dialog(shownBoard, "No scores yet");
    // If `board` is still empty no record matches, since ReadAll drops empty ids, and the dialog
    // shows its message instead of a table.
    const auto scores = ReadScores(board);
    for (size_t i = 0; i < scores.size() && i < static_cast<size_t>(BoardLength); ++i)
        dialog._scores.push_back({fmt::format("{}", scores[i].rank), scores[i].player, DayOf(scores[i].date),
                                  fmt::format("{}", scores[i].value)});
    // A button press does not run the dismiss listener, so both ways of closing must clear the
    // name.
    dialog.AddAction("Close", [] { shownBoard.clear(); });
    dialog.SetDismissListener([] { shownBoard.clear(); });
    dialog.Show();
}

void GameServices::CloseLeaderboardUI() {
    // The title is compared so that another dialog shown since then stays up. Clear runs no
    // callbacks, hence the name is cleared by hand below.
    if (!shownBoard.empty() && ModalPopup::Current() && ModalPopup::Current()->Title() == shownBoard)
        ModalPopup::Clear();
    shownBoard.clear();
}
