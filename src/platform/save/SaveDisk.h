#pragma once
// The few file operations the save store needs, each either done whole or reported as failed.
#include <string>
#include <string_view>

class SaveDisk {
public:
    enum class ReadResult { Read, Missing, Failed };

    /// The whole file into `text`; on failure `error` says why.
    static ReadResult ReadWhole(const std::string& path, std::string& text, std::string& error);

    /// When a replaced file is made sure to be on the disk itself, so that it lasts through a power cut:
    /// before it is renamed into place (Now, the caller waits for the disk), or once it is in place,
    /// on a thread of its own (Later: the caller waits only for the writing into the system's cache,
    /// which a program killed at any moment cannot undo).
    enum class Sync { Now, Later };

    /// Puts `text` at `path` so that a crash at any moment leaves either the old file or the new one:
    /// it is written beside the target and renamed over it. With a `spare` path the old file is
    /// renamed there first, so for a moment only the spare exists; readers fall back to it. On failure
    /// the old file stays as it was and `error` says why.
    static bool Replace(const std::string& path, const std::string& spare, std::string_view text,
                        std::string& error, Sync sync = Sync::Now);

    /// Waits until every file replaced with Sync::Later is on the disk, with the renames of its folder.
    static void FinishSyncs();

    /// Removes `path`; a missing file counts as removed.
    static bool Remove(const std::string& path, std::string& error);

    /// Renames a damaged file out of the way without overwriting anything; the new path, or empty.
    static std::string SetAside(const std::string& path);

    static bool MakeFolder(const std::string& folder, std::string& error);

    /// The temporary file Replace writes first.
    static std::string WritingPath(const std::string& path) { return path + ".writing"; }
};
