// Large amounts as short texts (12.3K, 4.5M, 2.7a), and number texts of saves and sheets as plain digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tidewater::NumericalFormatter {

// Up to four digits stay as they are. The one decimal is cut, not rounded; a minus sign is kept.
std::string FormatNumberString(std::string_view number);
std::string Format(int64_t number);
// By the count of digits: K, M, B, T, Q, then a to z, aa to zz.
std::string GetSuffixForNumber(std::string_view number);
std::string GetProceduralSuffix(int numberOfThousandsAfterQ);

// The integer part of a text that may have a fraction or an exponent.
std::string CheckNumberString(std::string_view text);
// Expands scientific notation. Any other text is returned as it is.
std::string ToLongString(std::string_view input);
// The sign of the count does not matter.
std::string GetZeros(int zeroCount);

}  // namespace Tidewater::NumericalFormatter
