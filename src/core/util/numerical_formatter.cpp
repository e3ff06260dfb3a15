#include "core/util/numerical_formatter.h"

#include "platform/runtime/format.h"

namespace Tidewater::NumericalFormatter {
namespace {

constexpr std::string_view kSuffixes = "KMBTQ";
// A damaged text must not ask for gigabytes of zeros.
constexpr int kMaxExponent = 4096;

}  // namespace

std::string FormatNumberString(std::string_view number) {
    if (number.starts_with('-')) return "-" + FormatNumberString(number.substr(1));
    if (number.size() <= 4) return std::string(number);
    const size_t leading = (number.size() - 1) % 3 + 1;
    return std::string(number.substr(0, leading)) + '.' + number[leading] + GetSuffixForNumber(number);
}

std::string Format(int64_t number) {
    return FormatNumberString(std::to_string(number));
}

std::string GetSuffixForNumber(std::string_view number) {
    const int groups = (static_cast<int>(number.size()) - 1) / 3;
    const int named = static_cast<int>(kSuffixes.size());
    if (groups < 1) return {};
    return groups <= named ? std::string(1, kSuffixes[groups - 1]) : GetProceduralSuffix(groups - named);
}

std::string GetProceduralSuffix(int numberOfThousandsAfterQ) {
    std::string suffix;
    for (int n = numberOfThousandsAfterQ; n > 0; n = (n - 1) / 26)
        suffix.insert(0, 1, static_cast<char>('a' + (n - 1) % 26));
    return suffix;
}

std::string CheckNumberString(std::string_view text) {
    const std::string plain = ToLongString(text);
    const size_t point = plain.find('.');
    return point == 0 ? plain : plain.substr(0, point);
}

std::string ToLongString(std::string_view input) {
    if (input.starts_with('-')) return "-" + ToLongString(input.substr(1));
    const size_t mark = input.find_first_of("Ee");
    if (mark == std::string_view::npos || mark == 0) return std::string(input);
    const auto exponent = Platform::ParseInt(input.substr(mark + 1));
    if (!exponent || *exponent > kMaxExponent || *exponent < -kMaxExponent) return std::string(input);

    std::string digits(input.substr(0, mark));
    const size_t oldPoint = std::min(digits.find('.'), digits.size());
    digits.erase(oldPoint, 1);
    const int point = static_cast<int>(oldPoint) + *exponent;
    const int count = static_cast<int>(digits.size());
    if (point >= count) return digits + GetZeros(point - count);
    if (point > 0) return digits.insert(point, ".");
    digits = "0." + GetZeros(point) + digits;
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

std::string GetZeros(int zeroCount) {
    return std::string(std::abs(zeroCount), '0');
}

}  // namespace Tidewater::NumericalFormatter
