/*
 * Lays numbers out as text, fills placeholders and reads numbers back, working on strings of
 * decimal digits so that no locale plays a part. FormatList hands the inside of a placeholder to
 * FillPlaceholder, which asks the argument for its text; for numbers that leads to FormatInteger
 * or FormatReal. There ReadPicture turns the pattern into a NumberPicture, and ApplyPicture rounds
 * and lays out the digits by it. Placeholders and patterns read their own numbers with ParseInt,
 * so parsing and formatting lean on each other. Nothing is kept between calls.
 */
#include "platform/runtime/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr auto npos = std::string_view::npos;
// Bounds the digits and widths a pattern may ask for, so that "{0,1000000}" is refused rather than
// filled with a million spaces.
constexpr int kMaxWidth = 99;

// Bytes outside A to Z, those of multi-byte UTF-8 letters included, pass unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

template <class T, class... Options>
std::string ToChars(T value, Options... options) {
    // A double in fixed notation takes up to 309 whole digits, or some 325 characters when tiny.
    // The error code of to_chars is not looked at, so the buffer must hold the longest case.
    char buffer[400];
    return {buffer, std::to_chars(buffer, buffer + sizeof buffer, value, options...).ptr};
}

template <class T>
std::optional<T> FromChars(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails, where dropping it would
    // read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    T value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Leftover characters, as in "12a", fail, and so do empty text and a value out of range for T.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also reads "inf" and "nan", which are not accepted here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The prefix and suffix are views into the pattern, which must outlive the picture.
struct NumberPicture {
    std::string_view prefix = {};
    std::string_view suffix = {};
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
};

// The pattern must not be empty: its first character is read unchecked.
std::optional<NumberPicture> ReadPicture(std::string_view pattern) {
    const char letter = Upper(pattern[0]);
    if (letter == 'F' || letter == 'N' || letter == 'D') {
        // "F" and "N" alone mean 2 decimals, "D" alone 1 digit. A count that cannot be read
        // becomes -1 and falls through to the picture, so "Day 0" is a digit after the prefix "Day
        // ".
        const int count = pattern.size() > 1 ? ParseInt(pattern.substr(1)).value_or(-1) : letter == 'D' ? 1 : 2;
        if (count >= 0 && count <= kMaxWidth) {
            const auto digits = static_cast<size_t>(count);
            if (letter == 'D') return NumberPicture{.minWhole = std::max<size_t>(digits, 1)};
            return NumberPicture{.minDecimals = digits, .maxDecimals = digits, .grouped = letter == 'N'};
        }
    }
    // "$#,##0.00 left" splits into the prefix "$", the body "#,##0.00" and the suffix " left": at
    // least 1 whole digit, exactly 2 decimals, grouped.
    const size_t first = pattern.find_first_of("0#.");
    const size_t last = pattern.find_last_of("0#");
    if (last == npos) return std::nullopt;
    const std::string_view body = pattern.substr(first, last - first + 1);
    const std::string_view whole = body.substr(0, body.find('.'));
    // Without a point, whole.size() + 1 lies past the end of the body, where substr would throw;
    // the minimum gives empty decimals instead.
    const std::string_view decimals = body.substr(std::min(whole.size() + 1, body.size()));
    return NumberPicture{.prefix = pattern.substr(0, first),
                         .suffix = pattern.substr(last + 1),
                         .minWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
                         .minDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
                         .maxDecimals = decimals.size(),
                         .grouped = Contains(whole, ",")};
}

// Works on the decimal digits, halves away from zero, so that 7.485 shows
// as 7.49 whatever its binary neighbour is.
std::string ApplyPicture(std::string number, const NumberPicture& picture) {
    const bool negative = number.starts_with('-');
    if (negative) number.erase(0, 1);
    const size_t wholeSize = std::min(number.find('.'), number.size());
    // The leading 0 takes a carry out of the top digit: 9.96 to one decimal is "0996", then "099",
    // then "100", which shows as 10.0.
    std::string digits = "0" + number.erase(wholeSize, 1);
    // Cuts or pads to one digit more than is shown; that digit alone decides the rounding.
    digits.resize(1 + wholeSize + picture.maxDecimals + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    // Stops at the leading 0 at the latest, since that is never a 9.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    std::string whole = digits.substr(0, 1 + wholeSize);
    // All leading zeros go before padding, so 0.5 under "#.0" shows as ".5" and 7 under "D3" as
    // "007".
    whole = PadLeft(whole.erase(0, whole.find_first_not_of('0')), picture.minWhole, '0');
    for (size_t end = whole.size(); picture.grouped && end > 3; end -= 3) whole.insert(end - 3, ",");
    std::string decimals = digits.substr(1 + wholeSize);
    while (decimals.size() > picture.minDecimals && decimals.back() == '0') decimals.pop_back();

    // The sign is judged on the rounded digits: -0.004 under "F2" is "0.00", not "-0.00". It
    // stands before the prefix, as in "-$5".
    std::string result = negative && digits.find_first_not_of('0') != npos ? "-" : "";
    return result.append(picture.prefix)
        .append(whole)
        .append(decimals.empty() ? "" : "." + decimals)
        .append(picture.suffix);
}

// Stays in the caller's type, because the shortest digits depend on it: 0.1f gives "0.1", but
// widened to double it would give "0.10000000149011612".
template <class Real>
std::string FormatAnyReal(Real value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // Turns negative zero into zero, which would otherwise print as "-0".
    if (value == 0) value = 0;
    if (const auto picture = pattern.empty() ? std::nullopt : ReadPicture(pattern)) {
        return ApplyPicture(ToChars(value, std::chars_format::fixed), *picture);
    }
    const Real size = std::abs(value);
    const bool plain = size == 0 || (size >= Real(1e-4) && size < Real(sizeof(Real) == sizeof(float) ? 1e7 : 1e15));
    return ToUpper(ToChars(value, plain ? std::chars_format::fixed : std::chars_format::scientific));
}

// What stands between the braces of a placeholder.
std::optional<std::string> FillPlaceholder(std::string_view inside, std::span<const FormatArg> args) {
    // The colon is looked for first, so that a comma in the pattern is not taken for a width:
    // "1,8:#,##0" is argument 1, width 8, pattern "#,##0".
    const size_t colon = inside.find(':');
    const std::string_view head = inside.substr(0, colon);
    const size_t comma = head.find(',');
    const auto index = ParseInt(head.substr(0, comma));
    const auto width = comma == npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || static_cast<size_t>(*index) >= args.size()) return std::nullopt;
    if (!width || *width < -kMaxWidth || *width > kMaxWidth) return std::nullopt;

    std::string text = args[static_cast<size_t>(*index)].ToString(colon == npos ? "" : inside.substr(colon + 1));
    const auto size = static_cast<size_t>(std::abs(*width));
    // A negative width pads on the right, after which PadLeft finds nothing to add. Longer text is
    // not cut.
    if (*width < 0 && text.size() < size) text.resize(size, ' ');
    return PadLeft(std::move(text), size);
}

}  // namespace

