/*
 * Builds run-time tables of a type's fields and actions from its Describe function, then uses them
 * to load, copy, print and call by name. Type<T> turns each declared member into a FieldInfo or
 * ActionInfo, which pairs a type-erased accessor or call with the FieldCodec of the value's C++
 * type. CodecFor<T> makes that codec from the static functions of Codec<T>; lists, dictionaries
 * and records call back into CodecFor for what they hold, so nested values take the same path.
 * LoadContext and CopyContext travel along with each load and copy, for references that cannot be
 * settled on the spot.
 */
#pragma once
// One declaration per type drives everything that works on a type by name: loading from scenes and data
// assets, copying from templates, scene events, delayed calls, messages and the driver.
//
//   static void Describe(Type<Beacon>& type) {
//       type.FIELD(glow).Required().FIELD(blinkTime).FIELD(onLit).ACTION(Darken);
//   }
//
// FIELD takes data members and static members alike; ACTION takes member and static functions.
#include <fmt/format.h>

#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/DataNode.h"
#include "platform/Enum.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class SceneObject;
class SceneComponent;
class Scene;
class TypeInfo;
template <class T>
class Type;

/// What loading a value may need besides the data: the object it belongs to (for relative references)
/// and a place to put work that must wait until the whole scene exists (resolving references).
class LoadContext {
public:
    SceneObject* object = nullptr;
    Scene* scene = nullptr;
    /// Runs `work` once every object of the load exists; at once when the context is immediate.
    void Defer(std::function<void()> work);
    void RunDeferred();
    bool immediate = false;

private:
    // Deferred work runs after the load that queued it has returned, so a closure kept here must
    // not refer to that call's locals.
    std::vector<std::function<void()>> _deferred;
};

/// Maps originals to their copies while an object tree is cloned, so references inside it follow.
class CopyContext {
public:
    std::unordered_map<uint32_t, Referable*> copies;  // by RefId index of the original
    Referable* CopyOf(RefId original) const;
};

/// How one C++ type is read from content, copied, shown and navigated.
struct FieldCodec {
    std::string typeName;
    // The pointers are untyped and the casts behind them check nothing: dst and src must address
    // live, constructed objects of exactly this codec's type.
    void (*load)(void* dst, const DataNode& node, LoadContext& ctx) = nullptr;
    void (*copy)(void* dst, const void* src, CopyContext& ctx) = nullptr;
    std::string (*text)(const void* src) = nullptr;
    bool (*empty)(const void* src) = nullptr;
    /// Steps into a member, element or entry by name; null when there is none.
    void* (*child)(void* self, std::string_view name, const FieldCodec** codec) = nullptr;
};

/// Specialise Codec<T> with static Load, Text and optionally Copy, Empty, Child, Name to teach the
/// platform a new value type.
template <class T, class Enable = void>
struct Codec;

// Declared early because Type below calls it; the body stands at the end of the header, after the
// Codec specialisations it draws on.
template <class T>
const FieldCodec& CodecFor();

// The primary Codec is declared but not defined, so for a type nobody has taught the platform,
// naming Load fails and the concept is simply false.
template <class T>
concept HasCodec = requires {
    Codec<T>::Load;
};

// ---- type information -----------------------------------------------------------------------------

struct FieldInfo {
    std::string name;
    const FieldCodec* codec = nullptr;
    std::function<void*(void*)> access;  // from the registered type's pointer; unused for statics
    // Doubles as the mark of a static field: null means an instance field reached through
    // `access`.
    void* staticAddress = nullptr;
    // Stays an empty function for instance fields, and for statics that can be neither
    // copy-assigned nor cleared, so test it before calling.
    std::function<void()> resetStatic;
    bool required = false;
    // For a static the result does not depend on `self`, which may then be null; an instance field
    // needs a pointer to the registered type itself, not to one of its bases.
    void* Address(void* self) const { return staticAddress ? staticAddress : access(self); }
    bool IsStatic() const { return staticAddress != nullptr; }
};

struct ActionInfo {
    std::string name;
    // One codec per parameter, in order, chosen for the decayed type: a `const std::string&`
    // parameter is listed with the codec of std::string.
    std::vector<const FieldCodec*> parameters;
    bool isStatic = false;
    /// Calls the action; returns its result as text, empty for void. Throws ContentError on bad args.
    std::function<std::string(void* self, std::span<const DataNode> args, LoadContext& ctx)> invoke;
};

