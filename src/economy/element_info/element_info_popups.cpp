/*
 * Fills the popups that explain a unit: its merge chain with the places it comes from, what it
 * drops, and the steps that lead to it. Lists are hidden and then refilled from the first item on,
 * so an item has to switch itself on in Init. In the roadmap, Select changes the chosen level and
 * redraws what depends on it. Sprites, names and element data are looked up by zero-based level,
 * while drop data, cell indexes and ElementItemCountingServerData count from 1.
 */
#include "economy/element_info/element_info_popups.h"

#include "board/engine/art/element_view_assets_manager.h"
#include "board/engine/booster_data_util.h"
#include "board/engine/elements/merge_core_game_settings.h"
#include "board/engine/saves/board_data_manager.h"
#include "board/engine/saves/last_unlocked_elements.h"
#include "economy/element_info/unit_info_description_util.h"
#include "platform/render/image.h"
#include "platform/text/label.h"
#include "platform/text/translations.h"
#include "platform/widgets/button.h"
#include "ui/popups/popup_registry.h"

namespace Tidewater {
namespace {

using Elements = IBoardElementsDataManagersContainer;

ElementCatalogue SampleCatalogue(PopupSample& game) {
    static const auto settings = MergeCoreGameSettingsContainer::Load();
    return {game.Get<ElementViewAssetsManager>(), game.Get<Elements>(), settings};
}

// Fills the picture, name and description at the top of a popup.
void DescribeUnit(const Popup& popup, const ElementCatalogue& catalogue, UnitType unitType, int level) {
    popup.Require<Image>("UnitImage").SetSprite(catalogue.views.GetSprite(unitType, level));
    popup.Require<Label>("UnitName").SetText(Elements::GetElementLocalization(unitType, level));
    // The function keeps a pointer to the settings, not a copy, so they have to outlive it. The
    // level test tells whether this is the top of the chain.
    popup.Require<Label>("UnitDescription")
        .SetText(UnitInfoDescriptionUtil::SetDescriptionText(
            unitType, level, catalogue.elements.GetBoardElementData(unitType, level),
            popup.Bind(
                [settings = &catalogue.settings](UnitType type) { return settings->IsGeneratorDropHaveLayer(type); }),
            level == catalogue.elements.GetMaxLevel(unitType), true));
}

// A unit's name set in a sentence reads as one thing: its words keep to one line.
std::string Unbroken(std::string_view name) {
    // Going byte by byte suits UTF-8, where a space byte is never part of a longer character. The
    // no-break space takes two bytes, so "Garden Rake" grows from 11 to 12.
    std::string joined;
    for (const char c : name) {
        if (c == ' ') {
            joined += "\u00a0";
        } else {
            joined += c;
        }
    }
    return joined;
}

}  // namespace

class WhereToFindPanelItem final : public Component {
public:
    void Init(Sprite sprite, bool isUnlocked, Callback onInfoPressed) {
        Require<Image>("Unit").SetSprite(std::move(sprite));
        Require<Button>("InfoButton").SetOnClick(std::move(onInfoPressed));
        Require("Unit").SetActive(isUnlocked);
        Require("InfoButton").SetActive(isUnlocked);
        Require("Lock").SetActive(!isUnlocked);
        // A source still to find looks as a level still to find does: on the blue of a found one, its lock is lost.
        Require<Image>().SetSprite(Sprite::Named(isUnlocked ? "UI/SlotBlue" : "UI/Slot"));
        SetActive(true);
    }
};

class WhatContainPopupItem final : public Component {
public:
    void Init(Sprite sprite, bool withLayer) {
        auto& image = Require<Image>("Unit");
        image.SetSprite(std::move(sprite));
        image.SetGrey(withLayer);
        Require("SpiderLayer").SetActive(withLayer);
        SetActive(true);
    }
};

class WhereToFindPopupItem final : public Component {
public:
    void Init(const IItemViewAssetsManager& views, const ElementItemCountingServerData& needed,
              const ElementItemCountingServerData& source, std::string_view descriptionTextKey) {
        Require<Image>("Needed").SetSprite(views.GetSprite(needed.UnitType, needed.UnitLevel()));
        Require<Image>("Source").SetSprite(views.GetSprite(source.UnitType, source.UnitLevel()));
        // Translations count on the needed unit as argument 0 and its source as argument 1.
        Require<Label>("Description")
            .SetText(Format(Translate(descriptionTextKey),
                            Unbroken(Elements::GetElementLocalization(needed.UnitType, needed.UnitLevel())),
                            Unbroken(Elements::GetElementLocalization(source.UnitType, source.UnitLevel()))));
        SetActive(true);
    }
};

REGISTER_COMPONENT(WhereToFindPanel);
REGISTER_COMPONENT(WhereToFindPanelItem);
REGISTER_COMPONENT(WhatContainPopupItem);
REGISTER_COMPONENT(WhereToFindPopupItem);
// At the highest level of the chain that the sample's player has found, as a player who taps it sees the chain: every
// level up to it found.
REGISTER_POPUP(MergeRoadmapPopup, [](PopupSample& game) {
    auto& found = game.Get<KeystoneLastUnlockedElementsDataManager>();
    constexpr UnitType kChain = UnitType::GardeningTools;
    return MergeRoadmapPopupData{{}, SampleCatalogue(game), found, kChain, found.GetUnitLastUnlockedLevel(kChain)};
});
REGISTER_POPUP(WhatContainPopup,
               [](PopupSample& game) { return WhatContainPopupData{{}, SampleCatalogue(game), UnitType::DTBLamp}; });
REGISTER_POPUP(WhereToFindPopup, [](PopupSample& game) {
    // The 3 counts from 1 and so means level 2.
    return WhereToFindPopupData{
        {}, SampleCatalogue(game), game.Get<IBoardDataManagersContainer>(), {UnitType::OrangeFlower, 3, 1}};
});

void WhereToFindPanel::Awake() {
    _items = {"Economy/WhereToFindPanelItem", Require("Sources")};
}

void WhereToFindPanel::Init(const MergeRoadmapPopupData& data, Fn<void(UnitType, int)> onInfoPressed) {
    const auto& [views, elements, settings] = data.Catalogue;
    _items.HideAll();
    size_t count = 0;
    for (const ElementSource& source : elements.GetItemSources(data.UnitType, 0, true, true)) {
        const UnitType type = source.Type;
        // An unsaleable source is shown at its top level instead of its source level, and the lock
        // follows the level shown: with a source level of 2, a top of 5 and 4 unlocked, it appears
        // locked.
        const int level = settings.IsUnitUnsaleable(type) ? elements.GetMaxLevel(type) : source.Level;
        _items.At(count++).Init(views.GetSprite(type, level),
                                data.LastUnlockedElements.GetUnitLastUnlockedLevel(type) >= level,
                                Bind([=] { onInfoPressed(type, level); }));
    }
    Require("SourcesTitle").SetActive(count > 0);
}

void MergeRoadmapPopup::Awake() {
    _cells = {UnitInfoPopupItem::kTemplate, Require("Cells")};
}

void MergeRoadmapPopup::StartUp() {
    SetText("Title", Elements::GetElementMainType(Data().UnitType));
    // Cells come before Select, which marks the chosen one among them.
    SetPopupItems();
    Select(Data().CurrentLevel);
    // The callback is set first and Close runs after it. It carries a copy of OnInfoPressed, so it
    // need not read Data() once the popup has gone.
    Require<WhereToFindPanel>("WhereToFindPanel").Init(Data(), Bind([this](UnitType unitType, int level) {
                                                           // The source's own popup opens once this one has gone.
                                                           SetCompleteCallback(
                                                               Bind([onInfoPressed = Data().OnInfoPressed, unitType,
                                                                     level] { onInfoPressed(unitType, level); }));
                                                           Close();
                                                       }));
}

void MergeRoadmapPopup::SetPopupItems() {
    const auto& [views, elements, settings] = Data().Catalogue;
    const UnitType type = Data().UnitType;
    const int maxLevel = elements.GetMaxLevel(type);
    const int lastUnlocked = Data().LastUnlockedElements.GetUnitLastUnlockedLevel(type);
    _cells.HideAll();
    for (int level = 0; level <= maxLevel; ++level) {
        // The current level counts as unlocked even past the last one found: with 3 unlocked, 5
        // current and a top of 7, levels 0 to 3 and 5 are open and 4, 6 and 7 locked. The index
        // counts from 1, so a tap takes 1 off again. A generator that takes no energy is not
        // marked as one.
        _cells.At(level).Init(
            {.sprite = views.GetSprite(type, level),
             .index = level + 1,
             .isUnlocked = level <= lastUnlocked || level == Data().CurrentLevel,
             .isLast = UnitInfoPopupItem::EndsRow(level, maxLevel),
             .isGenerator = elements.GetBoardElementData(type, level).DoubleClickDropsData.IsGenerator() &&
                            !settings.IsUnitNotTakeEnergy(type)},
            Bind([this](int index) { Select(index - 1); }));
    }
}

void MergeRoadmapPopup::Select(int level) {
    // Stored first, because SetBoosterDescription reads it at the end.
    _selectedLevel = level;
    DescribeUnit(*this, Data().Catalogue, Data().UnitType, level);
    for (UnitInfoPopupItem* cell : _cells) cell->SetSelectedView(level);
    SetBoosterDescription();
}

void MergeRoadmapPopup::SetBoosterDescription() {
    const UnitType type = Data().UnitType;
    const bool isUnit = BoosterDataUtil::IsBoosterUnit(type);
    const bool isBooster = isUnit || BoosterDataUtil::IsBoosterUnitShard(type);
    Require("BoosterDescription").SetActive(isBooster);
    // The panel and the booster text never show together, and for a type that is no booster the
    // settings can still hide the panel. StartUp fills it either way.
    Require("WhereToFindPanel").SetActive(!isBooster && !Data().Catalogue.settings.IsNotWhereToFindPopup(type));
    if (!isBooster) return;
    const int impact = Data().Catalogue.elements.GetBoardElementData(type, _selectedLevel).BoosterData.Impact;
    // Level and impact go into the text of a booster unit, with selected level 2 given as "3"; a
    // shard gets empty strings.
    SetText("BoosterText",
            isUnit ? Elements::GetElementTypeDescription(type, ToString(_selectedLevel + 1), ToString(impact))
                   : Elements::GetElementTypeDescription(type, "", ""));
}

void WhatContainPopup::Awake() {
    _items = {"Economy/WhatContainPopupItem", Require("Items")};
}

void WhatContainPopup::StartUp() {
    const auto& [views, elements, settings] = Data().Catalogue;
    const UnitType type = Data().UnitType;
    SetText("Title", Elements::GetElementLocalization(type, Data().Level));
    DescribeUnit(*this, Data().Catalogue, type, Data().Level);

    Require("DailyTaskButton").SetActive(UnitTypeUtil::IsDailyTaskBox(type));
    Require<Button>("DailyTaskButton").SetOnClick(Bind([this] {
        Data().OpenDailyTaskAction();
        CloseWithSound();
    }));

    _items.HideAll();
    size_t count = 0;
    // One item per drop level, not per type: a type that drops at three levels takes three. The
    // layer depends on the unit that drops, so it covers all its items or none.
    for (const auto& drop : elements.GetBoardElementData(type, Data().Level).DoubleClickDropsData.DropElementsData) {
        for (const auto& dropLevel : drop.DropElementLevelsData)
            _items.At(count++).Init(views.GetSprite(drop.CurrentType, dropLevel.Level - 1),
                                    settings.IsGeneratorDropHaveLayer(type));
    }
}

void WhereToFindPopup::StartUp() {
    const auto steps = GetNode().GetComponentsInChildren<WhereToFindPopupItem>();
    // The children placed in the popup set how many steps can show. They start hidden, so a chain
    // that ends early shows only the steps it filled.
    for (auto* step : steps) step->SetActive(false);

    ElementItemCountingServerData needed = Data().UnitData;
    // Works backwards from the wanted unit: each source found becomes the next thing needed. The
    // first search is at level 0, though the step shows the unit at its own level.
    int level = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto generator = TryGetGeneratorData(needed.UnitType, level);
        if (!generator) return;
        // Shown as the player knows it: at the highest level held, if that is enough to produce the unit.
        const ElementItemCountingServerData source(
            generator->Type, std::max(Data().Boards.GetUnitHighestLevel(generator->Type), generator->Level) + 1, 1);
        // With the generator needed at level 4 and level 2 held, the source is 5 counting from 1;
        // with 6 held it is 7. The text key ends in the step's number, so each step needs its own
        // translation, from 1 up.
        steps[i]->Init(Data().Catalogue.views, needed, source, Format("WhereToFind_Popup_Description{0}", i + 1));
        needed = source;
        // The next search goes by the level that is enough, not by the higher one that may be
        // shown.
        level = generator->Level;
    }
}

std::optional<ElementSource> WhereToFindPopup::TryGetGeneratorData(UnitType unitType, int level) const {
    const ElementCatalogue& catalogue = Data().Catalogue;
    // Prefers an ordinary type to an unsaleable one, and either to the unit's own type. Among
    // equals max_element keeps the first.
    const auto rank = [&](const ElementSource& source) {
        return source.Type == unitType ? 0 : catalogue.settings.IsUnitUnsaleable(source.Type) ? 1 : 2;
    };
    std::optional<ElementSource> best;
    // Looks from the given level down to 0. The rank decides within a level and the drop type
    // between levels. Only a greater drop type replaces the best, so on a tie the higher level
    // stays. No source at any level gives an empty result.
    for (; level >= 0; --level) {
        const auto sources = catalogue.elements.GetItemSources(unitType, level, true, true);
        if (sources.empty()) continue;
        const ElementSource& source = *std::ranges::max_element(sources, {}, rank);
        // One that drops by itself beats one that is tapped, and that beats one that turns into the unit.
        if (!best || source.DropType > best->DropType) best = source;
    }
    return best;
}

}  // namespace Tidewater
