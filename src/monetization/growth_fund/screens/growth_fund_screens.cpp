/*
 * Shows the fund in three places: a button with the time left, a popup that sells the fund, and a
 * row for each level reward. The popup's StartUp fills rows from the record and the settings, then
 * sets up the buy button with the totals of those rows. A purchase marks the record, whose flag
 * the rows listen to, while a claim goes out through a callback and the row redraws when it is
 * answered. Rows are kept when the popup is disposed and used again, with a row's active state
 * telling whether it is taken. Callbacks bound to a `_showing` object last only until that object
 * is replaced or reset.
 */
#include "monetization/growth_fund/screens/growth_fund_screens.h"

#include "core/commands/flow.h"
#include "core/time/countdown.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/levels/progress_data_manager.h"
#include "monetization/growth_fund/growth_fund.h"
#include "monetization/purchases/pack_item.h"
#include "platform/render/image.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_visibility_updater.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr const char* kRowTemplate = "Popups/GrowthFund/ProgressItem";
// Applied on top of the sprite's native size, and set back to 1 when the row is disposed.
constexpr float kIconScale = 0.7f;
// Under the list, while the fund is for sale: the template's room for the buy button.
constexpr float kListRoomOverPackButton = 200;
const Color kActive = *Color::FromHex("#FFFFFF");
const Color kInactive = *Color::FromHex("#B0B0B0");

// A player who has reached a level, for the samples.
class SampleProgress final : public IProgressDataManager {
public:
    explicit SampleProgress(int level)
        : _data([level] {
              UserProgressDataSaveFormat saved;
              saved.Level = level;
              return saved;
          }()) {}

    const UserProgressData& Data() const override { return _data; }
    const ISafeAction<>& OnProgressChangedAction() const override { return _onProgressChanged; }
    const IUserProgressServerData* ServerData() const override { return nullptr; }
    void ResetData() override {}
    bool IsMaxLevel() const override { return false; }
    bool IncrementProgress(ProgressType, double, bool) override { return false; }

private:
    UserProgressData _data;
    SafeAction<> _onProgressChanged;
};

// A fund that runs, with every row of the shipped rewards and a player past its first rows: first on offer, then
// bought with those rows' rewards waiting, then with the first collected.
GrowthFundProgressPopupData FundSample(PopupSample& game, bool isPurchased, bool isFirstClaimed) {
    // Counted from zero, as the rows read it: 5 + 1 >= 6, so the rows up to level 6 show as
    // reached.
    constexpr int kPlayerLevel = 5;
    GrowthFundProgressPopupData data = game.Get<GrowthFundManager>().GetPopupData();
    GrowthFundProgressDataSaveFormat saved;
    // The list is still empty only while the first row's entry is being made, so at most that one
    // is marked as claimed.
    for (const GrowthFundRewardData& row : data.DataContainer.RewardsData())
        saved.LevelsData.push_back({.Level = row.Level, .IsClaimed = isFirstClaimed && saved.LevelsData.empty()});
    // The popup's data holds references, so the record, the flag and the progress made here are
    // handed to the sample to keep; as locals they would be gone on return. The claim action is
    // empty, so pressing a claim button pays nothing.
    return {
        .ProgressData = *game.Keep(std::make_shared<GrowthFundProgressData>(saved)),
        .DataContainer = data.DataContainer,
        .DataManager = data.DataManager,
        .IsPurchased = game.Keep(UpdatingValue(isPurchased)),
        .ProgressDataManager = *game.Keep(std::make_shared<SampleProgress>(kPlayerLevel)),
        .SoundManager = data.SoundManager,
        .OnRewardClaimed = game.Bind([](int, Callback) {}),
        .PurchaseManager = data.PurchaseManager,
        .ProductID = data.ProductID,
    };
}

}  // namespace

REGISTER_POPUP(GrowthFundProgressPopup, [](PopupSample& game) { return FundSample(game, false, false); });
REGISTER_POPUP_STATE(GrowthFundProgressPopup, Purchased,
                     [](PopupSample& game) { return FundSample(game, true, false); });
REGISTER_POPUP_STATE(GrowthFundProgressPopup, Collected,
                     [](PopupSample& game) { return FundSample(game, true, true); });
REGISTER_COMPONENT(GrowthFundButton);
REGISTER_COMPONENT(GrowthFundProgressItem);

