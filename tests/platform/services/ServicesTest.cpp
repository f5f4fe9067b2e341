// The local services: analytics files, leaderboards, the share outbox and the modal dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/EngineAnalytics.h"
#include "platform/GameServices.h"
#include "platform/ModalPopup.h"
#include "platform/PixelImage.h"
#include "platform/SaveStore.h"
#include "platform/SocialShare.h"
#include "platform/UsageAnalytics.h"
#include "platform/scene/SceneFixture.h"

namespace {
// A file that cannot be opened gives an empty list and no error, so callers check the count before
// they index. A last line without a line break is returned as well.
std::vector<std::string> Lines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class Services : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Write("scenes/Empty.yaml", "objects: []\n");
        MakeApp();
    }
};
}  // namespace

TEST_F(Services, AnalyticsWriteOneJsonObjectALineWithFieldsEscaped) {
    // One field of each kind: integer, fraction, switch and text. The text holds a quote, a line
    // break and a control character, each of which would break the one-line JSON if written raw.
    EXPECT_TRUE(EngineAnalytics::CustomEvent("GameSession",
                                             {{"Session Count", int64_t{3}},
                                              {"Session PlayTime", 12.5},
                                              {"Session UseEnergy", true},
                                              {"Session Version", std::string("0.1 \"beta\"\n\x01")}}));
    EXPECT_TRUE(EngineAnalytics::TutorialStep(1, "End Cinematic"));
    EXPECT_TRUE(
        UsageAnalytics::LevelEnd("level 4", std::nullopt, false, {{"EndCause", std::string("InGameQuit")}}));
    // JSON has no way to write NaN, so it must come out as null, just like the missing score
    // above.
    EXPECT_TRUE(UsageAnalytics::LevelEnd("level 4", std::nan(""), true));

    // Read without running a frame, so events have to be in the file when the call returns.
    auto engine = Lines(EngineAnalytics::File().Path());
    ASSERT_EQ(engine.size(), 2u);
    EXPECT_NE(engine[0].find(R"("event":"GameSession")"), std::string::npos);
    // The fields are matched as one run of text, so their order must be the order in which they
    // were given.
    EXPECT_NE(
        engine[0].find(R"("fields":{"Session Count":3,"Session PlayTime":12.5,"Session UseEnergy":true,)"
                       R"("Session Version":"0.1 \"beta\"\n\u0001"}})"),
        std::string::npos)
        << engine[0];
    EXPECT_NE(engine[1].find(R"("step":1,"name":"End Cinematic")"), std::string::npos);

    auto usage = Lines(UsageAnalytics::File().Path());
    ASSERT_EQ(usage.size(), 2u);
    EXPECT_NE(
        usage[0].find(R"("level":"level 4","success":false,"score":null,"fields":{"EndCause":"InGameQuit"})"),
        std::string::npos)
        << usage[0];
    EXPECT_NE(usage[1].find(R"("score":null)"), std::string::npos)
        << "a score that is not a number stays valid JSON";
    EXPECT_EQ(std::filesystem::path(usage[0].empty() ? "" : UsageAnalytics::File().Path()).parent_path(),
              std::filesystem::path(SaveStore::Folder()) / "analytics");
}

TEST_F(Services, AnalyticsFileStaysWithinItsBound) {
    const std::string path =
        (std::filesystem::path(SaveStore::Folder()) / "analytics" / "bounded.jsonl").string();
    AnalyticsLog log(path, 1000);
    // The event name alone takes more than ten bytes a line, so a hundred events cannot fit in
    // 1000 bytes. The log has to move on to a new file, and both the current and the old one are
    // held to the bound.
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(log.Append("tick", {{"n", int64_t{i}}}, {}));
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
    EXPECT_LE(std::filesystem::file_size(log.OldPath()), 1000u);
    auto lines = Lines(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(R"("n":99)"), std::string::npos) << "the newest events are kept";
    // A 2000 character text can never fit, so the event is refused and the current file must stay
    // within its bound.
    EXPECT_FALSE(log.Append("huge", {}, {{"text", std::string(2000, 'x')}}))
        << "an event larger than the bound";
    EXPECT_LE(std::filesystem::file_size(path), 1000u);
}

