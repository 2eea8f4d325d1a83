#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/data/data_node.h"
#include "engine/data/parse.h"
#include "engine/scene/component.h"

/// Where a field is being read, which is what its references start from.
struct FieldContext {
    /// Null in a settings file, which can only refer to templates.
    SceneObject* object = nullptr;

    /// "Icon/Flame", ".", "../Label", "/Canvas" (from the top of the tree), "#Flame" (the nearest of that name) or
    /// "@Lantern" (a template). Throws when there is no such object.
    SceneObject& Resolve(std::string_view path) const;
};

/// While a tree is copied: which copy belongs to which original.
class CloneMap {
public:
    /// Null for an object outside the copied tree.
    virtual Object* CopyOf(const Object& original) const = 0;

protected:
    ~CloneMap() = default;
};

/// How a type is written in data. Specialise it to make a new type usable as a field, with
///     static T Parse(std::string_view text);
/// which may throw any exception with a plain sentence: the loader adds the file and the line. Or with any of
///     static void Read(T&, std::string_view text, const FieldContext&);    // from an attribute
///     static void ReadNode(T&, const DataNode&, const FieldContext&);      // from an element
///     static void Remap(T&, const CloneMap&);                              // when it holds references
/// Enumerations with `EnumNames` and records with a `Fields` method need none.
template <class T>
struct FieldCodec {};

/// The authored fields of one component or record, as its `Fields` method lists them.
class FieldList {
public:
    template <class T>
    FieldList& operator()(const char* name, T& value);

    /// Sets the fields that the element names, by attribute or by child element; any other name is an error.
    void Read(const DataNode& node, const FieldContext& context) const;

    /// `other` lists the same fields of another instance.
    void CopyFrom(const FieldList& other, const CloneMap& copies) const;
    void Remap(const CloneMap& copies) const;

    void Clear() { fields.clear(); }

    struct Operations {
        void (*read)(void* value, std::string_view text, const FieldContext&);
        void (*readNode)(void* value, const DataNode&, const FieldContext&);
        void (*assign)(void* value, const void* other);
        void (*remap)(void* value, const CloneMap&);
    };

private:
    struct Field {
        const char* name;
        void* value;
        const Operations* operations;
    };

    FieldList& Add(const char* name, void* value, const Operations& operations);
    const Field& Named(const std::string& name, const DataNode& node, const DataPlace& place) const;

    std::vector<Field> fields;
};

template <class T>
concept Record = requires(T& record, FieldList& fields) { record.Fields(fields); };

template <Record T>
FieldList FieldsOf(T& record) {
    FieldList fields;
    record.Fields(fields);
    return fields;
}

namespace detail {
[[noreturn]] void ThrowNeedsElement();
[[noreturn]] void ThrowLacksComponent(const SceneObject& object, const std::type_info& type);

/// The text of an element that holds one plain value: its "value" attribute, or else its content.
const std::string& PlainValue(const DataNode& node);
}  // namespace detail

template <class T>
void ReadField(T& value, std::string_view text, const FieldContext& context) {
    if constexpr (requires { FieldCodec<T>::Read(value, text, context); }) {
        FieldCodec<T>::Read(value, text, context);
    } else if constexpr (requires { FieldCodec<T>::Parse(text); }) {
        value = FieldCodec<T>::Parse(text);
    } else if constexpr (std::is_enum_v<T>) {
        value = ParseEnum<T>(text);
    } else {
        static_assert(Record<T> || requires { &FieldCodec<T>::ReadNode; }, "This type needs a FieldCodec");
        detail::ThrowNeedsElement();
    }
}

template <class T>
void ReadField(T& value, const DataNode& node, const FieldContext& context) {
    if constexpr (requires { FieldCodec<T>::ReadNode(value, node, context); }) {
        FieldCodec<T>::ReadNode(value, node, context);
    } else if constexpr (Record<T>) {
        FieldsOf(value).Read(node, context);
    } else {
        node.place.Blame([&] { ReadField(value, std::string_view(detail::PlainValue(node)), context); });
    }
}

template <class T>
void RemapField([[maybe_unused]] T& value, [[maybe_unused]] const CloneMap& copies) {
    if constexpr (requires { FieldCodec<T>::Remap(value, copies); }) {
        FieldCodec<T>::Remap(value, copies);
    } else if constexpr (Record<T>) {
        FieldsOf(value).Remap(copies);
    }
}

/// Reads a record from "settings/<name>.xml", whose root element holds its fields.
template <Record T>
T LoadSettings(const std::string& name) {
    T record{};
    FieldsOf(record).Read(DataNode::Load("settings/" + name + ".xml"), {});
    return record;
}

