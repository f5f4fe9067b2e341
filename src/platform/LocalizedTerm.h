#pragma once
// A text named by its key in the term table, so that it follows the language being shown. Two terms
// are the same when their keys are.
#include <optional>
#include <string>

class LocalizedTerm {
public:
    LocalizedTerm() = default;
    explicit LocalizedTerm(std::string termKey) : key(std::move(termKey)) {}

    bool IsEmpty() const { return key.empty(); }
    /// The text in the current language; empty when the table lacks the key. Never the key itself,
    /// so a missing text cannot reach the screen as an identifier.
    std::optional<std::string> Resolve() const;
    /// The text, or "" when there is none.
    std::string Text() const { return Resolve().value_or(std::string()); }

    bool operator==(const LocalizedTerm&) const = default;

    std::string key;
};
