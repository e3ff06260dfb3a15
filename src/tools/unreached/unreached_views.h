// Screens and items of pet-themed features that the game does not run: a cat's mood, a booster offer, a daily bonus,
// a prestige reset, a decor shop, a map, a wardrobe and a star count-up. Each binds the nodes named below and does
// what it says once a template places it; nothing in the game builds one.
#pragma once

#include "config/remote/remote_config_keys.h"
#include "core/commands/command.h"
#include "locations/room_names.h"
#include "platform/render/sprite.h"
#include "platform/tween/tween.h"
#include "tools/unreached/unreached_records.h"
#include "ui/popups/popup.h"

namespace Platform {
class Button;
class Camera;
class Figure;
class Image;
class Label;
}  // namespace Platform

namespace Tidewater {

class ISoundManager;
class IAnalyticsManager;

// Nodes "Sad", "Normal" and "Happy".
class CatHappinessIcon final : public Component {
public:
    void SetMood(CatMood mood);

private:
    void Awake() override;

    std::map<CatMood, Node*> _moodImages;
};

// Two sets of controls, "None" and "A", each with "AdButton", "CrystalText" and "CrystalButton".
class BoosterPopup final : public Popup {
public:
    // Throws std::out_of_range for a scenario other than None and A.
    void SetupButtons(AbTestScenario abTestScenario);
    void EnableButtons();

    Button* GetWithAd() const { return _getWithAd; }
    Label* CrystalText() const { return _crystalText; }
    Button* GetWithCrystals() const { return _getWithCrystals; }

private:
    void Awake() override;

    Node *_noneContainer = nullptr, *_aContainer = nullptr, *_container = nullptr;
    Button* _getWithAd = nullptr;
    Label* _crystalText = nullptr;
    Button* _getWithCrystals = nullptr;
};

// Nodes "Icon", "Name", "Day", "Passed" and "Upcoming"; an Animator on its own node, if any.
class DailyBonusTimelineItem final : public Component {
public:
    void Init(int index, int currentDay, Sprite sprite, std::string nameText);
    void StartAnimation();

private:
    void Awake() override;

    Image* _icon = nullptr;
    Label *_name = nullptr, *_day = nullptr;
    Node *_passed = nullptr, *_upcoming = nullptr;
};

struct PrestigePopupData : BasePopupData {
    ISoundManager* SoundManager = nullptr;
    IAnalyticsManager* AnalyticsManager = nullptr;
    Callback ResetData;
    Callback GoToSablewickPage;
};

// Pages under "Pages", each with a "NextButton"; "YesButton", "NoButton", "SablewickButton", "ContentBlocker",
// "BeltText"; a figure "Dog" and any other figures.
class PrestigePopup final : public PopupWith<PrestigePopupData> {
public:
    int PageIndex() const { return _pageIndex; }

private:
    void Awake() override;
    void StartUp() override;
    void ChangePage();
    void SetBeltText();

    std::vector<Node*> _pages;
    Node* _contentBlocker = nullptr;
    Button* _sablewickButton = nullptr;
    Label* _beltText = nullptr;
    Figure* _dog = nullptr;
    float _pageShift = 0;
    int _pageIndex = 0;
};

// Node "Text".
class RoomFillSlideDivider final : public Component {
public:
    void SetRoomName(const std::string& roomName);
};

// Nodes "Icon", "LevelText", "ToMergeButton" and "PlaceButton".
class BlockerUnitToDoItem final : public Component {
public:
    bool IsActive() const { return IsActiveSelf(); }
    void SetIsActive(bool active) { SetActive(active); }
    void Init(Sprite unitSprite, int unitLevel, bool isUnlocked, Callback toMergeAction, Fn<void(int)> placeUnit);

private:
    void Awake() override;

