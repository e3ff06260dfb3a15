// Text from values and values from text, the same on every device.
//
//     Format("{0} of {1:00}", name, 7)
//
// A placeholder is {index[,width][:pattern]}, and "{{" and "}}" are braces.
// Number patterns are "F2", "N0", "D3", "X2" or pictures such as "00.00" and
// "#.0"; for times see date_time.h. Formatting never throws: a placeholder that
// is malformed or has no argument is copied as it stands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/runtime/enum.h"

namespace Platform {

std::string FormatInteger(int64_t value, std::string_view pattern);
std::string FormatReal(float value, std::string_view pattern);
std::string FormatReal(double value, std::string_view pattern);

// Booleans read "True" and "False", reals are as short as reads back equal,
// enumerations give their names, an empty optional is the empty text, and any
// other type needs a ToString member.
template <class T>
std::string ToString(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        return FormatInteger(static_cast<int64_t>(value), pattern);
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatReal(value, pattern);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? Platform::ToString(*value, pattern) : std::string();
    } else {
        return value.ToString();
    }
}

// A view of one argument; it must not outlive the value.
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) : _value(&value), _write(&Write<T>) {}

    std::string ToString(std::string_view pattern = {}) const { return _write(_value, pattern); }

private:
    template <class T>
    static std::string Write(const void* value, std::string_view pattern) {
        return Platform::ToString(*static_cast<const T*>(value), pattern);
    }

    const void* _value;
    std::string (*_write)(const void*, std::string_view);
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

template <class Range>
std::string Join(const Range& items, std::string_view separator) {
    std::string result;
    std::string_view gap;
    for (const auto& item : items) {
        result.append(gap).append(Platform::ToString(item));
        gap = separator;
    }
    return result;
}

// Each takes the whole text, apart from white space around it, or gives
// nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
std::optional<bool> ParseBool(std::string_view text);

// Halves go to the even neighbour: 0.5 is 0, 1.5 and 2.5 are 2.
double RoundHalfEven(double value, int decimals = 0);
int RoundToInt(double value);

// Letter case and white space are those of ASCII.
std::string Trim(std::string_view text, std::string_view characters = " \t\r\n");
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string text, size_t width, char fill = ' ');
// Keeps empty pieces, so the empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
bool IsBlank(std::string_view text);

}  // namespace Platform
