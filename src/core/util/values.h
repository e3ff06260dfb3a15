// Small records that features share, and a view of any record's fields.
#pragma once

#include <array>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct CustomKeyValuePair {
    std::string Key;
    std::string Value;

    bool operator==(const CustomKeyValuePair&) const = default;
};
BOOST_DESCRIBE_STRUCT(CustomKeyValuePair, (), (Key, Value))

using CustomKeyValuePairSaveFormat = CustomKeyValuePair;

// An exact decimal fraction: a 96-bit integer, low word first, divided by ten to the power of the scale.
struct Decimal {
    std::array<uint32_t, 3> words{};
    uint8_t scale = 0;
    bool isNegative = false;

    bool operator==(const Decimal&) const = default;
};

// Stored as four words: those of the integer, and one with the sign and the scale.
struct SerializableDecimal {
    Decimal value;
};

namespace ObjectExtension {

// The names of a record's fields with their values, in declared order.
template <class Record>
std::vector<Json::Member> ObjectToDictionary(const Record& record) {
    using namespace boost::describe;
    std::vector<Json::Member> fields;
    boost::mp11::mp_for_each<describe_members<Record, mod_public | mod_inherited>>(
        [&](auto field) { fields.emplace_back(field.name, ToJson(record.*field.pointer)); });
    return fields;
}

}  // namespace ObjectExtension
}  // namespace Tidewater

namespace Platform {

template <>
struct JsonCodec<Tidewater::SerializableDecimal> {
    static void Read(const Json& json, Tidewater::SerializableDecimal& out);
    static Json Write(const Tidewater::SerializableDecimal& decimal);
};

}  // namespace Platform
