/*
 * Fills and animates a set of separate interface components. Most of them look up their child
 * nodes by name in Awake and keep the pointers; an Init or setter then writes sprites, texts,
 * visibility and click handlers through those pointers, so Awake has to come first. State is
 * mostly held in which nodes are active. The animated ones differ in who runs the motion: the
 * prestige popup chains its slides through completion callbacks, the map item hands a paused
 * sequence to its caller as a command, and the star animation starts its own flow.
 */
#include "tools/unreached/unreached_views.h"

#include <stdexcept>

#include "core/commands/flow.h"
#include "core/localization/localization.h"
#include "platform/animation/animator.h"
#include "platform/animation/figure.h"
#include "platform/device/device.h"
#include "platform/render/image.h"
#include "platform/runtime/format.h"
#include "platform/runtime/screen.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "platform/widgets/button.h"
#include "platform/widgets/layout.h"
#include "ui/popups/popup_registry.h"
#include "ui/sound/sound.h"

namespace Tidewater {

REGISTER_COMPONENT(CatHappinessIcon);
REGISTER_COMPONENT(BoosterPopup);
REGISTER_COMPONENT(DailyBonusTimelineItem);
REGISTER_COMPONENT(PrestigePopup);
REGISTER_COMPONENT(RoomFillSlideDivider);
REGISTER_COMPONENT(BlockerUnitToDoItem);
REGISTER_COMPONENT(DecorItemInShop);
REGISTER_COMPONENT(ShopItemContainer);
REGISTER_COMPONENT(MapItem);
REGISTER_COMPONENT(MapPanel);
REGISTER_COMPONENT(StarsFinalAnimation);
REGISTER_COMPONENT(WardrobeOutfitItem);
REGISTER_COMPONENT(WardrobeUnitItem);
REGISTER_COMPONENT(WheelOfFortuneFrame);

namespace {

// Every T on or below the node.
template <class T>
std::vector<T*> AllBelow(const Node& node) {
    return node.GetComponentsInChildren<T>();
}

}  // namespace

void CatHappinessIcon::Awake() {
    // Each node is found by the enumerator's own name, so a renamed or added mood needs a node to
    // match.
    for (const CatMood mood : EnumValues<CatMood>()) _moodImages[mood] = &Require(EnumName(mood));
}

void CatHappinessIcon::SetMood(CatMood mood) {
    // Hiding every image first leaves one visible whichever mood was shown before.
    for (auto& [each, image] : _moodImages) image->SetActive(false);
    _moodImages.at(mood)->SetActive(true);
}

void BoosterPopup::Awake() {
    _noneContainer = &Require("None");
    _aContainer = &Require("A");
}

// Picks the set of controls for the scenario and points the three getters at it; until then they
// return null. Both sets stay hidden here, and EnableButtons shows the chosen one, so the caller
// can fill in the controls first.
void BoosterPopup::SetupButtons(AbTestScenario abTestScenario) {
    _noneContainer->SetActive(false);
    _aContainer->SetActive(false);
    switch (abTestScenario) {
        case AbTestScenario::None: _container = _noneContainer; break;
        case AbTestScenario::A: _container = _aContainer; break;
        default: throw std::out_of_range("abTestScenario");
    }
    _getWithAd = &_container->Require<Button>("AdButton");
    _crystalText = &_container->Require<Label>("CrystalText");
    _getWithCrystals = &_container->Require<Button>("CrystalButton");
}

void BoosterPopup::EnableButtons() {
    // Without an earlier SetupButtons there is no chosen set, and nothing is shown.
    if (_container) _container->SetActive(true);
}

void DailyBonusTimelineItem::Awake() {
    _icon = &Require<Image>("Icon");
    _name = &Require<Label>("Name");
    _day = &Require<Label>("Day");
    _passed = &Require("Passed");
    _upcoming = &Require("Upcoming");
}

void DailyBonusTimelineItem::Init(int index, int currentDay, Sprite sprite, std::string nameText) {
    _icon->SetSprite(sprite);
    _name->SetText(std::move(nameText));
    // Both numbers count from zero, and the current day still counts as upcoming. With currentDay
    // 2, items 0 and 1 are passed and item 2 is upcoming, labelled as day 3.
    _passed->SetActive(index < currentDay);
    _upcoming->SetActive(index >= currentDay);
    _day->SetText(Format(CommonLocalizationManager::GetTranslation("Daily_bonus_day"), index + 1));
}

void DailyBonusTimelineItem::StartAnimation() {
    if (Animator* animator = GetNode().GetComponent<Animator>()) animator->SetTrigger("StartAnimation");
}

void PrestigePopup::Awake() {
    // Read once, so the slides keep the width that the screen had when the popup woke.
    _pageShift = static_cast<float>(Screen::Width());
    Node& pages = Require("Pages");
    for (Node* page : pages.Children()) _pages.push_back(page);
    _contentBlocker = &Require("ContentBlocker");
    _sablewickButton = &Require<Button>("SablewickButton");
    _beltText = &Require<Label>("BeltText");
    // The dog is optional: _dog stays null without the node or its figure, and ChangePage checks
    // for that.
    if (Node* dog = GetNode().Find("Dog")) _dog = dog->GetComponent<Figure>();
}

void PrestigePopup::StartUp() {
    for (Node* page : _pages) {
        if (Node* next = page->Find("NextButton")) {
            next->Require<Button>().SetOnClick(Bind(&PrestigePopup::ChangePage));
        }
    }
    // The callbacks are taken from Data() at the tap, not copied here. Of these buttons only
    // "NoButton" closes the popup itself; the others leave that to their callbacks.
    Require<Button>("YesButton").SetOnClick(Bind([this] { Data().ResetData(); }));
    Require<Button>("NoButton").SetOnClick(Bind([this] {
        if (Data().SoundManager) Data().SoundManager->PlaySfx(SfxText::ButtonClick);
        Close();
    }));
    _sablewickButton->SetOnClick(Bind([this] { Data().GoToSablewickPage(); }));
    _pageIndex = 0;
    // Every page but the first waits hidden one screen width to the right, which is where
    // ChangePage expects to slide it in from.
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i]->SetAnchoredPosition(Vec2(i == 0 ? 0 : _pageShift, 0));
        _pages[i]->SetActive(i == 0);
    }
    _contentBlocker->SetActive(false);
    SetBeltText();
    for (Figure* figure : AllBelow<Figure>(GetNode())) {
        figure->Play("prestige_action");
        figure->Queue("prestige_idle", true);
    }
}

