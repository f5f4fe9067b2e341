#include "platform/save/SaveDisk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fmt/format.h>

#include "platform/Log.h"

namespace {
std::string Reason(std::string_view what, int error) {
    return fmt::format("{}: {}", what, std::strerror(error));
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

// Makes the renames in a folder survive a power cut. Some file systems cannot sync a folder; the
// rename has happened all the same, so that is no failure.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Syncs files already in place, one after the other, on a thread of its own. Each comes with its
// descriptor still open, which follows the file through the renames after its writing.
class Syncer {
public:
    Syncer() : _thread([this] { Run(); }) { _thread.detach(); }

    void Hand(int fd, std::string folder) {
        std::lock_guard lock(_mutex);
        _queue.emplace_back(fd, std::move(folder));
        _wake.notify_one();
    }
    void Finish() {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _queue.empty() && !_busy; });
    }

private:
    void Run() {
        std::unique_lock lock(_mutex);
        for (;;) {
            _wake.wait(lock, [this] { return !_queue.empty(); });
            auto [fd, folder] = std::move(_queue.front());
            _queue.pop_front();
            _busy = true;
            lock.unlock();
            bool synced = ::fsync(fd) == 0;
            int error = errno;
            ::close(fd);
            SyncFolder(folder);
            if (!synced && !_warned) {
                _warned = true;
                Log::Warning(
                    "A save in {} could not be synced to the disk ({}); it stays in place all the same",
                    folder, std::strerror(error));
            }
            lock.lock();
            _busy = false;
            if (_queue.empty()) _idle.notify_all();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake, _idle;
    std::deque<std::pair<int, std::string>> _queue;
    bool _busy = false;
    bool _warned = false;  // on the syncing thread only
    std::thread _thread;
};

// One syncer per process, made at its first use. A child made by fork has none of its parent's
// threads, so it makes its own; the parent's copy is left alone. Never destroyed: it may be syncing
// while the program ends, and whatever it has not synced yet is already in place.
Syncer& TheSyncer() {
    static Syncer* syncer = nullptr;
    static pid_t owner = 0;
    if (!syncer || owner != ::getpid()) {
        syncer = new Syncer();
        owner = ::getpid();
    }
    return *syncer;
}
}  // namespace

SaveDisk::ReadResult SaveDisk::ReadWhole(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        error = Reason("open", errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = "not a plain file";
        return ReadResult::Failed;
    }
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            error = Reason("read", errno);
            ::close(fd);
            return ReadResult::Failed;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ReadResult::Read;
}

bool SaveDisk::Replace(const std::string& path, const std::string& spare, std::string_view text,
                       std::string& error, Sync sync) {
    const std::string writing = WritingPath(path);
    // A leftover from an interrupted write goes first; making the file afresh never writes through a
    // link someone left under that name.
    ::unlink(writing.c_str());
    int fd = ::open(writing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        error = Reason("create " + writing, errno);
        return false;
    }
    auto fail = [&](std::string_view what) {
        error = Reason(what, errno);
        if (fd >= 0) ::close(fd);
        ::unlink(writing.c_str());
        return false;
    };
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail("write");
        }
        done += static_cast<size_t>(n);
    }
    if (sync == Sync::Now) {
        if (::fsync(fd) != 0) return fail("sync");
        int closed = ::close(fd);
        fd = -1;
        if (closed != 0) return fail("close");
    }
    if (!spare.empty() && ::rename(path.c_str(), spare.c_str()) != 0 && errno != ENOENT) {
        return fail("keep the spare copy");
    }
    if (::rename(writing.c_str(), path.c_str()) != 0) return fail("rename");
    if (sync == Sync::Later)
        TheSyncer().Hand(fd, FolderOf(path));
    else
        SyncFolder(FolderOf(path));
    return true;
}

void SaveDisk::FinishSyncs() { TheSyncer().Finish(); }

bool SaveDisk::Remove(const std::string& path, std::string& error) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        error = Reason("remove " + path, errno);
        return false;
    }
    return true;
}

std::string SaveDisk::SetAside(const std::string& path) {
    for (int n = 1; n < 1000; ++n) {
        std::string aside = fmt::format("{}.bad-{}", path, n);
        struct stat info {};
        if (::lstat(aside.c_str(), &info) == 0 || errno != ENOENT) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) return {};
        SyncFolder(FolderOf(path));
        return aside;
    }
    return {};
}

bool SaveDisk::MakeFolder(const std::string& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("create folder {}: {}", folder, ec.message());
        return false;
    }
    return true;
}
