// The economy's managers on the shipped sheets and the real UI. Ads, the pass and the to-do list are played by the
// test.
#pragma once

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/board_elements_container.h"
#include "board/gameplay/queue/units_queue_manager.h"
#include "config/sheets/server_data_container.h"
#include "economy/currencies/currencies_manager.h"
#include "economy/currencies/not_enough_funds_manager.h"
#include "economy/levels/gameplay_progress_report.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "guidance/keystone_tutorial_base_manager.h"
#include "guidance/tutorial_step_controller.h"
#include "hud/screen/hud_manager.h"
#include "platform/text/label.h"
#include "platform/widgets/button.h"
#include "support/fake_battle_pass.h"
#include "support/remote_values.h"
#include "support/scripted_ads.h"
#include "tasks/todo/todo_list_data_manager.h"
#include "ui/buttons/rewarded_ads_button.h"
#include "ui/ui_test.h"
#include "ui/widgets/ui_elements_container.h"

namespace Tidewater {

// Stands in for the to-do list. A task is complete as soon as a test says so, with no cost or
// check.
struct FakeTodoList final : Object, ITodoListDataManager {
    const TasksBaseData& Data() const override { return data; }
    const ISafeAction<>& OnAnyTaskCompleted() const override { return onCompleted; }
    void Complete(const std::string& id) {
        // The record is added before listeners are told, so they already find the task in the
        // data.
        data.TasksData.push_back({.ID = id, .IsCompleted = true});
        onCompleted.Invoke();
    }

    TasksBaseData data;
    SafeAction<> onCompleted;
};

struct FakeAds final : ScriptedAds {
    CommandPtr GetRewardedVideoCommand(Fn<void(bool)> callback, std::string, bool) override {
        // The result is read when the command runs, not when it is made. A test can therefore
        // change isWatched up to the moment the button is pressed.
        return Action(Bind([this, callback] { callback(isWatched); }));
    }
    bool CheckIsAdsAvailable(PlacementType) const override { return true; }
    // Sets the button's state once and does not keep the button, so later changes to this object
    // do not reach it.
    void Subscribe(RewardedAdsButton& button) override { button.UpdateButtonState(true, false); }

    bool isWatched = true;
};

struct FakePass final : FakeBattlePass {
    // Without an active season there is no data at all, so callers have to expect null.
    const BattlePassItemData* CurrentBattlePassData() const override { return isActive ? &season : nullptr; }
    bool IsActive() const override { return isActive; }
    const ISafeAction<>& OnBattlePassComplete() const override { return onComplete; }
    // Shows nothing: it notes the requested state for the test and continues at once with the
    // callback, if there is one.
    void ShowBattlePassActivationPopup(BattlePassActivationState state, Callback callback) override {
        activations.push_back(state);
        if (callback) callback();
    }
    // Marks the purchase both in the saved records and in the season handed out above, so the two
    // ways of asking agree.
    void Buy() {
        isActive = true;
        records.data.IsPurchased = true;
        season.IsPurchased = true;
    }

    bool isActive = false;
    BattlePassItemData season;
    std::vector<BattlePassActivationState> activations;
};

class EconomyTest : public UiTest {
protected:
    using Strings = std::vector<std::string>;

    // Rewards of whatever type fly to the same target box, so tests need no HUD.
    EconomyTest() {
        rewardFactory.Init(elementViews.Bind(&ElementViewAssetsManager::GetSprite));
        rewardFactory.SetData(Bind([this](UnitType) { return &rewardTarget; }), canvas, nullptr);
    }

    // From here on the popups point at their buttons, as they do in a location.
    void ShowTutorials() {
        // Until this is called the controller value is empty. Managers hold the updating value
        // itself, so they can be built before the controller and still see it arrive.
        auto& elements = Instantiate<UiElementsContainer>("Ui/Elements");
        tutorialController = _controller.emplace(tutorial, elements);
    }

