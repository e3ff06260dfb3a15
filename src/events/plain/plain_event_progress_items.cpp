/*
 * Draws one level of the track together with its reward cell, and keeps both in step with the data
 * while they are shown. `PlainEventProgressItem::Init` stores its setup, sets up the nested cell
 * and then listens to the level, while the cell listens to its own claimed flag. A level change
 * redraws the fills and the cell through `UpdateView`; a claim redraws the cell alone through
 * `CheckState`. A press goes the other way, from the cell's button to the owner's
 * `onClaimPressed`. Each `Init` replaces `_showing`, so an item can be set up again for another
 * level.
 */
#include "events/plain/plain_event_progress_items.h"

#include <algorithm>
#include <stdexcept>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/views/reward_count.h"
#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "core/logger.h"
#include "economy/element_info/element_info_manager.h"
#include "hud/widgets/short_form.h"
#include "platform/render/image.h"
#include "platform/render/sprite_json.h"
#include "platform/runtime/format.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kClaimScaleSeconds = 0.2f;

// Lines logged here carry the tag BattlePassRewardItem and not the class's name, so search the log
// for that.
ConsoleOutDebugLogUtil& Logger() {
    static ConsoleOutDebugLogUtil logger("BattlePassRewardItem");
    return logger;
}

// Without animation the scale is set at once, while the caller is still building its list of
// steps, and not when the step's turn comes.
CommandPtr ScaleTo(Node& node, float to, bool isAnimated) {
    if (!isAnimated) {
        node.SetLocalScale(to);
        return Action();
    }
    return Tween(Tweens::Scale(node, to, kClaimScaleSeconds).SetEase(Ease::InOutSine));
}

}  // namespace

REGISTER_COMPONENT(PlainEventRewardItem);
REGISTER_COMPONENT(PlainEventProgressItem);

// `_setup` is filled first because the listeners and `SetView` read it. `SetView` is forced here,
// so a cell used again takes its new state without playing the change from the former one.
void PlainEventRewardItem::Init(Setup setup) {
    _setup = std::move(setup);
    const Object& showing = _showing.emplace();
    Require<Button>("ClaimButton").SetOnClick(showing.Bind([this] {
        _setup.sound->PlaySfx(SfxText::ButtonClick);
        _setup.onPressed();
    }));
    _setup.data->IsClaimed.Subscribe(showing.Bind([this] { CheckState(); }));
    SetView(true, true, true);
    ShowReward();
}

// The active flags of the button and the check mark are the memory of what was last shown: an
// unforced call compares the new state with them to choose what moves. Only the lock may be
// missing from the template.
void PlainEventRewardItem::SetView(bool isForce, bool isClaimAnimationNeed, bool isCheckMarkAnimationNeed) {
    const bool isUnlocked = _setup.isUnlocked();
    const bool isClaimed = _setup.data->IsClaimed.Value();
    const bool isClaimable = !isClaimed && isUnlocked;
    if (Node* lock = GetNode().Find("Lock")) lock->SetActive(!isUnlocked);
    ShowName(isClaimable);
    Node& button = Require("ClaimButton");
    Node& check = Require("CheckMark");
    if (isForce) {
        button.SetActive(isClaimable);
        check.SetActive(isClaimed);
        button.SetLocalScale(1);
        check.SetLocalScale(1);
        return;
    }
    // Only what changes pops, so that a level-up elsewhere on the track leaves this cell still.
    const bool isButtonAnimated = isClaimAnimationNeed && button.IsActiveSelf() != isClaimable;
    const bool isCheckAnimated = isCheckMarkAnimationNeed && check.IsActiveSelf() != isClaimed;
    // On a claim the button goes from shown to hidden, so it starts at 1 and shrinks, and the
    // check mark starts at 0 and grows after it. Both are activated beforehand, since an inactive
    // node would scale unseen.
    if (isButtonAnimated) {
        button.SetLocalScale(isClaimable ? 0.f : 1.f);
        button.SetActive(true);
    }
    if (isCheckAnimated) {
        check.SetLocalScale(isClaimed ? 0.f : 1.f);
        check.SetActive(true);
    }
    StartFlow(Consecutive({
        ScaleTo(button, isClaimable ? 1.f : 0.f, isButtonAnimated),
        ScaleTo(check, isClaimed ? 1.f : 0.f, isCheckAnimated),
        Action(Bind([this, isClaimable, isClaimed] {
            // The flags get their final values only now, because a shrinking button has to stay
            // active until its tween ends. The scales go back to 1 so that a hidden node is not
            // left at 0.
            Node& claim = Require("ClaimButton");
            Node& mark = Require("CheckMark");
            claim.SetActive(isClaimable);
            mark.SetActive(isClaimed);
            claim.SetLocalScale(1);
            mark.SetLocalScale(1);
        })),
    }));
}