class TypeInfo {
public:
    std::string name;
    // Filled by Type::Base only when the base class is already registered at that moment, so
    // register bases before the types that derive from them.
    const TypeInfo* base = nullptr;
    std::vector<FieldInfo> fields;
    std::vector<ActionInfo> actions;
    bool isComponent = false;
    bool isAsset = false;
    std::function<SceneComponent*()> createComponent;
    // Field accessors and actions take an untyped pointer to the registered type, whose address
    // can differ from that of its SceneComponent part under multiple inheritance; these two
    // functions convert between them.
    std::function<void*(SceneComponent*)> fromComponent;
    std::function<SceneComponent*(void*)> toComponent;
    std::function<void*()> createValue;  // data assets and plain records, owned by the caller
    // Must be used to end what createValue made: deleting through the untyped pointer would not
    // run the destructor.
    std::function<void(void*)> destroyValue;
    std::function<bool(const SceneComponent*)> isInstance;

    // Null when no field has the name; a record's Child relies on that to report an unknown
    // member.
    const FieldInfo* FindField(std::string_view field) const;
    const ActionInfo* FindAction(std::string_view action) const;
    /// Whether this type is `other` or derives from it (by declared bases).
    bool IsA(const TypeInfo& other) const;

    /// Loads every field named in `node` into `self`; unknown fields are content errors.
    void LoadFields(void* self, const DataNode& node, LoadContext& ctx) const;
    void CopyFields(void* dst, const void* src, CopyContext& ctx) const;
    /// Checks that required fields are set; call once references are resolved.
    void CheckRequired(const void* self, const DataNode& node, std::string_view where) const;

    // Which frame callbacks this type overrides, found out the first time each is called.
    mutable uint32_t callbacksSkipped = 0;
};

class TypeRegistry {
public:
    static TypeInfo* Find(std::string_view name);
    static const std::vector<TypeInfo*>& All();
    /// Puts every declared static back to the value it had when its type was registered.
    static void ResetStatics();
    // TypeSlot keeps the address of the returned entry, so an entry must stay where it is while
    // further types are added.
    static TypeInfo& Add(std::string name);
};

/// The reset of the static at `address`, made by `make` the first time it is asked for.
std::function<void()> RememberStaticReset(void* address, const std::function<std::function<void()>()>& make);

template <class T>
struct TypeSlot {
    // One slot per C++ type, shared across the program because it is inline; null until
    // registration.
    static inline TypeInfo* info = nullptr;
};

/// The registered information of T, or null before it is registered.
template <class T>
const TypeInfo* TypeOf() {
    return TypeSlot<T>::info;
}

// A class that merely inherits a Describe taking Type<Base>& does not qualify, because
// Type<Derived> does not convert to Type<Base>. It needs its own Describe, which can call Base.
template <class T>
concept Described = requires(Type<T>& t) {
    T::Describe(t);
};

// ---- the declaration ------------------------------------------------------------------------------

