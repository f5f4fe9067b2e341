#pragma once
// Multicast events. A handler's identity is its receiver and method, so adding one twice keeps one.
// Handlers may be added or removed while the event is being raised; a handler whose receiver has been
// destroyed is dropped.
#include <cstring>
#include <deque>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Ref.h"

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}  // copies of an owner do not inherit its listeners
    Event& operator=(const Event&) { return *this; }

    template <class R>
    void Add(R* receiver, void (R::*method)(Args...)) {
        Handler h = Make(receiver, method);
        for (const auto& existing : _handlers)
            if (!existing.removed && existing.Same(h)) return;
        _handlers.push_back(std::move(h));
    }

    template <class R>
    void Remove(R* receiver, void (R::*method)(Args...)) {
        Handler h = Make(receiver, method);
        for (auto& existing : _handlers)
            if (!existing.removed && existing.Same(h)) existing.removed = true;
        Compact();
    }

    /// A free-standing handler that lives until `owner` is destroyed (or forever with none); `key`
    /// gives it an identity for Remove.
    void Add(const void* key, std::function<void(Args...)> handler, const Referable* owner = nullptr) {
        Handler h;
        h.receiver = key;
        h.owner = owner ? owner->Id() : RefId{};
        h.owned = owner != nullptr;
        h.call = std::move(handler);
        for (const auto& existing : _handlers)
            if (!existing.removed && existing.Same(h)) return;
        _handlers.push_back(std::move(h));
    }
    void Remove(const void* key) {
        for (auto& existing : _handlers)
            if (existing.receiver == key && existing.method[0] == 0) existing.removed = true;
        Compact();
    }

    void Raise(Args... args) {
        ++_raising;
        // Handlers added while raising wait for the next raise.
        size_t count = _handlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (_handlers[i].removed) continue;
            if (_handlers[i].owned && !Referable::Resolve(_handlers[i].owner)) {
                _handlers[i].removed = true;
                continue;
            }
            // A deque keeps its elements in place when handlers are added during the call.
            _handlers[i].call(args...);
        }
        --_raising;
        Compact();
    }

    void Clear() {
        for (auto& h : _handlers) h.removed = true;
        Compact();
    }
    /// Live handlers.
    int Count() const {
        int n = 0;
        for (const auto& h : _handlers)
            if (!h.removed && (!h.owned || Referable::Resolve(h.owner))) ++n;
        return n;
    }

private:
    struct Handler {
        const void* receiver = nullptr;
        unsigned char method[2 * sizeof(void*)] = {};
        RefId owner;
        bool owned = false;
        bool removed = false;
        std::function<void(Args...)> call;
        bool Same(const Handler& o) const {
            return receiver == o.receiver && std::memcmp(method, o.method, sizeof(method)) == 0;
        }
    };

    template <class R>
    static Handler Make(R* receiver, void (R::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Handler::method));
        Handler h;
        h.receiver = receiver;
        std::memcpy(h.method, &method, sizeof(method));
        if constexpr (std::is_base_of_v<Referable, R>) {
            h.owner = static_cast<const Referable*>(receiver)->Id();
            h.owned = true;
        }
        h.call = [receiver, method](Args... a) { (receiver->*method)(a...); };
        return h;
    }

    void Compact() {
        if (_raising) return;
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
    }

    std::deque<Handler> _handlers;
    int _raising = 0;
};

#include "platform/Type.h"

template <class... Args>
struct Codec<Event<Args...>> {
    static constexpr const char* Name = "event";
    static void Load(Event<Args...>*, const DataNode& n, LoadContext&) {
        throw ContentError(n, "an event is raised by code and cannot be set from content");
    }
    static std::string Text(const Event<Args...>* e) { return fmt::format("{} listener(s)", e->Count()); }
};
