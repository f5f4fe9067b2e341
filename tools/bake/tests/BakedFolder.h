#pragma once
// The baked assets sit in a folder `baked` beside the programs, this test program included.
#include <filesystem>
#include <vector>

inline std::filesystem::path BakedFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "baked";
}

/// Files below `folder` with the given extension, sorted, so failures read the same every run.
inline std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                                  const char* extension) {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}
