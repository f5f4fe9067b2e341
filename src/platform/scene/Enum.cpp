/*
 * Reads the text of an enum's value list into names and numbers, and turns names into values and
 * back. ParseEnumSource fills an EnumInfo, whose methods search the list in the order written, so
 * of several names sharing a number the first one is printed.
 */
#include "platform/Enum.h"

#include <cstdlib>

namespace {
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}
}  // namespace

EnumInfo ParseEnumSource(std::string_view source) {
    EnumInfo info;
    int next = 0;
    while (!source.empty()) {
        size_t comma = source.find(',');
        std::string_view item = Trim(source.substr(0, comma));
        source = comma == std::string_view::npos ? std::string_view{} : source.substr(comma + 1);
        if (item.empty()) continue;
        size_t eq = item.find('=');
        if (eq != std::string_view::npos) {
            // Counting goes on from an explicit number: 'A, B = 5, C' gives 0, 5 and 6.
            next = std::atoi(std::string(Trim(item.substr(eq + 1))).c_str());
            item = Trim(item.substr(0, eq));
        }
        info.values.emplace_back(std::string(item), next++);
    }
    return info;
}

std::optional<int> EnumInfo::Parse(std::string_view name) const {
    for (const auto& [n, v] : values)
        if (n == name) return v;
    // A plain number is taken even when no name has it; '12x' and '-' are refused because strtol
    // stops before the end.
    if (!name.empty() && (std::isdigit(static_cast<unsigned char>(name[0])) || name[0] == '-')) {
        char* end = nullptr;
        std::string s(name);
        long v = std::strtol(s.c_str(), &end, 10);
        if (end && *end == 0) return static_cast<int>(v);
    }
    return std::nullopt;
}

std::string EnumInfo::Name(int value) const {
    for (const auto& [n, v] : values)
        if (v == value) return n;
    return std::to_string(value);
}

std::string EnumInfo::Choices() const {
    std::string s;
    for (size_t i = 0; i < values.size(); ++i) {
        // Three values read 'A, B or C'.
        if (i) s += i + 1 == values.size() ? " or " : ", ";
        s += values[i].first;
    }
    return s;
}
