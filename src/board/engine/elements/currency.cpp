/*
 * Does exact arithmetic on amounts that are kept as decimal text. Each operation parses its
 * operands into big integers, computes, and goes back through the text constructor, which brings
 * the digits into their one normal form. Conversions to double, float and int are approximate or
 * clamped for large amounts.
 */
#include "board/engine/elements/currency.h"

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

#include "core/util/numerical_formatter.h"
#include "platform/json/json.h"
#include "platform/runtime/format.h"

namespace Tidewater {
namespace {

using BigInteger =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

BigInteger Big(const Currency& amount) {
    return BigInteger(amount.ToString());
}

Currency Amount(const BigInteger& value) {
    return Currency(value.str());
}

}  // namespace

// Truncates toward zero, so -0.5 gives "0". Large values keep the exact value of the double, not
// its short spelling: 1e23 gives "99999999999999991611392".
Currency::Currency(double value) {
    if (!std::isfinite(value)) throw std::overflow_error("An amount cannot be infinite or NaN");
    _digits = BigInteger(std::trunc(value)).str();
}

Currency::Currency(std::string_view text) {
    if (text.empty()) return;
    std::string digits = NumericalFormatter::CheckNumberString(Trim(text));
    const bool isNegative = digits.starts_with('-');
    if (isNegative || digits.starts_with('+')) digits.erase(0, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw std::invalid_argument(Format("\"{0}\" is not an amount", text));
    // For text of zeros alone the search finds nothing and erase clears it all, so "000" and "-0"
    // keep the default "0", while "-007" becomes "-7". Equality compares the text, so two
    // spellings of one value would count as different amounts.
    digits.erase(0, digits.find_first_not_of('0'));
    if (!digits.empty()) _digits = isNegative ? "-" + digits : digits;
}

// An infinity still throws from the constructor.
Currency Currency::FromDouble(double value) {
    return std::isnan(value) ? Currency() : Currency(value);
}

std::string Currency::GetCoinsText(CoinTextureType coinTextureType, int index) const {
    const std::string number = NumericalFormatter::FormatNumberString(_digits);
    const std::string icon = Format("<sprite={0}>", index);
    switch (coinTextureType) {
        case CoinTextureType::None: return number;
        case CoinTextureType::AtTheBeginning: return icon + number;
        case CoinTextureType::AtTheEnd: return number + icon;
    }
    throw std::out_of_range("coinTextureType");
}

// Beyond the range of a double the result is an infinity.
double Currency::ToDouble() const {
    return std::strtod(_digits.c_str(), nullptr);
}

float Currency::ToFloat() const {
    return std::strtof(_digits.c_str(), nullptr);
}

// Clamps before the cast, because casting an out-of-range double to int is undefined. 3000000000
// gives 2147483647.
int Currency::ToInt() const {
    return static_cast<int>(std::clamp<double>(ToDouble(), INT_MIN, INT_MAX));
}

Currency Currency::operator-() const {
    return Amount(-Big(*this));
}

Currency operator+(const Currency& left, const Currency& right) {
    return Amount(Big(left) + Big(right));
}

Currency operator-(const Currency& left, const Currency& right) {
    return Amount(Big(left) - Big(right));
}

Currency operator*(const Currency& left, const Currency& right) {
    return Amount(Big(left) * Big(right));
}

Currency operator/(const Currency& left, const Currency& right) {
    return Amount(Big(left) / Big(right));
}

// Compares as numbers, since as text "9" would come after "10".
std::strong_ordering Currency::operator<=>(const Currency& other) const {
    return Big(*this).compare(Big(other)) <=> 0;
}

}  // namespace Tidewater

// A JSON null reads as 0. Text that is no amount is reported as a JsonError, so callers need to
// handle one kind of failure.
void Platform::JsonCodec<Tidewater::Currency>::Read(const Json& json, Tidewater::Currency& amount) {
    try {
        amount = json.IsNull() ? Tidewater::Currency() : Tidewater::Currency(json.AsString());
    } catch (const std::invalid_argument& error) {
        throw JsonError(error.what());
    }
}

Platform::Json Platform::JsonCodec<Tidewater::Currency>::Write(const Tidewater::Currency& amount) {
    return amount.ToString();
}
