#pragma once
// The text of one save file. A header line, then one entry a line, then a closing line with the count
// of entries and a checksum of everything above it:
//
//   quiverdale save 1
//   "GridObjectsPositions" = [(3.0, 4.0), (5.0, 4.0)]
//   "LastPlayedData" = LastPlayedLevel{"Level03", Pickup, 2, 1, false}
//   "SoftCurrency" = 120
//   end 3 52fb737a7584420d
//
// Values write themselves by their look: 12 int, 12L long, 12.0 float (also +inf, -inf, +nan), true,
// "text", (x, y) vectors of two to four floats, @2026-05-01T09:30:00.000000000Z dates in UTC, Pickup an
// enumeration's name, [..] lists, {key: value, ..} dictionaries, Type{..} records, null.
// A file that lacks its closing line was cut short; one whose checksum differs was damaged.
#include <map>
#include <string>
#include <string_view>

#include "platform/save/SaveValue.h"

using SaveEntries = std::map<std::string, SaveValue, std::less<>>;

class SaveFileFormat {
public:
    /// Replaces `out` with the whole file; reusing `out` keeps its capacity.
    static void Write(const SaveEntries& entries, std::string& out);
    /// Fills `entries` from a whole, intact file; otherwise returns false and says why in `problem`.
    static bool Read(std::string_view text, SaveEntries& entries, std::string& problem);

    /// One value as it appears in a file, for messages and the driver.
    static void WriteValue(const SaveValue& value, std::string& out);
    /// Parses exactly one value; false on anything else.
    static bool ReadValue(std::string_view text, SaveValue& value);

    /// Whether `name` can stand as an enumeration or record name in a file.
    static bool IsIdentifier(std::string_view name);
};
