#include "core/util/values.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int kScaleShift = 16;
constexpr uint32_t kSignBit = 1u << 31;

struct DecimalWords {
    std::vector<int> data;
};
BOOST_DESCRIBE_STRUCT(DecimalWords, (), (data))

}  // namespace

void JsonCodec<Tidewater::SerializableDecimal>::Read(const Json& json, Tidewater::SerializableDecimal& out) {
    const std::vector<int> data = FromJson<DecimalWords>(json).data;
    if (data.size() != 4) return;
    std::copy_n(data.begin(), 3, out.value.words.begin());
    out.value.scale = static_cast<uint8_t>(data[3] >> kScaleShift);
    out.value.isNegative = data[3] < 0;
}

Json JsonCodec<Tidewater::SerializableDecimal>::Write(const Tidewater::SerializableDecimal& decimal) {
    const Tidewater::Decimal& value = decimal.value;
    DecimalWords stored{{value.words.begin(), value.words.end()}};
    stored.data.push_back(static_cast<int>(value.scale << kScaleShift | (value.isNegative ? kSignBit : 0)));
    return ToJson(stored);
}

}  // namespace Platform
