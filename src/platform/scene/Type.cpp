/*
 * Holds the process-wide table of registered types and uses their field descriptions to load, copy
 * and check objects. LoadFields matches the keys of a data node to fields by name and passes each
 * value to the field's codec, which may postpone work through LoadContext until RunDeferred. The
 * codec functions at the end turn scalar nodes into values and report bad input as a ContentError
 * tied to the node. Types are compared by address, so a TypeInfo keeps its place once added.
 */
#include "platform/Type.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/scene/Registrations.h"

void LoadContext::Defer(std::function<void()> work) {
    if (immediate)
        work();
    else
        _deferred.push_back(std::move(work));
}

void LoadContext::RunDeferred() {
    // Deferred work may defer more (a reference inside a record inside a list).
    for (size_t i = 0; i < _deferred.size(); ++i) {
        // Moved out before it runs: work that defers more can make the vector reallocate, which
        // would destroy the function while it executes. The index loop is needed for the same
        // reason.
        auto work = std::move(_deferred[i]);
        work();
    }
    _deferred.clear();
}

Referable* CopyContext::CopyOf(RefId original) const {
    auto it = copies.find(original.index);
    if (it == copies.end()) return nullptr;
    // The table is keyed by index alone, so the full id must resolve as well; an original that is
    // gone gives null.
    return Referable::Resolve(original) ? it->second : nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const auto& f : fields)
        if (f.name == field) return &f;
    return nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view action) const {
    for (const auto& a : actions)
        if (a.name == action) return &a;
    return nullptr;
}

// Follows the base chain and counts a type as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// A null node changes nothing, and fields the node does not mention keep their present values. An
// unknown key is an error that lists the known names, so a misspelling is not silently ignored.
void TypeInfo::LoadFields(void* self, const DataNode& node, LoadContext& ctx) const {
    if (node.IsNull()) return;
    if (!node.IsMap()) throw ContentError(node, "expected the fields of " + name);
    for (const auto& [key, value] : node.Entries()) {
        const FieldInfo* f = FindField(key);
        if (!f) {
            std::string known;
            for (const auto& field : fields) known += (known.empty() ? "" : ", ") + field.name;
            throw ContentError(value, fmt::format("{} has no field '{}' (it has: {})", name, key,
                                                  known.empty() ? "none" : known));
        }
        f->codec->load(f->Address(self), value, ctx);
    }
}

void TypeInfo::CopyFields(void* dst, const void* src, CopyContext& ctx) const {
    for (const auto& f : fields) {
        // A static field has a single address shared by all objects, so there is nothing to carry
        // from one to the other.
        if (f.IsStatic()) continue;
        f.codec->copy(f.Address(dst), f.Address(const_cast<void*>(src)), ctx);
    }
}

// Looks at the value in memory, not just at the text. A field that was written but is still empty
// is reported at its own node with a hint about the reference; one left out is reported at the
// enclosing node.
void TypeInfo::CheckRequired(const void* self, const DataNode& node, std::string_view where) const {
    for (const auto& f : fields) {
        if (!f.required || !f.codec->empty(f.Address(const_cast<void*>(self)))) continue;
        const DataNode* written = node.IsMap() ? node.Find(f.name) : nullptr;
        throw ContentError(written ? *written : node,
                           fmt::format("{}: {}.{} must be set{}", where, name, f.name,
                                       written ? " (the reference leads nowhere)" : ""));
    }
}

std::function<void()> RememberStaticReset(void* address, const std::function<std::function<void()>()>& make) {
    static std::unordered_map<void*, std::function<void()>> resets;
    auto it = resets.find(address);
    // Calls make only the first time an address is seen. Registering the type again gets the same
    // reset back, not one built from whatever the static holds by then.
    if (it == resets.end()) it = resets.emplace(address, make()).first;
    return it->second;
}