    Image* _icon = nullptr;
    Label* _levelText = nullptr;
    Button *_toMergeButton = nullptr, *_placeButton = nullptr;
};

// Nodes "Icon", "BuyButton" (its text "BuyButton/Label"), "SellButton", "UnlockText" and "AddedMark".
class DecorItemInShop final : public Component {
public:
    void Init(Sprite icon, const std::string& priceText, int unlockLevel, SellState sellState,
              ISoundManager* soundManager, CatDecorSize size, bool isUnlocked);
    // Throws std::out_of_range naming "sellState" for a value outside the enumeration.
    void SetSellState(SellState sellState);
    Image* TutorialHoleImage() const { return _icon; }
    bool IsUnlocked() const { return _isUnlocked; }

private:
    void Awake() override;

    Image* _icon = nullptr;
    Button *_buyButton = nullptr, *_sellButton = nullptr;
    Label* _unlockText = nullptr;
    Node* _addedMark = nullptr;
    bool _isUnlocked = false;
};

// Node "Content" holds the items.
class ShopItemContainer final : public Component {
public:
    int SliderIndex = 0;
    int EmptySlots = 3;

    void Init(int length, int index) {
        EmptySlots = length;
        SliderIndex = index;
    }
    Node& Content() const { return Require("Content"); }
};

// Nodes "LevelText", "GreenIcon" and "Confetti"; every button below it.
class MapItem final : public Component {
public:
    void Init(Camera* gameCamera, const std::string& levelText, bool isGreenIconActive, Callback onButtonPressed);
    // Not started.
    CommandPtr IconUnlockCommand();
    Camera* GameCamera() const { return _gameCamera; }

private:
    void Awake() override;

    Label* _levelText = nullptr;
    Node *_greenIcon = nullptr, *_confetti = nullptr;
    Camera* _gameCamera = nullptr;
};

// Node "WardrobeButton", with its mark "WardrobeButton/Notification".
class MapPanel final : public Component {
public:
    void Init(Callback onWardrobeButtonPressed);
    Button& WardrobeButton() const { return *_wardrobeButton; }
    void SetWardrobeButtonNotificationState(bool isActive);
    void Dispose();
    bool IsInitialized() const { return _isInitialized; }

private:
    void Awake() override;
    void OnDestroy() override { Dispose(); }

    Button* _wardrobeButton = nullptr;
    bool _isInitialized = false;
};

// Stars under "Stars"; each flies out to where the template put it.
class StarsFinalAnimation final : public Component {
public:
    void Init(ISoundManager& soundManager);
    void Play(int starsCount, float finalPosition, Callback callback);

private:
    void Awake() override;

    ISoundManager* _soundManager = nullptr;
    std::vector<Node*> _stars;
    std::vector<Vec2> _animationPositions;
    TweenHandle _sequence;
};

// Nodes "Outfit" and "Lock".
class WardrobeOutfitItem final : public Component {
public:
    void SetView(Sprite outfitSprite, bool isOwned);

private:
    void Awake() override;

    Image* _outfit = nullptr;
    Node* _lock = nullptr;
};

// Nodes "LockView", "NewMark", "SelectButton", "DefaultView" and "SelectedView"; every image under "Pictures" and
// every text under "Names".
class WardrobeUnitItem final : public Component {
public:
    void Init(Sprite sprite, int level, const std::string& nameText, bool isLocked, bool isNew,
              Fn<void(int)> selectPressed);
    void SetSelectingView(bool isSelected);

    int Level() const { return _level; }
    Button& SelectButton() const { return *_selectButton; }
    float ItemHeight() const;
    bool IsLocked() const;
    void SetIsLocked(bool locked);

private:
    void Awake() override;

    int _level = 0;
    Node *_lockView = nullptr, *_newMark = nullptr, *_defaultView = nullptr, *_selectedView = nullptr;
    Button* _selectButton = nullptr;
};

// A marker on the colliders of a wheel's segments.
class WheelOfFortuneFrame final : public Component {};

}  // namespace Tidewater