void PrestigePopup::SetBeltText() {
    // The key ends in the zero-based page index, so the first page reads "Prestige_popup_title0".
    _beltText->SetText(CommonLocalizationManager::GetTranslation("Prestige_popup_title" + std::to_string(_pageIndex)));
}

// Slides the current page out to the left, then the next one in from the right. _pageIndex still
// names the old page until the first slide ends, so the content blocker stays up for that time to
// keep a second tap from starting another change.
void PrestigePopup::ChangePage() {
    if (_pageIndex >= static_cast<int>(_pages.size())) return;
    _contentBlocker->SetActive(true);
    Node& current = *_pages[_pageIndex];
    Tweens::AnchoredMoveX(current, -_pageShift, 0.3f).OnComplete(Bind([this, &current] {
        current.SetActive(false);
        _contentBlocker->SetActive(false);
        // On Android a change goes straight to the last page: with four pages, index 0 becomes 3
        // there and 1 elsewhere.
        _pageIndex = Device::IsAndroid() ? static_cast<int>(_pages.size()) - 1 : _pageIndex + 1;
        // Off Android, a change from the last page leaves the index equal to the page count. No
        // page follows, and the check at the top ignores later calls.
        if (_pageIndex >= static_cast<int>(_pages.size())) return;
        SetBeltText();
        Node& next = *_pages[_pageIndex];
        next.SetActive(true);
        Tweens::AnchoredMoveX(next, 0, 0.3f);
        // Asked after the next page is switched on, so a dog that lies on that page already counts
        // as active.
        if (_dog && _dog->GetNode().IsActiveInHierarchy()) {
            _dog->Play("dog_animation");
            _dog->Queue("loop", true);
        }
    }));
}

void RoomFillSlideDivider::SetRoomName(const std::string& roomName) {
    // Looked up at each call, so this component keeps no pointer and needs no Awake.
    Require<Label>("Text").SetText(roomName);
}

void BlockerUnitToDoItem::Awake() {
    _icon = &Require<Image>("Icon");
    _levelText = &Require<Label>("LevelText");
    _toMergeButton = &Require<Button>("ToMergeButton");
    _placeButton = &Require<Button>("PlaceButton");
}

void BlockerUnitToDoItem::Init(Sprite unitSprite, int unitLevel, bool isUnlocked, Callback toMergeAction,
                               Fn<void(int)> placeUnit) {
    SetIsActive(true);
    _icon->SetSprite(unitSprite);
    _levelText->SetText(
        Format(CommonLocalizationManager::GetTranslation("ToDoListPopup_BlockerCat_Description"), unitLevel));
    // An item offers one action at a time: merging towards a locked unit, or placing an unlocked
    // one.
    _toMergeButton->SetActive(!isUnlocked);
    _toMergeButton->SetOnClick(toMergeAction);
    _placeButton->SetActive(isUnlocked);
    // The text shows the level as given, while the callback takes it counted from zero: an item
    // for level 5 calls placeUnit(4).
    _placeButton->SetOnClick(Bind([placeUnit, unitLevel] { placeUnit(unitLevel - 1); }));
    // Opaque black turns the icon of a locked unit into a silhouette; white brings the picture
    // back when the item is filled again.
    _icon->SetColor(isUnlocked ? Color::White() : Color(0, 0, 0, 1));
}

