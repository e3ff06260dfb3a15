// Records to and from JSON. A record lists its fields once:
//
//     struct Lamp { bool IsLit = false; DateTime LastVisit; };
//     BOOST_DESCRIBE_STRUCT(Lamp, (), (IsLit, LastVisit))
//
// Writing keeps the declared order (bases first), with enumerations as numbers
// and times as ticks. Reading takes keys in any letter case, enumerations by
// number or name and numbers also from strings; a missing key keeps the field's
// default, and so does null, except that it empties a string, a container or a
// pointer. Any other type specialises JsonCodec. Failures are JsonErrors that
// name the path to the field.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <type_traits>

#include "platform/json/json.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Platform {

// static void Read(const Json&, T&) and static Json Write(const T&); only the
// one that is used needs to exist.
template <class T>
struct JsonCodec;

template <class T>
void ReadJson(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
Json ToJson(const T& value) {
    return JsonCodec<T>::Write(value);
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    JsonCodec<T>::Read(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return JsonCodec<T>::Write(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(Json::Parse(text));
}

namespace JsonDetail {

using Reader = void (*)(const Json&, void*);

template <class T>
void ReadErased(const Json& json, void* value) {
    JsonCodec<T>::Read(json, *static_cast<T*>(value));
}

void ReadField(const Json& object, std::string_view key, void* value, Reader read);
int64_t ReadInteger(const Json& json, int bits, bool isSigned);
int ReadEnum(const Json& json, const EnumTable& table);

// The descriptor lists are used directly: the library's own queries cost far
// more to compile.
template <class T>
using FieldsOf = decltype(boost_public_member_descriptor_fn(static_cast<T**>(nullptr)));
template <class T>
using BasesOf = decltype(boost_base_descriptor_fn(static_cast<T**>(nullptr)));

template <class T>
concept Record = requires { typename FieldsOf<T>; };

// Of a record, its bases' included.
template <class T>
constexpr size_t MemberCount();
template <template <class...> class List, class... Base, class... Field>
constexpr size_t MemberCount(List<Base...>, List<Field...>) {
    return (MemberCount<typename Base::type>() + ... + size_t(0)) + sizeof...(Field);
}
template <class T>
constexpr size_t MemberCount() {
    return MemberCount(BasesOf<T>(), FieldsOf<T>());
}
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = !Map<T> && !Record<T> &&
                   requires(T& items, typename T::value_type&& item) { items.insert(items.end(), std::move(item)); };

}  // namespace JsonDetail

// Reads the member `key`, in any letter case, when the object has it.
template <class T>
void ReadJsonField(const Json& object, std::string_view key, T& value) {
    JsonDetail::ReadField(object, key, &value, &JsonDetail::ReadErased<T>);
}

#define PLATFORM_DECLARE_JSON_CODEC(Type)                \
    template <>                                          \
    struct JsonCodec<Type> {                             \
        static void Read(const Json& json, Type& value); \
        static Json Write(const Type& value);            \
    }
PLATFORM_DECLARE_JSON_CODEC(bool);
PLATFORM_DECLARE_JSON_CODEC(float);
PLATFORM_DECLARE_JSON_CODEC(double);
PLATFORM_DECLARE_JSON_CODEC(std::string);
PLATFORM_DECLARE_JSON_CODEC(Json);
PLATFORM_DECLARE_JSON_CODEC(DateTime);
PLATFORM_DECLARE_JSON_CODEC(TimeSpan);

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        if (!json.IsNull()) value = static_cast<T>(JsonDetail::ReadInteger(json, sizeof(T) * 8, std::is_signed_v<T>));
    }
    static Json Write(T value) { return value; }
};

template <class T>
    requires std::is_enum_v<T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        if (json.IsNull()) return;
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(JsonDetail::ReadEnum(json, EnumTableOf<T>()));
        } else {
            value = static_cast<T>(json.AsInt());
        }
    }
    static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.IsNull()) value = FromJson<T>(json);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    using Value = std::remove_const_t<T>;
    static void Read(const Json& json, std::shared_ptr<T>& value) {
        auto fresh = json.IsNull() ? nullptr : std::make_shared<Value>();
        if (fresh) ReadJson(json, *fresh);
        value = std::move(fresh);
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson<Value>(*value) : Json(); }
};

template <JsonDetail::Sequence T>
struct JsonCodec<T> {
    using Item = typename T::value_type;
    static void Read(const Json& json, T& items) {
        items.clear();
        for (const Json& item : json.Items()) items.insert(items.end(), FromJson<Item>(item));
    }
    static Json Write(const T& items) {
        Json json = Json::Array();
        if constexpr (requires { items.size(); }) json.Reserve(items.size());
        for (const auto& item : items) json.Append(ToJson<Item>(item));
        return json;
    }
};

// Keys are strings, numbers or enumerations; the last are written by name.
template <JsonDetail::Map T>
struct JsonCodec<T> {
    using Key = typename T::key_type;
    static void Read(const Json& json, T& map) {
        map.clear();
        for (const auto& member : json.Members()) ReadJsonField(json, member.first, map[FromJson<Key>(member.first)]);
    }
    static Json Write(const T& map) {
        Json json = Json::Object();
        json.Reserve(map.size());
        for (const auto& [key, value] : map) {
            if constexpr (NamedEnum<Key>) {
                json.Set(EnumName(key), ToJson(value));
            } else {
                json.Set(ToJson(key).AsString(), ToJson(value));
            }
        }
        return json;
    }
};

template <JsonDetail::Record T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& record) {
        ReadAll(json, record, JsonDetail::BasesOf<T>(), JsonDetail::FieldsOf<T>());
    }
    static Json Write(const T& record) {
        Json json = Json::Object();
        json.Reserve(JsonDetail::MemberCount<T>());
        WriteInto(json, record);
        return json;
    }
    static void WriteInto(Json& json, const T& record) {
        WriteAll(json, record, JsonDetail::BasesOf<T>(), JsonDetail::FieldsOf<T>());
    }

private:
    template <template <class...> class List, class... Base, class... Field>
    static void ReadAll([[maybe_unused]] const Json& json, [[maybe_unused]] T& record, List<Base...>, List<Field...>) {
        (JsonCodec<typename Base::type>::Read(json, record), ...);
        (ReadJsonField(json, Field::name, record.*Field::pointer), ...);
    }
    template <template <class...> class List, class... Base, class... Field>
    static void WriteAll([[maybe_unused]] Json& json, [[maybe_unused]] const T& record, List<Base...>, List<Field...>) {
        (JsonCodec<typename Base::type>::WriteInto(json, record), ...);
        (json.Set(Field::name, ToJson(record.*Field::pointer)), ...);
    }
};

}  // namespace Platform
