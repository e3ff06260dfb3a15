/*
 * Turns the source text of an enumeration's member list into a table of names, values and texts.
 * The constructor splits the list into declarations and evaluates them in order, since a value may
 * build on members already in the table. Lookups then scan the members from the first, so the
 * earliest declared wins where a value or text repeats.
 */
#include "platform/runtime/enum.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/format.h"

namespace Platform {
namespace {

// The macro expands to nothing for the compiler, but stringizing keeps its name in the member
// list.
constexpr std::string_view kTextMarker = "ENUM_TEXT";

struct Declaration {
    std::string code;  // What stands outside the quotes.
    std::string text;
};

std::vector<Declaration> SplitDeclarations(std::string_view source) {
    // Each comma outside quotes opens another entry, so a trailing comma leaves an empty one,
    // which the constructor skips.
    std::vector<Declaration> declarations(1);
    bool quoted = false;
    for (size_t i = 0; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (quoted && c == '\\') {
            // Takes the escaped character along with its backslash, so that an escaped quote does
            // not end the text.
            const char escaped = source[++i];
            declarations.back().text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        } else if (quoted) {
            declarations.back().text += c;
        } else if (c == ',') {
            declarations.emplace_back();
        } else {
            declarations.back().code += c;
        }
    }
    return declarations;
}

}  // namespace

EnumTable::EnumTable(EnumSource source) : _typeName(source.typeName) {
    for (auto& [code, text] : SplitDeclarations(source.members)) {
        const std::string declaration = Trim(code.substr(0, code.find(kTextMarker)));
        if (declaration.empty()) continue;
        const size_t equals = declaration.find('=');
        // Without a value a member follows the one before: after High = 5 comes 6, and a first
        // member is 0.
        const int value = equals != std::string::npos ? Evaluate(declaration.substr(equals + 1))
                          : _members.empty()          ? 0
                                                      : _members.back().value + 1;
        _members.push_back({Trim(declaration.substr(0, equals)), value, std::move(text)});
    }
}

int EnumTable::Evaluate(std::string_view expression) const {
    if (const size_t shift = expression.find("<<"); shift != std::string_view::npos) {
        return Evaluate(expression.substr(0, shift)) << Evaluate(expression.substr(shift + 2));
    }
    // The member being declared is not in the table yet, so only earlier names are found here.
    if (const auto value = Parse(expression, false)) return *value;
    throw std::logic_error(Format("Enumeration {0} has an unsupported value: {1}", _typeName, expression));
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(_members, value, &Member::value);
    return found == _members.end() ? nullptr : &*found;
}

std::string EnumTable::Name(int value) const {
    const Member* member = Find(value);
    return member ? member->name : std::to_string(value);
}

std::string EnumTable::Text(int value) const {
    const Member* member = Find(value);
    return member ? member->text : std::string();
}

// Names are tried before numbers, and a number is returned even when no member has it.
std::optional<int> EnumTable::Parse(std::string_view nameOrNumber, bool ignoreCase) const {
    const std::string name = Trim(nameOrNumber);
    for (const Member& member : _members) {
        if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
    }
    return ParseInt(name);
}

// Members without a text hold an empty one, so an empty search finds the first of those.
std::optional<int> EnumTable::FromText(std::string_view text) const {
    const auto found = std::ranges::find(_members, text, &Member::text);
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace Platform