TEST_F(Services, ScoresAreStoredRankedAndCompletedAtTheNextFrame) {
    // Set before any score is reported to this board; LeaderTest keeps the default, highest first.
    GameServices::SetOrder("Time: Level 3", ScoreOrder::LowFirst);
    std::vector<std::string> order;
    GameServices::ReportScore(4200, "LeaderTest",
                              [&](bool ok) { order.push_back(ok ? "reported" : "failed"); });
    GameServices::ReportScore(9100, "LeaderTest");
    GameServices::ReportScore(30500, "Time: Level 3");
    GameServices::ReportScore(28250, "Time: Level 3");
    // The score file separates its columns with tabs, so an id containing one would shift them.
    // The report fails, and says so through its callback.
    GameServices::ReportScore(1, "bad\tid",
                              [&](bool ok) { order.push_back(ok ? "bad reported" : "bad failed"); });
    // Results are held back until a frame runs, so a caller can finish its own work before its
    // callback is heard.
    EXPECT_TRUE(order.empty()) << "never inside the call";
    auto board = GameServices::CreateLeaderboard("LeaderTest");
    board->LoadScores([&](bool ok) { order.push_back(ok ? "loaded" : "not loaded"); });
    Frames(1);
    // Completions come in the order of the calls, failures among them. The reports without a
    // callback add nothing.
    EXPECT_EQ(order, (std::vector<std::string>{"reported", "bad failed", "loaded"}));
    ASSERT_EQ(board->Scores().size(), 2u);
    EXPECT_EQ(board->Scores()[0].value, 9100);
    EXPECT_EQ(board->Scores()[0].rank, 1);
    auto times = GameServices::ReadScores("Time: Level 3");
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times[0].value, 28250) << "a time board puts the lowest first";

    // A damaged line is skipped, the rest survive.
    { std::ofstream(GameServices::FilePath(), std::ios::app) << "LeaderTest\tnot a number\t0\ntorn line"; }
    // Two bad lines were added, and the last has no line break at its end.
    EXPECT_EQ(GameServices::ReadScores("LeaderTest").size(), 2u);
    // The new score must not be glued to that torn line, or it would be lost with it and the count
    // would stay at 2.
    GameServices::ReportScore(5000, "LeaderTest");
    EXPECT_EQ(GameServices::ReadScores("LeaderTest").size(), 3u);

    GameServices::ShowLeaderboardUI("Time: Level 3");
    EXPECT_EQ(GameServices::shownBoard, "Time: Level 3");
    GameServices::CloseLeaderboardUI();
    EXPECT_TRUE(GameServices::shownBoard.empty());
}

TEST_F(Services, ABoardKeepsOnlyItsBestScores) {
    // Reports 0 up to MaxScores + 4. The five lowest, 0 to 4, fall out, which leaves 5 as the
    // last.
    for (int i = 0; i < GameServices::MaxScores + 5; ++i) GameServices::ReportScore(i, "Many");
    // The limit is for each board, so a full one must not push out another's score.
    GameServices::ReportScore(7, "Other");
    auto scores = GameServices::ReadScores("Many");
    ASSERT_EQ(scores.size(), static_cast<size_t>(GameServices::MaxScores));
    EXPECT_EQ(scores.back().value, 5);
    EXPECT_EQ(GameServices::ReadScores("Other").size(), 1u);
}

TEST_F(Services, ACompletionDiesWithItsOwner) {
    struct Owner : Referable {};
    auto owner = std::make_unique<Owner>();
    int calls = 0;
    // The last argument ties the callback to an object. That object is destroyed before the next
    // frame, when the callback would have been due, so it is dropped.
    GameServices::ReportScore(
        1, "LeaderTest", [&](bool) { ++calls; }, owner.get());
    owner.reset();
    Frames(2);
    EXPECT_EQ(calls, 0);
}