void DecorItemInShop::Awake() {
    _icon = &Require<Image>("Icon");
    _buyButton = &Require<Button>("BuyButton");
    _sellButton = &Require<Button>("SellButton");
    _unlockText = &Require<Label>("UnlockText");
    _addedMark = &Require("AddedMark");
}

void DecorItemInShop::Init(Sprite icon, const std::string& priceText, int unlockLevel, SellState sellState,
                           ISoundManager*, CatDecorSize size, bool isUnlocked) {
    _buyButton->SetInteractable(true);
    _buyButton->SetOnClick(Bind([] {}));
    _buyButton->Require<Label>("Label").SetText(priceText);
    _sellButton->SetOnClick(Bind([] {}));
    _sellButton->SetActive(false);
    _icon->SetSprite(icon);
    _icon->SetNativeSize();
    // Side and position of the icon, indexed by the value of CatDecorSize, so the rows must keep
    // the order of that enumeration. Double has the value 1 and gets a 300 square raised by 25.
    static constexpr std::pair<float, Vec2> kLooks[] = {{200, {0, -25}}, {300, {0, 25}}, {350, {0, 50}}};
    const auto& [side, position] = kLooks[static_cast<int>(size)];
    _icon->GetNode().SetSize(Vec2(side));
    _icon->GetNode().SetAnchoredPosition(position);
    _isUnlocked = isUnlocked;
    if (isUnlocked) {
        SetSellState(sellState);
        return;
    }
    // A locked item ignores its sell state. Its buy button is disabled rather than hidden, and the
    // icon becomes a half-transparent shadow.
    _buyButton->SetInteractable(false);
    _icon->SetColor(Color(0, 0, 0, 0.5f));
    // The level counts from zero in the data and from one on screen: 4 is shown as 5.
    _unlockText->SetText(Format(CommonLocalizationManager::GetTranslation("Decor_shop_button_1"), unlockLevel + 1));
    _addedMark->SetActive(false);
}

void DecorItemInShop::SetSellState(SellState sellState) {
    // The buy button, the sell button and the mark exclude each other, so all are hidden before
    // the one for the state is shown.
    _buyButton->SetActive(false);
    _sellButton->SetActive(false);
    _addedMark->SetActive(false);
    switch (sellState) {
        case SellState::CanBuy: _buyButton->SetActive(true); break;
        case SellState::IsBought: _sellButton->SetActive(true); break;
        case SellState::CatAdded: _addedMark->SetActive(true); break;
        default: throw std::out_of_range("sellState");
    }
}

void MapItem::Awake() {
    _levelText = &Require<Label>("LevelText");
    _greenIcon = &Require("GreenIcon");
    _confetti = &Require("Confetti");
}

void MapItem::Init(Camera* gameCamera, const std::string& levelText, bool isGreenIconActive, Callback onButtonPressed) {
    // A world canvas is seen through the main camera already; the camera is kept for whoever asks.
    _gameCamera = gameCamera;
    for (Button* button : AllBelow<Button>(GetNode())) {
        button->OnClick.Clear();
        button->SetOnClick(onButtonPressed);
    }
    _levelText->SetText(levelText);
    _greenIcon->SetActive(isGreenIconActive);
    _confetti->SetActive(false);
}

// Shrinks the item to nothing, switches the green icon on while it can't be seen, and lets it
// spring back. The confetti follows once both tweens of 0.3 seconds are over.
CommandPtr MapItem::IconUnlockCommand() {
    Sequence sequence(*this);
    sequence.Append(Tweens::Scale(GetNode(), 0, 0.3f));
    sequence.AppendCallback(Bind([this] { _greenIcon->SetActive(true); }));
    // The item returns to a scale of 0.01, not 1, so its size at rest has to agree with this
    // number.
    sequence.Append(Tweens::Scale(GetNode(), 0.01f, 0.3f).SetEase(Ease::OutBack));
    // The sequence is built at the call, not when the command runs; pausing it keeps the item
    // still until then.
    sequence.Pause();
    return Consecutive({
        Tween(sequence, 0, "IconUnlockCommand"),
        Action(Bind([this] { _confetti->SetActive(true); })),
    });
}

void MapPanel::Awake() {
    _wardrobeButton = &Require<Button>("WardrobeButton");
}

void MapPanel::Init(Callback onWardrobeButtonPressed) {
    _isInitialized = true;
    SetActive(true);
    _wardrobeButton->SetOnClick(onWardrobeButtonPressed);
}