template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : _info(info) {}
    TypeInfo& Info() { return _info; }

    template <class Getter>
    Type& Field(const char* name, Getter getter) {
        // The null T* only carries the type into the getter and is not dereferenced. A non-static
        // member comes back as a member pointer and a static one as a plain pointer, which is how
        // the branches below tell them apart.
        auto pointer = getter(static_cast<T*>(nullptr));
        FieldInfo f;
        f.name = name;
        if constexpr (std::is_member_object_pointer_v<decltype(pointer)>) {
            using M = std::remove_cvref_t<decltype(static_cast<T*>(nullptr)->*pointer)>;
            f.codec = &CodecFor<M>();
            f.access = [pointer](void* self) -> void* { return &(static_cast<T*>(self)->*pointer); };
        } else {
            using M = std::remove_cvref_t<std::remove_pointer_t<decltype(pointer)>>;
            f.codec = &CodecFor<M>();
            f.staticAddress = const_cast<void*>(static_cast<const void*>(pointer));
            // The value a static had when first declared is the one every new app starts from.
            if constexpr (std::is_copy_assignable_v<M>) {
                // Describe can run several times for one static, for instance again for each
                // derived type that calls Base. Keying the reset by address keeps the first
                // snapshot: a static that began at 1 and stands at 0.01 when described again still
                // resets to 1.
                f.resetStatic = RememberStaticReset(f.staticAddress, [pointer] {
                    // Shared because std::function copies its closure; the copies then refer to
                    // one stored initial value.
                    auto initial = std::make_shared<M>(*pointer);
                    return std::function<void()>([pointer, initial] { *pointer = *initial; });
                });
            } else if constexpr (requires(M & m) { m.Clear(); }) {
                // A static that cannot be copy-assigned, so that no snapshot can be put back, is
                // reset by emptying it instead.
                f.resetStatic = [pointer] { pointer->Clear(); };
            }
        }
        Replace(std::move(f));
        return *this;
    }

    /// Marks the field declared last as one that content must set.
    Type& Required() {
        // Acts on the end of the field list, so it belongs directly after the FIELD it is meant
        // for; with no field declared yet it does nothing.
        if (!_info.fields.empty()) _info.fields.back().required = true;
        return *this;
    }

    template <class Getter>
    Type& Action(const char* name, Getter getter) {
        auto pointer = getter(static_cast<T*>(nullptr));
        ActionInfo a = MakeAction(name, pointer);
        // An action with a name already in the list takes over that entry, so a derived type that
        // calls Base first can then redeclare an inherited action.
        for (auto& existing : _info.actions)
            if (existing.name == a.name) {
                existing = std::move(a);
                return *this;
            }
        _info.actions.push_back(std::move(a));
        return *this;
    }

    /// Takes over the fields and actions that a described base class declares.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        // The base is described into a scratch table first, because its accessors expect a B* and
        // must be wrapped before they join T's table. If B's own Describe calls Base, the wrappers
        // nest and the grandparent's members come along too.
        TypeInfo baseInfo;
        Type<B> baseType(baseInfo);
        B::Describe(baseType);
        for (auto& f : baseInfo.fields) {
            if (!f.IsStatic()) {
                auto inner = f.access;
                // `self` is the address of a T. Going through T* to B* applies the offset of the B
                // part, which is usually not zero when B is taken in beside another base; passing
                // `self` straight on would then address the wrong memory.
                f.access = [inner](void* self) { return inner(static_cast<B*>(static_cast<T*>(self))); };
            }
            Replace(std::move(f));
        }
        for (auto& a : baseInfo.actions) {
            // Static actions ignore `self`, so their call needs no conversion and is passed on as
            // it is.
            if (!a.isStatic) {
                auto inner = a.invoke;
                a.invoke = [inner](void* self, std::span<const DataNode> args, LoadContext& ctx) {
                    return inner(static_cast<B*>(static_cast<T*>(self)), args, ctx);
                };
            }
            _info.actions.push_back(std::move(a));
        }
        // There is room for one base only: if several are taken over, the last registered one is
        // kept, though the members of each are merged.
        if (const TypeInfo* registered = TypeOf<B>()) _info.base = registered;
        return *this;
    }

