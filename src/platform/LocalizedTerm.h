#pragma once
// A text named by its key in the term table, so that it follows the language being shown. Two terms
// are the same when their keys are.
#include <optional>
#include <string>

#include "platform/Type.h"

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

    /// Notes a key that content names, for the content check to look up in every language.
    static void NoteRead(const std::string& key, const DataNode& where);

    std::string key;
};

/// Content writes a term as its key alone: `title: Menu/Play`.
template <>
struct Codec<LocalizedTerm> : DefaultCopy<LocalizedTerm> {
    static constexpr const char* Name = "term";
    static void Load(LocalizedTerm* dst, const DataNode& n, LoadContext&) {
        if (n.IsNull()) {
            dst->key.clear();
            return;
        }
        if (!n.IsScalar()) codec::Expected(n, "the key of a text");
        dst->key = n.Text();
        LocalizedTerm::NoteRead(dst->key, n);
    }
    static std::string Text(const LocalizedTerm* v) { return v->key; }
    static bool Empty(const LocalizedTerm* v) { return v->IsEmpty(); }
};
