/*
 * Builds each analytics event as one JSON line in memory, then appends it to a file of bounded
 * size, moving a full file aside first. The JSON writers add to a string the caller owns, so
 * nested values grow in one buffer and the disk is touched when the line is complete. Logs found
 * by file name stay in a static list for the rest of the run, which keeps the returned references
 * good.
 */
#include "platform/services/AnalyticsLog.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/Log.h"
#include "platform/SaveStore.h"
#include "platform/Time.h"

AnalyticsLog::AnalyticsLog(std::string path, size_t limitBytes)
    : _path(std::move(path)), _limit(limitBytes) {}

AnalyticsLog& AnalyticsLog::InDataFolder(std::string_view fileName) {
    // One log per file, made again when the data folder moves (each test app has its own).
    static std::vector<std::unique_ptr<AnalyticsLog>> logs;
    const std::string path = (std::filesystem::path(SaveStore::Folder()) / "analytics" / fileName).string();
    for (auto& log : logs)
        if (log->Path() == path) return *log;
    // Held by pointer, so a log keeps its address when the vector grows and references handed out
    // earlier stay valid.
    logs.push_back(std::make_unique<AnalyticsLog>(path));
    return *logs.back();
}

void AnalyticsLog::WriteJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // Control characters would break the line structure or the JSON; bytes above 127
                // pass through, as the game's own text is UTF-8.
                if (c < 0x20 || c == 0x7f)
                    out += fmt::format("\\u{:04x}", c);
                else
                    out += static_cast<char>(c);
        }
    }
    out += '"';
}

void AnalyticsLog::WriteJson(std::string& out, const AnalyticsValue& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                out += v ? "true" : "false";
            else if constexpr (std::is_same_v<V, int64_t>)
                out += fmt::format("{}", v);
            else if constexpr (std::is_same_v<V, double>)
                out += std::isfinite(v) ? fmt::format("{}", v) : "null";
            else
                WriteJsonString(out, v);
        },
        value);
}

bool AnalyticsLog::Append(std::string_view event,
                          const std::vector<std::pair<std::string, AnalyticsValue>>& extra,
                          const AnalyticsFields& fields) {
    std::string line = "{\"event\":";
    WriteJsonString(line, event);
    line += ",\"time\":";
    WriteJson(line, static_cast<double>(Time::realtimeSinceStartup));
    // Extra pairs keep the caller's order, while the fields below come out sorted by key, being a
    // map.
    for (const auto& [key, value] : extra) {
        line += ',';
        WriteJsonString(line, key);
        line += ':';
        WriteJson(line, value);
    }
    line += ",\"fields\":{";
    bool first = true;
    for (const auto& [key, value] : fields) {
        if (!first) line += ',';
        first = false;
        WriteJsonString(line, key);
        line += ':';
        WriteJson(line, value);
    }
    line += "}}\n";
    // Refused before the disk is touched, since such a line would break the bound even in an empty
    // file.
    if (line.size() > _limit) {
        Log::Warning("analytics: event '{}' is larger than its file may be; not kept", event);
        return false;
    }

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(fs::path(_path).parent_path(), ec);
    // A missing file sets ec, so the first write skips the rotation. With a limit of 524288, a
    // file of 524200 bytes and a line of 100 make 524300, so the file moves aside; a sum equal to
    // the limit still fits.
    const auto size = fs::file_size(_path, ec);
    if (!ec && size > 0 && size + line.size() > _limit) {
        fs::rename(_path, OldPath(), ec);
        if (ec) fs::remove(_path, ec);  // never let the file grow past its bound
    }
    std::ofstream out(_path, std::ios::app | std::ios::binary);
    out << line;
    // Flushed before the test, as a full disk may show only when the buffer is written out.
    out.flush();
    if (!out) {
        if (!_warned) Log::Warning("analytics: cannot write {}", _path);
        _warned = true;
        return false;
    }
    return true;
}
