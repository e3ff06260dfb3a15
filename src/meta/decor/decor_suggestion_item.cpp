/*
 * Shows a character beside a name and a text for the decor look under consideration, and fades to
 * other words when the look changes. Init comes before the other calls, since it supplies the
 * descriptions; when there are none the item is hidden and requests for other words are ignored.
 * The text sequence and the current variation are shared state, which decides whether a change is
 * animated, skipped or replaces one still running.
 */
#include "meta/decor/decor_suggestion_item.h"

#include "platform/animation/figure.h"
#include "platform/text/label.h"
#include "platform/tween/tweens.h"
#include "story/chat/chat_visual_data.h"

namespace Tidewater {

void DecorSuggestionItem::Awake() {
    _character = &Require<Figure>("Character");
    _decorNameText = &Require<Label>("DecorName");
    _suggestionText = &Require<Label>("SuggestionText");
}

void DecorSuggestionItem::Init(const std::optional<DecorSuggestionsData>& data, MetaSceneZoneItemVariation variation) {
    _data = data.value_or(DecorSuggestionsData());
    SetActive(!_data.Data.empty());
    if (_data.Data.empty()) return;

    _textChangeSequence.Kill();
    _currentVariation = variation;
    // A sequence killed midway can leave the labels half faded.
    for (Label* text : {_decorNameText, _suggestionText}) text->SetAlpha(1);
    // The unanimated path returns before it records the variation, which is why Init has set it
    // above.
    ChangeSuggestionView(variation, false);
    ShowCharacter();
}

void DecorSuggestionItem::ShowCharacter() {
    const ChatVisualData* visual = CharactersBlockVisualDataUtil::FindChatVisualData(_data.CharacterName);
    // Without visual data only the character is hidden; the texts stay.
    _character->SetActive(visual != nullptr);
    if (!visual) return;
    _character->SetFigure(visual->DialogPuppetAsset);
    _character->Play("suggestion_start");
    _character->Queue(CurrentClip(), true);
}

void DecorSuggestionItem::AskForAChoice() {
    if (_data.Data.empty()) return;
    _textChangeSequence.Kill();
    for (Label* text : {_decorNameText, _suggestionText}) text->SetAlpha(1);
    _decorNameText->SetKey("DecorPopup/ChooseTitle");
    _suggestionText->SetKey("DecorPopup/ChooseText");
    // Forgets the last look. Otherwise picking that same look again would count as no change, and
    // the question would stay on screen.
    _currentVariation = MetaSceneZoneItemVariation::Default;
}

void DecorSuggestionItem::ShowTexts(const DecorDescriptionData& description) {
    _decorNameText->SetKey("Decors/" + description.NameKey);
    _suggestionText->SetKey("Decors/" + description.TextKey);
}

void DecorSuggestionItem::ChangeSuggestionView(MetaSceneZoneItemVariation variation, bool hasAnimation) {
    if (_data.Data.empty()) return;
    const auto description = std::ranges::find(_data.Data, variation, &DecorDescriptionData::Variation);
    if (description == _data.Data.end())
        throw std::out_of_range("No suggestion describes the variation " + EnumName(variation));
    if (!hasAnimation) return ShowTexts(*description);
    if (variation == _currentVariation) return;

    _textChangeSequence.Kill();
    const Sequence sequence(*this);
    for (Label* text : {_decorNameText, _suggestionText}) {
        // Fading out runs from 0 to 0.3 seconds and fading in from 0.4 to 0.8. The words change at
        // 0.4, while the labels are invisible.
        sequence.Insert(0, Tweens::Fade(*text, 0, 0.3f)).Insert(0.4f, Tweens::Fade(*text, 1, 0.4f));
    }
    // The description is copied into the callback, which runs after this method's iterator is
    // gone.
    _textChangeSequence =
        sequence.InsertCallback(0.4f, Bind([this, description = *description] { ShowTexts(description); }));
    _currentVariation = variation;
    if (_character->IsActiveSelf()) _character->Play(CurrentClip(), true);
}

REGISTER_COMPONENT(DecorSuggestionItem);

}  // namespace Tidewater