namespace {
// Types live for the whole process: registered once, referred to from everywhere.
std::vector<std::unique_ptr<TypeInfo>>& Owned() {
    // Held through pointers, so a TypeInfo stays where it is when the vector grows.
    static std::vector<std::unique_ptr<TypeInfo>> owned;
    return owned;
}
std::vector<TypeInfo*>& Types() {
    static std::vector<TypeInfo*> types;
    return types;
}
std::vector<TypeInfo*>* g_recording = nullptr;
}  // namespace

std::vector<TypeInfo*> RecordRegistrations(const std::function<void()>& registerTypes) {
    std::vector<TypeInfo*> registered;
    // Recordings can nest: the inner one takes over the pointer and restores the outer one on both
    // exits. On success its types are also appended to the outer list.
    std::vector<TypeInfo*>* outer = std::exchange(g_recording, &registered);
    try {
        registerTypes();
    } catch (...) {
        g_recording = outer;
        throw;
    }
    g_recording = outer;
    if (outer) outer->insert(outer->end(), registered.begin(), registered.end());
    return registered;
}

TypeInfo* TypeRegistry::Find(std::string_view name) {
    for (TypeInfo* t : Types())
        if (t->name == name) return t;
    return nullptr;
}

const std::vector<TypeInfo*>& TypeRegistry::All() { return Types(); }

void TypeRegistry::ResetStatics() {
    for (TypeInfo* t : Types())
        for (auto& f : t->fields)
            if (f.resetStatic) f.resetStatic();
}

TypeInfo& TypeRegistry::Add(std::string name) {
    if (TypeInfo* existing = Find(name)) {
        // A second registration (a second App in one process) starts the type afresh.
        *existing = TypeInfo();
        existing->name = std::move(name);
        if (g_recording) g_recording->push_back(existing);
        return *existing;
    }
    Owned().push_back(std::make_unique<TypeInfo>());
    TypeInfo* info = Owned().back().get();
    info->name = std::move(name);
    Types().push_back(info);
    if (g_recording) g_recording->push_back(info);
    return *info;
}

namespace codec {
void Expected(const DataNode& node, std::string_view what) {
    // Always throws, which is why the parse functions can end with a call to it and no return.
    throw ContentError(node, fmt::format("expected {}, found '{}'", what, node.ToText()));
}

bool ParseBool(const DataNode& n) {
    if (n.IsScalar()) {
        // The match is exact, so "True" is refused.
        const std::string& t = n.Text();
        if (t == "true" || t == "yes" || t == "on" || t == "1") return true;
        if (t == "false" || t == "no" || t == "off" || t == "0") return false;
    }
    Expected(n, "true or false");
}

long long ParseInteger(const DataNode& n) {
    if (n.IsScalar() && !n.Text().empty()) {
        const std::string& t = n.Text();
        long long v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole text must be used up: "12a" stops early and fails, as does a number too large
        // for long long. A leading plus sign or space is refused too.
        if (ec == std::errc() && p == t.data() + t.size()) return v;
    }
    Expected(n, "a whole number");
}

double ParseNumber(const DataNode& n) {
    if (n.IsScalar() && !n.Text().empty()) {
        const std::string& t = n.Text();
        char* end = nullptr;
        double v = std::strtod(t.c_str(), &end);
        // The finite check turns away "nan" and overflows such as "1e999". Infinity passes only in
        // the spellings listed below.
        if (end && *end == 0 && std::isfinite(v)) return v;
        if (t == "inf" || t == ".inf" || t == "Infinity") return INFINITY;
        if (t == "-inf" || t == "-.inf" || t == "-Infinity") return -INFINITY;
    }
    Expected(n, "a number");
}

std::string FormatNumber(double value) {
    // Whole values below 1e15 are written in full, so 1234567 does not become 1.23457e+06. Others
    // keep six significant digits: 0.1234567 gives 0.123457.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{:.6g}", value);
}

const DataNode& Element(const DataNode& list, size_t i, std::string_view what) {
    // A list that is too short gets the same error as a node that is no list, so the index below
    // is in range.
    if (!list.IsList() || i >= list.Items().size()) Expected(list, what);
    return list.Items()[i];
}
}  // namespace codec
