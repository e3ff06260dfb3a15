/*
 * Moves the characters of a dialog in the world to match its pages. For each page
 * StartCharactersDialogActions compares the cast with that of the page before, walks newcomers in
 * and the others away, then turns those present to each other and plays their animations.
 * _previousPageCharacters carries the cast from page to page, and OnDialogComplete uses it to
 * return them to idle. Characters are looked up by name each time, and one that is not found is
 * skipped.
 */
#include "story/dialog/dialog_character_manager.h"

#include <algorithm>

#include "core/commands/flow.h"
#include "story/characters/character_movement_manager.h"
#include "story/characters/characters_container.h"
#include "story/characters/navigation_items.h"

namespace Tidewater {
namespace {

bool Holds(const std::vector<CharactersName>& names, CharactersName name) {
    return std::ranges::find(names, name) != names.end();
}

std::vector<CharactersName> Except(std::vector<CharactersName> names, const std::vector<CharactersName>& others) {
    std::erase_if(names, [&others](CharactersName name) { return Holds(others, name); });
    return names;
}

}  // namespace

DialogCharacterManager::DialogCharacterManager(CharacterMovementManager& characterMovementManager,
                                               CharactersContainer& charactersContainer,
                                               UpdatingValue<bool>& isOnSetProcess)
    : _characterMovementManager(&characterMovementManager),
      _charactersContainer(charactersContainer),
      _isOnSetProcess(isOnSetProcess) {}

void DialogCharacterManager::SetDecorItem(DecorNavigationHandler& decor) {
    _dialogDecor = decor;
}

CommandPtr DialogCharacterManager::StartCharactersDialogActions(const DialogPageData& page) {
    if (!_characterMovementManager) {
        // With nobody to move, the cast is forgotten as well, so OnDialogComplete has no one to
        // set to idle.
        _previousPageCharacters.clear();
        return Action();
    }
    _isOnSetProcess = true;
    std::vector<CharactersName> current;
    for (const DialogUnitData& unit : page.DialogUnitsData) {
        // A character may fill more than one unit of a page but must be sent only once.
        if (!Holds(current, unit.CharactersName)) current.push_back(unit.CharactersName);
    }
    const auto walk = [this](std::vector<CharactersName> names, bool isLeaving) -> CommandPtr {
        // Without a decor nobody walks, but the turning and the animations below still take place.
        if (!_dialogDecor) return nullptr;
        return _characterMovementManager->NavigateCharactersToDecorPosition(std::move(names), *_dialogDecor, isLeaving,
                                                                            false);
    };
    // With A and B on the last page and B and C on this one, C walks in while A leaves, and B
    // stays put. On a first page the previous list is empty, so everyone walks in.
    return Consecutive({
        Parallel({walk(Except(current, _previousPageCharacters), false),
                  walk(Except(_previousPageCharacters, current), true)}),
        OneFrame(),
        Action(Bind([this, current, page] {
            SetCharactersFocusing(current);
            SetCharactersAnimations(page);
            // Replaced only as the last step, because both walks are worked out from the old list.
            // The lambda holds copies of the cast and the page, as it runs after this function has
            // returned.
            _previousPageCharacters = current;
        })),
    });
}

void DialogCharacterManager::SetCharactersFocusing(const std::vector<CharactersName>& names) {
    for (const CharactersName name : names) {
        AICharacter2DControl* character = FindCharacter(name);
        // The first looks at the last, and everyone else at the first: of A, B and C, A faces C
        // while B and C face A. A character alone is given its own node.
        const AICharacter2DControl* other = FindCharacter(name == names.front() ? names.back() : names.front());
        if (character && other) character->SetFocusingSide(other->GetNode());
    }
}

void DialogCharacterManager::SetCharactersAnimations(const DialogPageData& page) {
    for (const DialogUnitData& unit : page.DialogUnitsData) {
        if (auto* character = FindCharacter(unit.CharactersName))
            character->PlayAnimation(unit.DialogWorldAnimationType);
    }
}

void DialogCharacterManager::OnDialogComplete() {
    for (const CharactersName name : _previousPageCharacters) {
        if (auto* character = FindCharacter(name)) character->PlayAnimation(DialogWorldAnimationType::Idle);
    }
}

// Null when the character is not found or the container is gone, so callers must check.
Node* DialogCharacterManager::GetSpeechTransform(CharactersName name) const {
    const AICharacter2DControl* character = FindCharacter(name);
    return character ? &character->CharacterReferencesHolder().SpeechTransform() : nullptr;
}

AICharacter2DControl* DialogCharacterManager::FindCharacter(CharactersName name) const {
    return _charactersContainer ? _charactersContainer->GetCharacter(name) : nullptr;
}

}  // namespace Tidewater
