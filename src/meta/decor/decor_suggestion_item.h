// Somebody's opinion of the look that the player is trying.
#pragma once

#include "locations/estate/decor_row.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace Platform {
class Figure;
class Label;
}  // namespace Platform

namespace Tidewater {

class DecorSuggestionItem final : public Component {
public:
    // It hides when nobody has anything to say.
    void Init(const std::optional<DecorSuggestionsData>& data, MetaSceneZoneItemVariation variation);
    void ChangeSuggestionView(MetaSceneZoneItemVariation variation, bool hasAnimation);
    // Before any look is chosen the adviser asks for a choice, and speaks of the first look tried, whichever it is.
    void AskForAChoice();

private:
    void Awake() override;
    void ShowCharacter();
    void ShowTexts(const DecorDescriptionData& description);
    std::string CurrentClip() const { return "suggestion_0" + EnumText(_currentVariation); }

    Figure* _character = nullptr;
    Label* _decorNameText = nullptr;
    Label* _suggestionText = nullptr;
    DecorSuggestionsData _data;
    TweenHandle _textChangeSequence;
    MetaSceneZoneItemVariation _currentVariation = MetaSceneZoneItemVariation::Default;
};

}  // namespace Tidewater
