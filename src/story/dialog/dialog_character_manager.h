// Stages the pages of a dialog in the garden: whoever joins walks up to the decor, whoever has left the page walks off,
// and the speakers turn to each other and act their lines.
#pragma once

#include "core/commands/command.h"
#include "core/events/updating_value.h"
#include "platform/scene/node.h"
#include "story/dialog/dialog_data.h"

namespace Tidewater {

class AICharacter2DControl;
class CharacterMovementManager;
class CharactersContainer;
class DecorNavigationHandler;

class DialogCharacterManager final : public Object {
public:
    // `isOnSetProcess` is raised when a page is staged, and is the caller's to lower.
    DialogCharacterManager(CharacterMovementManager& characterMovementManager, CharactersContainer& charactersContainer,
                           UpdatingValue<bool>& isOnSetProcess);
    // No page is staged after this.
    void Dispose() { _characterMovementManager = nullptr; }

    // Whose spots the people walk to.
    void SetDecorItem(DecorNavigationHandler& decor);
    CommandPtr StartCharactersDialogActions(const DialogPageData& page);
    // The first faces the last, and all others the first.
    void SetCharactersFocusing(const std::vector<CharactersName>& names);
    void SetCharactersAnimations(const DialogPageData& page);
    void OnDialogComplete();
    // Null when there is no such character.
    Node* GetSpeechTransform(CharactersName name) const;

private:
    AICharacter2DControl* FindCharacter(CharactersName name) const;

    CharacterMovementManager* _characterMovementManager;
    Ref<CharactersContainer> _charactersContainer;
    UpdatingValue<bool>& _isOnSetProcess;
    Ref<DecorNavigationHandler> _dialogDecor;
    // Kept from one dialog to the next.
    std::vector<CharactersName> _previousPageCharacters;
};

}  // namespace Tidewater
