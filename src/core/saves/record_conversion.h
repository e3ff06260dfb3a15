// Between a runtime record and its save format. The runtime record has a constructor from the save format and a
// ToSaveFormat() method; a constructor of the save format will do in place of the method. Either side may be held by
// a shared pointer.
#pragma once

#include <memory>
#include <vector>

#include "core/events/updating_value.h"
#include "platform/json/mapper.h"

namespace Tidewater {

template <class T>
inline constexpr bool kIsSharedPointer = false;
template <class T>
inline constexpr bool kIsSharedPointer<std::shared_ptr<T>> = true;

template <class To, class From>
To ConvertRecord(const From& from) {
    if constexpr (kIsSharedPointer<From>) {
        return from ? ConvertRecord<To>(*from) : To();
    } else if constexpr (kIsSharedPointer<To>) {
        return To(new typename To::element_type(ConvertRecord<typename To::element_type>(from)));
    } else if constexpr (requires {
                             { from.ToSaveFormat() } -> std::same_as<To>;
                         }) {
        return from.ToSaveFormat();
    } else {
        return To(from);
    }
}

template <class To, class Range>
std::vector<To> ConvertRecords(const Range& records) {
    std::vector<To> result;
    for (const auto& record : records) result.push_back(ConvertRecord<To>(record));
    return result;
}

template <class TSave>
struct ElementItemCountingBaseDataArraySaveFormat {
    std::vector<TSave> ElementItems;

    BOOST_DESCRIBE_CLASS(ElementItemCountingBaseDataArraySaveFormat, (), (ElementItems), (), ())
};

// A list as sheet cells and saves hold it: {"ElementItems": [...]}.
template <class TData, class TSave = TData>
struct ElementItemCountingBaseDataArray {
    using SaveFormat = ElementItemCountingBaseDataArraySaveFormat<TSave>;

    ElementItemCountingBaseDataArray() = default;
    explicit ElementItemCountingBaseDataArray(std::vector<TData> items) : ElementItems(std::move(items)) {}
    explicit ElementItemCountingBaseDataArray(const SaveFormat& saved)
        : ElementItems(ConvertRecords<TData>(saved.ElementItems)) {}
    SaveFormat ToSaveFormat() const { return {ConvertRecords<TSave>(ElementItems)}; }

    std::vector<TData> ElementItems;
};

using ElementItemCountingStringDataArray = ElementItemCountingBaseDataArray<std::string>;
using ElementItemCountingStringDataArraySaveFormat = ElementItemCountingStringDataArray::SaveFormat;

}  // namespace Tidewater

namespace Platform {

// A runtime record that names its `SaveFormat` is read and written through it wherever the mapper meets it.
template <class T>
    requires(!JsonDetail::Record<T>) && requires { typename T::SaveFormat; }
struct JsonCodec<T> {
    using SaveFormat = typename T::SaveFormat;
    static void Read(const Json& json, T& record) { record = Tidewater::ConvertRecord<T>(FromJson<SaveFormat>(json)); }
    static Json Write(const T& record) { return ToJson(Tidewater::ConvertRecord<SaveFormat>(record)); }
    static void Write(JsonWriter& out, const T& record) {
        WriteJson(out, Tidewater::ConvertRecord<SaveFormat>(record));
    }
};

// An observable value is saved as the value itself, so most records need no separate save format.
template <class T>
struct JsonCodec<Tidewater::UpdatingValue<T>> {
    static void Read(const Json& json, Tidewater::UpdatingValue<T>& field) {
        T value = field.Value();
        ReadJson(json, value);
        field.Set(std::move(value));
    }
    static Json Write(const Tidewater::UpdatingValue<T>& field) { return ToJson(field.Value()); }
    static void Write(JsonWriter& out, const Tidewater::UpdatingValue<T>& field) { WriteJson(out, field.Value()); }
};

template <class T>
struct JsonCodec<Tidewater::UpdatingList<T>> : JsonCodec<Tidewater::UpdatingValue<std::vector<T>>> {};

}  // namespace Platform
