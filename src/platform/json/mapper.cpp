/*
 * Turns the basic value types into JSON and back, and holds the checks that the header's templates
 * share. A record's fields pass through ReadField, which finds the member and calls the codec's
 * Read through a function pointer. Each codec here writes either a Json or straight to a
 * JsonWriter, and the two forms must give the same bytes. The lenient readings alive on a thread
 * form a chain, which ReadJsonField consults through Current.
 */
#include "platform/json/mapper.h"

#include "platform/runtime/format.h"

namespace Platform {
namespace {

// The innermost reading alive on this thread. While it is null, ReadJsonField lets errors through.
thread_local LenientJsonReading* currentLenientReading = nullptr;

}  // namespace

LenientJsonReading::LenientJsonReading() : _outer(currentLenientReading) {
    currentLenientReading = this;
}

// Puts the enclosing reading back, so nested ones must end in reverse order, on the thread that
// began them.
LenientJsonReading::~LenientJsonReading() {
    currentLenientReading = _outer;
}

LenientJsonReading* LenientJsonReading::Current() {
    return currentLenientReading;
}

// `value` must point to the very type `read` was made for, as ReadErased casts it back unchecked.
// An absent member leaves it untouched.
void JsonDetail::ReadField(const Json& object, std::string_view key, void* value, Reader read) {
    const Json* member = object.Members().empty() ? nullptr : object.FindIgnoreCase(key);
    if (!member) return;
    try {
        read(*member, value);
    } catch (const JsonError& error) {
        // Every field the error passes through puts its key in front, so a bad B inside A gives
        // "A: B: ...".
        throw JsonError(Format("{0}: {1}", key, error.what()));
    }
}

int64_t JsonDetail::ReadInteger(const Json& json, int bits, bool isSigned) {
    const int64_t value = json.AsInt64();
    // What is left above the type's own bits: 0 or -1 when the value fits. For 8 signed bits 127
    // gives 0 and -128 gives -1, but 128 gives 1. Unsigned -1 would also give -1, hence the
    // separate sign test. A shift by 64 would be undefined.
    const int64_t overflow = bits == 64 ? 0 : value >> (isSigned ? bits - 1 : bits);
    if ((value < 0 && !isSigned) || (overflow != 0 && overflow != -1))
        throw JsonError(Format("{0} is out of range", value));
    return value;
}

int JsonDetail::ReadEnum(const Json& json, const EnumTable& table) {
    // Numbers are taken as they stand, without a look in the table.
    if (json.IsNumber()) return json.AsInt();
    if (const auto value = table.Parse(json.AsString(), true)) return *value;
    throw JsonError(Format("{0} is no {1}", json.Dump(), table.TypeName()));
}

void JsonCodec<bool>::Read(const Json& json, bool& value) {
    if (!json.IsNull()) value = json.AsBool();
}
Json JsonCodec<bool>::Write(const bool& value) {
    return value;
}
void JsonCodec<bool>::Write(JsonWriter& out, const bool& value) {
    out.Bool(value);
}

void JsonCodec<float>::Read(const Json& json, float& value) {
    if (!json.IsNull()) value = json.AsFloat();
}
Json JsonCodec<float>::Write(const float& value) {
    return value;
}
// Stays a float, as in the tree: widening it in one form alone could change the digits.
void JsonCodec<float>::Write(JsonWriter& out, const float& value) {
    out.Real(value);
}

void JsonCodec<double>::Read(const Json& json, double& value) {
    if (!json.IsNull()) value = json.AsDouble();
}
Json JsonCodec<double>::Write(const double& value) {
    return value;
}
void JsonCodec<double>::Write(JsonWriter& out, const double& value) {
    out.Real(value);
}

void JsonCodec<std::string>::Read(const Json& json, std::string& value) {
    value = json.IsNull() ? "" : json.AsString();
}
Json JsonCodec<std::string>::Write(const std::string& value) {
    return value;
}
void JsonCodec<std::string>::Write(JsonWriter& out, const std::string& value) {
    out.String(value);
}

void JsonCodec<Json>::Read(const Json& json, Json& value) {
    value = json;
}
Json JsonCodec<Json>::Write(const Json& value) {
    return value;
}
void JsonCodec<Json>::Write(JsonWriter& out, const Json& value) {
    out.Value(value);
}

void JsonCodec<DateTime>::Read(const Json& json, DateTime& value) {
    if (json.IsNull()) return;
    const auto written = json.IsString() ? DateTime::Parse(json.AsString()) : std::nullopt;
    // Text that is no date is tried as a tick count.
    const DateTime time = written ? *written : DateTime(json.AsInt64());
    // Sums can stray a little outside the calendar and must still load; only what
    // would overflow is refused.
    if (time.Ticks() < -DateTime::MaxValue().Ticks() || time > DateTime::MaxValue().AddDays(1e6)) {
        throw JsonError(Format("{0} is no time", time.Ticks()));
    }
    // Assigned last, so a refused time leaves the old value.
    value = time;
}
Json JsonCodec<DateTime>::Write(const DateTime& value) {
    return value.Ticks();
}
void JsonCodec<DateTime>::Write(JsonWriter& out, const DateTime& value) {
    out.Integer(value.Ticks());
}

void JsonCodec<TimeSpan>::Read(const Json& json, TimeSpan& value) {
    if (json.IsNull()) return;
    // The colon decides: 50 and "50" are both 50 ticks and never reach Parse.
    const auto written = Contains(json.AsString(), ":") ? TimeSpan::Parse(json.AsString()) : std::nullopt;
    value = written ? *written : TimeSpan(json.AsInt64());
}
Json JsonCodec<TimeSpan>::Write(const TimeSpan& value) {
    return value.Ticks();
}
void JsonCodec<TimeSpan>::Write(JsonWriter& out, const TimeSpan& value) {
    out.Integer(value.Ticks());
}

}  // namespace Platform
