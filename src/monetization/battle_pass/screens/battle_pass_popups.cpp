/*
 * Fills five popups around the battle pass from the data structs they are given, and registers
 * each with samples for the popup checks. StartUp reads Data(), sets texts and visible nodes and
 * binds the buttons; a press then closes the popup, runs a callback from the data, or both. The
 * two popups that sell something hand their product to a PackItem in StartUp and dispose of it in
 * Shutdown. The two that can count down bind the timer to `_showing`, which Dispose resets.
 */
#include "monetization/battle_pass/screens/battle_pass_popups.h"

#include <algorithm>

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/logger.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "economy/element_info/element_info_manager.h"
#include "meta/decor/alternative_decor_managers.h"
#include "monetization/battle_pass/battle_pass.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "monetization/purchases/pack_item.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr const char* kRewardTemplate = "Popups/BattlePass/ActivationRewardsItem";
// Used for the coin and crystal totals; decors and elements get the square size below.
constexpr Vec2 kFixedRewardSize{200, 140};
// Pictures are drawn to their card, which is what native size means for vector art.
constexpr Vec2 kNativeRewardSize{140, 140};

using enum BattlePassActivationState;

// One entry of the activation popup's list of what the paid track has brought so far.
class BattlePassActivationRewardsItem final : public Component {
public:
    // An unset `info` hides the info button, as with the currency totals. The sound manager is
    // captured by reference, so it has to outlive the item.
    void Init(ISoundManager& sound, Callback info, Sprite sprite, int count, bool isFixedSize) {
        auto& button = Require<Button>("InfoButton");
        button.SetActive(info.IsSet());
        button.SetOnClick(Bind([&sound, info] {
            sound.PlaySfx(SfxText::ButtonClick);
            info();
        }));
        auto& image = Require<Image>("RewardImage");
        image.SetSprite(std::move(sprite));
        if (isFixedSize) {
            ChangeSize();
        } else {
            image.GetNode().SetSize(kNativeRewardSize);
        }
        // The label is written in either case, but one piece shows no count: 1 hides the node, 3
        // shows "x3".
        SetText("Count/Label", Format("x{0}", count));
        Require("Count").SetActive(count > 1);
    }
    void ChangeSize() { Require("RewardImage").SetSize(kFixedRewardSize); }
    void Dispose() {}

private:
    void SetText(std::string_view node, std::string text) { Require<Label>(node).SetText(std::move(text)); }
};
REGISTER_COMPONENT(BattlePassActivationRewardsItem);

BattlePassManager& SamplePass(PopupSample& game) {
    return game.Get<BattlePassManager>();
}

// Leaves Timer null, so the popup hides its countdown frame in the Start state too.
BattlePassShowcasePopupData ShowcaseSample(PopupSample& game, BattlePassAvailableState state) {
    auto& pass = SamplePass(game);
    return {.SoundManager = pass.Sound(),
            .State = state,
            .AssetsData = pass.GetTargetAssetsData(false),
            .BattlePassId = "CulinaryFestival"};
}

}  // namespace

// Goes through a save record, so that the settings are those of the pass itself and only the
// progress is made up: level 4, with 7 of 12 gathered.
const BattlePassData& SampleSeason(PopupSample& game, bool isPurchased) {
    constexpr int kLevel = 4;
    auto& pass = SamplePass(game);
    BattlePassDataSaveFormat record;
    record.SettingsData = pass.DataManager().Data().SettingsData.ToSaveFormat();
    record.ProgressData.Level = kLevel;
    record.ProgressData.Current = 7;
    record.ProgressData.Max = 12;
    for (const BattlePassRewardDataItem& row : pass.ActivationManager().GetActivationPopupData(Rewards).ServerRewards) {
        // With kLevel at 4, the free rewards of rows 1 and 2 are marked claimed, while rows 3 and
        // 4 are reached and still open. On a bought pass only the premium reward of row 1 is
        // marked.
        const bool isReached = row.OneBasedLevel <= kLevel;
        record.ProgressData.Rewards.push_back(
            {.Reward = {{BattlePassProgressRewardType::Default, isReached && row.OneBasedLevel < kLevel - 1},
                        {BattlePassProgressRewardType::Premium, isPurchased && isReached && row.OneBasedLevel < 2}},
             .Level = row.OneBasedLevel});
    }
    BattlePassData& season = *game.Keep(std::make_shared<BattlePassData>(record));
    // The record filled above says nothing of the purchase, so it is set on the finished season.
    season.IsPurchased = isPurchased;
    return season;
}

