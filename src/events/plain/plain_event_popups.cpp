#include "events/plain/plain_event_popups.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/element_info/element_info_manager.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

PlainEventAssetsData SampleAssets() {
    return {.Index = 2,
            .ShowcaseBackgroundImage = "Events/PlainEventShowcase2",
            .ProgressBackgroundImage = "Events/PlainEventProgress2"};
}

// A reward's picture, and the amount to write beside it.
std::pair<std::string, std::string> RewardView(const RemoteRewardBaseData& reward, const IItemViewAssetsManager* views,
                                               Image& image) {
    switch (reward.RewardType()) {
        case RemoteRewardType::Element: {
            const auto& element = dynamic_cast<const RemoteRewardElementData&>(reward);
            if (views) image.SetSprite(views->GetSprite(element.GetUnitType(), element.UnitLevel()));
            return {"", ""};
        }
        case RemoteRewardType::Currency: {
            const auto& currency = dynamic_cast<const RemoteRewardCurrencyData&>(reward);
            switch (currency.GetCurrencyType()) {
                case CurrencyType::SoftCurrency: return {"Icons/Coins", currency.Currency().GetCoinsText()};
                case CurrencyType::HardCurrency: return {"Icons/Crystals", currency.Currency().GetCoinsText()};
            }
            throw std::out_of_range("CurrencyType");
        }
        case RemoteRewardType::Decor: return {"Icons/Brush", ""};
    }
    throw std::out_of_range("RewardType");
}

}  // namespace

REGISTER_POPUP(PlainEventShowcasePopup, [](PopupSample&) {
    return PlainEventShowcasePopupData{.AssetsData = SampleAssets(), .EventId = "DirovuzeVoriri"};
});
REGISTER_POPUP(PlainEventProgressPopup, [](PopupSample&) {
    return PlainEventProgressPopupData{.AssetsData = SampleAssets(), .EventId = "DirovuzeVoriri"};
});

void PlainEventShowcasePopup::StartUp() {
    using CommonLocalizationManager::GetTranslationWithParams;
    const PlainEventShowcasePopupData& data = Data();
    const bool isStart = data.State == PlainEventAvailableState::Start;
    Require("ShowButton").SetActive(isStart);
    Require("TimerContainer").SetActive(isStart);
    Require("GreatButton").SetActive(!isStart);
    const std::string state = EnumName(data.State);
    SetText("Headline", GetTranslationWithParams("PlainEvent/ShowcasePopup_DescriptionTitle_" + state));
    SetText("Description",
            GetTranslationWithParams("PlainEvent/ShowcasePopup_" + data.EventId + "_Description_" + state));
    for (const char* button : {"ShowButton", "GreatButton", "CloseButton"})
        BindButton(button, Bind([this] { Close(); }));
    _isForceClosed = false;
    SetSprite("Background", data.AssetsData.ShowcaseBackgroundImage);
    SetText("Title", GetTranslationWithParams("PlainEvent/ShowcasePopup_" + data.EventId + "_Title"));
    if (isStart && data.Timer) {
        data.Timer->Subscribe(Bind(&PlainEventShowcasePopup::OnTimerTick));
        OnTimerTick(TimeSpan::Zero());
    } else {
        SetText("TimerContainer/Label", TimerUtil::GetTimerText(TimeSpan::Zero()));
    }
}

void PlainEventShowcasePopup::OnTimerTick(TimeSpan timeLeft) {
    SetText("TimerContainer/Label", TimerUtil::GetTimerText(timeLeft));
    if (!_isForceClosed && timeLeft < TimeSpan::Zero()) {
        _isForceClosed = true;
        Close();
    }
}

void PlainEventShowcasePopup::Dispose() {
    if (auto* data = GetPopupData<PlainEventShowcasePopupData>(); data && data->Timer)
        data->Timer->Unsubscribe(Bind(&PlainEventShowcasePopup::OnTimerTick));
}

void PlainEventProgressPopup::StartUp() {
    using CommonLocalizationManager::GetTranslationWithParams;
    const PlainEventProgressPopupData& data = Data();
    BindButton("PlayButton", Bind([this] {
                   *Data().IsPlayButtonPressed = true;
                   Close();
               }));
    SetSprite("Background", data.AssetsData.ProgressBackgroundImage);
    SetText("Title", GetTranslationWithParams("PlainEvent/ProgressPopup_" + data.EventId + "_Title"));
    BuildTrack();
    if (data.Timer) data.Timer->Subscribe(Bind(&PlainEventProgressPopup::OnTimerTick));
    OnTimerTick(TimeSpan::Zero());
    if (data.OnRewardsStateChanged) data.OnRewardsStateChanged->Subscribe(Bind(&PlainEventProgressPopup::UpdateTrack));
    UpdateTrack();
}

void PlainEventProgressPopup::OnTimerTick(TimeSpan timeLeft) {
    SetText("TimerContainer/Label", TimerUtil::GetTimerText(timeLeft));
}