template <class T>
FieldList& FieldList::operator()(const char* name, T& value) {
    static constexpr Operations operations{
        [](void* field, std::string_view text, const FieldContext& at) {
            ReadField(*static_cast<T*>(field), text, at);
        },
        [](void* field, const DataNode& node, const FieldContext& at) { ReadField(*static_cast<T*>(field), node, at); },
        [](void* field, const void* other) { *static_cast<T*>(field) = *static_cast<const T*>(other); },
        [](void* field, const CloneMap& copies) { RemapField(*static_cast<T*>(field), copies); },
    };
    return Add(name, &value, operations);
}

// ---- The codecs of the engine's own types

namespace detail {
template <auto parse>
struct ParsedBy {
    static auto Parse(std::string_view text) { return parse(text); }
};
}  // namespace detail

template <>
struct FieldCodec<bool> : detail::ParsedBy<ParseBool> {};
template <>
struct FieldCodec<int> : detail::ParsedBy<ParseInt> {};
template <>
struct FieldCodec<std::int64_t> : detail::ParsedBy<ParseInt64> {};
template <>
struct FieldCodec<float> : detail::ParsedBy<ParseFloat> {};
template <>
struct FieldCodec<double> : detail::ParsedBy<ParseDouble> {};

template <>
struct FieldCodec<std::string> {
    static std::string Parse(std::string_view text) { return std::string(text); }
};

/// "3 4", or one number for both.
template <>
struct FieldCodec<Vec2> {
    static Vec2 Parse(std::string_view text);
};

/// "#ffc83d", "#ffc83d80", or three or four numbers of 0..1.
template <>
struct FieldCodec<Color> {
    static Color Parse(std::string_view text);
};

template <>
struct FieldCodec<Curve> {
    static Curve Parse(std::string_view text);
};

/// A path, as `FieldContext::Resolve` takes it, to the object or to the object that has the component. "" is none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& ref, std::string_view path, const FieldContext& context) {
        ref = {};
        if (path.empty()) return;
        SceneObject& object = context.Resolve(path);  // NOLINT(misc-const-correctness): Ref<T> of a mutable T
        if constexpr (std::is_same_v<T, SceneObject>) {
            ref = object;
        } else {
            ref = object.GetComponent<T>();
            if (!ref) detail::ThrowLacksComponent(object, typeid(T));
        }
    }

    static void Remap(Ref<T>& ref, const CloneMap& copies) {
        if (!ref) return;
        if (Object* copy = copies.CopyOf(dynamic_cast<const Object&>(*ref))) ref = dynamic_cast<T*>(copy);
    }
};

/// An attribute "a, b, c", or an element with one child for each item. Either replaces an inherited list, unless
/// the element says `append="true"`.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& list, std::string_view text, const FieldContext& context) {
        list.clear();
        for (const std::string_view item : Split(text, ",")) ReadField(list.emplace_back(), item, context);
    }

    static void ReadNode(std::vector<T>& list, const DataNode& node, const FieldContext& context) {
        bool append = false;
        FieldList()("append", append).Read({node.name, node.attributes}, context);
        if (!append) list.clear();
        for (const std::string_view item : Split(node.text, ",\n")) ReadField(list.emplace_back(), item, context);
        for (const DataNode& item : node.children) ReadField(list.emplace_back(), item, context);
    }

    static void Remap(std::vector<T>& list, const CloneMap& copies) {
        for (T& item : list) RemapField(item, copies);
    }
};

/// An element whose attributes (or child elements) are the entries; they add to and override the inherited ones.
template <class Key, class Value>
struct FieldCodec<OrderedMap<Key, Value>> {
    static void ReadNode(OrderedMap<Key, Value>& map, const DataNode& node, const FieldContext& context) {
        const auto entry = [&](std::string_view name) -> Value& {
            Key key{};
            ReadField(key, name, context);
            return map[key];
        };
        for (const auto& item : node.attributes)
            item.place.Blame([&] { ReadField(entry(item.name), std::string_view(item.value), context); });
        for (const DataNode& item : node.children)
            item.place.Blame([&] { ReadField(entry(item.name), item, context); });
    }

    static void Remap(OrderedMap<Key, Value>& map, const CloneMap& copies) {
        for (auto& [key, value] : map) RemapField(value, copies);
    }
};

/// Absent until data set it.
template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, std::string_view text, const FieldContext& context) {
        ReadField(value ? *value : value.emplace(), text, context);
    }

    static void ReadNode(std::optional<T>& value, const DataNode& node, const FieldContext& context) {
        ReadField(value ? *value : value.emplace(), node, context);
    }

    static void Remap(std::optional<T>& value, const CloneMap& copies) {
        if (value) RemapField(*value, copies);
    }
};
