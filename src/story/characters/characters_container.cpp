/*
 * Places a node for each character in the layout, but initialises its control only when somebody
 * first asks for it. Controls made this way are kept in a list that later lookups, visibility
 * changes and disposal work from. Build and Init must both come before the first request, which
 * needs the nodes and the storyline data.
 */
#include "story/characters/characters_container.h"

#include "locations/estate/estate_layout.h"
#include "platform/scene/template.h"
#include "story/characters/cast.h"
#include "story/characters/character_state_data_manager.h"
#include "story/characters/custom_ai_path.h"

namespace Tidewater {

void CharactersContainer::Build(const std::vector<CharacterLayout>& characters, GridGraph& walkGraph) {
    for (const auto& [name, position] : characters) {
        Node& node = Instantiate(name == CharactersName::Dog ? "Characters/Dog" : "Characters/Character", &GetNode());
        node.SetName(EnumName(name));
        node.AddComponent<AICharacter2DControlUtil>(name);
        auto& agent = node.Require<CustomAIPath>();
        agent.SetGraph(walkGraph);
        agent.Place(position);
    }
}

// Characters nobody asked for have no control in the list, so they are passed over.
void CharactersContainer::Dispose() {
    for (AICharacter2DControl* character : _characters) character->Dispose();
}

AICharacter2DControl* CharactersContainer::FindCreated(CharactersName name) const {
    const auto found = std::ranges::find(_characters, name, &AICharacter2DControl::CharacterName);
    return found == _characters.end() ? nullptr : *found;
}

AICharacter2DControl* CharactersContainer::GetCharacter(CharactersName name) {
    CheckCharacter(name);
    return FindCreated(name);
}

void CharactersContainer::CheckCharacter(CharactersName name) {
    // Keeps a control from being initialised or listed twice.
    if (FindCreated(name)) return;
    const auto utils = GetNode().GetComponentsInChildren<AICharacter2DControlUtil>();
    const auto util = std::ranges::find(utils, name, &AICharacter2DControlUtil::CharactersName);
    if (util == utils.end()) return _debugLogUtil.LogError("The garden has no character " + EnumName(name));
    (*util)->Init();
    // If no control comes out of Init, nothing is listed and the next request tries again.
    if (AICharacter2DControl* character = (*util)->Character2DControl()) {
        character->Init(*_storylineDataManager);
        _characters.push_back(character);
    }
}

void CharactersContainer::CheckCharactersVisibility(CharacterStateDataManager& dataManager) {
    // An entry marked visible creates its control if need be. A hidden one is touched only if
    // already created, since GetCharacter would log an error for those without a node.
    for (const CharactersName name : dataManager.GetRegisteredCharacterNames()) {
        const bool isVisible = dataManager.GetCharacterVisibilityState(name);
        // The save also lists, as hidden, people who only ever speak in chats.
        if (AICharacter2DControl* character = isVisible ? GetCharacter(name) : FindCreated(name))
            character->SetVisibility(isVisible);
    }
}

REGISTER_COMPONENT(CharactersContainer);

}  // namespace Tidewater
