// A writer process killed at arbitrary moments during its flushes: every time, the save it leaves is
// the one before the interrupted flush or the one after it, whole, never a mix or a damaged file.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include "platform/save/SaveDisk.h"
#include "platform/save/SaveFileFormat.h"
#include "platform/save/SaveFolderFixture.h"

namespace {
constexpr int kKeys = 40;
const std::string kFile = "crash.txt";
std::string At(const std::string& key) { return kFile + "?tag=" + key; }

// Rewrites every entry with the next generation and reports each finished flush down `report`.
[[noreturn]] void WriteForever(const std::string& folder, int report) {
    try {
        SaveStore::Reset();
        SaveStore::SetFolder(folder);
        int generation = SaveStore::Exists(At("generation")) ? SaveStore::Load<int>(At("generation")) : 0;
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);  // in case nobody kills us
        while (std::chrono::steady_clock::now() < until) {
            ++generation;
            for (int k = 0; k < kKeys; ++k) SaveStore::Save(At(fmt::format("key{}", k)), generation);
            // Large enough that a write takes a while, so kills land inside it.
            SaveStore::Save(At("padding"), std::string(30000, static_cast<char>('a' + generation % 26)));
            SaveStore::Save(At("generation"), generation);
            SaveStore::Flush();
            if (write(report, &generation, sizeof generation) != sizeof generation) break;
        }
    } catch (...) {
    }
    _exit(1);
}
}  // namespace

TEST_F(SaveFolderFixture, AWriterKilledAtAnyMomentLeavesTheOldSaveOrTheNewOne) {
    constexpr int kRounds = 150;
    std::mt19937 random(20261229);
    std::uniform_int_distribution<int> delayMicroseconds(0, 8000);
    int stored = 0;
    for (int round = 0; round < kRounds; ++round) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(report[0]);
            WriteForever(folder.string(), report[1]);
        }
        close(report[1]);
        // Once the writer has finished one flush, it is killed somewhere in the following ones.
        int finished = stored, generation;
        pollfd first{report[0], POLLIN, 0};
        if (poll(&first, 1, 30000) != 1)
            kill(writer, SIGKILL);  // a stuck writer fails the test, not hangs it
        ASSERT_EQ(read(report[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
        usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        kill(writer, SIGKILL);
        int status = 0;
        waitpid(writer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        while (read(report[0], &generation, sizeof generation) == sizeof generation) finished = generation;
        close(report[0]);

        Restart();
        problems.clear();
        stored = SaveStore::Exists(At("generation")) ? SaveStore::Load<int>(At("generation")) : 0;
        ASSERT_TRUE(stored == finished || stored == finished + 1)
            << "round " << round << ": found generation " << stored << " after " << finished << " finished";
        if (stored > 0) {
            for (int k = 0; k < kKeys; ++k)
                ASSERT_EQ(SaveStore::Load<int>(At(fmt::format("key{}", k))), stored);
            ASSERT_EQ(SaveStore::Load<std::string>(At("padding")),
                      std::string(30000, static_cast<char>('a' + stored % 26)));
        }
        ASSERT_TRUE(problems.empty()) << "round " << round << ": " << problems.front();
        for (const std::string& name : Listing()) ASSERT_EQ(name.find(".bad-"), std::string::npos) << name;
    }
    EXPECT_GE(stored, kRounds);
}

TEST_F(SaveFolderFixture, SavesSyncedLaterAreInPlaceAtOnceAndLeaveNoFileOpen) {
    auto openFiles = [] {
        size_t n = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
        return n;
    };
    SaveDisk::FinishSyncs();
    const size_t before = openFiles();
    for (int generation = 1; generation <= 30; ++generation) {
        SaveStore::Save(At("generation"), generation);
        SaveStore::Flush();
        // In place as the flush returns, before any sync: a program killed now keeps it.
        std::string text, error, problem;
        SaveEntries entries;
        ASSERT_EQ(SaveDisk::ReadWhole((folder / kFile).string(), text, error), SaveDisk::ReadResult::Read);
        ASSERT_TRUE(SaveFileFormat::Read(text, entries, problem)) << problem;
        ASSERT_EQ(entries.at("generation"), SaveValue::Int(generation));
    }
    SaveDisk::FinishSyncs();
    EXPECT_EQ(openFiles(), before) << "every synced file is closed";
    Restart();
    EXPECT_EQ(SaveStore::Load<int>(At("generation")), 30);
}
