/*
 * Looks a key up in the current term table at each Resolve, and during a content check records
 * which keys were read and where.
 */
#include "platform/LocalizedTerm.h"

#include "platform/ContentCheck.h"
#include "platform/TermTable.h"
#include "platform/text/TermsRead.h"

std::vector<std::pair<std::string, std::string>>& TermsReadByContent() {
    static std::vector<std::pair<std::string, std::string>> read;
    return read;
}

void LocalizedTerm::NoteRead(const std::string& key, const DataNode& where) {
    if (ContentCheck::Running() && !key.empty()) TermsReadByContent().emplace_back(key, where.Where());
}

// An empty key and a key without text both give nullopt.
std::optional<std::string> LocalizedTerm::Resolve() const {
    if (key.empty()) return std::nullopt;
    auto text = TermTable::Current().Find(key);
    if (!text) return std::nullopt;
    return std::string(*text);
}