// Each state of the offer, halfway through a season.
REGISTER_POPUP(BattlePassActivationPopup, [](PopupSample& game) {
    return SamplePass(game).ActivationManager().GetActivationPopupData(Rewards, SampleSeason(game, false));
});
REGISTER_POPUP_STATE(BattlePassActivationPopup, Unlock, [](PopupSample& game) {
    return SamplePass(game).ActivationManager().GetActivationPopupData(Unlock, SampleSeason(game, false));
});
REGISTER_POPUP_STATE(BattlePassActivationPopup, Great, [](PopupSample& game) {
    return SamplePass(game).ActivationManager().GetActivationPopupData(Great, SampleSeason(game, true));
});
REGISTER_POPUP_STATE(BattlePassActivationPopup, LastChance, [](PopupSample& game) {
    return SamplePass(game).ActivationManager().GetActivationPopupData(LastChance, SampleSeason(game, false));
});
REGISTER_POPUP(BattlePassExtensionPopup,
               [](PopupSample& game) { return SamplePass(game).ActivationManager().GetExtensionPopupData(); });
REGISTER_POPUP(BattlePassInfoPopup, [](PopupSample& game) {
    return BattlePassInfoPopupData{.AssetsData = SamplePass(game).GetTargetAssetsData(false)};
});
// As the game shows it, counting down to the season's start: a day and some hours to go.
REGISTER_POPUP(BattlePassAnnouncePopup, [](PopupSample& game) {
    auto& pass = SamplePass(game);
    // The moment is worked out once and the lambda hands back that copy. Reading the clock inside
    // the lambda would push the start ahead with every reading, and the countdown would never
    // move.
    const DateTime start = Clock::Now().AddDays(1).AddHours(7);
    return BattlePassAnnouncePopupData{
        .SoundManager = pass.Sound(),
        .Timer = game.Keep(std::make_shared<TimerHandlerUtil>(game.Bind([start] { return start; }), Callback())).get(),
        .BattlePassId = "CulinaryFestival"};
});
REGISTER_POPUP(BattlePassShowcasePopup,
               [](PopupSample& game) { return ShowcaseSample(game, BattlePassAvailableState::Start); });
REGISTER_POPUP_STATE(BattlePassShowcasePopup, End,
                     [](PopupSample& game) { return ShowcaseSample(game, BattlePassAvailableState::End); });

void BattlePassActivationPopup::StartUp() {
    const auto& data = Data();
    SetPopupView();
    auto& character = Require<Figure>("Character");
    // The season's index picks the clip: index 3 plays "Battle_Pass_3". A missing clip is logged,
    // and the popup goes on opening.
    if (const std::string clip = Format("Battle_Pass_{0}", data.SettingsData.Index()); character.HasClip(clip)) {
        character.Play(clip, true);
    } else {
        ConsoleOutDebugLogUtil("BattlePassActivationPopup").LogError("The character has no animation " + clip);
    }
    BindButton("GreatButton", Bind([this] { Close(); }));
    Require("PackButton").SetActive(data.State != Great);
    // The list is built before the pack button because its two totals go into the button's
    // transaction data. It is built in each state, also in Unlock and Great, where SetPopupView
    // has hidden RewardsPanel, so the totals do not depend on what is seen.
    const auto [soft, hard] = CheckRewardsPanel();
    SetUpPackButton(TransactionRewardData{.VirtualCurrenciesTransactionRewardData = {
                                              {"BattlePassActivationPopup", "SoftCurrency", soft},
                                              {"BattlePassActivationPopup", "HardCurrency", hard},
                                          }});
    // Hidden in the one state in which SetPopupView shows LastChanceIcon.
    Require("PremiumFeatureIcon").SetActive(data.State != LastChance);
}

// Shows one of two panels: Rewards and LastChance list the rewards, Unlock and Great show the
// offer. GreatButton appears in Great alone, where StartUp hides the pack button.
void BattlePassActivationPopup::SetPopupView() {
    const auto state = Data().State;
    Require<Image>("GardenBackground").SetSprite(state == Rewards ? "UI/CardTeal" : "UI/CardGold");
    SetPopupTitle(state == Rewards);
    Require("RewardsPanel").SetActive(state == Rewards || state == LastChance);
    Require("OffersPanel").SetActive(state == Unlock || state == Great);
    Require("Flag").SetActive(state == Unlock);
    Require("GreatButton").SetActive(state == Great);
    Require("LastChanceIcon").SetActive(state == LastChance);
    // The enum's names are part of the translation keys: Unlock reads
    // "BattlePass/ActivationPopup_DescriptionTitle_Unlock". Renaming a state means renaming its
    // texts as well.
    SetText("DescriptionTitle", Translate("BattlePass/ActivationPopup_DescriptionTitle_" + EnumName(state)));
    SetText("Description", Translate("BattlePass/ActivationPopup_Description_" + EnumName(state)));
}

