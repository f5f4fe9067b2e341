#pragma once
// Checked references. Everything that is not the owner of an object or component holds a Ref: an index
// and a generation into one table, so a Ref reads as empty once its target has been destroyed.
#include <cstdint>
#include <stdexcept>
#include <string>

/// Thrown when an empty Ref is used; the frame loop catches it per callback and logs the object's path.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct RefId {
    uint32_t index = 0;  // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const RefId&) const = default;
    explicit operator bool() const { return index != 0; }
};

/// Base of everything a Ref can point at: scene objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    RefId Id() const { return _id; }
    /// The live target of `id`, or null.
    static Referable* Resolve(RefId id);
    /// Live referables right now, for the driver's statistics and leak tests.
    static int LiveCount();
    /// How many have gone so far: a list that holds plain pointers to them is whole while this stays.
    static uint64_t GoneCount();

protected:
    Referable();
    virtual ~Referable();

private:
    RefId _id;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _id(target ? static_cast<const Referable*>(target)->Id() : RefId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null once it is destroyed.
    T* Get() const {
        Referable* r = Referable::Resolve(_id);
        return r ? static_cast<T*>(r) : nullptr;
    }
    T* operator->() const { return &operator*(); }
    T& operator*() const {
        T* t = Get();
        if (!t) throw EmptyReference("use of an empty reference");
        return *t;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return _id == other._id; }
    bool operator==(const T* other) const { return Get() == other; }
    RefId Id() const { return _id; }
    void Reset() { _id = {}; }

private:
    RefId _id;
};