private:
    // The latest declaration of a name wins and keeps the earlier one's place in the list. Calling
    // Base before a type's own fields therefore lets the type redeclare a base field; called
    // afterwards, the base's version would take over.
    void Replace(FieldInfo f) {
        for (auto& existing : _info.fields)
            if (existing.name == f.name) {
                existing = std::move(f);
                return;
            }
        _info.fields.push_back(std::move(f));
    }

    template <class A>
    static std::decay_t<A> ReadArgument(std::span<const DataNode> args, size_t i, LoadContext& ctx) {
        // Value-initialised because a loader may leave its target untouched, as the record codec
        // does on null; the argument is then a default value, not an indeterminate one. Parameter
        // types must therefore be default-constructible.
        std::decay_t<A> value{};
        CodecFor<std::decay_t<A>>().load(&value, args[i], ctx);
        return value;
    }

    template <class R, class Call, class... A, size_t... I>
    static std::string Invoke(Call& call, std::span<const DataNode> args, LoadContext& ctx,
                              std::index_sequence<I...>) {
        // The count must match exactly: default arguments of the C++ function are not known here.
        // With no arguments at all there is no node to blame, so the error carries a blank one.
        if (args.size() != sizeof...(A))
            throw ContentError(args.empty() ? DataNode() : args[0],
                               fmt::format("expected {} argument(s), got {}", sizeof...(A), args.size()));
        // Braces make the conversions run left to right, so the first bad argument is the one
        // reported. The tuple owns the values until the call has ended, which gives reference
        // parameters something to bind to.
        std::tuple<std::decay_t<A>...> values{ReadArgument<A>(args, I, ctx)...};
        if constexpr (std::is_void_v<R>) {
            call(std::get<I>(values)...);
            return {};
        } else {
            // Plain `auto` copies a result returned by reference, so the text is made from a value
            // held here.
            auto result = call(std::get<I>(values)...);
            return CodecFor<std::decay_t<R>>().text(&result);
        }
    }

    template <class R, class... A>
    static ActionInfo MakeAction(const char* name, R (T::*method)(A...)) {
        ActionInfo a;
        a.name = name;
        a.parameters = {&CodecFor<std::decay_t<A>>()...};
        a.invoke = [method](void* self, std::span<const DataNode> args, LoadContext& ctx) {
            // The arguments arrive as lvalues from the tuple, so a method may take them by value
            // or by lvalue reference, but not by rvalue reference. The explicit return type keeps
            // a reference result from decaying.
            auto call = [&](auto&&... v) -> R { return (static_cast<T*>(self)->*method)(v...); };
            return Invoke<R, decltype(call), A...>(call, args, ctx, std::index_sequence_for<A...>{});
        };
        return a;
    }

    // Pointers to const methods are a different type and would not match the overload above.
    template <class R, class... A>
    static ActionInfo MakeAction(const char* name, R (T::*method)(A...) const) {
        ActionInfo a;
        a.name = name;
        a.parameters = {&CodecFor<std::decay_t<A>>()...};
        a.invoke = [method](void* self, std::span<const DataNode> args, LoadContext& ctx) {
            auto call = [&](auto&&... v) -> R { return (static_cast<const T*>(self)->*method)(v...); };
            return Invoke<R, decltype(call), A...>(call, args, ctx, std::index_sequence_for<A...>{});
        };
        return a;
    }

    template <class R, class... A>
    static ActionInfo MakeAction(const char* name, R (*function)(A...)) {
        ActionInfo a;
        a.name = name;
        // Tells Base to leave the call unwrapped; `self` is ignored below and may be null.
        a.isStatic = true;
        a.parameters = {&CodecFor<std::decay_t<A>>()...};
        a.invoke = [function](void*, std::span<const DataNode> args, LoadContext& ctx) {
            auto call = [&](auto&&... v) -> R { return function(v...); };
            return Invoke<R, decltype(call), A...>(call, args, ctx, std::index_sequence_for<A...>{});
        };
        return a;
    }

    // Borrowed, and must outlive this builder. The closures stored in it capture member or
    // function pointers and not the builder, which can therefore go as soon as Describe returns.
    TypeInfo& _info;
};

