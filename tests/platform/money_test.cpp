/*
 * Checks amounts held as a whole number of units and a count of decimal places, so that 198 and 2
 * mean 1.98, both in currency texts and in exact arithmetic.
 */
#include <gtest/gtest.h>

#include "platform/hosted/money.h"

namespace Platform {
namespace {

TEST(Money, ACurrencyIsWrittenAsItsFirstRegionWritesIt) {
    // An amount is rounded to the currency's places: 120.5 yen become 121 and -0.125 pounds -0.13.
    // XTS is written without a sign.
    for (auto [amount, code, expected] : {
             std::tuple{Decimal{123450, 2}, "USD", "$1,234.50"},
             {Decimal{198, 2}, "eur", "1,98 €"},
             {Decimal{123456789, 2}, "RUB", "1\u00a0234\u00a0567,89 ₽"},
             {Decimal{1205, 1}, "JPY", "¥121"},
             {Decimal{-125, 3}, "GBP", "-£0.13"},
             {Decimal{5, 0}, "BRL", "R$ 5,00"},
             {Decimal{198, 2}, "XTS", "1.98"},
         }) {
        EXPECT_EQ(FormatCurrency(amount, code), expected) << code;
    }
}

TEST(Money, AmountsRoundHalfAwayFromZeroAndParseExactly) {
    EXPECT_EQ(Decimal::Parse("0.99"), (Decimal{99, 2}));
    EXPECT_EQ(Decimal::Parse("-3.5").Rescaled(0), (Decimal{-4, 0}));
    EXPECT_EQ((Decimal{25, 1}).Rescaled(0), (Decimal{3, 0}));
    // 0.99 times 150/100 is 1.485, which rounds to 1.49.
    EXPECT_EQ((Decimal{99, 2}).Scaled(150, 100), (Decimal{149, 2}));
    EXPECT_EQ((Decimal{-99, 2}).Scaled(150, 100), (Decimal{-149, 2}));
    EXPECT_EQ((Decimal{199, 2}).ToInvariantText(), "1.99");
    EXPECT_DOUBLE_EQ((Decimal{199, 2}).ToDouble(), 1.99);
    for (const char* bad : {"", "1.", ".5", "1,5", "abc", "1e5"})
        EXPECT_THROW(Decimal::Parse(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace Platform
