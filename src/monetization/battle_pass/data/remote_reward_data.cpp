/*
 * Turns a cell's JSON text into a reward object in two readings: the base record gives the type,
 * and the same JSON is then read again as the record of that type. Failures are thrown inside and
 * become a logged null at the outer function. The reward classes also convert back to their
 * records.
 */
#include "monetization/battle_pass/data/remote_reward_data.h"

#include <algorithm>
#include <stdexcept>

#include "platform/json/mapper.h"
#include "platform/runtime/log.h"

namespace Tidewater {

// The type comes from the class, not from `saved`, so a record with another RewardType still gives
// an element.
RemoteRewardElementData::RemoteRewardElementData(const RemoteRewardElementDataSaveFormat& saved)
    : RemoteRewardBaseData(RemoteRewardType::Element), _unitType(saved.UnitType), _oneBasedUnitLevel(saved.UnitLevel) {}

RemoteRewardElementDataSaveFormat RemoteRewardElementData::ToSaveFormat() const {
    return {{RewardType()}, _unitType, _oneBasedUnitLevel};
}

RemoteRewardCurrencyData::RemoteRewardCurrencyData(const RemoteRewardCurrencyDataSaveFormat& saved)
    : RemoteRewardBaseData(RemoteRewardType::Currency),
      _currencyType(saved.CurrencyType),
      _currency(std::string_view(saved.Currency)) {}

RemoteRewardCurrencyDataSaveFormat RemoteRewardCurrencyData::ToSaveFormat() const {
    return {{RewardType()}, _currencyType, _currency.ToString()};
}

RemoteRewardDecorData::RemoteRewardDecorData(const RemoteRewardDecorDataSaveFormat& saved)
    : RemoteRewardBaseData(RemoteRewardType::Decor), _id(saved.ID) {}

RemoteRewardDecorDataSaveFormat RemoteRewardDecorData::ToSaveFormat() const {
    return {{RewardType()}, _id};
}

namespace {

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

RemoteRewardPtr ReadReward(std::string_view rewardJson) {
    // An empty cell means no reward; it is not valid JSON, so it is caught before the parser.
    if (IsBlank(rewardJson)) return nullptr;
    const Json json = Json::Parse(rewardJson);
    if (json.IsNull()) return nullptr;
    // Only the type is taken here. For RewardType 1 the Currency case below reads the same JSON
    // again and gets the currency and the amount.
    const auto base = FromJson<RemoteRewardBaseDataSaveFormat>(json);
    switch (base.RewardType) {
        case RemoteRewardType::Decor:
            return std::make_shared<RemoteRewardDecorData>(FromJson<RemoteRewardDecorDataSaveFormat>(json));
        case RemoteRewardType::Currency: {
            const auto currency = FromJson<RemoteRewardCurrencyDataSaveFormat>(json);
            // A currency the game does not have would fail only when it is paid.
            if (std::ranges::find(EnumValues<CurrencyType>(), currency.CurrencyType) ==
                EnumValues<CurrencyType>().end())
                throw std::out_of_range("CurrencyType " + std::to_string(static_cast<int>(currency.CurrencyType)) +
                                        " is out of range");
            // An amount that is no integer throws here and ends as a logged null too.
            return std::make_shared<RemoteRewardCurrencyData>(currency);
        }
        case RemoteRewardType::Element:
            return std::make_shared<RemoteRewardElementData>(FromJson<RemoteRewardElementDataSaveFormat>(json));
    }
    // Reached for a number outside the enum, such as 3.
    throw std::out_of_range("RewardType " + std::to_string(static_cast<int>(base.RewardType)) + " is out of range");
}

}  // namespace

RemoteRewardPtr RemoteRewardUtil::GetRemoteRewardData(std::string_view rewardJson) {
    try {
        // One bad cell thus costs its own reward and does not stop the caller.
        return ReadReward(rewardJson);
    } catch (const std::exception& error) {
        Log::Error(std::string(rewardJson) + "\n" + error.what());
        return nullptr;
    }
}

}  // namespace Tidewater