// The generic lambda recovers the described type from its parameter, so a declaration need not
// repeat it. Being written inside that type's Describe, it may also name private members.
#define FIELD(member) \
    Field(#member, [](auto* self_) { return &std::remove_pointer_t<decltype(self_)>::member; })
// An overloaded method cannot be declared this way, since taking its address by name alone is
// ambiguous.
#define ACTION(method) \
    Action(#method, [](auto* self_) { return &std::remove_pointer_t<decltype(self_)>::method; })

/// Registers a plain described type: a record in lists and saves, or the base of others.
template <class T>
TypeInfo& RegisterRecord(std::string name) {
    TypeInfo& info = TypeRegistry::Add(std::move(name));
    // Set before Describe runs, so anything asking for TypeOf<T>() meanwhile gets this entry,
    // though it is still being filled.
    TypeSlot<T>::info = &info;
    info.createValue = [] { return static_cast<void*>(new T()); };
    info.destroyValue = [](void* p) { delete static_cast<T*>(p); };
    Type<T> type(info);
    T::Describe(type);
    return info;
}

// ---- codecs of the basic types --------------------------------------------------------------------

namespace codec {
// Does not return, so a codec may use a value straight after the check that calls this, as the
// enumeration codec does with its optional.
[[noreturn]] void Expected(const DataNode& node, std::string_view what);
bool ParseBool(const DataNode& node);
long long ParseInteger(const DataNode& node);
double ParseNumber(const DataNode& node);
std::string FormatNumber(double value);
const DataNode& Element(const DataNode& list, size_t i, std::string_view what);
}  // namespace codec

// For values that hold no references into the object tree: plain assignment is a full copy, and
// the context is not needed.
template <class T>
struct DefaultCopy {
    static void Copy(T* dst, const T* src, CopyContext&) { *dst = *src; }
};

template <>
struct Codec<bool> : DefaultCopy<bool> {
    static constexpr const char* Name = "bool";
    static void Load(bool* dst, const DataNode& n, LoadContext&) { *dst = codec::ParseBool(n); }
    static std::string Text(const bool* v) { return *v ? "true" : "false"; }
};

// bool counts as integral in C++, so it is excluded here to keep this from competing with its own
// codec.
template <class T>
struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : DefaultCopy<T> {
    static constexpr const char* Name = "integer";
    static void Load(T* dst, const DataNode& n, LoadContext&) {
        long long v = codec::ParseInteger(n);
        // For uint8_t, 300 fails the upper test (255) and -1 the lower one (0). The upper test is
        // made in unsigned arithmetic because the maximum of a 64-bit unsigned type would turn
        // into -1 as long long; the `v > 0` guard keeps negative values from wrapping to huge ones
        // there.
        if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
            (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
            codec::Expected(n, "an integer in range");
        *dst = static_cast<T>(v);
    }
    static std::string Text(const T* v) { return std::to_string(*v); }
};

template <class T>
struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> : DefaultCopy<T> {
    static constexpr const char* Name = "number";
    static void Load(T* dst, const DataNode& n, LoadContext&) {
        *dst = static_cast<T>(codec::ParseNumber(n));
    }
    static std::string Text(const T* v) { return codec::FormatNumber(*v); }
};

template <>
struct Codec<std::string> : DefaultCopy<std::string> {
    static constexpr const char* Name = "text";
    static void Load(std::string* dst, const DataNode& n, LoadContext&) {
        // Null means an empty text, whereas a list or map is a content error.
        if (n.IsNull()) {
            dst->clear();
            return;
        }
        if (!n.IsScalar()) codec::Expected(n, "a text");
        *dst = n.Text();
    }
    static std::string Text(const std::string* v) { return *v; }
    static bool Empty(const std::string* v) { return v->empty(); }
};

template <NamedEnum E>
struct Codec<E> : DefaultCopy<E> {
    static constexpr const char* Name = "enumeration";
    static void Load(E* dst, const DataNode& n, LoadContext&) {
        const EnumInfo& info = EnumInfoOf<E>();
        // A list or map takes the same way out as an unknown name, so both errors list the valid
        // choices.
        auto v = n.IsScalar() ? info.Parse(n.Text()) : std::nullopt;
        if (!v) codec::Expected(n, "one of " + info.Choices());
        *dst = static_cast<E>(*v);
    }
    static std::string Text(const E* v) { return EnumName(*v); }
};

template <int N>
struct Codec<glm::vec<N, float, glm::defaultp>> : DefaultCopy<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    static constexpr const char* Name = "vector";
    static void Load(V* dst, const DataNode& n, LoadContext&) {
        if constexpr (N == 4) {
            // Colours may be written "#rrggbb" or "#rrggbbaa".
            if (n.IsScalar() && !n.Text().empty() && n.Text()[0] == '#') {
                *dst = Colors::Hex(n.Text());
                return;
            }
        }
        if (n.IsList()) {
            if (n.Items().size() != N && !(N == 4 && n.Items().size() == 3))
                codec::Expected(n, fmt::format("a list of {} numbers", N));
            for (size_t i = 0; i < n.Items().size(); ++i)
                (*dst)[static_cast<int>(i)] = static_cast<float>(codec::ParseNumber(n.Items()[i]));
            // Three numbers are enough for a four-part vector, so a colour may leave out its
            // alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
            if (N == 4 && n.Items().size() == 3) (*dst)[N - 1] = 1;
            return;
        }
        // Unlike a list, a map sets just the components it names and the rest keep what they held:
        // {y: 2} over (0.5, 0.5) gives (0.5, 2).
        if (n.IsMap()) {
            static constexpr const char* names[] = {"x", "y", "z", "w"};
            for (const auto& [k, v] : n.Entries()) {
                int i = -1;
                for (int j = 0; j < N; ++j)
                    if (k == names[j]) i = j;
                // Names past the vector's own length also end here: `z` is refused for a two-part
                // vector because the search stops at N.
                if (i < 0) codec::Expected(v, "x, y, z or w");
                (*dst)[i] = static_cast<float>(codec::ParseNumber(v));
            }
            return;
        }
        codec::Expected(n, fmt::format("a list of {} numbers", N));
    }
    static std::string Text(const V* v) {
        std::string s = "[";
        for (int i = 0; i < N; ++i) s += (i ? ", " : "") + codec::FormatNumber((*v)[i]);
        return s + "]";
    }
};

template <class E>
struct Codec<std::vector<E>> {
    static constexpr const char* Name = "list";
    static void Load(std::vector<E>* dst, const DataNode& n, LoadContext& ctx) {
        // Old elements go first, so each new one starts from its defaults. A record sets just the
        // fields its map names, and would otherwise keep leftovers from the element that stood
        // there before.
        dst->clear();
        if (n.IsNull()) return;
        if (!n.IsList()) codec::Expected(n, "a list");
        // Brought to full size before any element loads, because loaders receive the elements'
        // addresses. Growing step by step could move earlier elements and leave work deferred on
        // them pointing at freed memory.
        dst->resize(n.Items().size());
        for (size_t i = 0; i < n.Items().size(); ++i) CodecFor<E>().load(&(*dst)[i], n.Items()[i], ctx);
    }
    static void Copy(std::vector<E>* dst, const std::vector<E>* src, CopyContext& ctx) {
        dst->resize(src->size());
        // Copied element by element through the codec, not by assigning the vector, so that
        // references inside the elements can follow to their copies.
        for (size_t i = 0; i < src->size(); ++i) CodecFor<E>().copy(&(*dst)[i], &(*src)[i], ctx);
    }
    static std::string Text(const std::vector<E>* v) {
        std::string s = "[";
        for (size_t i = 0; i < v->size(); ++i) s += (i ? ", " : "") + CodecFor<E>().text(&(*v)[i]);
        return s + "]";
    }
    static bool Empty(const std::vector<E>* v) { return v->empty(); }
    static void* Child(std::vector<E>* v, std::string_view name, const FieldCodec** c) {
        if (name == "Count" || name == "Length") return nullptr;
        size_t i = 0;
        auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), i);
        // The whole name must be a number below the size: with three elements "2" is found, while
        // "3", "2x", "-1" and an empty name give null.
        if (ec != std::errc() || p != name.data() + name.size() || i >= v->size()) return nullptr;
        *c = &CodecFor<E>();
        return &(*v)[i];
    }
};

