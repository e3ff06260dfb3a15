// A reward that configuration hands over as one short JSON text per table cell: a board unit, an amount of a currency,
// or a decor. Levels are one-based in the text, as everywhere in configuration; UnitLevel gives the zero-based level
// the board uses. Granting a reward is the caller's business.
//
//     {"RewardType": 0, "UnitType": 6, "UnitLevel": 2}
//     {"RewardType": 1, "CurrencyType": 1, "Currency": "250"}
//     {"RewardType": 2, "ID": "7"}
#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "board/engine/elements/currency.h"
#include "board/engine/unit_type.h"
#include "config/sheets/sheet_data.h"

namespace Tidewater {

NAMED_ENUM(RemoteRewardType, Element = 0, Currency = 1, Decor = 2)

struct RemoteRewardBaseDataSaveFormat {
    RemoteRewardType RewardType = RemoteRewardType::Element;
};
BOOST_DESCRIBE_STRUCT(RemoteRewardBaseDataSaveFormat, (), (RewardType))

struct RemoteRewardElementDataSaveFormat : RemoteRewardBaseDataSaveFormat {
    UnitType UnitType = UnitType::None;
    // One-based.
    int UnitLevel = 0;
};
BOOST_DESCRIBE_STRUCT(RemoteRewardElementDataSaveFormat, (RemoteRewardBaseDataSaveFormat), (UnitType, UnitLevel))

struct RemoteRewardCurrencyDataSaveFormat : RemoteRewardBaseDataSaveFormat {
    CurrencyType CurrencyType = CurrencyType::HardCurrency;
    std::string Currency;
};
BOOST_DESCRIBE_STRUCT(RemoteRewardCurrencyDataSaveFormat, (RemoteRewardBaseDataSaveFormat), (CurrencyType, Currency))

struct RemoteRewardDecorDataSaveFormat : RemoteRewardBaseDataSaveFormat {
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(RemoteRewardDecorDataSaveFormat, (RemoteRewardBaseDataSaveFormat), (ID))

// Read-only once built. A caller switches on RewardType and then reads the variant.
class RemoteRewardBaseData {
public:
    virtual ~RemoteRewardBaseData() = default;
    RemoteRewardType RewardType() const { return _rewardType; }

protected:
    explicit RemoteRewardBaseData(RemoteRewardType rewardType) : _rewardType(rewardType) {}

private:
    RemoteRewardType _rewardType;
};

class RemoteRewardElementData final : public RemoteRewardBaseData {
public:
    explicit RemoteRewardElementData(const RemoteRewardElementDataSaveFormat& saved);
    RemoteRewardElementDataSaveFormat ToSaveFormat() const;

    UnitType GetUnitType() const { return _unitType; }
    int OneBasedUnitLevel() const { return _oneBasedUnitLevel; }
    // Nothing checks the text's level, so a missing one gives -1 here.
    int UnitLevel() const { return _oneBasedUnitLevel - 1; }

private:
    UnitType _unitType;
    int _oneBasedUnitLevel;
};

class RemoteRewardCurrencyData final : public RemoteRewardBaseData {
public:
    // Throws std::invalid_argument for an amount that is no integer.
    explicit RemoteRewardCurrencyData(const RemoteRewardCurrencyDataSaveFormat& saved);
    RemoteRewardCurrencyDataSaveFormat ToSaveFormat() const;

    CurrencyType GetCurrencyType() const { return _currencyType; }
    const Tidewater::Currency& Currency() const { return _currency; }

private:
    CurrencyType _currencyType;
    Tidewater::Currency _currency;
};

class RemoteRewardDecorData final : public RemoteRewardBaseData {
public:
    explicit RemoteRewardDecorData(const RemoteRewardDecorDataSaveFormat& saved);
    RemoteRewardDecorDataSaveFormat ToSaveFormat() const;

    const std::string& ID() const { return _id; }

private:
    std::string _id;
};

using RemoteRewardPtr = std::shared_ptr<const RemoteRewardBaseData>;

namespace RemoteRewardUtil {

// Never throws: a text that cannot be read is logged, with the text and the reason, and gives no reward; so does
// nothing at all, an empty text or null, but without a word.
RemoteRewardPtr GetRemoteRewardData(std::string_view rewardJson);

}  // namespace RemoteRewardUtil

// The base of the tables whose rows carry reward texts. The three samples show the format to whoever edits the
// table; nothing reads them while the game runs.
class RemoteDataBaseContainerData : public SheetData {
public:
    RemoteRewardElementDataSaveFormat TestElementData{{RemoteRewardType::Element}, UnitType::BronzeCoins, 1};
    RemoteRewardDecorDataSaveFormat TestRewardDecorElementData{{RemoteRewardType::Decor}, "1"};
    RemoteRewardCurrencyDataSaveFormat TestRewardCurrencyElementData{
        {RemoteRewardType::Currency}, CurrencyType::SoftCurrency, "250"};
};

}  // namespace Tidewater
