// Feeds arbitrary bytes to the save file reader. Most random files fail the checksum at once, so each
// input is read twice: as it stands, and as the body of a file whose closing line is made to match,
// which sends the bytes through the line and value parsers. Whatever reads back must write out and
// read back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/save/SaveFileFormat.h"

namespace {
// The file's checksum (64-bit FNV-1a), computed here again so that the reader's own stays private.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

void ExpectRoundTrip(const SaveEntries& entries) {
    std::string first, second, problem;
    SaveFileFormat::Write(entries, first);
    SaveEntries again;
    if (!SaveFileFormat::Read(first, again, problem)) {
        std::fprintf(stderr, "a written save does not read back (%s):\n%s", problem.c_str(), first.c_str());
        std::abort();
    }
    SaveFileFormat::Write(again, second);
    if (first != second) {
        std::fprintf(stderr, "a save changed on its way through the disk:\n%s---\n%s", first.c_str(),
                     second.c_str());
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SaveEntries entries;
    std::string problem;
    if (SaveFileFormat::Read(bytes, entries, problem)) ExpectRoundTrip(entries);

    // The same bytes as the body of a file that passes its checksum.
    std::string text(bytes);
    if (!text.empty() && text.back() != '\n') text += '\n';
    size_t lines = 0;
    for (char c : text) lines += c == '\n';
    uint64_t sum = Checksum(text);
    fmt::format_to(std::back_inserter(text), "end {} {:016x}\n", lines > 0 ? lines - 1 : 0, sum);
    if (SaveFileFormat::Read(text, entries, problem)) ExpectRoundTrip(entries);

    SaveValue value;
    if (SaveFileFormat::ReadValue(bytes, value)) {
        std::string written;
        SaveFileFormat::WriteValue(value, written);
        SaveValue back;
        if (!SaveFileFormat::ReadValue(written, back)) {
            std::fprintf(stderr, "a written value does not read back: %s\n", written.c_str());
            std::abort();
        }
    }
    return 0;
}