template <class K, class V, class C, class A>
struct Codec<std::map<K, V, C, A>> {
    using M = std::map<K, V, C, A>;
    static constexpr const char* Name = "dictionary";
    static void Load(M* dst, const DataNode& n, LoadContext& ctx) {
        dst->clear();
        if (n.IsNull()) return;
        if (!n.IsMap()) codec::Expected(n, "a dictionary");
        for (const auto& [k, v] : n.Entries()) {
            K key{};
            // The key becomes a node of its own with the file and the line of its value, so a bad
            // key is reported at a place in the content.
            CodecFor<K>().load(&key, DataNode::Scalar(k, n.FilePtr(), v.Line()), ctx);
            CodecFor<V>().load(&(*dst)[key], v, ctx);
        }
    }
    static void Copy(M* dst, const M* src, CopyContext& ctx) {
        // Emptied before reading the source, so dst and src must be different maps. Keys are
        // carried over as they are; only the values pass through their codec with the context.
        dst->clear();
        for (const auto& [k, v] : *src) CodecFor<V>().copy(&(*dst)[k], &v, ctx);
    }
    static std::string Text(const M* m) {
        std::string s = "{";
        bool first = true;
        for (const auto& [k, v] : *m) {
            s += (first ? "" : ", ") + CodecFor<K>().text(&k) + ": " + CodecFor<V>().text(&v);
            first = false;
        }
        return s + "}";
    }
    static bool Empty(const M* m) { return m->empty(); }
    static void* Child(M* m, std::string_view name, const FieldCodec** c) {
        // Compares the printed form of each key, so an integer key 3 is reached by the name "3".
        // The search is linear, in key order.
        for (auto& [k, v] : *m)
            if (CodecFor<K>().text(&k) == name) {
                *c = &CodecFor<V>();
                return &v;
            }
        return nullptr;
    }
};