// May be called again: Dispose first drops the bindings of the earlier call, so neither the click
// nor the tick is handled twice.
void GrowthFundButton::Init(ISoundManager& soundManager, IGrowthFundManager& growthFundManager) {
    Dispose();
    _growthFundManager = &growthFundManager;
    const Object& showing = _showing.emplace();
    Require<Button>("InnerButton").SetOnClick(showing.Bind([this, &soundManager] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        StartFlow(_growthFundManager->GetShowPopupCommand());
    }));
    // Zero time hides the button until the timer reports that some is left.
    OnTick(TimeSpan());
    growthFundManager.Timer().Subscribe(showing.Bind([this](TimeSpan remaining) { OnTick(remaining); }));
}

// A tick with nothing left hides the button, so the end of the fund needs no handling of its own
// here.
void GrowthFundButton::OnTick(TimeSpan remaining) {
    Require<Label>("Timer/Label").SetText(TimerUtil::GetTimerText(remaining));
    SetActive(remaining > TimeSpan());
}

// Ends the click and timer bindings but leaves the button as visible as the last tick made it.
void GrowthFundButton::Dispose() {
    _showing.reset();
}

// Also serves a row that was used before: the new `_showing` replaces the old one and its
// bindings. The row keeps pointers to the reward, the item, the progress and the purchase flag, so
// these must outlive its use.
void GrowthFundProgressItem::Init(ISoundManager& soundManager, const GrowthFundRewardData& rewardData,
                                  GrowthFundProgressItemData& itemData, IProgressDataManager& progressDataManager,
                                  Fn<void(int, Callback)> claimAction, const IUpdatingValue<bool>& isPurchased) {
    _rewardData = &rewardData;
    _itemData = &itemData;
    _progress = &progressDataManager;
    _isPurchased = &isPurchased;
    const Object& showing = _showing.emplace();
    auto& icon = Require<Image>("RewardIcon");
    icon.SetSprite(rewardData.Icon);
    // The native size comes from the sprite, so it is taken after the sprite is set.
    icon.SetNativeSize();
    icon.GetNode().SetLocalScale(kIconScale);
    const int level = rewardData.Level;
    // The claim action gets CheckView as its callback, so the row turns to collected once the
    // claim has been answered.
    Require<Button>("ClaimButton").SetOnClick(showing.Bind([this, &soundManager, claimAction, level] {
        soundManager.PlaySfx(SfxText::ButtonClick);
        claimAction(level, Bind(&GrowthFundProgressItem::CheckView));
    }));
    CheckView();
    isPurchased.Subscribe(showing.Bind([this] { CheckView(); }));
    // Being active also marks the row as taken, so that StartUp does not pick it for another
    // level.
    SetActive(true);
}

// Draws the row afresh from three facts: bought, level reached and claimed. It changes no data, so
// it can be called at any time after Init.
void GrowthFundProgressItem::CheckView() {
    const bool isPurchased = _isPurchased->Value();
    // The player's level counts from zero and the row's from one: a stored 5 reaches the row of
    // level 6, as 5 + 1 >= 6, but not that of level 7.
    const bool isAvailable = _progress->Data().Level().Value() + 1 >= _itemData->Level;
    const bool isClaimed = _itemData->IsClaimed();
    auto& claim = Require<Button>("ClaimButton");
    // Before the purchase the claim button of a reached level is visible but grey and can't be
    // pressed, showing what buying would unlock.
    claim.GetNode().GetComponent<Image>()->SetColor(isPurchased ? kActive : kInactive);
    Require<Image>("RewardIcon").SetColor(isAvailable ? kActive : kInactive);
    claim.SetInteractable(isPurchased);
    claim.SetActive(isAvailable && !isClaimed);
    Require("CollectedText").SetActive(isAvailable && isClaimed);
    Require("InsufficientLevelText").SetActive(!isAvailable && !isClaimed);
    // The lock is for a level that is reached but not paid for; one not reached yet has the text
    // about the level instead.
    Require("LockIcon").SetActive(!isPurchased && isAvailable);
    // The printed reward type serves as the sprite's name in the label, so a sprite of that name
    // is needed for each type.
    Require<Label>("RewardCountText/Label")
        .SetText(Format("<sprite name=\"{0}\">{1}", _rewardData->RewardType, _rewardData->RewardAmount));
    Require<Label>("DescriptionText")
        .SetText(Format(Translate("GrowthFundPopup_ProgressItem_Description"), _rewardData->Level));
}