    int Coins() const { return currencies.Balance(CurrencyType::SoftCurrency).Value().ToInt(); }
    int Crystals() const { return currencies.Balance(CurrencyType::HardCurrency).Value().ToInt(); }
    // Each as "Type level", with the zero-based level.
    Strings Queued() {
        Strings units;
        // The level is taken as the queue stores it: a reward written with level 2 in a sheet
        // appears here as 1.
        for (const auto& unit : queue.DataManagersContainer().GetDataManager().Data().QueuedUnitsData)
            units.push_back(Format("{0} {1}", unit.UnitType, unit.UnitLevel()));
        return units;
    }
    // Each event of that name, as "Source: key=value key=value".
    Strings Reported(const std::string& name) const {
        Strings lines;
        for (const AnalyticsEvent& event : analytics.events) {
            // Names are compared exactly, so "currency exchange" and "CurrencyExchange" are two
            // different events.
            if (event.name != name) continue;
            lines.push_back(EnumName(event.source) + ":");
            // Parameters are appended after the source. An event without parameters leaves just
            // the source and a colon, such as "Firebase:".
            for (const auto& [key, value] : event.parameters.Entries())
                lines.back() += " " + key.text + "=" + value.ToString();
        }
        return lines;
    }

    // The type of the popup on top; empty when there is none.
    std::string TopPopup() const { return Top() ? Top()->Type() : ""; }
    // Walks the popups in the canvas's order and keeps the last one that is running, so one that
    // has stopped but is still in the tree is passed over. Returns null if none is left.
    Popup* Top() const {
        Popup* top = nullptr;
        for (Popup* popup : canvas.GetComponentsInChildren<Popup>()) {
            if (popup->IsRunning()) top = popup;
        }
        return top;
    }
    // This and the two helpers below need a popup on top. Check TopPopup() first where one may be
    // missing.
    bool Shows(std::string_view path) const { return Top()->Require(path).IsActiveInHierarchy(); }
    std::string TextOf(std::string_view path) const {
        return Top()->Require(path).GetComponentInChildren<Label>()->Text();
    }
    // Lets whatever is moving come to rest, before and after.
    void Press(std::string_view path) {
        // A button still moving with its popup could be missed by the tap. The second wait lets
        // the popup close or the next one open, so callers can check the result at once.
        RunSeconds(1);
        Tap(Top()->Require(path));
        RunSeconds(1);
    }
    // A store that holds this one entry.
    DataManager& StoreWith(const std::string& key, const std::string& json) {
        // Kept apart from the main store, so a hand-written record does not disturb the managers
        // built on that one. The returned reference lives as long as the fixture.
        otherStore.SetDataValue(key, json, true);
        return otherStore;
    }

    // Members are built in the order written and many take earlier ones by reference: the sheets
    // come before the elements and those before the queue. Keep a new member below whatever it
    // uses.
    DataManager otherStore{true};
    RemoteConfigDataManager remote;
    ServerDataContainer sheets;
    BoardElementsDataManagersContainer elements{sheets};
    ElementViewAssetsManager elementViews;
    UnitsQueueManager queue{store, sound, elements};
    // Balances and their reports go through this one object. The funds manager below spends from
    // it, so a purchase shows up in Coins() and Crystals().
    CurrenciesManager currencies{store, &analytics};
    NotEnoughFundsManager funds{popups, currencies};
    GameplayProgressReportDataManager reportData{store};
    GameplayProgressReportManager report{reportData};
    TutorialDataManager tutorialData{store};
    KeystoneTutorialBaseManager tutorial{analytics, tutorialData};
    UpdatingValue<Ref<TutorialStepController>> tutorialController;
    FakeTodoList todo;
    FakeAds ads;
    FakePass pass;
    Node& rewardTarget = AddBox("RewardTarget", canvas, {10, 10}, {0, 900});
    CollectableItemAnimationUiFactory& rewardFactory =
        Instantiate<CollectableItemAnimationUiFactory>("Board/RewardFactory");

private:
    // Declared last and so destroyed first, while the tutorial manager it was given still exists.
    std::optional<TutorialStepController> _controller;
};

}  // namespace Tidewater
