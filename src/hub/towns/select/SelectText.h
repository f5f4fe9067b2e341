#pragma once
// Texts of the pip select: a format string written in content has its "{0}" filled, any other brace
// staying as written, so that a stray brace never breaks a dialog; and skin names as shown.
#include <string>

namespace SelectText {
inline std::string Format(const std::string& text, const std::string& value) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "{0}") == 0) {
            out += value;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}
/// A skin's name as the player reads it: rig skins are named in lower case ("copper jet").
inline std::string Shown(std::string name) {
    if (!name.empty() && name[0] >= 'a' && name[0] <= 'z') name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}
}  // namespace SelectText