// Once the reward is known to exist, the picture, texts, info button and count are cleared before
// the switch. A type that fills only some of them, or none as a decor does, then keeps nothing of
// an earlier reward.
void PlainEventRewardItem::ShowReward() {
    if (!_setup.reward) {
        Logger().LogError(Format("({0}) reward data is null!", _setup.level));
        return;
    }
    auto& image = Require<Image>("RewardImage");
    auto& text = Require<Label>("RewardText");
    auto& name = Require<Label>("Name");
    auto& info = Require<Button>("InfoButton");
    image.SetSprite(Sprite());
    text.SetText("");
    name.SetText("");
    text.SetActive(true);
    info.SetOnClick(Bind([this] { _setup.sound->PlaySfx(SfxText::ButtonClick); }));
    info.SetActive(false);
    image.GetNode().Require("Count").SetActive(false);
    switch (_setup.reward->RewardType()) {
        case RemoteRewardType::Element: {
            const auto& element = static_cast<const RemoteRewardElementData&>(*_setup.reward);
            const UnitType type = element.GetUnitType();
            const int level = element.UnitLevel();
            image.SetSprite(_setup.elementInfo->ItemViewAssetsManager().GetSprite(type, level));
            name.SetText(_setup.elementInfo->GetBoardElementName(type, level));
            ShowRewardCount(image.GetNode(), type, level, 1);
            info.SetActive(true);
            info.SetOnClick(Bind([this, type, level] {
                _setup.sound->PlaySfx(SfxText::ButtonClick);
                _setup.elementInfo->ShowCorrectInfoPopup(type, level);
            }));
            break;
        }
        case RemoteRewardType::Currency: {
            const auto& currency = static_cast<const RemoteRewardCurrencyData&>(*_setup.reward);
            switch (currency.GetCurrencyType()) {
                case CurrencyType::SoftCurrency:
                    image.SetSprite("Icons/Coins");
                    name.SetText(CommonLocalizationManager::GetTranslation("SoftCurrencyMarketPanel/Title"));
                    break;
                case CurrencyType::HardCurrency:
                    image.SetSprite("Icons/Crystals");
                    name.SetText(CommonLocalizationManager::GetTranslation("HardCurrencyMarketPanel/Title"));
                    break;
                default: throw std::out_of_range("CurrencyType");
            }
            // On the picture's corner, as every other reward's amount.
            ShowRewardAmount(image.GetNode(), currency.Currency().GetCoinsText());
            break;
        }
        case RemoteRewardType::Decor: break;
        default: throw std::out_of_range("RewardType");
    }
    text.SetActive(!text.Text().empty());
    // `SetView` ran before the name was filled in, so whether to show it is worked out again.
    ShowName(!_setup.data->IsClaimed.Value() && _setup.isUnlocked());
}

