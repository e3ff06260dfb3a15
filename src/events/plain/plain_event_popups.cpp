#include "events/plain/plain_event_popups.h"

#include <algorithm>
#include <cmath>

#include "board/engine/art/element_view_assets_manager.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/time/timer_text.h"
#include "core/view/layout_box.h"
#include "economy/element_info/element_info_manager.h"
#include "events/plain/plain_event_manager.h"
#include "events/plain/plain_event_progress_items.h"
#include "platform/render/image.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/scene/template.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/scroll_view.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popup_visibility_updater.h"
#include "ui/sound/sound.h"

namespace Tidewater {

namespace {

// What the countdown and the gap under it take of the showcase's height.
constexpr float kCountdownRoom = 130;

PlainEventAssetsData SampleAssets() {
    return {.Index = 2,
            .ShowcaseBackgroundImage = "Events/PlainEventShowcase2",
            .ProgressBackgroundImage = "Events/PlainEventProgress2"};
}

constexpr float kScrollSeconds = 0.3f;

// The event's countdown as a player meets it: two days and some hours to go. The sample keeps it.
TimerHandlerUtil* SampleTimer(PopupSample& game) {
    const DateTime end = Clock::Now().AddDays(2).AddHours(5);
    return game.Keep(std::make_shared<TimerHandlerUtil>(game.Bind([end] { return end; }), Callback())).get();
}

PlainEventShowcasePopupData ShowcaseSample(PopupSample& game, PlainEventAvailableState state) {
    return {.AssetsData = SampleAssets(), .Timer = SampleTimer(game), .State = state, .EventId = "DirovuzeVoriri"};
}

// Halfway through the event: the first levels claimed, one reached and waiting, the rest ahead. The bar is the level's
// own, filled to the share given.
PlainEventProgressPopupData ProgressSample(PopupSample& game, int level, int claimed, double filled) {
    const auto assets = game.Get<PlainEventManager>().AssetsDataContainer().GetData(SampleAssets().Index);
    if (!assets || !assets->ProgressServerData) throw std::runtime_error("No plain event tables to show");
    const PlainEventProgressServerDataContainer* table = assets->ProgressServerData;
    PlainEventProgressDataSaveFormat saved;
    saved.Level = std::min(level, table->GetMaxLevel() - 1);
    const PlainEventServerItemData* row = table->RowAt(saved.Level);
    saved.Max = row && row->Size > 0 ? row->Size : 8;
    saved.Current = static_cast<int>(std::lround(filled * saved.Max));
    for (const PlainEventServerItemData& row : table->Rewards())
        saved.LevelsData.push_back({.Level = row.OneBasedLevel, .IsClaimed = row.OneBasedLevel <= claimed});
    const auto& progress = game.Keep(std::make_shared<PlainEventProgressData>(saved));
    return PlainEventProgressPopupData{
        .SoundManager = &game.Get<ISoundManager>(),
        .ProgressData = progress.get(),
        .AssetsData = *assets,
        .Timer = SampleTimer(game),
        .OnClaimPressed = game.Bind([](int, Fn<void(bool)>) {}),
        .GetRewardData = game.Bind([table](int at) {
            const PlainEventServerItemData* row = table->FindLevel(at);
            return row ? row->GetRewardData() : nullptr;
        }),
        .GetMaxLevel = game.Bind([table] { return table->GetMaxLevel(); }),
        .ElementInfo = &game.Get<IElementInfoManager>(),
        .EventId = "DirovuzeVoriri",
    };
}

}  // namespace

REGISTER_POPUP(PlainEventShowcasePopup,
               [](PopupSample& game) { return ShowcaseSample(game, PlainEventAvailableState::Start); });
REGISTER_POPUP_STATE(PlainEventShowcasePopup, End,
                     [](PopupSample& game) { return ShowcaseSample(game, PlainEventAvailableState::End); });
REGISTER_POPUP(PlainEventProgressPopup, [](PopupSample& game) { return ProgressSample(game, 3, 1, 0.4); });
// Before the first level, with a few points, and at the last one, its bar full.
REGISTER_POPUP_STATE(PlainEventProgressPopup, NoLevelYet,
                     [](PopupSample& game) { return ProgressSample(game, 0, 0, 0.15); });
REGISTER_POPUP_STATE(PlainEventProgressPopup, LastLevel,
                     [](PopupSample& game) { return ProgressSample(game, 99, 99, 1); });

void PlainEventShowcasePopup::StartUp() {
    using CommonLocalizationManager::GetTranslationWithParams;
    const PlainEventShowcasePopupData& data = Data();
    const bool isStart = data.State == PlainEventAvailableState::Start;
    Require("ShowButton").SetActive(isStart);
    Require("TimerContainer").SetActive(isStart);
    Require("GreatButton").SetActive(!isStart);
    // Without its countdown the card ends under its texts, the button no further below them than the countdown is.
    Node& frame = Require("Frame");
    if (!_frameHeight) _frameHeight = frame.SizeDelta().y;
    frame.SetSizeDelta({frame.SizeDelta().x, *_frameHeight - (isStart ? 0 : kCountdownRoom)});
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
    // On a tablet the picture heads a column of its own, which a taller drawing of it fills.
    auto* grows = PopupContent().GetComponent<GrowsWithScreen>();
    const std::string& picture = data.AssetsData.ProgressBackgroundImage;
    SetSprite("Background", grows ? grows->PictureFor(picture) : picture);
    SetText("Title", GetTranslationWithParams("PlainEvent/ProgressPopup_" + data.EventId + "_Title"));
    BuildTrack();
    ScrollToCurrentLevel();
    if (data.Timer) data.Timer->Subscribe(Bind(&PlainEventProgressPopup::OnTimerTick));
    OnTimerTick(TimeSpan::Zero());
    if (const PlainEventProgressData* progress = Progress())
        progress->Level().Subscribe(Bind(&PlainEventProgressPopup::SetProgressView));
    SetProgressView();
}

const PlainEventProgressData* PlainEventProgressPopup::Progress() const {
    const PlainEventProgressPopupData& data = Data();
    if (data.ProgressData) return data.ProgressData;
    return data.Data ? data.Data->Data().ProgressData.get() : nullptr;
}

void PlainEventProgressPopup::OnTimerTick(TimeSpan timeLeft) {
    SetText("TimerContainer/Label", TimerUtil::GetTimerText(timeLeft));
}

// Highest level first: each level in turn goes to the top.
void PlainEventProgressPopup::BuildTrack() {
    Node& content = Require<ScrollView>("Track").Content();
    const PlainEventProgressPopupData& data = Data();
    const PlainEventProgressData* progress = Progress();
    if (!progress) return;
    const auto& levels = progress->LevelsData;
    for (size_t i = 0; i < levels.size(); ++i) {
        const auto hidden = std::ranges::find_if(_items, [](const auto* item) { return !item->IsActiveSelf(); });
        PlainEventProgressItem& item =
            hidden != _items.end()
                ? **hidden
                : *_items.emplace_back(&Instantiate<PlainEventProgressItem>("Events/PlainEventProgressItem", &content));
        item.Init({
            .sound = data.SoundManager,
            .elementInfo = data.ElementInfo,
            .progress = progress,
            .data = levels[i],
            .onClaimPressed = Bind(&PlainEventProgressPopup::Claim),
            .getRewardData = data.GetRewardData,
            .isLast = i + 1 == levels.size(),
        });
        item.GetNode().SetSiblingIndex(0);
    }
}

// The level to reach next stands in view, with the levels just behind it below, and a part of a row cut under the
// list's fade at each end beyond which the ladder goes on; or, where that brings the ladder's foot into view, the foot
// whole, with the first levels to claim, and the row at the top cut, which says that the ladder climbs on.
void PlainEventProgressPopup::ScrollToCurrentLevel() {
    const PlainEventProgressData* progress = Progress();
    if (!progress || _items.empty()) return;
    auto& track = Require<ScrollView>("Track");
    const int current = progress->Level().Value();
    const auto target = std::ranges::find_if(_items, [current](const PlainEventProgressItem* item) {
        return item->IsActiveSelf() && item->Level() == current;
    });
    const PlainEventProgressItem* shown = target != _items.end() ? *target : _items.front();
    track.StopMovement();
    RebuildLayout(GetNode());
    const Vec2 centering = track.PositionCentering(shown->GetNode());
    const float foot = track.Content().Size().y - track.Content().Parent()->Size().y;
    const Vec2 rest = centering.y >= foot - 0.5f ? centering : track.PositionShowingBothWays(centering);
    StartFlow(Tween(Tweens::AnchoredMove(track.Content(), rest, kScrollSeconds)));
}

void PlainEventProgressPopup::SetProgressView() {
    const PlainEventProgressPopupData& data = Data();
    const int maxLevel = data.GetMaxLevel ? data.GetMaxLevel() : 0;
    const PlainEventProgressData* progress = Progress();
    const int level = progress ? progress->Level().Value() : 0;
    Require("ProgressLevel").SetActive(level > 0);
    // The level stops rising at the last row, whose reward is reached by filling its bar: the count takes it in then.
    const int reached = level + (progress && progress->IsLevelReached(level) ? 1 : 0);
    SetText("ProgressLevel/Label", std::to_string(std::min(reached, maxLevel)));
    // Before any event the bar is 0 of 0, and stays empty.
    const double ratio = progress ? progress->Ratio() : 0;
    // The bar's row lays it out to fill what the level and the next reward leave, so its fill is a share of it.
    Node& fill = Require("Progress/Fill");
    fill.SetAnchors({0, 0}, {static_cast<float>(std::clamp(ratio, 0.0, 1.0)), 1});
    CustomLayoutBoxExtensions::SetRightOffset(fill, 0);
    SetText("Progress/Text", progress ? Format("{0}/{1}", progress->Current(), progress->Max()) : "0/0");
    const int levels = progress ? static_cast<int>(progress->LevelsData.size()) : 0;
    Require("NextReward").SetActive(level < levels - 1);
    // The items were made lowest level first, so the first still locked is the next.
    const auto next = std::ranges::find_if(
        _items, [](const PlainEventProgressItem* item) { return item->IsActiveSelf() && !item->IsUnlocked(); });
    if (next != _items.end()) Require<Image>("NextReward/Picture").SetSprite((*next)->DefaultRewardImage());
}

void PlainEventProgressPopup::Claim(int level) {
    const PlainEventProgressPopupData& data = Data();
    if (!data.OnClaimPressed) return;
    data.OnClaimPressed(level, Bind([this](bool isDecor) {
                            if (isDecor) Close();
                        }));
    const PlainEventProgressData* progress = Progress();
    const int levels = progress ? static_cast<int>(progress->LevelsData.size()) : 0;
    // The tint keeps the template's softness.
    Image& background = Require<Image>("ColorBackground");
    Color colour = Color::FromHex(level + 1 < levels - 1 ? "#8220D6" : "#9B26FF").value_or(Color::White());
    colour.a = background.GetColor().a;
    background.SetColor(colour);
}

void PlainEventProgressPopup::Dispose() {
    for (PlainEventProgressItem* item : _items) {
        if (item->IsActiveSelf()) item->Dispose();
    }
    auto* data = GetPopupData<PlainEventProgressPopupData>();
    if (!data) return;
    if (data->Timer) data->Timer->Unsubscribe(Bind(&PlainEventProgressPopup::OnTimerTick));
    if (data->Data) data->Data->Data().ProgressData->Level().UnsubscribeAll(*this);
}

}  // namespace Tidewater
