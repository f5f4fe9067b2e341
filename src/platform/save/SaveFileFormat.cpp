/*
 * Turns a set of save entries into the text of one file and back, refusing a file that is not
 * whole. Write lays down the header, one line an entry, and last a closing line with the count and
 * a checksum of the text before it. Read finds that closing line first, compares checksum and
 * header, and only then gives each entry line a Parser of its own. WriteValue and Parser::Value
 * both recurse through nested values and must agree on the look of each kind, so a change to one
 * needs its match in the other.
 */
#include "platform/save/SaveFileFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {
// Read compares this text exactly, line break included, so changing it makes files written with
// the old text unreadable.
constexpr std::string_view kHeader = "quiverdale save 1\n";
// The space belongs to the mark. Entry lines begin with a quote, so none of them can pass for the
// closing line.
constexpr std::string_view kEnd = "end ";
// Deeper nesting than any record of the game; a bound keeps a hostile file from exhausting the stack.
constexpr int kMaxDepth = 64;

// Multiplication wraps modulo 2^64, as unsigned arithmetic does. Bytes are taken as unsigned char:
// a signed one such as 0xe9 would be sign-extended and change the upper bits of the hash as well.
uint64_t Checksum(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;  // 64-bit FNV-1a
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

bool IsReservedWord(std::string_view word) { return word == "null" || word == "true" || word == "false"; }

// Each result holds a dot, an e or an n, which is how Parser::Number tells a float from an
// integer: 12 becomes 12.0, while 1e+20 already has its e.
void WriteFloat(float value, std::string& out) {
    if (std::isnan(value)) {
        out += "+nan";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "+inf" : "-inf";
        return;
    }
    // The search below begins at this number, since `out` already holds earlier text whose dots
    // would otherwise count.
    size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", value);  // shortest text that reads back exactly
    if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

// A raw line break must not reach the file, because Read splits the body at line breaks before
// parsing. Bytes from 0x80 up go out unchanged, so UTF-8 text stays as it is.
void WriteString(std::string_view text, std::string& out) {
    out += '"';
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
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
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Tests the unsigned byte, because a plain char may be signed and bytes from 0x80
                // up would then count as below 0x20. Two digits are written even for small values,
                // since Parser::String reads exactly two.
                if (byte < 0x20 || byte == 0x7f) {
                    fmt::format_to(std::back_inserter(out), "\\x{:02x}", byte);
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

// Civil calendar from days since 1970-01-01 and back (proleptic Gregorian).
void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
    // Moves day zero from 1970-01-01 to 0000-03-01; with years that start in March the leap day
    // comes last and one formula fits the months. Day 0 gives 719468, era 4, day of era 135080,
    // year of era 369, day of year 306 and month index 10, hence 1 January 1970.
    z += 719468;
    // An era is 400 years, or 146097 days. Division truncates toward zero, so a negative z is
    // shifted first to round down, which keeps doe within 0 to 146096.
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    // January and February end the year that began the March before, so they belong to the next
    // calendar year.
    y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2 ? 1 : 0);
}

// The inverse of CivilFromDays, on the same March-based year: 1970-01-01 becomes year 1969, era 4,
// day of era 135080, and so day 0. It checks nothing; Parser::Date tests month and day beforehand.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// `m` must be 1 to 12, as it indexes the table. February has 29 days in 2000 but 28 in 1900.
unsigned DaysInMonth(int64_t y, unsigned m) {
    static constexpr unsigned kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

// Rounds toward minus infinity where plain division rounds toward zero: FloorDiv(-1, 86400) is -1,
// not 0. Dates before 1970 need this to keep the time of day from going negative.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// Minus one nanosecond gives second -1 with fraction 999999999, then day -1 and second of day
// 86399, written as @1969-12-31T23:59:59.999999999Z. Nanoseconds in 64 bits reach from 1677 to
// 2262, so the year has the four digits Parser::Date requires.
void WriteDate(int64_t nanoseconds, std::string& out) {
    const int64_t seconds = FloorDiv(nanoseconds, 1'000'000'000);
    int64_t fraction =
        nanoseconds % 1'000'000'000;  // not by subtraction: seconds * 10^9 overflows near the ends
    if (fraction < 0) fraction += 1'000'000'000;
    const int64_t days = FloorDiv(seconds, 86400);
    const int64_t secondOfDay = seconds - days * 86400;
    int64_t y;
    unsigned m, d;
    CivilFromDays(days, y, m, d);
    fmt::format_to(std::back_inserter(out), "@{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:09}Z", y, m, d,
                   secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60, fraction);
}

// A recursive descent reader with one cursor. After a value fails to parse the cursor may stand
// anywhere, so the whole parse is given up and no other form is tried. It views the text without
// copying it, so the text must outlive the parser.
class Parser {
public:
    explicit Parser(std::string_view text) : _text(text) {}

    bool AtEnd() {
        SkipSpaces();
        return _at == _text.size();
    }

    // The first character chooses the kind. `out` is set only on success. Depth grows by one for
    // each list, dictionary or record entered: a value 64 levels down is still read, one at 65 is
    // refused.
    bool Value(SaveValue& out, int depth = 0) {
        if (depth > kMaxDepth) return false;
        SkipSpaces();
        if (_at >= _text.size()) return false;
        char c = _text[_at];
        if (c == '"') {
            std::string s;
            if (!String(s)) return false;
            out = SaveValue::String(std::move(s));
            return true;
        }
        if (c == '@') return Date(out);
        if (c == '(') return Vector(out);
        if (c == '[') {
            ++_at;
            std::vector<SaveValue> items;
            if (!Sequence(']', items, depth)) return false;
            out = SaveValue::List(std::move(items));
            return true;
        }
        if (c == '{') return Dictionary(out, depth);
        if (c == '-' || c == '+' || (c >= '0' && c <= '9')) return Number(out);
        std::string_view word = Identifier();
        if (word.empty()) return false;
        if (word == "null") {
            out = SaveValue();
        } else if (word == "true" || word == "false") {
            out = SaveValue::Bool(word == "true");
        } else if (_at < _text.size() && _text[_at] == '{') {
            // The brace must follow the name directly. In `Pickup {1}` the name alone is taken as
            // an enumeration, and the brace left behind makes the line fail.
            ++_at;
            std::vector<SaveValue> fields;
            if (!Sequence('}', fields, depth)) return false;
            out = SaveValue::Record(std::string(word), std::move(fields));
        } else {
            out = SaveValue::Enum(std::string(word));
        }
        return true;
    }

    bool String(std::string& out) {
        if (!Take('"')) return false;
        while (_at < _text.size()) {
            char c = _text[_at++];
            if (c == '"') return true;
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (_at >= _text.size()) return false;
            char e = _text[_at++];
            switch (e) {
                case '"':
                    out += '"';
                    break;
                case '\\':
                    out += '\\';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 'x': {
                    unsigned byte = 0;
                    if (_at + 2 > _text.size()) return false;
                    auto [end, ec] = std::from_chars(_text.data() + _at, _text.data() + _at + 2, byte, 16);
                    // from_chars stops without an error at the first character that is no hex
                    // digit: \x1g would give 1 after one character, so the end is compared too.
                    if (ec != std::errc() || end != _text.data() + _at + 2) return false;
                    out += static_cast<char>(byte);
                    _at += 2;
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    // Skips spaces first, which makes spacing around punctuation free. On false the cursor has
    // moved past spaces at most.
    bool Take(char c) {
        SkipSpaces();
        if (_at < _text.size() && _text[_at] == c) {
            ++_at;
            return true;
        }
        return false;
    }

    bool TakeWord(std::string_view word) {
        SkipSpaces();
        if (_text.substr(_at, word.size()) != word) return false;
        _at += word.size();
        return true;
    }

private:
    void SkipSpaces() {
        while (_at < _text.size() && _text[_at] == ' ') ++_at;
    }

    // Empty when the cursor stands on anything but a letter or underscore, which Value takes as a
    // failure.
    std::string_view Identifier() {
        size_t start = _at;
        while (_at < _text.size()) {
            char c = _text[_at];
            bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
            bool digit = c >= '0' && c <= '9';
            if (!letter && !(digit && _at > start)) break;
            ++_at;
        }
        return _text.substr(start, _at - start);
    }

    // Items up to `close`, separated by commas.
    bool Sequence(char close, std::vector<SaveValue>& items, int depth) {
        // Covers the empty sequence. After a comma another value is required, so [1, 2,] is
        // refused.
        if (Take(close)) return true;
        for (;;) {
            SaveValue item;
            if (!Value(item, depth + 1)) return false;
            items.push_back(std::move(item));
            if (Take(close)) return true;
            if (!Take(',')) return false;
        }
    }

    bool Dictionary(SaveValue& out, int depth) {
        ++_at;
        std::vector<std::pair<SaveValue, SaveValue>> entries;
        if (!Take('}')) {
            for (;;) {
                SaveValue key, value;
                if (!Value(key, depth + 1) || !Take(':') || !Value(value, depth + 1)) return false;
                entries.emplace_back(std::move(key), std::move(value));
                if (Take('}')) break;
                if (!Take(',')) return false;
            }
        }
        out = SaveValue::Map(std::move(entries));
        return true;
    }

    // Takes the longest run that could belong to a number, with letters for e, inf, nan and L. So
    // 12abc is one piece that fails as a whole, not 12 with something left over.
    std::string_view NumberText() {
        size_t start = _at;
        while (_at < _text.size()) {
            char c = _text[_at];
            bool part = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        c == '.' || c == '+' || c == '-';
            if (!part) break;
            ++_at;
        }
        return _text.substr(start, _at - start);
    }

    // Accepts the whole of `t` or nothing. from_chars takes no leading plus, so the signed special
    // words are matched first; a number too large for a float is an error and does not become
    // infinity.
    static bool ParseFloat(std::string_view t, float& out) {
        if (t == "+inf" || t == "-inf") {
            out = t[0] == '+' ? INFINITY : -INFINITY;
            return true;
        }
        if (t == "+nan") {
            out = NAN;
            return true;
        }
        if (t.empty() || t[0] == '+') return false;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && end == t.data() + t.size();
    }

    bool Number(SaveValue& out) {
        std::string_view t = NumberText();
        // The n catches +inf, -inf and +nan, which have neither a dot nor an e.
        if (t.find_first_of(".en") != std::string_view::npos) {
            float f;
            if (!ParseFloat(t, f)) return false;
            out = SaveValue::Float(f);
            return true;
        }
        bool isLong = !t.empty() && t.back() == 'L';
        if (isLong) t.remove_suffix(1);
        if (t.empty() || t[0] == '+') return false;
        int64_t n;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec != std::errc() || end != t.data() + t.size()) return false;
        if (isLong) {
            out = SaveValue::Long(n);
            return true;
        }
        // An unmarked number outside 32 bits is refused instead of narrowed: 3000000000 fails,
        // while 3000000000L is read as a Long.
        if (n < INT32_MIN || n > INT32_MAX) return false;
        out = SaveValue::Int(static_cast<int32_t>(n));
        return true;
    }

    bool Vector(SaveValue& out) {
        ++_at;
        float parts[4];
        int count = 0;
        for (;;) {
            SkipSpaces();
            // The count is tested first, so a fifth number is never stored past the array. A
            // missing number gives empty text, which ParseFloat refuses.
            if (count == 4 || !ParseFloat(NumberText(), parts[count])) return false;
            ++count;
            if (Take(')')) break;
            if (!Take(',')) return false;
        }
        switch (count) {
            case 2:
                out = SaveValue::Vector(Vec2(parts[0], parts[1]));
                return true;
            case 3:
                out = SaveValue::Vector(Vec3(parts[0], parts[1], parts[2]));
                return true;
            case 4:
                out = SaveValue::Vector(Vec4(parts[0], parts[1], parts[2], parts[3]));
                return true;
            default:
                return false;
        }
    }

    // @YYYY-MM-DDTHH:MM:SS.nnnnnnnnnZ, exactly.
    bool Date(SaveValue& out) {
        // Each 0 stands for any digit, other characters for themselves. Once the loop has passed,
        // `field` can read its fixed places without further checks.
        constexpr std::string_view kShape = "@0000-00-00T00:00:00.000000000Z";
        if (_text.size() - _at < kShape.size()) return false;
        std::string_view t = _text.substr(_at, kShape.size());
        for (size_t i = 0; i < kShape.size(); ++i) {
            bool digitWanted = kShape[i] == '0';
            bool digit = t[i] >= '0' && t[i] <= '9';
            if (digitWanted ? !digit : t[i] != kShape[i]) return false;
        }
        auto field = [&](size_t at, size_t width) {
            int64_t n = 0;
            for (size_t i = at; i < at + width; ++i) n = n * 10 + (t[i] - '0');
            return n;
        };
        int64_t y = field(1, 4), mo = field(6, 2), d = field(9, 2), h = field(12, 2), mi = field(15, 2),
                s = field(18, 2), ns = field(21, 9);
        // The month is tested before DaysInMonth indexes with it. Second 60 is refused, so a leap
        // second cannot be read.
        if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, static_cast<unsigned>(mo)) || h > 23 ||
            mi > 59 || s > 59) {
            return false;
        }
        // Year 9999 is about 2.5e20 nanoseconds, far past the 9.2e18 that 64 bits hold, so the sum
        // is made in 128 bits and its range tested before narrowing.
        __int128 total = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
        total = ((total * 86400 + h * 3600 + mi * 60 + s) * 1'000'000'000) + ns;
        if (total < INT64_MIN || total > INT64_MAX) return false;
        _at += kShape.size();
        out = SaveValue::Date(SaveDate(std::chrono::duration_cast<SaveDate::duration>(
            std::chrono::nanoseconds(static_cast<int64_t>(total)))));
        return true;
    }

    std::string_view _text;
    size_t _at = 0;
};
}  // namespace

// Names stand in the file without quotes, so they must be readable by Parser::Identifier and must
// not be words that Value reads as something else.
bool SaveFileFormat::IsIdentifier(std::string_view name) {
    if (name.empty() || IsReservedWord(name)) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

void SaveFileFormat::WriteValue(const SaveValue& value, std::string& out) {
    using Kind = SaveValue::Kind;
    auto writeSequence = [&](const std::vector<SaveValue>& items) {
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += ", ";
            WriteValue(items[i], out);
        }
    };
    auto writeFloats = [&](const float* parts, int count) {
        out += '(';
        for (int i = 0; i < count; ++i) {
            if (i) out += ", ";
            WriteFloat(parts[i], out);
        }
        out += ')';
    };
    switch (value.kind()) {
        case Kind::Null:
            out += "null";
            break;
        case Kind::Int:
            fmt::format_to(std::back_inserter(out), "{}", value.AsInt());
            break;
        case Kind::Long:
            // Without the L the reader would take this for an Int, or refuse it above 2147483647.
            fmt::format_to(std::back_inserter(out), "{}L", value.AsLong());
            break;
        case Kind::Float:
            WriteFloat(value.AsFloat(), out);
            break;
        case Kind::Bool:
            out += value.AsBool() ? "true" : "false";
            break;
        case Kind::String:
            WriteString(value.AsString(), out);
            break;
        case Kind::Vec2: {
            Vec2 v = value.AsVec2();
            // Walks on from x, so it relies on the components lying side by side in order.
            writeFloats(&v.x, 2);
            break;
        }
        case Kind::Vec3: {
            Vec3 v = value.AsVec3();
            writeFloats(&v.x, 3);
            break;
        }
        case Kind::Vec4: {
            Vec4 v = value.AsVec4();
            writeFloats(&v.x, 4);
            break;
        }
        case Kind::Date:
            WriteDate(std::chrono::duration_cast<std::chrono::nanoseconds>(value.AsDate().time_since_epoch())
                          .count(),
                      out);
            break;
        case Kind::Enum:
            // Written as it is: a name called true would be read back as a Bool, so names have to
            // pass IsIdentifier.
            out += value.EnumName();
            break;
        case Kind::List:
            out += '[';
            writeSequence(value.Items());
            out += ']';
            break;
        case Kind::Map: {
            out += '{';
            bool first = true;
            for (const auto& [k, v] : value.Entries()) {
                if (!first) out += ", ";
                first = false;
                WriteValue(k, out);
                out += ": ";
                WriteValue(v, out);
            }
            out += '}';
            break;
        }
        case Kind::Record:
            out += value.RecordType();
            out += '{';
            writeSequence(value.Fields());
            out += '}';
            break;
    }
}

bool SaveFileFormat::ReadValue(std::string_view text, SaveValue& value) {
    Parser parser(text);
    return parser.Value(value) && parser.AtEnd();
}

// The map hands out its keys in order, so equal entries are written in the same order each time.
void SaveFileFormat::Write(const SaveEntries& entries, std::string& out) {
    out.clear();
    out += kHeader;
    for (const auto& [key, value] : entries) {
        WriteString(key, out);
        out += " = ";
        WriteValue(value, out);
        out += '\n';
    }
    // Taken before the closing line is added, because Read computes the sum over the same stretch,
    // header and entries only.
    uint64_t sum = Checksum(out);
    fmt::format_to(std::back_inserter(out), "{}{} {:016x}\n", kEnd, entries.size(), sum);
}

// The checks run from the outside in: ending, checksum, header, lines, count. The first that fails
// names the problem. What `entries` held before is gone even on failure.
bool SaveFileFormat::Read(std::string_view text, SaveEntries& entries, std::string& problem) {
    entries.clear();
    if (text.empty()) {
        problem = "empty";
        return false;
    }
    if (text.back() != '\n') {
        problem = "cut short";
        return false;
    }
    // Passes over the final line break to find the one before it. If the text is a lone line
    // break, the start wraps to npos, the search finds that same break, `closing` is empty and the
    // file is reported as cut short.
    size_t lastLine = text.rfind('\n', text.size() - 2);
    lastLine = lastLine == std::string_view::npos ? 0 : lastLine + 1;
    std::string_view closing = text.substr(lastLine, text.size() - 1 - lastLine);
    if (closing.substr(0, kEnd.size()) != kEnd) {
        problem = "cut short";
        return false;
    }
    size_t count = 0;
    uint64_t sum = 0;
    {
        std::string_view rest = closing.substr(kEnd.size());
        size_t space = rest.find(' ');
        if (space == std::string_view::npos) {
            problem = "cut short";
            return false;
        }
        auto [e1, c1] = std::from_chars(rest.data(), rest.data() + space, count);
        auto [e2, c2] = std::from_chars(rest.data() + space + 1, rest.data() + rest.size(), sum, 16);
        // from_chars can stop early without an error, so both ends are compared. The sum must fill
        // 16 digits, as Write pads it with zeros.
        if (c1 != std::errc() || e1 != rest.data() + space || c2 != std::errc() ||
            e2 != rest.data() + rest.size() || rest.size() - space - 1 != 16) {
            problem = "damaged closing line";
            return false;
        }
    }
    std::string_view body = text.substr(0, lastLine);
    // Comes before the header test, so a changed byte in the first line is reported as damage and
    // not as another version.
    if (Checksum(body) != sum) {
        problem = "damaged (checksum differs)";
        return false;
    }
    if (body.substr(0, kHeader.size()) != kHeader) {
        problem = "not a save file of this version";
        return false;
    }
    body.remove_prefix(kHeader.size());
    size_t lineNumber = 1;
    while (!body.empty()) {
        ++lineNumber;
        // A line break is always found, because the body ends right before the closing line.
        // Without one, end + 1 would wrap to 0 and the loop would never advance.
        size_t end = body.find('\n');
        std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        Parser parser(line);
        std::string key;
        SaveValue value;
        if (!parser.String(key) || !parser.TakeWord("=") || !parser.Value(value) || !parser.AtEnd()) {
            problem = fmt::format("unreadable line {}", lineNumber);
            return false;
        }
        // A repeated key overwrites the earlier entry and then fails the count: two lines with one
        // key and a closing count of 2 leave 1 entry.
        entries.insert_or_assign(std::move(key), std::move(value));
    }
    // The checksum does not cover the closing line, so its count is compared on its own.
    if (entries.size() != count) {
        problem = fmt::format("holds {} entries, its closing line says {}", entries.size(), count);
        return false;
    }
    return true;
}