void PlainEventRewardItem::ShowName(bool isClaimable) {
    Label& name = Require<Label>("Name");
    name.SetActive(!name.Text().empty());
    // Beside the padlock or the check mark, or over the claim button, which takes the card's right half.
    GetNode().GetComponent<ShortForm>()->SetShort(isClaimable);
}

Sprite PlainEventRewardItem::RewardImage() const {
    return Require<Image>("RewardImage").GetSprite();
}

void PlainEventRewardItem::Dispose() {
    _showing.reset();
}

void PlainEventProgressItem::Load(const Json& properties) {
    ReadProperty(properties, "levelBackgrounds", _levelBackgrounds);
}

// `_setup` comes first because `Level()` reads its data and answers 0 without it. The cell
// receives a raw pointer to that data, which `_setup` has to keep alive while the cell listens.
void PlainEventProgressItem::Init(Setup setup) {
    _setup = std::move(setup);
    const Object& showing = _showing.emplace();
    Require<PlainEventRewardItem>("RewardItem")
        .Init({
            .sound = _setup.sound,
            .data = _setup.data.get(),
            .onPressed = showing.Bind([this] { _setup.onClaimPressed(Level()); }),
            .isUnlocked = showing.Bind([this] { return IsUnlocked(); }),
            .level = Level(),
            .reward = _setup.getRewardData ? _setup.getRewardData(Level()) : nullptr,
            .elementInfo = _setup.elementInfo,
        });
    _setup.progress->Level().Subscribe(showing.Bind([this] { UpdateView(false); }));
    // This calls the cell's `SetView`, which uses the setup the cell was given above, so it cannot
    // come earlier.
    UpdateView(true);
    Require("NextProgress").SetActive(!_setup.isLast);
    SetActive(true);
}

bool PlainEventProgressItem::IsUnlocked() const {
    return _setup.progress->IsLevelReached(Level());
}

// With level 4 current and a ratio of 0.25, level 3's upper half is 2 * 0.25 = 0.5 full and `max`
// holds level 4's lower half at 0. At 0.75 `min` holds the first at 1 and the second is (0.75 -
// 0.5) * 2 = 0.5. Level 4's upper half stays at 0, since its target is 5.
float PlainEventProgressItem::GetTrackShare(int level, int current, double ratio, bool isNext) {
    const int target = level + (isNext ? 1 : 0);
    if (current < target) return 0;
    if (current > target) return 1;
    return static_cast<float>(isNext ? std::min(1.0, 2 * ratio) : std::max(0.0, (ratio - 0.5) * 2));
}

void PlainEventProgressItem::UpdateView(bool isForce) {
    const int current = _setup.progress->Level().Value();
    const double ratio = _setup.progress->Ratio();
    Require<Label>("LevelBackground/LevelText").SetText(std::to_string(_setup.data->OneBasedLevel));
    const float previous = GetTrackShare(Level(), current, ratio, false);
    Require<Image>("PreviousProgress").SetFillAmount(previous);
    Require<Image>("NextProgress/Fill").SetFillAmount(GetTrackShare(Level(), current, ratio, true));
    Require<PlainEventRewardItem>("RewardItem").SetView(isForce, true, true);
    // The passed picture needs a full lower half: the current level is above this one, or is this
    // one with a ratio of 1. Without the property the template's own picture stays.
    if (!_levelBackgrounds.empty())
        Require<Image>("LevelBackground")
            .SetSprite(previous >= 1 ? _levelBackgrounds.back() : _levelBackgrounds.front());
    Require("UnlockState").SetActive(IsUnlocked());
}

Sprite PlainEventProgressItem::DefaultRewardImage() const {
    return Require<PlainEventRewardItem>("RewardItem").RewardImage();
}

// The level listener goes first, so that no level change redraws a cell already disposed of.
// Hiding the item is what marks it as free for the popup.
void PlainEventProgressItem::Dispose() {
    _showing.reset();
    Require<PlainEventRewardItem>("RewardItem").Dispose();
    SetActive(false);
}

}  // namespace Tidewater