void BattlePassActivationPopup::SetPopupTitle(bool isFirst) {
    Require("FirstTitle").SetActive(isFirst);
    Require("LastTitle").SetActive(!isFirst);
}

// Sorts the premium rewards of the levels reached into decors, elements and two currency sums,
// then adds the entries in that order. The old entries are destroyed first, so a second call
// rebuilds the list instead of doubling it.
std::pair<int, int> BattlePassActivationPopup::CheckRewardsPanel() {
    for (const auto& item : _items) {
        if (item) item->Destroy();
    }
    _items.clear();
    const auto& data = Data();
    Node& container = Require("RewardsList");
    const int reached = data.ProgressData.Level().Value();
    // BattlePassRewardItem falls back to 1 as well when it has no assets, so a decor looks the
    // same here and in its cell.
    const int variation = data.AssetsData ? data.AssetsData->DecorVariationIndex : 1;
    struct Unit {
        UnitType type;
        int level;
        int count;
    };
    std::vector<std::string> decors;
    std::vector<Unit> units;
    Currency soft, hard;
    for (const auto& row : data.ServerRewards) {
        // The same test as BattlePassProgressItem::IsUnlocked: at progress level 4, a row whose
        // Level() is 3 counts and one whose Level() is 4 does not.
        if (row.Level() >= reached) continue;
        const auto reward = row.GetBattlePassRewardData(BattlePassProgressRewardType::Premium);
        if (!reward) continue;
        switch (reward->RewardType()) {
            case RemoteRewardType::Decor:
                decors.push_back(static_cast<const RemoteRewardDecorData&>(*reward).ID());
                break;
            case RemoteRewardType::Element: {
                const auto& element = static_cast<const RemoteRewardElementData&>(*reward);
                // A pair met again moves to the end with one more.
                const auto same = std::ranges::find_if(units, [&](const Unit& unit) {
                    return unit.type == element.GetUnitType() && unit.level == element.UnitLevel();
                });
                // The count must be read before the erase, which makes `same` invalid. Elements
                // met in the order A, B, A end up as B with 1 and then A with 2.
                const int count = same == units.end() ? 1 : same->count + 1;
                if (same != units.end()) units.erase(same);
                units.push_back({element.GetUnitType(), element.UnitLevel(), count});
                break;
            }
            case RemoteRewardType::Currency: {
                const auto& currency = static_cast<const RemoteRewardCurrencyData&>(*reward);
                // Whatever is not soft currency goes into the hard total.
                auto& total = currency.GetCurrencyType() == CurrencyType::SoftCurrency ? soft : hard;
                total = total + currency.Currency();
                break;
            }
        }
    }
    const auto add = [&](Callback info, Sprite sprite, int count, bool isFixedSize) {
        auto& item = Instantiate<BattlePassActivationRewardsItem>(kRewardTemplate, &container);
        item.Init(data.SoundManager, std::move(info), std::move(sprite), count, isFixedSize);
        // Keeps the entries on the screen in the order in which they are added.
        item.GetNode().SetAsLastSibling();
        _items.emplace_back(item.GetNode());
    };
    for (const std::string& id : decors) {
        // The popup closes before the preview opens, yet Data() is read after Close, so the data
        // has to outlive that call. The id is captured by copy, because `decors` is gone once this
        // method returns.
        add(Bind([this, id, variation] {
                Close();
                Data().ShowDecorPreview(id, variation);
            }),
            data.AlternativeDecorInfoManager.GetViewByVariationIndex(id, variation), 1, false);
    }
    // Each handler takes its own copy of the unit, since `units` ends with this method while the
    // button can still be pressed.
    for (const Unit& unit : units) {
        add(Bind([this, unit] { Data().ElementInfoManager.ShowCorrectInfoPopup(unit.type, unit.level); }),
            data.ElementInfoManager.ItemViewAssetsManager().GetSprite(unit.type, unit.level), unit.count, false);
    }
    // The conversion drops fractions: a sum of 12.7 shows as 12, and one below 1 becomes 0 and
    // gets no entry.
    const int softTotal = static_cast<int>(soft.ToDouble());
    const int hardTotal = static_cast<int>(hard.ToDouble());
    if (softTotal > 0) add({}, Sprite::Named("Icons/Coins"), softTotal, true);
    if (hardTotal > 0) add({}, Sprite::Named("Icons/Crystals"), hardTotal, true);
    // Shown when no level reached so far brought a premium reward, for example at progress level
    // 0.
    Require("NothingYet").SetActive(_items.empty());
    return {softTotal, hardTotal};
}

