/*
 * Holds, parses and writes JSON values, with numbers and booleans kept as text, so that a parsed
 * real is written back with its own digits. Parse drives Builder through the library's events: it
 * stacks the open containers and adds each finished one to its parent. Dump and JsonWriter share
 * the same string and real writers, so their texts agree. The As methods convert the text on
 * demand and throw JsonError through Mismatch when it does not fit.
 */
#include "platform/json/json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_set>

#include "platform/runtime/format.h"

namespace Platform {
namespace {

// Bounds the stack of open containers in Builder, and with it the depth that Write recurses to on
// parsed values.
constexpr size_t kMaxDepth = 64;

// A real keeps its point, so that it reads back as a real. JSON has no infinity
// and no NaN.
template <class Real>
std::string RealText(Real value) {
    // Infinity and NaN come out as 0.0, and 3 as 3.0.
    const std::string text = ToString(std::isfinite(value) ? value : Real(0));
    return text.find_first_of(".E") == std::string::npos ? text + ".0" : text;
}

// The length of the well-formed UTF-8 sequence that starts at `at`, or 0.
size_t Utf8Length(std::string_view text, size_t at) {
    // Past the end reads as 0, which no range below accepts, so a sequence cut short gives 0.
    const auto byte = [&](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    const unsigned lead = byte(at);
    const auto follows = [&](size_t i, unsigned low = 0x80, unsigned high = 0xBF) {
        return byte(at + i) >= low && byte(at + i) <= high;
    };
    if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte has a narrower range after E0, which rules out overlong forms, and after
        // ED, which rules out surrogates.
        const bool second = lead == 0xE0 ? follows(1, 0xA0) : lead == 0xED ? follows(1, 0x80, 0x9F) : follows(1);
        return second && follows(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // F0 rules out overlong forms in the same way, and F4 stops at U+10FFFF.
        const bool second = lead == 0xF0 ? follows(1, 0x90) : lead == 0xF4 ? follows(1, 0x80, 0x8F) : follows(1);
        return second && follows(2) && follows(3) ? 4 : 0;
    }
    return 0;
}

// Bytes that stand for themselves between quotes: neither controls, quotes, backslashes nor parts of UTF-8.
constexpr auto kPlainBytes = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

size_t PlainLength(std::string_view text, size_t from) {
    size_t at = from;
    while (at < text.size() && kPlainBytes[static_cast<unsigned char>(text[at])]) ++at;
    return at - from;
}

// As the JSON library writes it, which also mends broken UTF-8, but without a copy of the text: saved records are
// texts of tens of kilobytes within the common store's text, and each save writes them all.
void WriteString(std::string& out, std::string_view text) {
    // Where to cut back to if a broken sequence turns up after part of the text is written; the
    // library then writes the whole string again.
    const size_t start = out.size();
    out += '"';
    for (size_t at = 0; at < text.size();) {
        const size_t plain = PlainLength(text, at);
        out.append(text.substr(at, plain));
        at += plain;
        if (at == text.size()) break;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const size_t length = Utf8Length(text, at);
            if (length == 0) {
                out.resize(start);
                out += nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
                return;
            }
            out.append(text.substr(at, length));
            at += length;
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                constexpr char kDigits[] = "0123456789abcdef";
                out.append("\\u00").append(1, kDigits[c >> 4]).append(1, kDigits[c & 0xF]);
            }
        }
        ++at;
    }
    out += '"';
}

}  // namespace

