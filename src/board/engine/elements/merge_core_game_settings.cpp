/*
 * Answers whether a unit type is on one of the special lists, for a single board or across the
 * boards. Load reads the container, GetSettings and GetDefaultSettings pick one game's entry, and
 * the entry searches its own lists. The container's questions of the same names put the question
 * to its games in turn and stop at the first yes.
 */
#include "board/engine/elements/merge_core_game_settings.h"

#include <algorithm>

#include "platform/runtime/format.h"
#include "platform/runtime/log.h"
#include "platform/storage/settings.h"

namespace Tidewater {

// A list that is added to the struct but not named here stays invisible to code that reads the
// settings through this description.
BOOST_DESCRIBE_STRUCT(MergeCoreGameSettingsData, (),
                      (_gameName, _validUnitTypes, _generatorDropHaveLayer, _nonSaleableUnitTypes,
                       _saleableGeneratorTypes, _nonEnergyNeedGeneratorTypes, _constantBubbleDrops,
                       _nonWhereToFindTypes, _whatContainShowingTypes, _stackableUnitTypes, _battlePassXpIgnoreUnits,
                       _shortEventItemIgnoreUnits))
BOOST_DESCRIBE_STRUCT(MergeCoreGameSettingsContainer, (), (_settings))

namespace {

// Order does not matter, a type listed twice counts once, and an empty list gives false.
bool IsListed(const std::vector<UnitType>& types, UnitType type) {
    return std::ranges::count(types, type) > 0;
}

std::string NotDeclared(std::string_view gameName) {
    return Format("Game settings <{0}> is not declared!", gameName);
}

}  // namespace

bool MergeCoreGameSettingsData::IsGeneratorDropHaveLayer(UnitType unitType) const {
    return IsListed(_generatorDropHaveLayer, unitType);
}

// Looks at the unsaleable list alone; the list of saleable generators is a separate question and
// does not override it.
bool MergeCoreGameSettingsData::IsUnitUnsaleable(UnitType unitType) const {
    return IsListed(_nonSaleableUnitTypes, unitType);
}

bool MergeCoreGameSettingsData::IsSaleableGenerator(UnitType unitType) const {
    return IsListed(_saleableGeneratorTypes, unitType);
}

bool MergeCoreGameSettingsData::IsUnitNotTakeEnergy(UnitType unitType) const {
    return IsListed(_nonEnergyNeedGeneratorTypes, unitType);
}

bool MergeCoreGameSettingsData::IsNotWhereToFindPopup(UnitType unitType) const {
    return IsListed(_nonWhereToFindTypes, unitType);
}

bool MergeCoreGameSettingsData::IsWhatContainShowingType(UnitType unitType) const {
    return IsListed(_whatContainShowingTypes, unitType);
}

bool MergeCoreGameSettingsData::IsStackableUnitType(UnitType unitType) const {
    return IsListed(_stackableUnitTypes, unitType);
}

bool MergeCoreGameSettingsData::IsIgnoreBattlePassXpDrop(UnitType unitType) const {
    return IsListed(_battlePassXpIgnoreUnits, unitType);
}

bool MergeCoreGameSettingsData::IsShortEventItemDropIgnoreType(UnitType unitType) const {
    return IsListed(_shortEventItemIgnoreUnits, unitType);
}

// Takes a zero-based level while the listed drops hold one-based ones, and Matches converts
// between them: an entry with OneBasedUnitLevel 5 answers to level 4. The entry's UnitCount plays
// no part.
bool MergeCoreGameSettingsData::IsConstantBubbleDrop(UnitType unitType, int level) const {
    return std::ranges::any_of(_constantBubbleDrops, [&](const auto& drop) { return drop.Matches(unitType, level); });
}

// The caller gets a container of its own and must keep it for as long as it uses references from
// GetSettings.
MergeCoreGameSettingsContainer MergeCoreGameSettingsContainer::Load() {
    return LoadSettings<MergeCoreGameSettingsContainer>("MergeCoreGameSettingsContainer");
}

std::vector<std::string> MergeCoreGameSettingsContainer::AllSettingsNames() const {
    std::vector<std::string> names;
    for (const auto& game : _settings) names.push_back(game.GameName());
    return names;
}

// The name has to match exactly, and the first of two entries with the same name wins. The
// reference points into _settings, so changing that vector can invalidate it.
const MergeCoreGameSettingsData& MergeCoreGameSettingsContainer::GetSettings(std::string_view gameName) const {
    const auto found = std::ranges::find(_settings, gameName, &MergeCoreGameSettingsData::GameName);
    if (found == _settings.end()) throw std::out_of_range(NotDeclared(gameName));
    return *found;
}

// Unlike GetSettings, does not throw when the entry is absent, so the caller can go on with lists
// that answer false to each question. The error is logged on every such call.
const MergeCoreGameSettingsData& MergeCoreGameSettingsContainer::GetDefaultSettings() const {
    const auto found = std::ranges::find_if(_settings, &MergeCoreGameSettingsData::IsDefaultGame);
    if (found != _settings.end()) return *found;
    Log::Error(NotDeclared(kDefaultGameName));
    // Static, so that the returned reference outlives the call. It carries the default name, so
    // IsDefaultGame() holds for it as well.
    static const MergeCoreGameSettingsData empty{._gameName = kDefaultGameName};
    return empty;
}

// For the rule of one board, ask that board's entry instead: a type that Event1 alone lists is
// reported here whichever board is open.
bool MergeCoreGameSettingsContainer::IsUnitUnsaleable(UnitType unitType) const {
    return std::ranges::any_of(_settings, [&](const auto& game) { return game.IsUnitUnsaleable(unitType); });
}

bool MergeCoreGameSettingsContainer::IsNotWhereToFindPopup(UnitType unitType) const {
    return std::ranges::any_of(_settings, [&](const auto& game) { return game.IsNotWhereToFindPopup(unitType); });
}

bool MergeCoreGameSettingsContainer::IsGeneratorDropHaveLayer(UnitType unitType) const {
    return std::ranges::any_of(_settings, [&](const auto& game) { return game.IsGeneratorDropHaveLayer(unitType); });
}

bool MergeCoreGameSettingsContainer::IsUnitNotTakeEnergy(UnitType unitType) const {
    return std::ranges::any_of(_settings, [&](const auto& game) { return game.IsUnitNotTakeEnergy(unitType); });
}

bool MergeCoreGameSettingsContainer::IsWhatContainShowingType(UnitType unitType) const {
    return std::ranges::any_of(_settings, [&](const auto& game) { return game.IsWhatContainShowingType(unitType); });
}

}  // namespace Tidewater