std::string FormatInteger(int64_t value, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(value);
    if (Upper(pattern[0]) == 'X') {
        const auto width = static_cast<size_t>(std::clamp(ParseInt(pattern.substr(1)).value_or(0), 0, kMaxWidth));
        // Negative values show as 64-bit two's complement, so -1 gives sixteen digits f.
        const std::string digits = PadLeft(ToChars(static_cast<uint64_t>(value), 16), width, '0');
        return pattern[0] == 'X' ? ToUpper(digits) : digits;
    }
    const auto picture = ReadPicture(pattern);
    return picture ? ApplyPicture(std::to_string(value), *picture) : std::to_string(value);
}

std::string FormatReal(float value, std::string_view pattern) {
    return FormatAnyReal(value, pattern);
}
std::string FormatReal(double value, std::string_view pattern) {
    return FormatAnyReal(value, pattern);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Skips the first of a doubled brace and copies the second, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            ++i;
        } else if (const size_t end = c == '{' ? pattern.find('}', i) : npos; end != npos) {
            // If this fails, only the opening brace is copied and reading goes on behind it: in
            // "{a {0}" the second brace still starts a placeholder. Filled-in text is not read
            // again.
            if (const auto text = FillPlaceholder(pattern.substr(i + 1, end - i - 1), args)) {
                result += *text;
                i = end;
                continue;
            }
        }
        result += c;
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    return FromChars<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return FromChars<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return FromChars<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return FromChars<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // nearbyint follows the current rounding mode, by default halves to even: 0.125 to 2 decimals
    // goes through 12.5 and 12 to 0.12.
    return std::nearbyint(value * scale) / scale;
}

int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamped before the cast, which is undefined for values outside int; NaN would pass the
    // clamp, so it is caught first.
    return std::isnan(value)
               ? 0
               : static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

std::string Trim(std::string_view text, std::string_view characters) {
    const size_t first = text.find_first_not_of(characters);
    return first == npos ? std::string()
                         : std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

// Inserted text is not searched again, and an empty `from` leaves the text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

std::string PadLeft(std::string text, size_t width, char fill) {
    if (text.size() < width) text.insert(0, width - text.size(), fill);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever, so it gives the whole text as one piece.
    for (size_t end; !separator.empty() && (end = text.find(separator)) != npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != npos;
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

}  // namespace Platform
