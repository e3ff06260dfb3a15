// What happens when a decor is placed or pressed: the player chooses its look, or it takes its default one. Related
// decors follow, others appear or vanish, and the people in the garden react.
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/math.h"
#include "story/characters/character_emoji_type.h"
#include "tasks/todo/decor_variations.h"

namespace Platform {
class Node;
}  // namespace Platform

namespace Tidewater {

class AlternativeDecorInfoManager;
class CharacterStateDataManager;
class CharactersContainer;
class DecorReferenceDataContainer;
class DecorSceneStateManger;
class IHudManager;
class IBlocker;
class ICameraController;
class IPopupManager;
class ISoundManager;
class ITutorialManager;
class MetaSceneBridge;
class MetaSceneDataManager;
class MetaSceneDecorItemBase;

// The payload of the story action "DecorVariationSelectionPopup".
struct DecorVariationActionData {
    std::string PopupName;
    std::string DecorId;
};
BOOST_DESCRIBE_STRUCT(DecorVariationActionData, (), (PopupName, DecorId))

class DecorsManager final : public Object, public IDecorVariations {
public:
    struct Services {
        ISoundManager& sound;
        IPopupManager& popups;
        ICameraController& camera;
        MetaSceneBridge& bridge;
        MetaSceneDataManager& metaSceneData;
        ITutorialManager& tutorial;
        CharacterStateDataManager& characterState;
        IHudManager& hud;
        IBlocker& blocker;
        const DecorReferenceDataContainer& references;
        DecorSceneStateManger& sceneState;
    };

    explicit DecorsManager(Services services) : _services(services) {}

    // With the decor's id, once it has been placed or its look chosen.
    const ISafeAction<const std::string&>& OnVariationChoseCompleted() const { return _onVariationChoseCompleted; }
    const ISafeAction<bool>& OnAlternativeVariationPopupStateChange() const {
        return _onAlternativeVariationPopupStateChange;
    }

    CommandPtr GetCheckVariationCommand(const MetaSceneZoneItemData& decor,
                                        CheckVariationOptions options = {}) override;
    void SetDecorDefaultVariation(const DecorInformationPack& pack, bool isImmediately,
                                  const std::optional<DecorsVisibilityServerData>& visibility = {}) override;
    void ForceChangeDecorVariation(const DecorInformationPack& pack) override;
    // Story actions. The texts are a DecorsVisibilityServerData and a DecorVariationActionData.
    CommandPtr GetDecorsVisibilitiesChangeSimpleCommand(std::string json);
    CommandPtr GetDecorVariationSelectionPopupCommand(const std::string& json) override;
    CommandPtr OpenAlternativeDecorVariationPopup(const MetaSceneZoneItemData& decor, AlternativeDecorInfoManager& info,
                                                  int predictIndex);

    void ShowDecorPreview(const std::string& decorId, int variationIndex);
    void HideDecorPreview();

    // The garden lends its people, and a way to scan its paths again, while it is on show.
    void SetMetaData(CharactersContainer& characters);
    void RemoveMetaData() { _charactersContainer = nullptr; }
    void Set2DMetaData(Callback buildNavMesh) { _buildNavMesh = std::move(buildNavMesh); }
    void Remove2DMetaData() { _buildNavMesh = nullptr; }
    // The camera's step, as the people react to a decor with the HUD shown, that brings them out from under it, with
    // the bubbles that will show over the heads of some (`emojis`, their nodes), and keeps the decor (its area on the
    // screen, if drawn) in sight; the garden gives it, and none is taken without it.
    using ReactionFraming = Fn<CommandPtr(std::optional<Rect> decorArea, std::vector<const Node*> emojis)>;
    void SetReactionFraming(ReactionFraming framing) { _reactionFraming = std::move(framing); }

private:
    CommandPtr GetPlacingCommand(const DecorPackPtr& pack, const std::optional<DecorsVisibilityServerData>& visibility);
    CommandPtr OpenChangeDecorVariationPopup(const DecorPackPtr& pack, bool hasStoryline);
    void PrepareChoice(const DecorInformationPack& pack);
    void FinishChoice(const DecorInformationPack& pack);
    void SetHudPanelsVisible(bool state);
    // Whether the look popup at the bottom of the screen would hide the decor.
    bool IsUnderLookPopup(const std::string& decorId) const;
    std::optional<Rect> PreviewedArea(const DecorInformationPack& pack) const;
    // Moves the camera, as far as the place lets it, so that the decor and those that change with it keep clear of a
    // panel on the screen, and then the panel, as far as the screen lets it, for what is left.
    CommandPtr GetKeepDecorClearCommand(const DecorPackPtr& pack, Node& panel);
    // What they draw, in screen pixels, as it would be drawn past the screen's edges; and a node of theirs.
    std::optional<Rect> WholeArea(const DecorInformationPack& pack, const Node** anchor = nullptr) const;
    void SetDecorsVisibilities(const std::optional<DecorsVisibilityServerData>& visibility);

    CommandPtr PlayCharactersAnimations(const DecorPackPtr& pack, bool isForce, bool isEmojiActive);
    CommandPtr GetReactionsCommand(const DecorPackPtr& pack, bool isEmojiActive);
    CommandPtr GetReactionFramingCommand(const DecorPackPtr& pack, const CommandPtr& reactions, bool isEmojiActive);
    // Whether one of those who react to the decor still walks to it.
    bool IsAnyoneOnTheWay(const DecorInformationPack& pack) const;
    // The bubbles over the heads of those who show one as they react: those who clap, and with `isEmojiActive` those
    // who clean.
    std::vector<const Node*> ReactionEmojis(const DecorInformationPack& pack, bool isEmojiActive) const;
    void ShowThinker(const DecorInformationPack& pack);
    void TryGetCleaningEmoji(const DecorInformationPack& pack);
    void HideEmojis(const DecorInformationPack& pack);
    // These three pass over a character who is not there. The second gives the animation's length.
    void ShowEmoji(CharactersName name, CharacterEmojiType emoji);
    float PlayDecorAnimation(const DecorCharactersData& reaction);
    void HideEmoji(CharactersName name);

    Services _services;
    Ref<CharactersContainer> _charactersContainer;
    Callback _buildNavMesh;
    ReactionFraming _reactionFraming;
    Ref<MetaSceneDecorItemBase> _lastPreviewedDecor;
    SafeAction<const std::string&> _onVariationChoseCompleted;
    SafeAction<bool> _onAlternativeVariationPopupStateChange;
};

}  // namespace Tidewater
