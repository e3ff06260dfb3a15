// Enumerations that know their members' names and attached texts.
//
//     NAMED_ENUM(Tide, None = 0, Low, High = 5 ENUM_TEXT("high tide"))
//
// declares `enum class Tide`. Inside a class, write NESTED_ENUM instead. A
// value is an integer literal, a shift of two literals or the name of an
// earlier member; a text is one string literal. The member list is kept as a
// string and read at first use, so an enumeration of any size costs nothing to
// compile.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define ENUM_TEXT(text)

#define NAMED_ENUM(Type, ...)                                              \
    enum class Type { __VA_ARGS__ };                                       \
    [[maybe_unused]] constexpr ::Platform::EnumSource DescribeEnum(Type) { \
        return {#Type, #__VA_ARGS__};                                      \
    }

#define NESTED_ENUM(Type, ...)                                                    \
    enum class Type { __VA_ARGS__ };                                              \
    [[maybe_unused]] friend constexpr ::Platform::EnumSource DescribeEnum(Type) { \
        return {#Type, #__VA_ARGS__};                                             \
    }

namespace Platform {

struct EnumSource {
    const char* typeName;
    const char* members;
};

// The members of one enumeration, with the type erased.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value = 0;
        std::string text;
    };

    explicit EnumTable(EnumSource source);

    const std::string& TypeName() const { return _typeName; }
    const std::vector<Member>& Members() const { return _members; }
    const Member* Find(int value) const;
    std::string Name(int value) const;
    std::string Text(int value) const;
    std::optional<int> Parse(std::string_view nameOrNumber, bool ignoreCase) const;
    std::optional<int> FromText(std::string_view text) const;

private:
    int Evaluate(std::string_view expression) const;

    std::string _typeName;
    std::vector<Member> _members;
};

template <class E>
concept NamedEnum = requires(E value) { DescribeEnum(value); };

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(DescribeEnum(E{}));
    return table;
}

// The member's name, or the number for a value that has no member.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().Name(static_cast<int>(value));
}

// The attached text; empty for a member without one.
template <NamedEnum E>
std::string EnumText(E value) {
    return EnumTableOf<E>().Text(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf<E>().Find(static_cast<int>(value)) != nullptr;
}

// Reads a member's name or any number; see IsEnumMember.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view nameOrNumber, bool ignoreCase = false) {
    const auto value = EnumTableOf<E>().Parse(nameOrNumber, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::optional<E> EnumFromText(std::string_view text) {
    const auto value = EnumTableOf<E>().FromText(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

// Every member, in declared order.
template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> values = [] {
        std::vector<E> result;
        for (const auto& member : EnumTableOf<E>().Members()) result.push_back(static_cast<E>(member.value));
        return result;
    }();
    return values;
}

}  // namespace Platform
