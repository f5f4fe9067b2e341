#pragma once
// Callbacks of a rig, safe to add and remove while they are being called.
#include <deque>
#include <functional>
#include <utility>

#include "platform/Ref.h"

template <class... Args>
class RigListeners {
public:
    using Handler = std::function<void(Args...)>;

    /// Returns an id for Remove. With an `owner`, the handler goes when the owner is destroyed, so a
    /// component that listens to a rig it does not own cannot be called after its end.
    int Add(Handler handler, const Referable* owner = nullptr) {
        _entries.push_back({++_lastId, std::move(handler), owner ? owner->Id() : RefId{}, owner != nullptr});
        return _lastId;
    }
    void Remove(int id) {
        for (Entry& entry : _entries)
            if (entry.id == id) entry.id = 0;
        if (_raising == 0) Compact();
    }
    void Clear() {
        for (Entry& entry : _entries) entry.id = 0;
        if (_raising == 0) Compact();
    }
    bool Empty() const {
        for (const Entry& entry : _entries)
            if (entry.id != 0) return false;
        return true;
    }

    /// Handlers added meanwhile wait for the next call; removed ones are skipped at once.
    void Raise(Args... args) {
        ++_raising;
        size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            Entry& entry = _entries[i];
            if (entry.id == 0) continue;
            if (entry.owned && !Referable::Resolve(entry.owner)) {
                entry.id = 0;
                continue;
            }
            entry.handler(args...);
        }
        if (--_raising == 0) Compact();
    }

private:
    struct Entry {
        int id;
        Handler handler;
        RefId owner;
        bool owned;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
    }

    // A deque, so that a handler added while another runs does not move the running one.
    std::deque<Entry> _entries;
    int _lastId = 0;
    int _raising = 0;
};
