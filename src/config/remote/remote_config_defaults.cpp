/*
 * Supplies the list of items a player starts with before any fetch or save has a say. The base
 * class gives the common items, and the derived class puts the game's own behind them. The store's
 * Init takes this list as the full set of keys, so a fetched parameter without an entry here never
 * becomes an item. A changed default does not reach a player whose save already holds that key.
 */
#include "config/remote/remote_config_defaults.h"

#include "platform/runtime/clock.h"

namespace Tidewater {
namespace {

// The adjacent raw literals join into one JSON text, so the comma that ends the first piece is
// needed.
constexpr const char* kBattlePass = R"({"ID":"CulinaryFestival","Index":2,"StartDate":638254399980000000,)"
                                    R"("DurationInDays":20,"StorylineDay":3,"XpDropSignificance":20})";
constexpr const char* kPlainEvent = R"({"ID":"DirovuzeVoriri","Index":"2","StartDate":638204832000000000,)"
                                    R"("DurationInDays":600,"UserProgressMinLevel":4})";
// The three entries of ElementsLevelSignificance add up to 100: 80 + 15 + 5.
constexpr const char* kShortEvent = R"({"ID":"SablewickParadise","Index":1,"StartDate":638271844730000000,)"
                                    R"("DurationInDays":3,"UserProgressMinLevel":5,"ElementDropChance":5,)"
                                    R"("ElementsLevelSignificance":[80, 15, 5]})";

}  // namespace

// AppDevVersion is left out on purpose of lookup: UpdateData reads it directly from the fetch, and
// GetData throws for it.
std::vector<RemoteConfigDataItem> RemoteConfigDataItems::GetRemoteConfigDataItems() const {
    using enum RemoteConfigDataKey;
    using enum DataType;
    // Entries with two fields use the scenario constructor, which sets the type to
    // AbTestScenarioDataType and stores the member's name, so AbTestScenario::A is kept as the
    // text "A".
    return {
        {TestAnalyticsInDevMode, BoolDataType, "false"}, {GoogleSheetAbScenario, AbTestScenario::A},
        {IsScreenCaptureActive, BoolDataType, "false"},  {ScreenCaptureConditions, StringDataType, ""},
        {MinimalGameVersion, StringDataType, "1.29"},    {IsUserDataSynchronizationActive, BoolDataType, "true"},
    };
}

std::vector<RemoteConfigDataItem> RemoteConfigCustomDataItems::GetRemoteConfigDataItems() const {
    using enum RemoteConfigDataCustomKey;
    using enum DataType;
    // List each key once, since lookups stop at the first match. The type here does not limit the
    // getters, which parse the text whatever it says: GetInt on the StringDataType entry "50"
    // still gives 50. It does choose how a fetched value is read, as JSON or as plain text.
    // RemoteOfferStartDate takes the clock at the moment of this call, so its default differs from
    // run to run until a saved value replaces it.
    const RemoteConfigDataItem own[] = {
        {AppDownloadLink, StringDataType, "https://brightfold.example/tidewater"},
        {SablewickAppDownloadLink, StringDataType, "https://brightfold.example/sablewick"},
        {MarketUnlockQuestId, IntDataType, "50"},
        {InventoryUnlockQuestId, IntDataType, "92"},
        {BubblingUnlockTaskId, StringDataType, "83"},
        {BubblingSpecialConditionAbScenario, AbTestScenario::A},
        {MaxTasksCount, IntDataType, "5"},
        {RateUsShowStorylineId, StringDataType, "10"},
        {RateUsShowStorylineIds, StringDataType, "4,19,36,56,69"},
        {SpeedUpTutorialTaskId, StringDataType, "50"},
        {TutorialsAbScenario, AbTestScenario::A},
        {StarterPackTaskId, StringDataType, "89"},
        {StarterPackDiscountTextAbScenario, AbTestScenario::A},
        {NotificationRequestAbScenario, AbTestScenario::A},
        {EnterNamePopupAbScenario, AbTestScenario::A},
        {NotificationTextAbScenario, AbTestScenario::A},
        {NotificationAreaUnlockedAbScenario, AbTestScenario::A},
        {NotificationDayLimitAbScenario, AbTestScenario::A},
        {FTUEDropAbScenario, AbTestScenario::A},
        {DailyTaskUnlockProgressLevel, IntDataType, "6"},
        {FreeEnergyUnlockLevel, IntDataType, "5"},
        {FreeEnergyIterationCount, IntDataType, "1"},
        {GameplayExperiment, AbTestScenario::B},
        {GameplayExperimentTaskId, StringDataType, "46"},
        {RemoteOfferIndex, IntDataType, "0"},
        {RemoteOfferStartDate, StringDataType, Clock::Now().ToString()},
        {RemoteOfferStartLevel, IntDataType, "1"},
        {FTUEExperiment, AbTestScenario::A},
        {SmartOfferType, AbTestScenario::A},
        {SpecialOfferTimerView, AbTestScenario::A},
        {CurrencyMarketItemsReverse, AbTestScenario::A},
        {CrystalFirstPurchaseBonus, AbTestScenario::A},
        {CheapCurrencyMarketItems, AbTestScenario::A},
        {CurrencyMarketItemExtraAmount, AbTestScenario::A},
        {CurrencyMarketSmartOffer, AbTestScenario::None},
        {InterstitialDelay, IntDataType, "60"},
        {DiamondVaultExpireTime, AbTestScenario::A},
        {DiamondVaultCooldown, AbTestScenario::A},
        {ShopSectionsOrder, AbTestScenario::A},
        {InterstitialBlockingTaskId, StringDataType, "89"},
        {IsInterstitialActive, BoolDataType, "True"},
        {IsRewardedVideoActive, BoolDataType, "True"},
        {CurrencyItemStrikethrough, AbTestScenario::None},
        {CurrencyItemVisual, AbTestScenario::A},
        {SpecialOffersStrikethrough, AbTestScenario::None},
        {SmartOffersShowDelay, AbTestScenario::A},
        {SmartOfferPackContent, AbTestScenario::A},
        {RechargeModeActivationTaskId, StringDataType, "0"},
        {LtoRefreshTimer, AbTestScenario::A},
        {LtoMixedPack, AbTestScenario::A},
        {BattlePassActivationRemoteData, JsonDataType, kBattlePass},
        {PlainEventActivationRemoteData, JsonDataType, kPlainEvent},
        {GrowthFundStartLevel, AbTestScenario::A},
        {ShortEventActivationRemoteData, JsonDataType, kShortEvent},
    };
    // The class name in front is needed: an unqualified call would be virtual and come back to
    // this method without end.
    auto items = RemoteConfigDataItems::GetRemoteConfigDataItems();
    // Appending keeps the common items first, and the analytics events go out in the same order.
    items.insert(items.end(), std::begin(own), std::end(own));
    return items;
}

}  // namespace Tidewater