// Highest level first.
void PlainEventProgressPopup::BuildTrack() {
    Node& content = Require<ScrollView>("Track").Content();
    for (Node* item : _items) item->SetActive(false);
    const PlainEventProgressPopupData& data = Data();
    const auto levels =
        data.Data ? data.Data->Data().ProgressData->LevelsData : std::vector<PlainEventProgressItemPtr>{};
    for (size_t i = 0; i < levels.size(); ++i) {
        if (i >= _items.size()) _items.push_back(&Instantiate("Events/PlainEventProgressItem", &content));
        Node& item = *_items[i];
        item.SetActive(true);
        item.SetSiblingIndex(0);
        const int level = levels[i]->Level();
        item.Require<Label>("Level/Label").SetText(std::to_string(levels[i]->OneBasedLevel));
        Image& picture = item.Require<Image>("Reward/Picture");
        Label& amount = item.Require<Label>("Reward/Amount");
        amount.SetText({});
        if (const RemoteRewardPtr reward = data.GetRewardData ? data.GetRewardData(level) : nullptr) {
            const auto [sprite, text] = RewardView(*reward, data.ItemViews, picture);
            if (!sprite.empty()) picture.SetSprite(sprite);
            amount.SetText(text);
        } else {
            Log::Error("(" + std::to_string(level) + ") reward data is null!");
        }
        amount.GetNode().SetActive(!amount.Text().empty());
        item.Require<Button>("ClaimButton").SetOnClick(Bind([this, level] { Claim(level); }));
        if (data.ElementInfo) {
            if (const RemoteRewardPtr reward = data.GetRewardData(level);
                reward && reward->RewardType() == RemoteRewardType::Element) {
                const auto& element = dynamic_cast<const RemoteRewardElementData&>(*reward);
                item.Require<Button>("Reward").SetOnClick(
                    Bind([this, type = element.GetUnitType(), at = element.UnitLevel()] {
                        Data().ElementInfo->ShowCorrectInfoPopup(type, at);
                    }));
            }
        }
    }
}

void PlainEventProgressPopup::UpdateTrack() {
    const PlainEventProgressPopupData& data = Data();
    if (!data.Data) return SetProgressView();
    const PlainEventProgressData& progress = *data.Data->Data().ProgressData;
    const int current = progress.Level().Value();
    const auto& levels = progress.LevelsData;
    for (size_t i = 0; i < levels.size() && i < _items.size(); ++i) {
        Node& item = *_items[i];
        const bool isUnlocked = levels[i]->Level() < current;
        const bool isClaimed = levels[i]->IsClaimed.Value();
        item.Require("ClaimButton").SetActive(isUnlocked && !isClaimed);
        item.Require("CheckMark").SetActive(isClaimed);
        item.Require("Lock").SetActive(!isUnlocked);
        item.Require<Image>("Level").SetGrey(!isUnlocked);
    }
    SetProgressView();
}

void PlainEventProgressPopup::SetProgressView() {
    const PlainEventProgressPopupData& data = Data();
    const int maxLevel = data.GetMaxLevel ? data.GetMaxLevel() : 0;
    const PlainEventProgressData* progress = data.Data ? data.Data->Data().ProgressData.get() : nullptr;
    const int level = progress ? progress->Level().Value() : 0;
    Node& levelText = Require("ProgressLevel");
    levelText.SetActive(level > 0);
    SetText("ProgressLevel/Label", std::to_string(std::min(level, maxLevel)));
    // Before any event the bar is 0 of 0, and stays empty.
    const double ratio = progress ? progress->Ratio() : 0;
    Node& fill = Require("Progress/Fill");
    CustomLayoutBoxExtensions::SetRightOffset(fill, fill.Parent()->Size().x * static_cast<float>(1 - ratio));
    SetText("Progress/Text", progress ? Format("{0}/{1}", progress->Current(), progress->Max()) : "0/0");
    Require("NextReward").SetActive(level < maxLevel - 1);
    if (progress && data.GetRewardData) {
        if (const RemoteRewardPtr next = data.GetRewardData(level)) {
            Image& picture = Require<Image>("NextReward/Picture");
            const auto [sprite, text] = RewardView(*next, data.ItemViews, picture);
            if (!sprite.empty()) picture.SetSprite(sprite);
        }
    }
}

void PlainEventProgressPopup::Claim(int level) {
    const PlainEventProgressPopupData& data = Data();
    if (!data.OnClaimPressed) return;
    data.OnClaimPressed(level, Bind([this](bool isDecor) {
                            if (isDecor) Close();
                        }));
    const int levels = data.GetMaxLevel ? data.GetMaxLevel() : 0;
    Require<Image>("ColorBackground")
        .SetColor(Color::FromHex(level + 1 < levels - 1 ? "#8220D6" : "#9B26FF").value_or(Color::White()));
}

void PlainEventProgressPopup::Dispose() {
    auto* data = GetPopupData<PlainEventProgressPopupData>();
    if (!data) return;
    if (data->Timer) data->Timer->Unsubscribe(Bind(&PlainEventProgressPopup::OnTimerTick));
    if (data->OnRewardsStateChanged) data->OnRewardsStateChanged->UnsubscribeAll(*this);
}

}  // namespace Tidewater
