#pragma once
// Lets fields hold "nothing": std::optional<T> reads `null` (or an absent value) as empty and anything
// else as a T. The driver shows an empty one as "null" and steps into a present one by its fields.
#include <optional>

#include "platform/Type.h"

template <class T>
struct Codec<std::optional<T>> {
    static constexpr const char* Name = "optional";
    static void Load(std::optional<T>* dst, const DataNode& n, LoadContext& ctx) {
        if (n.IsNull() || (n.IsScalar() && (n.Text().empty() || n.Text() == "null"))) {
            dst->reset();
            return;
        }
        if (!dst->has_value()) dst->emplace();
        CodecFor<T>().load(&**dst, n, ctx);
    }
    static void Copy(std::optional<T>* dst, const std::optional<T>* src, CopyContext& ctx) {
        if (!src->has_value()) {
            dst->reset();
            return;
        }
        if (!dst->has_value()) dst->emplace();
        CodecFor<T>().copy(&**dst, &**src, ctx);
    }
    static std::string Text(const std::optional<T>* v) {
        return v->has_value() ? CodecFor<T>().text(&**v) : "null";
    }
    static bool Empty(const std::optional<T>* v) { return !v->has_value(); }
    static void* Child(std::optional<T>* v, std::string_view name, const FieldCodec** c) {
        if (!v->has_value()) return nullptr;
        const FieldCodec& inner = CodecFor<T>();
        return inner.child ? inner.child(&**v, name, c) : nullptr;
    }
};
