// The amount in every price, balance and reward: a signed integer of any size. In JSON it is a text of digits.
#pragma once

#include <compare>
#include <concepts>
#include <string>
#include <string_view>

#include "board/engine/elements/currency_type.h"
#include "platform/runtime/enum.h"

namespace Platform {
class Json;
template <class T>
struct JsonCodec;
}  // namespace Platform

namespace Tidewater {

NAMED_ENUM(CurrencyChangeReasonType, Default ENUM_TEXT("Default"), IAP ENUM_TEXT("IAP"),
           RewardedVideo ENUM_TEXT("RewardedVideo"))
// Where the currency's icon stands in its text.
NAMED_ENUM(CoinTextureType, None, AtTheBeginning, AtTheEnd)

class Currency {
public:
    Currency() = default;
    template <std::integral T>
    Currency(T value) : _digits(std::to_string(value)) {}
    // Drops the fraction. Throws std::overflow_error for NaN and the infinities.
    explicit Currency(double value);
    // Takes "1500", "1.5E3" and "12.9", and the empty text as 0. Throws std::invalid_argument for any other.
    explicit Currency(std::string_view text);
    // As the constructor, but NaN is 0.
    static Currency FromDouble(double value);

    const std::string& ToString() const { return _digits; }
    // Shortened, as in "12.3K", and with the label's sprite of that index.
    std::string GetCoinsText(CoinTextureType coinTextureType = CoinTextureType::None, int index = 0) const;
    double ToDouble() const;
    float ToFloat() const;
    // Beyond the range of an int, its nearest end.
    int ToInt() const;

    static Currency Min(const Currency& left, const Currency& right) { return right < left ? right : left; }
    static Currency Max(const Currency& left, const Currency& right) { return left < right ? right : left; }
    static Currency Abs(const Currency& value) { return value < 0 ? -value : value; }

    Currency operator-() const;
    friend Currency operator+(const Currency& left, const Currency& right);
    friend Currency operator-(const Currency& left, const Currency& right);
    friend Currency operator*(const Currency& left, const Currency& right);
    // Truncates; throws std::overflow_error for a divisor of 0.
    friend Currency operator/(const Currency& left, const Currency& right);
    bool operator==(const Currency&) const = default;
    std::strong_ordering operator<=>(const Currency& other) const;

private:
    // No leading zeros, and no sign unless negative. The big-integer library is slow to compile, and stays out of here.
    std::string _digits = "0";
};

// With a real number the work is done in double precision, and the fraction dropped.
Currency operator*(const Currency& left, std::floating_point auto right) {
    return Currency(left.ToDouble() * right);
}
Currency operator*(std::floating_point auto left, const Currency& right) {
    return right * left;
}
Currency operator/(const Currency& left, std::floating_point auto right) {
    return Currency(left.ToDouble() / right);
}
Currency operator/(std::floating_point auto left, const Currency& right) {
    return Currency(left / right.ToDouble());
}

}  // namespace Tidewater

template <>
struct Platform::JsonCodec<Tidewater::Currency> {
    static void Read(const Json& json, Tidewater::Currency& amount);
    static Json Write(const Tidewater::Currency& amount);
};
