// The vocabulary of remote configuration. A key's attached text is its parameter name; the defaults are in
// remote_config_defaults.cpp.
#pragma once

#include "core/prelude.h"
#include "platform/runtime/enum.h"

namespace Tidewater {

// None has to stay first, because the fallback for unreadable text is the value-initialised
// scenario, which is the member with value zero. The member names are also data: a default of A is
// stored as the text "A" and parsed back by name, so after a renaming the old text in a save or a
// fetch would give a warning and None. The texts attached to the keys below matter in the same
// way. They link defaults, saves and fetched parameters, so a changed text makes Init miss the
// saved value and fall back to the default.
NAMED_ENUM(AbTestScenario, None, A, B, C, D, E, F, G)

// clang-format off
NAMED_ENUM(RemoteConfigDataKey,
    AppDevVersion ENUM_TEXT("AppDevVersion"),
    TestAnalyticsInDevMode ENUM_TEXT("TestAnalyticsInDevMode"),
    GoogleSheetAbScenario ENUM_TEXT("GoogleSheet_AbScenario"),
    IsScreenCaptureActive ENUM_TEXT("IsScreenCaptureActive"),
    ScreenCaptureConditions ENUM_TEXT("ScreenCaptureConditions"),
    MinimalGameVersion ENUM_TEXT("MinimalGameVersion"),
    IsUserDataSynchronizationActive ENUM_TEXT("IsUserDataSynchronizationActive"))

NAMED_ENUM(RemoteConfigDataCustomKey,
    AppDownloadLink ENUM_TEXT("AppDownloadLink"),
    SablewickAppDownloadLink ENUM_TEXT("SablewickAppDownloadLink"),
    MarketUnlockQuestId ENUM_TEXT("MarketUnlockQuestId"),
    InventoryUnlockQuestId ENUM_TEXT("InventoryUnlockQuestId"),
    BubblingUnlockTaskId ENUM_TEXT("BubblingUnlockTaskId"),
    BubblingSpecialConditionAbScenario ENUM_TEXT("BubblingSpecialCondition_AbScenario"),
    RateUsShowStorylineId ENUM_TEXT("RateUsShowStorylineId"),
    RateUsShowStorylineIds ENUM_TEXT("RateUsShowStorylineIds"),
    MaxTasksCount ENUM_TEXT("MaxTasksCount"),
    SpeedUpTutorialTaskId ENUM_TEXT("SpeedUpTutorialTaskId"),
    TutorialsAbScenario ENUM_TEXT("Tutorials_AbScenario"),
    StarterPackTaskId ENUM_TEXT("StarterPackTaskId"),
    StarterPackDiscountTextAbScenario ENUM_TEXT("DiscountText_AbScenario"),
    NotificationRequestAbScenario ENUM_TEXT("NotificationRequest_AbScenario"),
    EnterNamePopupAbScenario ENUM_TEXT("EnterNamePopup_AbScenario"),
    NotificationTextAbScenario ENUM_TEXT("NotificationText_AbScenario"),
    NotificationAreaUnlockedAbScenario ENUM_TEXT("NotificationAreaUnlocked_AbScenario"),
    NotificationDayLimitAbScenario ENUM_TEXT("NotificationDayLimit_AbScenario"),
    FTUEDropAbScenario ENUM_TEXT("FTUEDrop_AbScenario"),
    DailyTaskUnlockProgressLevel ENUM_TEXT("DailyTaskUnlockProgressLevel"),
    FreeEnergyUnlockLevel ENUM_TEXT("FreeEnergyUnlockLevel"),
    FreeEnergyIterationCount ENUM_TEXT("FreeEnergyIterationCount"),
    GameplayExperiment ENUM_TEXT("GameplayExperiment_AbScenario"),
    GameplayExperimentTaskId ENUM_TEXT("GameplayExperimentTaskId"),
    RemoteOfferIndex ENUM_TEXT("RemoteOfferIndex"),
    RemoteOfferStartDate ENUM_TEXT("RemoteOfferStartDate"),
    RemoteOfferStartLevel ENUM_TEXT("RemoteOfferStartLevel"),
    FTUEExperiment ENUM_TEXT("FTUEExperiment_AbScenario"),
    SmartOfferType ENUM_TEXT("SmartOfferType_AbScenario"),
    SpecialOfferTimerView ENUM_TEXT("SpecialOfferTimerView_AbScenario"),
    CurrencyMarketItemsReverse ENUM_TEXT("CurrencyMarketItemsReverse_AbScenario"),
    CrystalFirstPurchaseBonus ENUM_TEXT("CrystalFirstPurchaseBonus_AbScenario"),
    CheapCurrencyMarketItems ENUM_TEXT("CheapCurrencyMarketItems_AbScenario"),
    CurrencyMarketItemExtraAmount ENUM_TEXT("CurrencyMarketItemExtraAmount_AbScenario"),
    CurrencyMarketSmartOffer ENUM_TEXT("CurrencyMarketSmartOffer_AbScenario"),
    InterstitialDelay ENUM_TEXT("InterstitialDelay"),
    DiamondVaultExpireTime ENUM_TEXT("DiamondVaultExpireTime_AbScenario"),
    DiamondVaultCooldown ENUM_TEXT("DiamondVaultCooldown_AbScenario"),
    ShopSectionsOrder ENUM_TEXT("ShopSectionsOrder_AbScenario"),
    InterstitialBlockingTaskId ENUM_TEXT("InterstitialBlockingTaskId"),
    IsInterstitialActive ENUM_TEXT("IsInterstitialActive"),
    IsRewardedVideoActive ENUM_TEXT("IsRewardedVideoActive"),
    CurrencyItemStrikethrough ENUM_TEXT("CurrencyItemStrikethrough_AbScenario"),
    CurrencyItemVisual ENUM_TEXT("CurrencyItemVisual_AbScenario"),
    SpecialOffersStrikethrough ENUM_TEXT("SpecialOffersStrikethrough_AbScenario"),
    SmartOffersShowDelay ENUM_TEXT("SmartOffersShowDelay_AbScenario"),
    SmartOfferPackContent ENUM_TEXT("SmartOfferPackContent_AbScenario"),
    RechargeModeActivationTaskId ENUM_TEXT("RechargeModeActivationTaskId"),
    LtoRefreshTimer ENUM_TEXT("LtoRefreshTimer_AbScenario"),
    LtoMixedPack ENUM_TEXT("LtoMixedPack_AbScenario"),
    BattlePassActivationRemoteData ENUM_TEXT("BattlePassActivationRemoteData"),
    PlainEventActivationRemoteData ENUM_TEXT("PlainEventActivationRemoteData"),
    GrowthFundStartLevel ENUM_TEXT("GrowthFundStartLevel_AbScenario"),
    ShortEventActivationRemoteData ENUM_TEXT("ShortEventActivationRemoteData"))
// clang-format on

}  // namespace Tidewater