void MapPanel::SetWardrobeButtonNotificationState(bool isActive) {
    _wardrobeButton->Require("Notification").SetActive(isActive);
}

// Also called from OnDestroy, so it can run a second time after an explicit call; it just sets the
// same two states again.
void MapPanel::Dispose() {
    SetActive(false);
    _isInitialized = false;
}

void StarsFinalAnimation::Awake() {
    for (Node* star : Require("Stars").Children()) {
        _stars.push_back(star);
        // The template's positions are saved before Play moves the stars to the centre. Both lists
        // share one index, so they must grow together.
        _animationPositions.push_back(star->AnchoredPosition());
    }
}

void StarsFinalAnimation::Init(ISoundManager& soundManager) {
    _soundManager = &soundManager;
    for (Node* star : _stars) star->SetActive(false);
}

// Brings the stars out one after another, then sends them off one after another. Hidden stars keep
// their turn, so the length depends on how many the template has and not on starsCount: three
// stars take 3 * 0.5 + 3 * 0.3 = 2.4 seconds.
void StarsFinalAnimation::Play(int starsCount, float finalPosition, Callback callback) {
    // An earlier run would go on moving the same nodes against the new one.
    _sequence.Kill();
    Sequence sequence(*this);
    for (size_t i = 0; i < _stars.size(); ++i) {
        Node& star = *_stars[i];
        star.SetActive(static_cast<int>(i) < starsCount);
        star.SetLocalScale(0);
        star.SetAnchoredPosition(Vec2(0));
        // Append opens a new turn in the sequence, and the Join after it runs the growth during
        // the same turn as the flight.
        sequence.Append(Tweens::AnchoredMove(star, _animationPositions[i], 0.5f).SetEase(Ease::OutBack));
        sequence.Join(Tweens::Scale(star, 1, 0.5f).SetEase(Ease::OutBack));
    }
    for (Node* star : _stars) {
        sequence.Append(Tweens::Move(*star, Vec2(finalPosition, 0), 0.3f).SetEase(Ease::OutBack));
        sequence.Join(Tweens::Scale(*star, 0, 0.3f).SetEase(Ease::Linear));
    }
    sequence.OnComplete(callback);
    // Kept so that the next Play can end this run.
    _sequence = sequence;
    StartFlow(Tween(sequence, 0, "Play"));
}

void WardrobeOutfitItem::Awake() {
    _outfit = &Require<Image>("Outfit");
    _lock = &Require("Lock");
}

void WardrobeOutfitItem::SetView(Sprite outfitSprite, bool isOwned) {
    _outfit->SetSprite(outfitSprite);
    _outfit->SetActive(isOwned);
    _lock->SetActive(!isOwned);
}

void WardrobeUnitItem::Awake() {
    _lockView = &Require("LockView");
    _newMark = &Require("NewMark");
    _selectButton = &Require<Button>("SelectButton");
    _defaultView = &Require("DefaultView");
    _selectedView = &Require("SelectedView");
}

void WardrobeUnitItem::Init(Sprite sprite, int level, const std::string& nameText, bool isLocked, bool isNew,
                            Fn<void(int)> selectPressed) {
    // Set before the early return, so Level() is right for locked items too.
    _level = level;
    SetIsLocked(isLocked);
    _newMark->SetActive(isNew && !isLocked);
    // A locked item gets no pictures, names or click handler here. Calling SetIsLocked(false)
    // later just removes the lock view; to fill the item, Init has to run again.
    if (isLocked) return;
    _selectButton->SetOnClick(Bind([selectPressed, level] { selectPressed(level); }));
    for (Image* image : AllBelow<Image>(Require("Pictures"))) image->SetSprite(sprite);
    for (Label* name : AllBelow<Label>(Require("Names"))) name->SetText(nameText);
    SetSelectingView(false);
}

void WardrobeUnitItem::SetSelectingView(bool isSelected) {
    _defaultView->SetActive(!isSelected);
    _selectedView->SetActive(isSelected);
    // Selecting an item uses up its new mark, and deselecting doesn't bring the mark back.
    if (isSelected) _newMark->SetActive(false);
}

float WardrobeUnitItem::ItemHeight() const {
    const LayoutElement* element = GetNode().GetComponent<LayoutElement>();
    // A negative preferred height counts as not set, as does a missing layout element; the node's
    // own height is used then. Zero is taken as a real height.
    return element && element->PreferredSize().y >= 0 ? element->PreferredSize().y : GetNode().Size().y;
}

bool WardrobeUnitItem::IsLocked() const {
    // The lock view's own active flag is the only record of the lock. A hidden parent doesn't
    // change the answer, but hiding the view by other means would unlock the item.
    return _lockView->IsActiveSelf();
}

void WardrobeUnitItem::SetIsLocked(bool locked) {
    _lockView->SetActive(locked);
}

}  // namespace Tidewater