/// Described records (plain structs with a Describe) load from maps of their fields.
template <class T>
requires(Described<T> && !std::is_base_of_v<SceneComponent, T>) struct Codec<T> {
    static constexpr const char* Name = "record";
    static const TypeInfo& Info() {
        static TypeInfo local;
        // Asked on each call, so a type registered after its first use switches over to the
        // registered table. Until then the local one serves, described on first need; its being
        // empty is the sign that this has not happened yet.
        if (const TypeInfo* registered = TypeOf<T>()) return *registered;
        if (local.fields.empty() && local.actions.empty()) {
            Type<T> type(local);
            T::Describe(type);
        }
        return local;
    }
    static void Load(T* dst, const DataNode& n, LoadContext& ctx) {
        // Null leaves the record as it stands, defaults included, where lists and dictionaries
        // would be emptied.
        if (n.IsNull()) return;
        if (!n.IsMap()) codec::Expected(n, "a record of fields");
        Info().LoadFields(dst, n, ctx);
    }
    static void Copy(T* dst, const T* src, CopyContext& ctx) {
        // The assignment brings along members that Describe does not list; the pass over the
        // described fields then redirects references to their copies. In the other order the
        // assignment would put the original references back. A type without copy assignment gets
        // its described fields alone.
        if constexpr (std::is_copy_assignable_v<T>) *dst = *src;
        Info().CopyFields(dst, src, ctx);
    }
    static std::string Text(const T* v) {
        std::string s = "{";
        bool first = true;
        for (const auto& f : Info().fields) {
            // Statics belong to the type and not to this record, so they are not printed, though
            // Child still reaches them by name.
            if (f.IsStatic()) continue;
            s += (first ? "" : ", ") + f.name + ": " + f.codec->text(f.Address(const_cast<T*>(v)));
            first = false;
        }
        return s + "}";
    }
    static void* Child(T* v, std::string_view name, const FieldCodec** c) {
        const FieldInfo* f = Info().FindField(name);
        if (!f) return nullptr;
        *c = f->codec;
        return f->Address(v);
    }
};

template <class T>
const FieldCodec& CodecFor() {
    static_assert(HasCodec<T>, "this field type has no Codec: declare Describe on it or specialise Codec");
    // Built once per type on first use and kept at a fixed address, which FieldInfo and ActionInfo
    // store. Building it only fills in function pointers and the name, without asking for the
    // codecs of nested types, so a record that holds a list of itself does not re-enter this
    // initialiser.
    static const FieldCodec codec = [] {
        FieldCodec c;
        using C = Codec<T>;
        if constexpr (requires { C::Name; }) c.typeName = C::Name;
        c.load = [](void* dst, const DataNode& n, LoadContext& ctx) {
            C::Load(static_cast<T*>(dst), n, ctx);
        };
        if constexpr (requires { &C::Copy; })
            c.copy = [](void* dst, const void* src, CopyContext& ctx) {
                C::Copy(static_cast<T*>(dst), static_cast<const T*>(src), ctx);
            };
        else
            c.copy = [](void*, const void*, CopyContext&) {};
        c.text = [](const void* src) { return C::Text(static_cast<const T*>(src)); };
        if constexpr (requires { &C::Empty; })
            c.empty = [](const void* src) { return C::Empty(static_cast<const T*>(src)); };
        else
            c.empty = [](const void*) { return false; };
        if constexpr (requires { &C::Child; })
            c.child = [](void* self, std::string_view name, const FieldCodec** out) -> void* {
                return C::Child(static_cast<T*>(self), name, out);
            };
        return c;
    }();
    return codec;
}
