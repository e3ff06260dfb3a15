// A record that the live features read from configuration, damaged: a reward text of a table cell, an offer bundle of
// a sheet cell or of the special offers, and the remote records that start a season of the pass, a short event and a
// plain event, and the remote offer's start. The first byte picks the reader; the rest is the text.
//
// What reads must write as it read: written and read again, it writes the same text. A record's dates, however far
// off, must still be told in the log.
#include "events/plain/plain_event_data.h"
#include "events/short/short_event_data.h"
#include "fuzz/support/fuzz_input.h"
#include "monetization/battle_pass/data/battle_pass_settings_data.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "offers/content/offer_items_data_container.h"
#include "offers/limited_time/limited_time_offer_server_data.h"
#include "platform/json/mapper.h"

namespace Tidewater {
namespace {

std::string RewardText(const RemoteRewardBaseData& reward) {
    switch (reward.RewardType()) {
        case RemoteRewardType::Element:
            return ToJsonText(static_cast<const RemoteRewardElementData&>(reward).ToSaveFormat());
        case RemoteRewardType::Currency:
            return ToJsonText(static_cast<const RemoteRewardCurrencyData&>(reward).ToSaveFormat());
        case RemoteRewardType::Decor:
            return ToJsonText(static_cast<const RemoteRewardDecorData&>(reward).ToSaveFormat());
    }
    Fuzz::Fail("A reward of no type was read", "", "");
}

void CheckReward(std::string_view text) {
    const RemoteRewardPtr reward = RemoteRewardUtil::GetRemoteRewardData(text);
    if (!reward) return;
    const std::string first = RewardText(*reward);
    const RemoteRewardPtr again = RemoteRewardUtil::GetRemoteRewardData(first);
    if (!again) Fuzz::Fail("A written reward does not read", text, first);
    if (const std::string second = RewardText(*again); second != first)
        Fuzz::Fail("A written reward reads otherwise", first, second);
}

// A cell of the limited-time offer's sheet, as the sheet's reader takes it, then the look-ups that the offer makes.
void CheckLimitedTimeBundle(std::string_view text) {
    std::shared_ptr<LimitedTimeOfferSheetBundle> bundle;
    try {
        bundle = std::make_shared<LimitedTimeOfferSheetBundle>(FromJsonText<LimitedTimeOfferSheetBundle>(text));
    } catch (const std::exception&) {
        return;
    }
    if (std::ranges::any_of(bundle->OfferPackItems, [](const auto& pack) { return !pack; })) return;
    LimitedTimeOfferServerDataContainer sheet;
    sheet.SetData({bundle});
    const std::string first = ToJsonText(*bundle);
    if (const std::string second = ToJsonText(FromJsonText<LimitedTimeOfferSheetBundle>(first)); second != first)
        Fuzz::Fail("A written bundle reads otherwise", first, second);
    (void)sheet.GetProducts();
    if (const LimitedTimeOfferBundlePtr found = sheet.GetOfferByIndex(bundle->ID)) {
        for (size_t position = 0; position < found->OfferPackItems.size(); ++position)
            (void)GetOfferTitleKey(*found, position);
    }
    const std::vector<int> ids(bundle->OfferPackItems.size() % 4 + 1, bundle->ID);
    if (const LimitedTimeOfferBundlePtr mixed = sheet.GetMixedPackOffers(ids)) {
        for (size_t position = 0; position < mixed->OfferPackItems.size(); ++position)
            (void)GetOfferTitleKey(*mixed, position);
    }
}

// A bundle of the special offers, and the richer copy that an A/B scenario gives of it.
void CheckGeneratorBundle(std::string_view text) {
    GeneratorOfferBundle bundle;
    try {
        bundle = FromJsonText<GeneratorOfferBundle>(text);
    } catch (const std::exception&) {
        return;
    }
    if (std::ranges::any_of(bundle.OfferPackItems, [](const auto& pack) { return !pack; })) return;
    const auto richer = OfferItemsDataContainer::GetMultipliedCurrencyOfferPack(bundle, 1.2f);
    for (const auto& pack : richer->OfferPackItems) {
        for (const CurrencyType currency : EnumValues<CurrencyType>()) (void)pack->GetCurrencyCount(currency);
    }
}

template <class Settings, class SaveFormat>
void CheckDatedRecord(const Settings& settings) {
    (void)settings.IsActive();
    (void)settings.FinishDate().ToString();
    (void)settings.ToString();
    const std::string first = ToJsonText(settings.ToSaveFormat());
    const std::string second = ToJsonText(Settings(FromJsonText<SaveFormat>(first)).ToSaveFormat());
    if (second != first) Fuzz::Fail("A written remote record reads otherwise", first, second);
}

template <class Settings, class SaveFormat>
void CheckEventRecord(std::string_view text) {
    std::optional<Settings> settings;
    try {
        settings.emplace(FromJsonText<SaveFormat>(text));
    } catch (const std::exception&) {
        return;
    }
    CheckDatedRecord<Settings, SaveFormat>(*settings);
}

void CheckPass(std::string_view text) {
    std::string error;
    const auto settings = BattlePassSettingsData::Parse(std::string(text), &error);
    if (!settings) return;
    CheckDatedRecord<BattlePassSettingsData, BattlePassSettingsDataSaveFormat>(*settings);
    BattlePassSettingsData extended = *settings;
    extended.SetWindow(settings->FinishDate(), settings->DurationInDays());
    (void)extended.ToString();
}

void CheckRemoteOfferStart(std::string_view text) {
    const std::optional<DateTime> start = DateTime::Parse(text);
    if (!start) return;
    const std::string first = start->ToString("yyyy-MM-ddTHH:mm:ss.fffffff");
    const std::optional<DateTime> again = DateTime::Parse(first);
    if (!again || again->Ticks() != start->Ticks()) Fuzz::Fail("A written start date reads otherwise", text, first);
    (void)start->AddHours(72).ToString();
}

using Check = void (*)(std::string_view);

constexpr Check kChecks[] = {
    &CheckReward,
    &CheckLimitedTimeBundle,
    &CheckGeneratorBundle,
    &CheckPass,
    &CheckEventRecord<ShortEventSettingsData, ShortEventSettingsDataSaveFormat>,
    &CheckEventRecord<PlainEventSettingsData, PlainEventSettingsDataSaveFormat>,
    &CheckRemoteOfferStart,
};

}  // namespace
}  // namespace Tidewater

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tidewater;
    static const bool started = (Fuzz::StartRuntime(), true);
    (void)started;
    const auto [choice, text] = Fuzz::Split(data, size, std::size(kChecks));
    kChecks[choice](text);
    return 0;
}