// Receives the parser's events; the method names are the library's.
class Json::Builder {
public:
    Json root;

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_unsigned(uint64_t value) { return Add(value); }
    // Keeps the source digits; the double could not give back 0.10, or more digits than it holds.
    bool number_float(double, const std::string& digits) { return Add(Json(Kind::Number, digits)); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(size_t) { return Open(Object()); }
    bool start_array(size_t) { return Open(Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        _open.back().first = std::move(name);
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed error id, which ends at the first space. With no space,
        // npos + 1 wraps to 0 and the message keeps its start.
        throw JsonError(std::string(message.substr(message.find(' ') + 1, 200)));
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            root = std::move(value);
        } else if (auto& [name, parent] = _open.back(); parent.IsArray()) {
            parent.Append(std::move(value));
        } else {
            // No search for the name here, which would make large objects quadratic; Close deals
            // with repeats.
            parent._members.emplace_back(std::move(name), std::move(value));
        }
        return true;
    }

    bool Open(Json container) {
        if (_open.size() == kMaxDepth) throw JsonError("JSON is nested too deeply");
        _open.emplace_back("", std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back().second);
        // Must go before Add, which puts the value into whatever container is then last on the
        // stack.
        _open.pop_back();
        // The last of a repeated key wins. Testing first keeps a table of thousands of texts linear.
        if (HasRepeatedKey(container._members)) {
            // Set keeps the place of the first: a 1, b 2, a 3 becomes a 3, b 2.
            for (auto& [name, value] : std::exchange(container._members, {})) container.Set(name, std::move(value));
        }
        return Add(std::move(container));
    }

    static bool HasRepeatedKey(const std::vector<Member>& members) {
        constexpr size_t kFew = 16;
        // Up to 16 members take at most 120 comparisons and no allocation; beyond that a hash set
        // is used.
        if (members.size() > kFew) {
            std::unordered_set<std::string_view> seen;
            return std::ranges::any_of(members,
                                       [&seen](const Member& member) { return !seen.insert(member.first).second; });
        }
        for (size_t i = 1; i < members.size(); ++i) {
            for (size_t j = 0; j < i; ++j) {
                if (members[i].first == members[j].first) return true;
            }
        }
        return false;
    }

    std::vector<Member> _open;  // Each unfinished container, with the key of its next member.
};

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : Json(Kind::Bool, value ? "true" : "false") {}
Json::Json(float value) : Json(Kind::Number, RealText(value)) {}
Json::Json(double value) : Json(Kind::Number, RealText(value)) {}
// Without this overload a literal would become a boolean, as pointer to bool beats a conversion to
// string_view.
Json::Json(const char* value) : Json(Kind::String, value) {}
Json::Json(std::string_view value) : Json(Kind::String, std::string(value)) {}
Json::Json(std::string value) : Json(Kind::String, std::move(value)) {}
Json::Json(Kind kind, std::string text) : _kind(kind), _text(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array() {
    return {Kind::Array, ""};
}
Json Json::Object() {
    return {Kind::Object, ""};
}

Json Json::Number(std::string_view digits) {
    // The digits must be a whole JSON text by themselves: 1.5 passes, while true or [1] throws.
    Json number = Parse(digits);
    if (!number.IsNumber()) number.Mismatch("a number");
    return number;
}

Json Json::Parse(std::string_view text) {
    Builder builder;
    nlohmann::json::sax_parse(text.data(), text.data() + text.size(), &builder);
    return std::move(builder.root);
}

std::string Json::Dump(int indent) const {
    std::string out;
    Write(out, indent, 0);
    return out;
}

void Json::Write(std::string& out, int indent, int depth) const {
    if (IsString()) return WriteString(out, _text);
    if (!IsArray() && !IsObject()) {
        out += IsNull() ? "null" : _text;
        return;
    }
    const auto breakLine = [&](int level) {
        if (indent > 0) out.append("\n").append(static_cast<size_t>(indent * level), ' ');
    };
    // One of the two is always empty, since Append refuses objects and Set refuses arrays.
    const size_t count = _items.size() + _members.size();
    out += IsArray() ? '[' : '{';
    for (size_t i = 0; i < count; ++i) {
        if (i > 0) out += ',';
        breakLine(depth + 1);
        if (IsObject()) {
            WriteString(out, _members[i].first);
            out += indent > 0 ? ": " : ":";
        }
        (IsArray() ? _items[i] : _members[i].second).Write(out, indent, depth + 1);
    }
    if (count > 0) breakLine(depth);
    out += IsArray() ? ']' : '}';
}

void Json::Mismatch(std::string_view expected) const {
    // Always throws, so the callers go on only with a value that fits.
    throw JsonError(Format("expected {0}, found {1}", expected, Dump().substr(0, 60)));
}

bool Json::AsBool() const {
    if (IsNumber()) return AsDouble() != 0;
    if (const auto value = ParseBool(_text)) return *value;
    Mismatch("a boolean");
}

int Json::AsInt() const {
    // By way of 64 bits, so that 3000000000 throws and does not wrap.
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) Mismatch("a 32-bit integer");
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
    constexpr double kExactLimit = 9e15;
    // Whole digits first, which keeps all 64 bits. Otherwise 1000.0 gives 1000 and 1.5 throws; up
    // to the limit a double holds every whole number exactly.
    if (const auto value = ParseInt64(_text)) return *value;
    const auto real = ParseDouble(_text);
    if (!real || std::abs(*real) > kExactLimit || *real != std::trunc(*real)) Mismatch("an integer");
    return static_cast<int64_t>(*real);
}

// A failed parse is judged as a double: 1e-50 gives 0, 1e50 throws, and text that is no number
// throws in AsDouble.
float Json::AsFloat() const {
    if (const auto value = ParseFloat(_text)) return *value;
    if (std::abs(AsDouble()) < 1) return 0;  // Too small for a float.
    Mismatch("a 32-bit real");
}

double Json::AsDouble() const {
    if (const auto value = ParseDouble(_text)) return *value;
    Mismatch("a number");
}

const std::string& Json::AsString() const {
    // Numbers and booleans pass and give their text, so a parsed 1.50 reads as 1.50.
    if (IsNull() || IsArray() || IsObject()) Mismatch("a string");
    return _text;
}

const std::vector<Json>& Json::Items() const {
    if (!IsArray() && !IsNull()) Mismatch("an array");
    return _items;
}

const std::vector<Json::Member>& Json::Members() const {
    if (!IsObject() && !IsNull()) Mismatch("an object");
    return _members;
}

void Json::Append(Json item) {
    if (!IsArray() && !IsNull()) Mismatch("an array");
    _kind = Kind::Array;
    _items.push_back(std::move(item));
}

void Json::Reserve(size_t count) {
    if (IsArray()) _items.reserve(count);
    if (IsObject()) _members.reserve(count);
}

void Json::Set(std::string_view key, Json value) {
    if (!IsObject() && !IsNull()) Mismatch("an object");
    _kind = Kind::Object;
    // Replaced where it stands, so the members keep their order. The search is linear, so filling
    // an object by Set costs the square of its size.
    if (Json* existing = Find(key)) {
        *existing = std::move(value);
    } else {
        _members.emplace_back(key, std::move(value));
    }
}

bool Json::Remove(std::string_view key) {
    return std::erase_if(_members, [key](const Member& member) { return member.first == key; }) > 0;
}

const Json* Json::Find(std::string_view key) const {
    for (const Member& member : _members) {
        if (member.first == key) return &member.second;
    }
    return nullptr;
}

Json* Json::Find(std::string_view key) {
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json* Json::FindIgnoreCase(std::string_view key) const {
    // An exact match wins even over an earlier near one: with ID 1 and id 2, asking for id gives
    // 2.
    if (const Json* exact = Find(key)) return exact;
    for (const Member& member : _members) {
        if (EqualsIgnoreCase(member.first, key)) return &member.second;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    throw JsonError(Format("missing member \"{0}\"", key));
}

void JsonWriter::Separate() {
    // This writer has written nothing yet, so no comma is due, whatever text stood in _out before.
    if (_out.size() == _start) return;
    const char last = _out.back();
    // After the 1 in [1 a comma is due; right after an opening bracket, a brace or a colon it is
    // not. A string cannot mislead this, as it ends in a quote.
    if (last != '[' && last != '{' && last != ':') _out += ',';
}

void JsonWriter::Null() {
    Separate();
    _out += "null";
}

void JsonWriter::Bool(bool value) {
    Separate();
    _out += value ? "true" : "false";
}

void JsonWriter::Real(float value) {
    Separate();
    _out += RealText(value);
}

void JsonWriter::Real(double value) {
    Separate();
    _out += RealText(value);
}

void JsonWriter::String(std::string_view text) {
    Separate();
    WriteString(_out, text);
}

void JsonWriter::Value(const Json& json) {
    Separate();
    json.Write(_out, 0, 0);
}

void JsonWriter::BeginArray() {
    Separate();
    _out += '[';
}

void JsonWriter::BeginObject() {
    Separate();
    _out += '{';
}

void JsonWriter::Key(std::string_view name) {
    Separate();
    WriteString(_out, name);
    _out += ':';
}

// Copies the name unescaped, so it must hold no quote, backslash, control byte or broken UTF-8;
// Key takes any text.
void JsonWriter::FieldKey(std::string_view name) {
    Separate();
    _out += '"';
    _out.append(name).append("\":");
}

// Compares numbers as text and members in order, so a parsed 1.0 differs from 1.00, and the same
// members in another order are unequal.
bool Json::operator==(const Json& other) const {
    return _kind == other._kind && _text == other._text && _items == other._items && _members == other._members;
}

}  // namespace Platform
