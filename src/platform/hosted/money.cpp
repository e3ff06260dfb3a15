/*
 * Parses, scales and displays amounts held as an integer count of units with a decimal scale, so
 * that arithmetic stays exact until a rounding step. Scaled, and Rescaled to fewer digits, share
 * DivideRounded, and the texts are built by splitting the magnitude at a power of ten.
 * FormatCurrency first rescales to the currency's minor digits, then adds grouping, symbol and
 * sign by the style table.
 */
#include "platform/hosted/money.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace Platform {
namespace {

// The first region to use a currency decides its look: the euro is written as in Germany, the dollar as in the US.
constexpr std::array kCurrencies{
    CurrencyStyle{.code = "USD", .symbol = "$"},
    CurrencyStyle{.code = "EUR",
                  .symbol = "€",
                  .symbolFirst = false,
                  .spaced = true,
                  .decimalSeparator = ",",
                  .groupSeparator = "."},
    CurrencyStyle{.code = "GBP", .symbol = "£"},
    CurrencyStyle{.code = "JPY", .symbol = "¥", .minorDigits = 0},
    CurrencyStyle{.code = "KRW", .symbol = "₩", .minorDigits = 0},
    CurrencyStyle{.code = "RUB",
                  .symbol = "₽",
                  .symbolFirst = false,
                  .spaced = true,
                  .decimalSeparator = ",",
                  .groupSeparator = "\u00a0"},
    CurrencyStyle{.code = "BRL", .symbol = "R$", .spaced = true, .decimalSeparator = ",", .groupSeparator = "."},
    CurrencyStyle{.code = "CAD", .symbol = "$"},
    CurrencyStyle{.code = "AUD", .symbol = "$"},
    CurrencyStyle{.code = "CHF", .symbol = "CHF", .spaced = true, .groupSeparator = "’"},
    CurrencyStyle{.code = "PLN",
                  .symbol = "zł",
                  .symbolFirst = false,
                  .spaced = true,
                  .decimalSeparator = ",",
                  .groupSeparator = "\u00a0"},
    CurrencyStyle{.code = "TRY", .symbol = "₺", .decimalSeparator = ",", .groupSeparator = "."},
    CurrencyStyle{.code = "INR", .symbol = "₹"},
    CurrencyStyle{.code = "MXN", .symbol = "$"},
};

bool SameCode(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::toupper(x) == std::toupper(y); });
}

// The exponent must not exceed 18, since 10^19 no longer fits in int64_t; zero or less gives 1.
int64_t PowerOfTen(int exponent) {
    int64_t result = 1;
    while (exponent-- > 0) result *= 10;
    return result;
}

// Half away from zero.
int64_t DivideRounded(__int128 value, __int128 divisor) {
    // With the sign moved to the value, the divisor is positive and half of it can be added to the
    // magnitude: -15 / 10 becomes -((15 + 5) / 10) = -2. The 128 bits leave room for the product
    // that Scaled passes in, but the quotient must fit in int64_t.
    if (divisor < 0) value = -value, divisor = -divisor;
    const __int128 half = divisor / 2;
    const __int128 rounded = value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
    return static_cast<int64_t>(rounded);
}

std::string Grouped(std::string digits, std::string_view separator) {
    std::string result;
    // The first group takes the one to three digits that leave a multiple of three: "1234567" has
    // a lead of 1 and splits into 1, 234 and 567.
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    result.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3) result.append(separator).append(digits, i, 3);
    return result;
}

}  // namespace

const CurrencyStyle* FindCurrencyStyle(std::string_view code) {
    const auto found =
        std::ranges::find_if(kCurrencies, [code](const auto& style) { return SameCode(style.code, code); });
    return found == kCurrencies.end() ? nullptr : &*found;
}

Decimal Decimal::Parse(std::string_view text) {
    const auto fail = [text] { return std::invalid_argument("not an amount: " + std::string(text)); };
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);
    const size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
    if (whole.empty() || fraction.size() > 12 || (point != std::string_view::npos && fraction.empty())) throw fail();
    std::string digits = std::string(whole) + std::string(fraction);
    // Any number of up to 18 digits fits in int64_t, so from_chars cannot overflow. "-3.5" gives
    // the digits 35 and the result {-35, 1}.
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) || digits.size() > 18) throw fail();
    int64_t units = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), units);
    return {negative ? -units : units, static_cast<int>(fraction.size())};
}

double Decimal::ToDouble() const {
    return static_cast<double>(units) / static_cast<double>(PowerOfTen(scale));
}

std::string Decimal::ToInvariantText() const {
    const int64_t magnitude = units < 0 ? -units : units;
    const int64_t unit = PowerOfTen(scale);
    // The sign is written apart because the whole part may be zero: {-5, 2} gives "-", "0" and
    // then the remainder 5 padded to "05".
    std::string text = (units < 0 ? "-" : "") + std::to_string(magnitude / unit);
    if (scale > 0) {
        std::string fraction = std::to_string(magnitude % unit);
        text += "." + std::string(scale - fraction.size(), '0') + fraction;
    }
    return text;
}

Decimal Decimal::Scaled(int64_t numerator, int64_t denominator) const {
    if (denominator == 0) throw std::invalid_argument("a division by zero");
    return {DivideRounded(static_cast<__int128>(units) * numerator, denominator), scale};
}

Decimal Decimal::Rescaled(int newScale) const {
    // Going to more digits is an exact multiplication, whose product must fit in int64_t; going to
    // fewer rounds, so {125, 2} at scale 1 becomes {13, 1}.
    if (newScale >= scale) return {units * PowerOfTen(newScale - scale), newScale};
    return {DivideRounded(units, PowerOfTen(scale - newScale)), newScale};
}

std::string FormatCurrency(const Decimal& amount, std::string_view code) {
    const CurrencyStyle* style = FindCurrencyStyle(code);
    if (!style) return amount.Rescaled(2).ToInvariantText();
    // Rounded before it is split, so that a carry reaches the whole part: {1999, 3} in dollars
    // becomes {200, 2} and shows as $2.00.
    const Decimal shown = amount.Rescaled(style->minorDigits);
    const int64_t magnitude = shown.units < 0 ? -shown.units : shown.units;
    const int64_t unit = PowerOfTen(style->minorDigits);
    std::string number = Grouped(std::to_string(magnitude / unit), style->groupSeparator);
    // Without minor digits the remainder would still be the text "0", and the padding count 0 - 1
    // would wrap around.
    if (style->minorDigits > 0) {
        const std::string fraction = std::to_string(magnitude % unit);
        number +=
            std::string(style->decimalSeparator) + std::string(style->minorDigits - fraction.size(), '0') + fraction;
    }
    const std::string gap = style->spaced ? " " : "";
    // Taken from the rounded amount, so {-1, 3} in dollars shows as $0.00 without a minus.
    const std::string sign = shown.units < 0 ? "-" : "";
    const std::string symbol(style->symbol);
    return style->symbolFirst ? sign + symbol + gap + number : sign + number + gap + symbol;
}

}  // namespace Platform
