#pragma once
// Enumerations that know their names, for content, saves and the driver.
//   ENUM(QuestType, Activation, Pickup, Photo)              at namespace scope
//   MEMBER_ENUM(GameStates, PreGame, Ready, Flight = 2)      inside a class
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct EnumInfo {
    std::vector<std::pair<std::string, int>> values;
    std::optional<int> Parse(std::string_view name) const;
    /// The name of `value`, or its number when it has none.
    std::string Name(int value) const;
    /// "A, B or C", for messages.
    std::string Choices() const;
};

EnumInfo ParseEnumSource(std::string_view source);

#define ENUM(Name, ...)                    \
    enum class Name : int { __VA_ARGS__ }; \
    inline constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; }
#define MEMBER_ENUM(Name, ...)             \
    enum class Name : int { __VA_ARGS__ }; \
    friend constexpr std::string_view EnumSource(Name) { return #__VA_ARGS__; }

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    EnumSource(e);
};

template <NamedEnum E>
const EnumInfo& EnumInfoOf() {
    static const EnumInfo info = ParseEnumSource(EnumSource(E{}));
    return info;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumInfoOf<E>().Name(static_cast<int>(value));
}