// The PackItem reports back twice: on the purchase, where a null product is dropped before it
// would be dereferenced, and on whether the loader is to be visible.
void BattlePassActivationPopup::SetUpPackButton(TransactionRewardData transactionRewardData) {
    auto& purchases = Data().PurchaseManager;
    Require<PackItem>("PackButton")
        .Init(Data().SoundManager, purchases, purchases.GetCommonProductData(Data().ProductID),
              Bind([this](bool success, const ICommonProductData* product) {
                  if (product) PurchaseCallback(success, *product);
              }),
              Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }), std::move(transactionRewardData));
}

void BattlePassActivationPopup::DisposePackButton() {
    Require<PackItem>("PackButton").Dispose();
}

// A purchase that fails leaves the popup open, so the offer can be tried again. After a success
// the opener's callback runs first and the popup closes second.
void BattlePassActivationPopup::PurchaseCallback(bool success, const CommonProductData& product) {
    if (!success) return;
    Data().PurchaseCallback(product);
    Close();
}

// The counterpart of SetUpPackButton in StartUp: the PackItem holds callbacks bound to this popup
// until it is disposed of.
void BattlePassActivationPopup::Shutdown() {
    Popup::Shutdown();
    DisposePackButton();
}

// The flag is cleared before any button is bound. Left set from an earlier showing, it would
// silence both Decline and PurchaseCallback.
void BattlePassExtensionPopup::StartUp() {
    const auto& data = Data();
    _isDecided = false;
    // Without assets or a sprite name, the background stays as the template has it.
    if (data.AssetsData && !data.AssetsData->ExtendPopupBgSprite.empty())
        SetSprite("Background", data.AssetsData->ExtendPopupBgSprite);
    for (const char* name : {"CloseButton", "LaterButton"}) {
        BindButton(name, Bind([this] {
                       Decline();
                       Close();
                   }));
    }
    SetUpPackButton({});
}

// The exchange sets the flag before the callback runs, so a further Decline, such as the one from
// OnClosingStarted after a button press, returns at once and the season is ended only once.
void BattlePassExtensionPopup::Decline() {
    // Closed without buying, the season is over.
    if (std::exchange(_isDecided, true)) return;
    Data().CloseCallback();
}

void BattlePassExtensionPopup::SetUpPackButton(TransactionRewardData transactionRewardData) {
    auto& purchases = Data().PurchaseManager;
    Require<PackItem>("PackButton")
        .Init(Data().SoundManager, purchases, purchases.GetCommonProductData(Data().ProductId),
              Bind([this](bool success, const ICommonProductData* product) {
                  if (product) PurchaseCallback(success, *product);
              }),
              Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }), std::move(transactionRewardData));
}

void BattlePassExtensionPopup::DisposePackButton() {
    Require<PackItem>("PackButton").Dispose();
}

void BattlePassExtensionPopup::PurchaseCallback(bool success, const CommonProductData&) {
    if (!success || _isDecided) return;
    // Set before Close, because the closing leads to OnClosingStarted and its Decline. With the
    // flag still false, that would run CloseCallback and end the season just extended.
    _isDecided = true;
    Data().PurchaseCallback();
    Close();
}

void BattlePassExtensionPopup::OnClosingStarted() {
    // A tap beside the popup declines it too, so that the season is not left between running and over.
    Decline();
    Popup::OnClosingStarted();
}

void BattlePassExtensionPopup::Shutdown() {
    Popup::Shutdown();
    DisposePackButton();
}

void BattlePassInfoPopup::StartUp() {
    // Its close button only closes: the page is a glance, not a choice.
    Require<Button>("CloseButton").SetOnClick(Bind([this] { Close(); }));
    const auto* assets = Data().AssetsData;
    // The close button is bound before this return, so the page can be left even when there are no
    // pictures to set.
    if (!assets || assets->InfoIconImage.empty()) return;
    for (const char* name : {"Icon1", "Icon2", "Icon3"}) SetSprite(name, assets->InfoIconImage);
}