TEST_F(Services, ShareWritesThePictureAndItsTextToTheOutbox) {
    // Four by three pixels of four bytes, 48 in all.
    std::vector<uint8_t> pixels(4 * 3 * 4, 200);
    const std::string png = SocialShare::Share(ShareApp::Instagram, "#quiverdale", 4, 3, pixels);
    ASSERT_FALSE(png.empty());
    const std::string again = SocialShare::Share(ShareApp::Instagram, "again", 4, 3, pixels);
    EXPECT_NE(png, again) << "a second share in the same second keeps the first";
    EXPECT_EQ(std::filesystem::path(png).parent_path(),
              std::filesystem::path(SaveStore::Folder()) / "outbox");
    EXPECT_EQ(PixelImage::LoadPng(png).pixels.size(), pixels.size());
    // The text lies beside the picture under the same name, with only the extension changed.
    EXPECT_EQ(Lines(std::filesystem::path(png).replace_extension(".txt").string()),
              std::vector<std::string>{"#quiverdale"});
    EXPECT_NE(SocialShare::notice.find("Instagram"), std::string::npos);
    EXPECT_GT(SocialShare::noticeSeconds, 0);

    // Four by four pixels would need 64 bytes and there are 48. An empty path is how failure is
    // told.
    EXPECT_TRUE(SocialShare::Share(ShareApp::WhatsApp, "short", 4, 4, pixels).empty())
        << "size and pixels disagree";
    EXPECT_NE(SocialShare::notice.find("Could not"), std::string::npos);
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(SocialShare::OutboxFolder())) ++files;
    // Two good shares with a picture and a text each make four files, so the refused one left
    // nothing behind.
    EXPECT_EQ(files, 4);

    // Three channels here, 12 bytes, while the saved picture reads back with four, 16 bytes. The
    // added fourth byte must be 255.
    PixelImage capture(2, 2, 3);  // as the screen is read back
    capture.pixels.assign(capture.pixels.size(), 90);
    const std::string fromCapture = SocialShare::Share(ShareApp::Twitter, "from a capture", capture);
    ASSERT_FALSE(fromCapture.empty());
    auto back = PixelImage::LoadPng(fromCapture).pixels;
    ASSERT_EQ(back.size(), 16u);
    EXPECT_EQ(back[0], 90);
    EXPECT_EQ(back[3], 255) << "opaque";
}

TEST_F(Services, ModalPopupRunsTheChosenActionOnceAfterClosing) {
    std::vector<std::string> log;
    ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
    // The action looks at Current itself, which shows whether the dialog was already closed when
    // it ran.
    leave.AddAction("Exit", [&] { log.push_back(ModalPopup::Current() ? "exit while open" : "exit"); });
    leave.AddAction("Stay!", [&] { log.push_back("stayed"); });
    leave.SetDismissListener([&] { log.push_back("dismiss listener"); });
    leave.Show();
    ASSERT_TRUE(ModalPopup::Current());
    EXPECT_EQ(ModalPopup::shownTitle, "Leave?");
    EXPECT_EQ(ModalPopup::Current()->ButtonLabel(1), "Stay!");
    // There are two buttons, 0 and 1. An index past them is refused and leaves the dialog open, as
    // the next press shows.
    EXPECT_FALSE(ModalPopup::Press(2));
    EXPECT_TRUE(ModalPopup::Press(0));
    EXPECT_FALSE(ModalPopup::Press(0)) << "closed";
    EXPECT_FALSE(ModalPopup::Dismiss());

    // The same popup object can be shown again after it has closed, with its actions and listener
    // intact.
    leave.Show();
    leave.Show();  // the first is dismissed
    EXPECT_TRUE(ModalPopup::PressLabel("Stay!"));
    leave.Show();
    EXPECT_TRUE(ModalPopup::Dismiss());
    // "exit" comes from Press(0), the first listener entry from the second Show replacing the
    // first, "stayed" from its button and the last entry from Dismiss. Pressing a button does not
    // call the dismiss listener.
    EXPECT_EQ(log, (std::vector<std::string>{"exit", "dismiss listener", "stayed", "dismiss listener"}));
    EXPECT_TRUE(ModalPopup::shownTitle.empty());
}

TEST_F(Services, TheLeaveDialogsExitSendsTheAppToTheBackgroundOnce) {
    ModalPopup leave("Leave?", "Do you want to close Quiverdale?");
    leave.AddAction("Exit", [] { Application::MoveToBackground(); }).AddAction("Stay!", {});
    leave.Show();
    EXPECT_FALSE(app->BackgroundRequested());
    ModalPopup::PressLabel("Exit");
    EXPECT_TRUE(app->BackgroundRequested());
    // Asking clears the request, so a host has to act on the first true answer.
    EXPECT_FALSE(app->BackgroundRequested()) << "the host hears it once";
    EXPECT_FALSE(app->QuitRequested()) << "moving to the background is not quitting";
}
