// Amounts of money, kept as a whole number of a currency's minor units and never as a float, and their display in
// the form a player's store shows them. A small table knows each currency's symbol, its side, its separators and how
// many minor digits it has.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

struct CurrencyStyle {
    std::string_view code;
    std::string_view symbol;
    bool symbolFirst = true;
    // A space between the symbol and the number.
    bool spaced = false;
    std::string_view decimalSeparator = ".";
    std::string_view groupSeparator = ",";
    int minorDigits = 2;
};

// Null for a code the table does not know. The code is matched in any letter case.
const CurrencyStyle* FindCurrencyStyle(std::string_view code);

struct Decimal {
    // 0.99 is {99, 2}.
    int64_t units = 0;
    int scale = 2;

    // From "0.99", "12" or "-3.5". Throws std::invalid_argument for anything else.
    static Decimal Parse(std::string_view text);

    // For analytics, which take a float; nothing computes with it.
    double ToDouble() const;
    // "0.99": the scale's digits, a point, no grouping.
    std::string ToInvariantText() const;
    // Multiplied by numerator / denominator, at the same scale, rounded half away from zero.
    Decimal Scaled(int64_t numerator, int64_t denominator) const;
    // At another scale, rounded half away from zero.
    Decimal Rescaled(int scale) const;

    friend bool operator==(const Decimal&, const Decimal&) = default;
};

// "$1.98", "1,98 €", "¥120". A code the table does not know gives the amount with two decimals and no symbol.
std::string FormatCurrency(const Decimal& amount, std::string_view code);

}  // namespace Platform
