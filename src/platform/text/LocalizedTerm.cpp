#include "platform/LocalizedTerm.h"

#include "platform/TermTable.h"

std::optional<std::string> LocalizedTerm::Resolve() const {
    if (key.empty()) return std::nullopt;
    auto text = TermTable::Current().Find(key);
    if (!text) return std::nullopt;
    return std::string(*text);
}
