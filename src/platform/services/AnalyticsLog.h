#pragma once
// Analytics kept on the device: one JSON object a line, appended to a file in the user's data folder.
// Nothing leaves the phone. The file is bounded: past its limit it becomes the ".old" file (replacing
// the previous one) and a fresh file begins, so at most twice the limit is ever kept.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// One value of an event's field map.
using AnalyticsValue = std::variant<bool, int64_t, double, std::string>;
using AnalyticsFields = std::map<std::string, AnalyticsValue>;

class AnalyticsLog {
public:
    /// `path` is the file; `limitBytes` the most one file may hold.
    AnalyticsLog(std::string path, size_t limitBytes = 512 * 1024);

    /// Appends {"event":..., "time":..., <extra>..., "fields":{...}}. `extra` are top-level pairs
    /// (kind, success, score ...). False (and a warning, once) when the file cannot be written.
    bool Append(std::string_view event, const std::vector<std::pair<std::string, AnalyticsValue>>& extra,
                const AnalyticsFields& fields);

    /// The log `fileName` under "analytics" in the user's data folder.
    static AnalyticsLog& InDataFolder(std::string_view fileName);

    const std::string& Path() const { return _path; }
    std::string OldPath() const { return _path + ".old"; }

    /// The text of one value as JSON: strings escaped, numbers that are not finite as null.
    static void WriteJson(std::string& out, const AnalyticsValue& value);
    static void WriteJsonString(std::string& out, std::string_view text);

private:
    std::string _path;
    size_t _limit;
    bool _warned = false;
};
