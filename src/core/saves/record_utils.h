// Small tools for dictionaries, records and the texts of sheet cells.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "platform/json/mapper.h"
#include "platform/runtime/format.h"

namespace Tidewater {

namespace CustomDictionaryExtension {

// Throws at the first key that is already there.
template <class Map, class Pairs = Map>
void AddRange(Map& dictionary, const Pairs& toAdd) {
    for (const auto& [key, value] : toAdd) {
        if (!dictionary.emplace(key, value).second)
            throw std::invalid_argument("An item with the same key has already been added");
    }
}

template <class Map, class Pairs = Map>
void AddRangeNewOnly(Map& dictionary, const Pairs& toAdd) {
    for (const auto& [key, value] : toAdd) dictionary.emplace(key, value);
}

template <class Map, class Pairs = Map>
void AddRangeOverride(Map& dictionary, const Pairs& toAdd) {
    for (const auto& [key, value] : toAdd) dictionary.insert_or_assign(key, value);
}

// Whether it holds at least one of them.
template <class Map>
bool ContainsKeys(const Map& dictionary, const std::vector<typename Map::key_type>& keys) {
    for (const auto& key : keys) {
        if (dictionary.contains(key)) return true;
    }
    return false;
}

template <class Range, class Action>
void ForEach(Range&& source, Action action) {
    for (auto&& item : source) action(item);
}

// Stops after the first call that returns true.
template <class Range, class Action>
void ForEachOrBreak(Range&& source, Action action) {
    for (auto&& item : source) {
        if (action(item)) return;
    }
}

}  // namespace CustomDictionaryExtension

namespace DictionaryToObjectParser {

// A flat object whose values are all strings. Nothing is escaped.
template <class Pairs>
std::string ParseDictionaryToJson(const Pairs& dictionary) {
    std::vector<std::string> members;
    for (const auto& [key, value] : dictionary) members.push_back(Format("\"{0}\":\"{1}\"", key, value));
    return "{" + Join(members, ",") + "}";
}

template <class T, class Pairs>
T ParseDictionaryToObject(const Pairs& dictionary) {
    return FromJsonText<T>(ParseDictionaryToJson(dictionary));
}

}  // namespace DictionaryToObjectParser

// An array as {"Items": [...]}.
namespace JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
    Json wrapper;
    wrapper.Set("Items", Platform::ToJson(items));
    return wrapper.Dump(prettyPrint ? 4 : 0);
}

template <class T>
std::vector<T> FromJson(std::string_view json) {
    std::vector<T> items;
    ReadJsonField(Json::Parse(json), "Items", items);
    return items;
}

}  // namespace JsonHelper

namespace ConditionsExpressionDataUtil {

// Takes off the quoting that a spreadsheet export puts on a cell.
inline std::string GetCorrectCondition(std::string_view condition) {
    if (condition.starts_with('"')) condition = condition.substr(1, condition.size() - 2);
    return Replace(condition, "\"\"", "\"");
}

}  // namespace ConditionsExpressionDataUtil

template <class T>
struct DataArrayHandler {
    const std::vector<T>& DataArray() const { return _dataArray; }

    std::vector<T> _dataArray;

    BOOST_DESCRIBE_CLASS(DataArrayHandler, (), (_dataArray), (), ())
};

// A value that is kept somewhere else.
template <class T>
class CustomValue {
public:
    CustomValue(Fn<T()> getter, Fn<void(T)> setter) : _getter(std::move(getter)), _setter(std::move(setter)) {}

    T Value() const { return _getter(); }
    void SetValue(T value) const { _setter(std::move(value)); }

private:
    Fn<T()> _getter;
    Fn<void(T)> _setter;
};

}  // namespace Tidewater
