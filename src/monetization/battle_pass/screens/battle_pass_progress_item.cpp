/*
 * Draws and animates one level's row of the rewards screen, with its reward cells, bars and skip
 * button, and plays the key that opens the lock after a purchase. The row's Init hands each
 * matching cell its reward, the managers and the callbacks; from then on row and cells follow the
 * level, claimed and purchased values they subscribe to. A press on a cell goes through the row to
 * the screen's callback and comes back as a change of IsClaimed. These subscriptions hang on
 * `_showing`, so each Init is to be matched by a Dispose.
 */
#include "monetization/battle_pass/screens/battle_pass_progress_item.h"

#include <algorithm>

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/elements/element_item_counting.h"
#include "board/engine/views/reward_count.h"
#include "core/commands/flow.h"
#include "core/logger.h"
#include "economy/element_info/element_info_manager.h"
#include "economy/rewards/collectable_item_animation_ui_factory.h"
#include "meta/decor/alternative_decor_managers.h"
#include "monetization/battle_pass/data/remote_reward_data.h"
#include "platform/animation/figure.h"
#include "platform/render/image.h"
#include "platform/scene/properties.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "ui/sound/sound.h"

namespace Tidewater {
namespace {

constexpr float kStepSeconds = 0.2f;
// Between the redrawing of the cells and the skip button's arrival in the newly reached row.
constexpr float kPauseSeconds = 0.25f;
constexpr float kFlightDelay = 0.2f;
constexpr float kFlightSeconds = 0.8f;
// The element level whose picture flies for a claimed currency, whatever the amount.
constexpr int kCurrencyIconLevel = 4;
constexpr float kKeyAppearSeconds = 2.14f;
constexpr float kKeyMoveSeconds = 0.28f;
constexpr float kKeyHideSeconds = 0.475f;
constexpr const char* kKeyClip = "animation";
// Where a reward's picture stands in its cell, from the middle, while the cell's right holds its claim button, tick or
// lock.
constexpr float kRewardBesideX = -80;

ConsoleOutDebugLogUtil& Logger() {
    static ConsoleOutDebugLogUtil logger("BattlePassRewardItem");
    return logger;
}

// Scales `node` to `to` over `seconds`, or at once.
CommandPtr ScaleTo(Node& node, float to, float seconds) {
    // With no length the scale is set while the sequence is still being put together, not when its
    // turn comes, and an empty step takes its place.
    if (seconds <= 0) {
        node.SetLocalScale(to);
        return Action();
    }
    return Tween(Tweens::Scale(node, to, seconds).SetEase(Ease::InOutSine));
}

}  // namespace

REGISTER_COMPONENT(BattlePassRewardItem);
REGISTER_COMPONENT(BattlePassProgressItem);
REGISTER_COMPONENT(BattlePassPurchaseAnimationItem);

// Anything but "Premium" makes this a cell of the free track. The row finds its cells by this
// type, so it must be read before the row's Init.
void BattlePassRewardItem::Load(const Json& properties) {
    std::string track = "Default";
    ReadProperty(properties, "track", track);
    _rewardType = track == "Premium" ? BattlePassProgressRewardType::Premium : BattlePassProgressRewardType::Default;
}

// The setup is stored first because the handlers, SetView and CheckRewardData all read it. Making
// `_showing` anew destroys the object of an earlier showing, which held the old bindings.
void BattlePassRewardItem::Init(Setup setup) {
    _setup = std::move(setup);
    const Object& showing = _showing.emplace();
    Require<Button>("ClaimButton").SetOnClick(showing.Bind([this] {
        _setup.sound->PlaySfx(SfxText::ButtonClick);
        const bool wasClaimed = _setup.data->IsClaimed.Value();
        // The claim has to be settled before this returns: the check below compares IsClaimed
        // before and after, and a claim settled later would start no flight.
        _setup.onPressed();
        // Only what was paid flies: a second tap while the button shrinks pays nothing, and shows nothing.
        if (!wasClaimed && _setup.data->IsClaimed.Value()) StartFlow(GetClaimRewardAnimation(_setup.reward));
    }));
    _setup.data->IsClaimed.Subscribe(showing.Bind([this] { CheckState(); }));
    _setup.isPurchased->Subscribe(showing.Bind([this] { CheckStateOnPurchase(); }));
    // Forced, so that a cell appears in its final state when the screen opens instead of
    // animating.
    SetView(true, true, true);
    // A negative level is the row that shows a star in place of a number. The switch is made only
    // in templates that have both views.
    if (Node* defaultView = GetNode().Find("DefaultView"); defaultView && GetNode().Find("CurrentView")) {
        defaultView->SetActive(_setup.level < 0);
        Require("CurrentView").SetActive(_setup.level >= 0);
    }
    CheckRewardData(_setup.reward);
}

// Both tracks need an unclaimed reward and a row already reached; the premium one needs the
// purchase too. Buying the track can therefore make the premium cells of several reached rows
// claimable at once.
bool BattlePassRewardItem::IsClaimable() const {
    return !_setup.data->IsClaimed.Value() && _setup.isUnlocked() &&
           (_rewardType == BattlePassProgressRewardType::Default || _setup.isPurchased->Value());
}

void BattlePassRewardItem::SetView(bool isForce, bool isClaimAnimationNeed, bool isCheckMarkAnimationNeed) {
    const bool claimable = IsClaimable();
    const bool claimed = _setup.data->IsClaimed.Value();
    const bool isBought = _setup.isPurchased->Value();
    if (Node* lock = GetNode().Find("Lock"))
        lock->SetActive(_rewardType == BattlePassProgressRewardType::Premium && !isBought);
    Node& button = Require("ClaimButton");
    Node& check = Require("Checkmark");
    const Node* lock = GetNode().Find("Lock");
    // The lock was switched just above, so this reads its new state. Any of button, tick or lock
    // takes the cell's right side and moves the picture over.
    PlaceReward(claimable || claimed || (lock && lock->IsActiveSelf()));
    // The path without animation. It also resets both scales to 1, since an earlier animation may
    // have left a part at 0, where it would be active and still unseen.
    if (isForce || (_rewardType == BattlePassProgressRewardType::Premium && !isBought)) {
        button.SetActive(claimable);
        check.SetActive(claimed);
        button.SetLocalScale(1);
        check.SetLocalScale(1);
        return;
    }
    // Each part starts at the opposite of its goal. After a claim the button goes from 1 to 0, and
    // then the tick grows from 0 to 1.
    button.SetLocalScale(claimable ? 0.f : 1.f);
    check.SetLocalScale(claimed ? 0.f : 1.f);
    // A part that is not to be animated stays hidden until the last step switches it to its final
    // state. OnLevelUp uses this for the tick.
    button.SetActive(isClaimAnimationNeed);
    check.SetActive(isCheckMarkAnimationNeed);
    const Ref<Node> buttonRef(button), checkRef(check);
    StartFlow(Consecutive({
        ScaleTo(button, claimable ? 1.f : 0.f, isClaimAnimationNeed ? kStepSeconds : 0),
        ScaleTo(check, claimed ? 1.f : 0.f, isCheckMarkAnimationNeed ? kStepSeconds : 0),
        Action(Bind([this, claimable, claimed] {
            Require("ClaimButton").SetActive(claimable);
            Require("Checkmark").SetActive(claimed);
        })),
    }));
}

// Changes only x, to -80 or back to 0, so the height set in the template stays. A part the
// template lacks is skipped.
void BattlePassRewardItem::PlaceReward(bool isBesideSomething) {
    for (const char* name : {"RewardImage", "RewardText"}) {
        Node* part = GetNode().Find(name);
        if (!part) continue;
        Vec2 position = part->AnchoredPosition();
        position.x = isBesideSomething ? kRewardBesideX : 0;
        part->SetAnchoredPosition(position);
    }
}

void BattlePassRewardItem::CheckRewardData(const std::shared_ptr<const RemoteRewardBaseData>& reward) {
    // Without a reward the cell is emptied but not disposed of, so the rest of the row still
    // works.
    if (!reward) {
        Logger().LogError(Format("{0}({1}) reward data is null!", _rewardType, _setup.level));
        Require("RewardImage").SetActive(false);
        Require("RewardText").SetActive(false);
        Require("InfoButton").SetActive(false);
        return;
    }
    auto& image = Require<Image>("RewardImage");
    auto& text = Require<Label>("RewardText");
    auto& info = Require<Button>("InfoButton");
    image.SetActive(true);
    // Everything is put back before the switch, because each kind sets only what it needs. A cell
    // filled again with a currency would otherwise keep the info button and idle effect of a
    // decor.
    image.SetSprite(Sprite());
    text.SetText("");
    text.SetActive(true);
    info.SetOnClick(Bind([this] { _setup.sound->PlaySfx(SfxText::ButtonClick); }));
    info.SetActive(false);
    image.GetNode().Require("Count").SetActive(false);
    SetRewardIdleAnimation(false);
    switch (reward->RewardType()) {
        case RemoteRewardType::Decor: {
            const std::string id = static_cast<const RemoteRewardDecorData&>(*reward).ID();
            const int variation = _setup.assets ? _setup.assets->DecorVariationIndex : 1;
            image.SetSprite(_setup.alternativeDecorInfo->GetViewByVariationIndex(id, variation));
            info.SetActive(true);
            info.SetOnClick(Bind([this, id, variation] {
                _setup.sound->PlaySfx(SfxText::ButtonClick);
                // The screen closes before the preview opens. The id and variation are copies, so
                // the handler does not depend on the reward object.
                _setup.close();
                _setup.showDecorPreview(id, variation);
            }));
            SetRewardIdleAnimation(true);
            break;
        }
        case RemoteRewardType::Currency: {
            const auto& currency = static_cast<const RemoteRewardCurrencyData&>(*reward);
            image.SetSprite(currency.GetCurrencyType() == CurrencyType::SoftCurrency ? "Icons/Coin" : "Icons/Crystal");
            // On the picture's corner, as every other reward's amount.
            ShowRewardAmount(image.GetNode(), currency.Currency().GetCoinsText());
            break;
        }
        case RemoteRewardType::Element: {
            const auto& element = static_cast<const RemoteRewardElementData&>(*reward);
            image.SetSprite(
                _setup.elementInfo->ItemViewAssetsManager().GetSprite(element.GetUnitType(), element.UnitLevel()));
            ShowRewardCount(image.GetNode(), element.GetUnitType(), element.UnitLevel(), 1);
            info.SetActive(true);
            const UnitType type = element.GetUnitType();
            const int level = element.UnitLevel();
            info.SetOnClick(Bind([this, type, level] {
                _setup.sound->PlaySfx(SfxText::ButtonClick);
                _setup.elementInfo->ShowCorrectInfoPopup(type, level);
            }));
            break;
        }
    }
    text.SetActive(!text.Text().empty());
}

// Gives null when nothing is to fly: for a missing reward, without a factory, and for decors.
// Otherwise the flight starts at the cell's RewardImage.
CommandPtr BattlePassRewardItem::GetClaimRewardAnimation(const std::shared_ptr<const RemoteRewardBaseData>& reward) {
    if (!reward) {
        Logger().LogError(Format("{0}({1}) reward data is null!", _rewardType, _setup.level));
        return nullptr;
    }
    if (!_setup.factory) return nullptr;
    ElementItemCountingServerData flight;
    switch (reward->RewardType()) {
        case RemoteRewardType::Decor: return nullptr;
        case RemoteRewardType::Currency: {
            const auto& currency = static_cast<const RemoteRewardCurrencyData&>(*reward);
            flight = {
                currency.GetCurrencyType() == CurrencyType::HardCurrency ? UnitType::Diamonds : UnitType::BronzeCoins,
                kCurrencyIconLevel, 1};
            break;
        }
        case RemoteRewardType::Element: {
            const auto& element = static_cast<const RemoteRewardElementData&>(*reward);
            // Takes the one-based level, whereas the sprite and the info popup in CheckRewardData
            // are given UnitLevel(). Mixing the two would show the neighbouring level.
            flight = {element.GetUnitType(), element.OneBasedUnitLevel(), 1};
            break;
        }
    }
    return _setup.factory->GetAnimationCommand(flight, Require("RewardImage"), kFlightDelay, kFlightSeconds);
}

void BattlePassRewardItem::SetRewardIdleAnimation(bool isOn) {
    if (Node* idle = GetNode().Find("DecorIdle")) idle->SetActive(isOn);
}

Sprite BattlePassRewardItem::RewardImage() const {
    return Require<Image>("RewardImage").GetSprite();
}

void BattlePassRewardItem::Dispose() {
    _showing.reset();
}

void BattlePassProgressItem::Init(Setup setup) {
    _setup = std::move(setup);
    const Object& showing = _showing.emplace();
    // Asked for once and used for both the label and the press, so the price passed on is the
    // price shown.
    _cost = _setup.getLevelSkipCost(Level());
    Require<Label>("SkipButton/Label").SetText(Format("{0}<size=30><sprite=0>", _cost));
    Require<Button>("OpenActivationButton").SetOnClick(showing.Bind([this] {
        if (_setup.isPurchased->Value()) return;
        _setup.sound->PlaySfx(SfxText::ButtonClick);
        _setup.openActivateBattlePassPopup();
    }));
    // It lies over the premium cell: once the track is bought it steps aside, so that a tap reaches the cell's claim
    // and info buttons.
    const auto showActivation = [this] { Require("OpenActivationButton").SetActive(!_setup.isPurchased->Value()); };
    showActivation();
    _setup.isPurchased->Subscribe(showing.Bind(showActivation));
    for (const auto& item : _setup.data->Reward) {
        const auto cells = Cells();
        // Matched by track and not by position, so the cells may stand in any order in the
        // template. A reward whose track has no cell is skipped.
        const auto cell = std::ranges::find_if(cells, [&](auto* c) { return c->RewardType() == item->RewardType; });
        if (cell == cells.end()) continue;
        const BattlePassProgressRewardType type = item->RewardType;
        (*cell)->Init({
            .sound = _setup.sound,
            .data = item.get(),
            .onPressed = showing.Bind([this, type] { _setup.onClaimPressed(type, Level()); }),
            .isUnlocked = showing.Bind([this] { return IsUnlocked(); }),
            .isPurchased = _setup.isPurchased,
            .level = Level(),
            .reward = _setup.getBattlePassRewardData(type, Level()),
            .elementInfo = _setup.elementInfo,
            .alternativeDecorInfo = _setup.alternativeDecorInfo,
            .assets = _setup.assets,
            .factory = _setup.factory,
            .showDecorPreview = _setup.showDecorPreview,
            .close = _setup.close,
        });
    }
    Require<Button>("SkipButton").SetOnClick(showing.Bind([this] {
        _setup.sound->PlaySfx(SfxText::ButtonClick);
        _setup.skipLevelPressed(Level(), _cost, Bind(&BattlePassProgressItem::CheckView));
    }));
    _setup.progress->Level().Subscribe(showing.Bind([this] { CheckView(); }));
    // Comes after the cells' Init, because its steps call SetView on them, and that reads their
    // setup.
    OnLevelUp(true);
    // The top row has no bar leading onward: with a highestLevel of 30, that is the row whose
    // Level() is 29.
    Require("NextProgress").SetActive(Level() + 1 != _setup.highestLevel);
    SetActive(true);
}

// Level() counts from zero while LevelText shows one more. At progress level 4 the rows with
// Level() up to 3, labelled 4, are unlocked.
bool BattlePassProgressItem::IsUnlocked() const {
    return Level() < _setup.progress->Level().Value();
}

std::vector<BattlePassRewardItem*> BattlePassProgressItem::Cells() const {
    return GetNode().GetComponentsInChildren<BattlePassRewardItem>();
}

// The way from one row to the next is drawn by two bars, each covering half of the ratio. At
// progress level 4 and a ratio of 0.75, row 3's next bar gets min(1, 1.5) = 1 and row 4's previous
// bar gets 2 * 0.25 = 0.5. Stretches already passed are 1, those ahead 0.
float BattlePassProgressItem::GetProgressRatio(int level, bool isNext) const {
    const int current = _setup.progress->Level().Value();
    const int target = level + (isNext ? 1 : 0);
    if (current < target) return 0;
    if (current != target) return 1;
    const double ratio = _setup.progress->Ratio();
    return static_cast<float>(isNext ? std::min(1.0, 2 * ratio) : std::max(0.0, 2 * (ratio - 0.5)));
}

void BattlePassProgressItem::OnLevelUp(bool isForce) {
    const int current = _setup.progress->Level().Value();
    auto& next = Require<Image>("NextProgress/Fill");
    auto& previous = Require<Image>("PreviousProgress");
    const float seconds = isForce ? 0 : kStepSeconds;
    const auto fill = [&](Image& image, float to, Ease ease) -> CommandPtr {
        if (seconds <= 0) {
            image.SetFillAmount(to);
            return Action();
        }
        return Tween(Tweens::Fill(image, to, seconds).SetEase(ease));
    };
    // On reaching level 5, the skip button first shrinks in row 3 (5 - 2), the bars fill, the
    // cells change, and after a pause the button grows in row 4 (5 - 1). The last step is Lazy
    // because CheckLevelSkipButton changes the button as soon as it is called; called here, it
    // would do so before the bars had moved.
    StartFlow(Consecutive({
        CheckLevelSkipButton(current - 2, false, isForce),
        fill(next, GetProgressRatio(Level(), true), Ease::InSine),
        fill(previous, GetProgressRatio(Level(), false), Ease::OutSine),
        Action(Bind([this, isForce, current] {
            // Only the row just reached animates: at level 5 that is row 4, since 4 + 1 == 5. The
            // others are redrawn at once.
            for (auto* cell : Cells()) cell->SetView(isForce || Level() + 1 != current, true, false);
            Require<Label>("LevelText").SetText(Format("{0}", Level() + 1));
            Require("LevelText").SetActive(Level() >= 0);
            Require("Star").SetActive(Level() < 0);
            // Gold once the bar leading up to this row is full, which is why it comes after both
            // fills.
            Require<Image>("LevelBackground")
                .SetSprite(GetProgressRatio(Level(), false) >= 1 ? "UI/RoundGold" : "UI/RoundGrey");
            Require("LockImage").SetActive(!IsUnlocked());
        })),
        isForce ? nullptr : Delay(kPauseSeconds),
        Lazy(Bind(
            [this, isForce] { return CheckLevelSkipButton(_setup.progress->Level().Value() - 1, true, isForce); })),
    }));
}

// Animates the button if this row is the target, and otherwise sets it at once. Scale and
// visibility are set during the call itself; only the scaling runs in the returned command.
CommandPtr BattlePassProgressItem::CheckLevelSkipButton(int targetAnimatedButtonLevel, bool isNextButtonNeed,
                                                        bool isForce) {
    Node& button = Require("SkipButton");
    const bool isTop = Level() + 1 == _setup.highestLevel;
    // The button stands in the last row reached, at level 4 the one with Level() 3. The top row
    // gets none, as no level follows it.
    const bool belongs = Level() + 1 == _setup.progress->Level().Value() && !isTop;
    if (Level() == targetAnimatedButtonLevel && !isForce && !isTop) {
        button.SetLocalScale(belongs ? 0.f : 1.f);
        button.SetActive(true);
        return Consecutive({
            ScaleTo(button, belongs ? 1.f : 0.f, kStepSeconds),
            Action(Bind([this, belongs] { Require("SkipButton").SetActive(belongs); })),
        });
    }
    button.SetLocalScale(1);
    // The first call of OnLevelUp passes false and so hides the button in the rows it does not
    // animate; the second lets it appear where it belongs.
    button.SetActive(isNextButtonNeed && belongs);
    return Action();
}

Sprite BattlePassProgressItem::DefaultRewardImage() const {
    for (auto* cell : Cells()) {
        if (cell->RewardType() == BattlePassProgressRewardType::Default) return cell->RewardImage();
    }
    return {};
}

// Cells go first, because the callbacks they hold are bound to this row's `_showing`.
void BattlePassProgressItem::Dispose() {
    for (auto* cell : Cells()) cell->Dispose();
    _showing.reset();
    SetActive(false);
}

// Has to run before the first PlayPurchaseAnimation, which moves the key away from the place
// remembered here.
void BattlePassPurchaseAnimationItem::Init() {
    _keyStart = Vec2(Require("Key").LocalPosition());
    Require("Key").SetActive(false);
}

void BattlePassPurchaseAnimationItem::PlayPurchaseAnimation() {
    auto& lock = Require<Image>("UnlockImage");
    lock.SetSprite("Icons/Lock");
    Node& key = Require("Key");
    key.SetActive(false);
    // An earlier run leaves the key at KeyEnd, so it is put back while hidden and shown only
    // afterwards.
    key.SetLocalPosition(_keyStart);
    key.SetActive(true);
    // The key's own animation, from its start: it pops in, turns in the light and sparkles.
    if (auto* figure = key.GetComponent<Figure>(); figure && figure->HasClip(kKeyClip)) figure->Play(kKeyClip);
    const Vec2 end = Vec2(Require("KeyEnd").LocalPosition());
    // The lock changes its picture after 2.14 + 0.28 + 0.475 = 2.895 seconds, as the key
    // disappears. The first wait is meant to cover the key's own clip, so a clip of another length
    // needs another kKeyAppearSeconds.
    StartFlow(Consecutive({
        Delay(kKeyAppearSeconds),
        Tween(Tweens::LocalMove(key, end, kKeyMoveSeconds)),
        Delay(kKeyHideSeconds),
        Action(Bind([this] {
            Require("Key").SetActive(false);
            Require<Image>("UnlockImage").SetSprite("Icons/Unlock");
        })),
    }));
}

}  // namespace Tidewater
