// Records to and from JSON. A record lists its fields once:
//
//     struct Lamp { bool IsLit = false; DateTime LastVisit; };
//     BOOST_DESCRIBE_STRUCT(Lamp, (), (IsLit, LastVisit))
//
// Writing keeps the declared order (bases first), with enumerations as numbers
// and times as ticks. ToJsonText writes the text straight from the value, with
// the same bytes as the tree that ToJson makes; a codec that can do so has a
// second Write, to a JsonWriter. Reading takes keys in any letter case, enumerations by
// number or name and numbers also from strings; a missing key keeps the field's
// default, and so does null, except that it empties a string, a container or a
// pointer. Any other type specialises JsonCodec. Failures are JsonErrors that
// name the path to the field.
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/json/json.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/enum.h"

namespace Platform {

// static void Read(const Json&, T&) and static Json Write(const T&); only the
// one that is used needs to exist. static void Write(JsonWriter&, const T&) may
// write the same text without the tree.
template <class T>
struct JsonCodec;

template <class T>
void WriteJson(JsonWriter& out, const T& value) {
    if constexpr (requires { JsonCodec<T>::Write(out, value); }) {
        JsonCodec<T>::Write(out, value);
    } else {
        out.Value(JsonCodec<T>::Write(value));
    }
}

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
    std::string text;
    JsonWriter out(text);
    WriteJson(out, value);
    return text;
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
// Whether no two of a record's fields, its bases' included, share a name: the
// tree keeps only the last value written under a name, in the place of the first.
template <class T>
constexpr void CollectNames(std::string_view*& next);
template <template <class...> class List, class... Base, class... Field>
constexpr void CollectNames(std::string_view*& next, List<Base...>, List<Field...>) {
    (CollectNames<typename Base::type>(next), ...);
    ((*next++ = Field::name), ...);
}
template <class T>
constexpr void CollectNames(std::string_view*& next) {
    CollectNames(next, BasesOf<T>(), FieldsOf<T>());
}
template <class T>
constexpr bool HasUniqueNames() {
    constexpr size_t kCount = MemberCount<T>();
    if constexpr (kCount < 2) {
        return true;
    } else {
        std::string_view names[kCount];
        std::string_view* next = names;
        CollectNames<T>(next);
        for (size_t i = 1; i < kCount; ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (names[i] == names[j]) return false;
            }
        }
        return true;
    }
}

template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = !Map<T> && !Record<T> &&
                   requires(T& items, typename T::value_type&& item) { items.insert(items.end(), std::move(item)); };

}  // namespace JsonDetail

// While one lives on this thread, a field that cannot be read keeps the value it had, its default in a new record,
// and the failure is noted here instead of ending the read: a saved record loses only what is damaged.
class LenientJsonReading {
public:
    LenientJsonReading();
    ~LenientJsonReading();
    LenientJsonReading(const LenientJsonReading&) = delete;
    LenientJsonReading& operator=(const LenientJsonReading&) = delete;

    static LenientJsonReading* Current();
    // Each as "path: what was wrong".
    const std::vector<std::string>& Skipped() const { return _skipped; }
    void Skip(std::string problem) { _skipped.push_back(std::move(problem)); }

private:
    LenientJsonReading* _outer;
    std::vector<std::string> _skipped;
};

// Reads the member `key`, in any letter case, when the object has it.
template <class T>
void ReadJsonField(const Json& object, std::string_view key, T& value) {
    if constexpr (std::is_copy_assignable_v<T>) {
        if (LenientJsonReading* lenient = LenientJsonReading::Current()) {
            T before = value;
            try {
                JsonDetail::ReadField(object, key, &value, &JsonDetail::ReadErased<T>);
            } catch (const JsonError& error) {
                value = std::move(before);
                lenient->Skip(error.what());
            }
            return;
        }
    }
    JsonDetail::ReadField(object, key, &value, &JsonDetail::ReadErased<T>);
}

#define PLATFORM_DECLARE_JSON_CODEC(Type)                \
    template <>                                          \
    struct JsonCodec<Type> {                             \
        static void Read(const Json& json, Type& value); \
        static Json Write(const Type& value);            \
    }
// One that also writes its text directly.
#define PLATFORM_DECLARE_JSON_TEXT_CODEC(Type)                 \
    template <>                                                \
    struct JsonCodec<Type> {                                   \
        static void Read(const Json& json, Type& value);       \
        static Json Write(const Type& value);                  \
        static void Write(JsonWriter& out, const Type& value); \
    }
PLATFORM_DECLARE_JSON_TEXT_CODEC(bool);
PLATFORM_DECLARE_JSON_TEXT_CODEC(float);
PLATFORM_DECLARE_JSON_TEXT_CODEC(double);
PLATFORM_DECLARE_JSON_TEXT_CODEC(std::string);
PLATFORM_DECLARE_JSON_TEXT_CODEC(Json);
PLATFORM_DECLARE_JSON_TEXT_CODEC(DateTime);
PLATFORM_DECLARE_JSON_TEXT_CODEC(TimeSpan);

template <std::integral T>
struct JsonCodec<T> {
    static void Read(const Json& json, T& value) {
        if (!json.IsNull()) value = static_cast<T>(JsonDetail::ReadInteger(json, sizeof(T) * 8, std::is_signed_v<T>));
    }
    static Json Write(T value) { return value; }
    static void Write(JsonWriter& out, T value) { out.Integer(value); }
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
    static void Write(JsonWriter& out, T value) { out.Integer(static_cast<int>(value)); }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value) {
        value.reset();
        if (!json.IsNull()) value = FromJson<T>(json);
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Write(JsonWriter& out, const std::optional<T>& value) { value ? WriteJson(out, *value) : out.Null(); }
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
    static void Write(JsonWriter& out, const std::shared_ptr<T>& value) {
        value ? WriteJson<Value>(out, *value) : out.Null();
    }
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
    static void Write(JsonWriter& out, const T& items) {
        out.BeginArray();
        for (const auto& item : items) WriteJson<Item>(out, item);
        out.EndArray();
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
    // Distinct keys have distinct texts, so none replaces another as in the tree.
    static void Write(JsonWriter& out, const T& map) {
        out.BeginObject();
        for (const auto& [key, value] : map) {
            if constexpr (NamedEnum<Key>) {
                out.Key(EnumName(key));
            } else {
                out.Key(ToJson(key).AsString());
            }
            WriteJson(out, value);
        }
        out.EndObject();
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
    static void Write(JsonWriter& out, const T& record) {
        if constexpr (JsonDetail::HasUniqueNames<T>()) {
            out.BeginObject();
            WriteMembers(out, record);
            out.EndObject();
        } else {
            out.Value(Write(record));
        }
    }
    static void WriteMembers(JsonWriter& out, const T& record) {
        WriteAll(out, record, JsonDetail::BasesOf<T>(), JsonDetail::FieldsOf<T>());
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
    template <template <class...> class List, class... Base, class... Field>
    static void WriteAll([[maybe_unused]] JsonWriter& out, [[maybe_unused]] const T& record, List<Base...>,
                         List<Field...>) {
        (JsonCodec<typename Base::type>::WriteMembers(out, record), ...);
        (WriteField<Field>(out, record), ...);
    }
    template <class Field>
    static void WriteField(JsonWriter& out, const T& record) {
        static constexpr std::string_view kName = Field::name;
        out.FieldKey(kName);
        WriteJson(out, record.*Field::pointer);
    }
};

}  // namespace Platform