void BattlePassAnnouncePopup::StartUp() {
    const auto& data = Data();
    BindButton("ContinueButton", Bind([this] { Close(); }));
    // Cleared before Subscribe, since the first CheckTimer may come from within it. A flag left
    // set would keep the popup from closing when the time is up.
    _isClosedByTimer = false;
    Require("TimerFrame").SetActive(data.Timer != nullptr);
    // Each showing gets a new Object to hold the binding, so the subscription can end with Dispose
    // while the popup object itself lives on.
    if (data.Timer)
        data.Timer->Subscribe(_showing.emplace().Bind([this](TimeSpan remaining) { CheckTimer(remaining); }));
    // The pass id is part of the key: "CulinaryFestival" reads
    // "BattlePass/AnnouncePopup_CulinaryFestival_Title". Each season therefore needs its own pair
    // of texts.
    SetText("Title", Translate("BattlePass/AnnouncePopup_" + data.BattlePassId + "_Title"));
    SetText("DescriptionText", Translate("BattlePass/AnnouncePopup_" + data.BattlePassId + "_Description"));
}

// Exactly zero still counts as running; only a negative rest closes the popup. The flag stops
// ticks that arrive during the one frame of waiting from starting a second close.
void BattlePassAnnouncePopup::CheckTimer(TimeSpan remaining) {
    SetText("TimerFrame/Label", TimerUtil::GetTimerText(remaining));
    if (remaining < TimeSpan() && !_isClosedByTimer) {
        _isClosedByTimer = true;
        // Not from inside its own start-up.
        StartFlow(Consecutive({OneFrame(), Action(Bind([this] { Close(); }))}));
    }
}

void BattlePassAnnouncePopup::Dispose() {
    _showing.reset();
}

void BattlePassShowcasePopup::StartUp() {
    const auto& data = Data();
    const bool isStart = data.State == BattlePassAvailableState::Start;
    SetPopupView(isStart);
    // All three do the same here; SetPopupView decides which of them is seen.
    for (const char* name : {"GreatButton", "ShowButton", "BackgroundInfoButton"})
        BindButton(name, Bind([this] { Close(); }));
    _isClosedByTimer = false;
    // The End state has no countdown even if a timer is given, which matches the hidden
    // TimerFrame.
    if (isStart && data.Timer)
        data.Timer->Subscribe(_showing.emplace().Bind([this](TimeSpan remaining) { CheckTimer(remaining); }));
    SetText("Title", Translate("BattlePass/BattlePassPopup_" + data.BattlePassId + "_Title"));
}

// Start offers ShowButton and the info button, End only GreatButton. The timer frame needs both
// the Start state and a timer.
void BattlePassShowcasePopup::SetPopupView(bool isStart) {
    const auto& data = Data();
    Require("ShowButton").SetActive(isStart);
    Require("BackgroundInfoButton").SetActive(isStart);
    Require("TimerFrame").SetActive(isStart && data.Timer);
    Require("GreatButton").SetActive(!isStart);
    if (data.AssetsData && !data.AssetsData->ShowCaseBgSprite.empty())
        SetSprite("Background", data.AssetsData->ShowCaseBgSprite);
    const std::string state = EnumName(data.State);
    SetText("MessageTitle", Translate("BattlePass/ShowcasePopup_DescriptionTitle_" + state));
    // The description depends on season and state, as in
    // "BattlePass/ShowcasePopup_CulinaryFestival_Description_End", while the message title above
    // is shared by all seasons.
    SetText("Description", Translate("BattlePass/ShowcasePopup_" + data.BattlePassId + "_Description_" + state));
}

// The close waits one frame because this may run inside Subscribe, before StartUp has set the
// title.
void BattlePassShowcasePopup::CheckTimer(TimeSpan remaining) {
    SetText("TimerFrame/Label", TimerUtil::GetTimerText(remaining));
    if (remaining < TimeSpan() && !_isClosedByTimer) {
        _isClosedByTimer = true;
        StartFlow(Consecutive({OneFrame(), Action(Bind([this] { Close(); }))}));
    }
}

void BattlePassShowcasePopup::Dispose() {
    _showing.reset();
}

}  // namespace Tidewater
