// The garden's people. Each stands hidden where the layout puts it, until it is first asked for.
#pragma once

#include "core/logger.h"
#include "story/characters/ai_character_2d_control.h"

namespace Platform {
class GridGraph;
}

namespace Tidewater {

class CharacterStateDataManager;
struct CharacterLayout;

class CharactersContainer final : public Component {
public:
    void Build(const std::vector<CharacterLayout>& characters, GridGraph& walkGraph);
    void Init(const StorylineDataManager& storylineDataManager) { _storylineDataManager = &storylineDataManager; }
    void Dispose();

    // Logs an error and gives null for one who is never in the garden.
    AICharacter2DControl* GetCharacter(CharactersName name);
    void CheckCharacter(CharactersName name);
    // Shows those who were there when the player last saw the garden.
    void CheckCharactersVisibility(CharacterStateDataManager& dataManager);

    // Quietly null for one who has not been asked for, and so cannot be on show.
    AICharacter2DControl* FindCreated(CharactersName name) const;
    const std::vector<AICharacter2DControl*>& Created() const { return _characters; }

private:
    std::vector<AICharacter2DControl*> _characters;
    const StorylineDataManager* _storylineDataManager = nullptr;
    ConsoleOutDebugLogUtil _debugLogUtil{"CharactersContainer"};
};

}  // namespace Tidewater
