// A JSON value. Objects keep their members in order, and numbers keep every
// digit. Any misuse and any bad input is a JsonError.
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonWriter;

class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::integral T>
    Json(T value) : Json(Kind::Number, std::to_string(value)) {}
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Object();
    // A number of any size, from its digits.
    static Json Number(std::string_view digits);

    static Json Parse(std::string_view text);
    // On one line, or with `indent` spaces a level.
    std::string Dump(int indent = 0) const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsNumber() const { return _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    // Numbers and booleans are also read from strings, and AsString gives them as
    // they were written.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    // Null counts as an empty array and as an empty object.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    // Room for that many items of an array or members of an object, whichever this is.
    void Reserve(size_t count);
    void Append(Json item);
    // Replaces the member in place, or adds it at the end.
    void Set(std::string_view key, Json value);
    bool Remove(std::string_view key);

    // Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json* FindIgnoreCase(std::string_view key) const;
    const Json& At(std::string_view key) const;

    bool operator==(const Json& other) const;

private:
    enum class Kind : uint8_t { Null, Bool, Number, String, Array, Object };
    class Builder;
    friend class JsonWriter;

    Json(Kind kind, std::string text);
    void Write(std::string& out, int indent, int depth) const;
    [[noreturn]] void Mismatch(std::string_view expected) const;

    Kind _kind = Kind::Null;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

// Writes JSON text as it goes, with no tree in between: the same bytes as Dump() on one line of the tree that holds
// the same values. Values follow one another in an array and at the top; in an object each follows its Key.
class JsonWriter {
public:
    // Appends to `out`.
    explicit JsonWriter(std::string& out) : _out(out), _start(out.size()) {}

    void Null();
    void Bool(bool value);
    template <std::integral T>
    void Integer(T value) {
        Separate();
        _out += std::to_string(value);
    }
    void Real(float value);
    void Real(double value);
    void String(std::string_view text);
    void Value(const Json& json);

    void BeginArray();
    void EndArray() { _out += ']'; }
    void BeginObject();
    void Key(std::string_view name);
    // The key of a record's field: a name in the code, which never needs escaping.
    void FieldKey(std::string_view name);
    void EndObject() { _out += '}'; }

private:
    // A comma, unless this is the first value of its container, or a member's value.
    void Separate();

    std::string& _out;
    size_t _start;
};

}  // namespace Platform