// Makes the row free for the next StartUp. The reward pointer stays set, which is why GetRewards
// also asks whether the row is active.
void GrowthFundProgressItem::Dispose() {
    _showing.reset();
    SetActive(false);
    Require("RewardIcon").SetLocalScale(1);
}

void GrowthFundProgressPopup::StartUp() {
    const auto& data = Data();
    Node& container = Require("List/Content");
    for (const auto& item : data.ProgressData.LevelsData()) {
        const GrowthFundRewardData* row = data.DataContainer.GetData(item->Level);
        // A saved level that the rows no longer list has nothing to show.
        if (!row) continue;
        // Looks for a row left inactive by an earlier Dispose; a new one is created only when none
        // is free.
        const auto free =
            std::ranges::find_if(_progressItems, [](auto* view) { return !view->GetNode().IsActiveSelf(); });
        GrowthFundProgressItem* view =
            free != _progressItems.end()
                ? *free
                : _progressItems.emplace_back(&Instantiate<GrowthFundProgressItem>(kRowTemplate, &container));
        view->Init(data.SoundManager, *row, *item, data.ProgressDataManager, data.OnRewardClaimed, data.IsPurchased);
        // Rows used again may stand anywhere among the children. Moving each to the end in turn
        // makes the list follow the record's order.
        view->GetNode().SetAsLastSibling();
    }
    container.SetAnchoredPosition({0, 1});
    // Must follow the loop, since the totals are read from the rows that it has just made active.
    const auto [hard, soft] = GetRewards();
    Require<PackItem>("PackButton")
        .Init(data.SoundManager, data.PurchaseManager, data.PurchaseManager.GetCommonProductData(data.ProductID),
              Bind(&GrowthFundProgressPopup::PurchaseCallback),
              Bind([this](bool isVisible) { SetLoaderVisibility(isVisible); }),
              TransactionRewardData{.VirtualCurrenciesTransactionRewardData = {
                                        {"GrowthFundProgressPopup", "HardCurrency", hard},
                                        {"GrowthFundProgressPopup", "SoftCurrency", soft},
                                    }});
    CheckView();
}

// Claimed rows count as well, so this is what the whole fund gives. Rows of 50 and 100 hard, 500
// soft and 10 energy would give 150 and 500.
std::pair<int, int> GrowthFundProgressPopup::GetRewards() const {
    int hard = 0, soft = 0;
    for (const auto* view : _progressItems) {
        if (!view->GetNode().IsActiveSelf() || !view->RewardData()) continue;
        switch (view->RewardData()->RewardType) {
            case GrowthRewardType::HardCurrency: hard += view->RewardData()->RewardAmount; break;
            case GrowthRewardType::SoftCurrency: soft += view->RewardData()->RewardAmount; break;
            case GrowthRewardType::Energy: break;
        }
    }
    return {hard, soft};
}

// A failed purchase leaves the popup as it was. On success the record is marked first, because
// CheckView reads the flag from it.
void GrowthFundProgressPopup::PurchaseCallback(bool success, const ICommonProductData*) {
    if (!success) return;
    Data().DataManager.SetPurchasedState();
    CheckView();
}

void GrowthFundProgressPopup::CheckView() {
    const bool isPurchased = Data().IsPurchased.Value();
    Require("DefaultState").SetActive(!isPurchased);
    Require("PurchasedState").SetActive(isPurchased);
    // The buy button belongs to the half before the purchase: the fund is sold once. Once it has gone, the list takes
    // its room; on a wide screen the button stands beside the list, not under it.
    Require("PackButton").SetActive(!isPurchased);
    auto* grows = PopupContent().GetComponent<GrowsWithScreen>();
    // Without a GrowsWithScreen the popup counts as narrow. So the offset is 200 while for sale on
    // a narrow screen, and 0 when wide or bought.
    const bool isUnderList = !isPurchased && !(grows && grows->IsWide());
    CustomLayoutBoxExtensions::SetBottomOffset(Require("List"), isUnderList ? kListRoomOverPackButton : 0);
}

// The rows stay in `_progressItems`, inactive, for the next StartUp to fill.
void GrowthFundProgressPopup::Dispose() {
    for (auto* view : _progressItems) view->Dispose();
    Require<PackItem>("PackButton").Dispose();
}

}  // namespace Tidewater
