/*
 * Turns hint text into an AutopilotHints, line by line: Read loads the whole file and hands it to
 * Parse, which starts from the defaults and throws at the first line it cannot read. Repeated
 * `via` and `avoid` lines add up in order, while a later `room`, `rest` or `reserve` replaces the
 * earlier one.
 */
#include "drive/AutopilotHints.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

AutopilotHints AutopilotHints::Read(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read hints " + path);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

AutopilotHints AutopilotHints::Parse(const std::string& text) {
    AutopilotHints hints;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string word;
        // A blank line, or one that held just a comment, ends here; it was still counted, so the
        // number in an error matches the file.
        if (!(words >> word)) continue;
        auto bad = [&]() { return std::runtime_error("hints line " + std::to_string(number) + ": " + line); };
        if (word == "via") {
            Vec2 p;
            if (!(words >> p.x >> p.y)) throw bad();
            hints.via.push_back(p);
        } else if (word == "avoid") {
            Circle c;
            if (!(words >> c.center.x >> c.center.y >> c.radius) || c.radius <= 0) throw bad();
            hints.avoid.push_back(c);
        } else if (word == "room") {
            if (!(words >> hints.room) || hints.room <= 0) throw bad();
        } else if (word == "rest") {
            if (!(words >> hints.rest) || hints.rest < 0 || hints.rest >= 0.95f) throw bad();
        } else if (word == "reserve") {
            if (!(words >> hints.reserve) || hints.reserve < 0) throw bad();
        } else {
            throw bad();
        }
        // Leftover words fail the line, so `via 1 2 3` is refused instead of passing as `via 1 2`.
        if (words >> word) throw bad();
    }
    return hints;
}
