/*
 * Fills the short event's two popups in StartUp from the data each one is opened with. The
 * showcase holds a start view and an end view in one window and shows the one its State asks for;
 * the item popup shows the picture of one level and plays a closing animation before it goes. Both
 * read their pictures through AssetsData without a null check, so whoever opens them must set it.
 * The registrations near the top supply sample data for the same popups.
 */
#include "events/short/short_event_popups.h"

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/animation/animator.h"
#include "platform/scene/node.h"
#include "platform/text/label.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

// The window's height with the how-to-play lines of the start, and without them at the end: its OK button stands as
// far under the finished event's slot as the Great button does under the second line.
constexpr float kStartHeight = 1460;
constexpr float kEndHeight = 1150;

// Loaded on the first call and kept as a static copy, because the sample data hold only a pointer
// to it and the container it comes from is a temporary.
const ShortEventAssetsData& SampleAssets() {
    static const ShortEventAssetsData assets = ShortEventAssetsDataContainer::Load().GetData(1);
    return assets;
}

// Differs from the plain sample only in State, which is Start unless set.
ShortEventShowcasePopupData EndSample(PopupSample&) {
    ShortEventShowcasePopupData data{.ShortEventId = "SablewickParadise", .AssetsData = &SampleAssets()};
    data.State = ShortEventAvailableState::End;
    return data;
}

}  // namespace

REGISTER_POPUP(ShortEventShowcasePopup, [](PopupSample&) {
    return ShortEventShowcasePopupData{.ShortEventId = "SablewickParadise", .AssetsData = &SampleAssets()};
});
REGISTER_POPUP_STATE(ShortEventShowcasePopup, End, [](PopupSample& game) { return EndSample(game); });
REGISTER_POPUP(ShortEventItemFoundPopup,
               [](PopupSample&) { return ShortEventItemFoundPopupData{.AssetsData = &SampleAssets(), .Level = 5}; });

void ShortEventShowcasePopup::StartUp() {
    using CommonLocalizationManager::GetTranslationWithParams;
    const ShortEventShowcasePopupData& data = Data();
    // Any state but Start gets the end look. Buttons and views are switched in opposite pairs, so
    // one of each shows.
    const bool isStart = data.State == ShortEventAvailableState::Start;
    Require("GreatButton").SetActive(isStart);
    Require("StartStateView").SetActive(isStart);
    Require("OkButton").SetActive(!isStart);
    Require("EndStateView").SetActive(!isStart);
    // How to play belongs to the start: at the end the window thanks the player and is as tall as what it says.
    for (const char* text : {"Description1", "Description2"}) Require(text).SetActive(isStart);
    Require("Frame").SetSize({Require("Frame").Size().x, isStart ? kStartHeight : kEndHeight});
    for (const char* button : {"CloseButton", "GreatButton", "OkButton"}) BindButton(button, Bind([this] { Close(); }));
    SetText("Title", GetTranslationWithParams("ShortEvent/ShortEventPopup_" + data.ShortEventId + "_Title"));
    const ShortEventAssetsData& assets = *data.AssetsData;
    SetSprite("Background", assets.ShowCaseBgSprite);
    // front() and back() need at least one picture; without any, the images stay as they are. With
    // a single picture the first and last item look the same.
    if (!assets.EventItems.empty()) {
        for (const char* image : {"StartStateView/FirstItem", "EndStateView/FirstItem"}) {
            SetSprite(image, assets.EventItems.front());
        }
        SetSprite("StartStateView/LastItem", assets.EventItems.back());
    }
    // The event's picture stands for <sprite=0> in the texts.
    for (const char* text : {"Message", "Description1", "Description2"}) {
        Require<Label>(text).SetSprites({Sprite::Named(assets.SpriteAsset)});
    }
    SetText("Description1", GetTranslationWithParams("ShortEvent/ShortEventPopup_Description_1"));
    SetText("Description2", GetTranslationWithParams("ShortEvent/ShortEventPopup_Description_2"));
    // The state's text is part of the key, so the start and the end of one event have separate
    // messages.
    SetText("Message", GetTranslationWithParams("ShortEvent/ShowcasePopup_" + data.ShortEventId + "_" +
                                                EnumText(data.State) + "Message"));
}

void ShortEventItemFoundPopup::StartUp() {
    const ShortEventItemFoundPopupData& data = Data();
    for (const char* button : {"CloseButton", "OkButton"})
        BindButton(button, Bind(&ShortEventItemFoundPopup::CloseWithSound));
    const auto& items = data.AssetsData->EventItems;
    // Level 5 shows items[4]. A level outside the list leaves the holder's picture unchanged.
    if (data.Level >= 1 && data.Level <= static_cast<int>(items.size()))
        SetSprite("ItemHolder/Item", items[data.Level - 1]);
    if (auto* animator = Require("ItemHolder").GetComponent<Animator>()) animator->SetTrigger("Start");
}

void ShortEventItemFoundPopup::CloseWithSound() {
    // The popup stays open for half a second after the trigger, so the closing animation can be
    // seen before Close.
    if (auto* animator = Require("ItemHolder").GetComponent<Animator>()) animator->SetTrigger("Complete");
    StartFlow(Consecutive({Delay(0.5f), Action(Bind([this] { Close(); }))}));
}

}  // namespace Tidewater
