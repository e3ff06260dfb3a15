// How a decor takes its look once its task is done, or when a story says so: the player chooses it, or it takes its
// default one, and the decors that follow it go along. The estate's decors manager does it.
#pragma once

#include "core/commands/command.h"
#include "locations/estate/decor_state.h"
#include "tasks/todo/decors_visibility.h"

namespace Tidewater {

struct CheckVariationOptions {
    // The decor's task has just been completed: only a decor that has no look yet offers the choice.
    bool isForce = false;
    std::optional<DecorsVisibilityServerData> visibility;
    // No popup, sound, reaction or wait.
    bool isImmediately = false;
    // A story follows, so input stays blocked through the reactions.
    bool hasStoryline = false;
};

class IDecorVariations {
public:
    virtual ~IDecorVariations() = default;

    virtual CommandPtr GetCheckVariationCommand(const MetaSceneZoneItemData& decor,
                                                CheckVariationOptions options = {}) = 0;
    virtual void SetDecorDefaultVariation(const DecorInformationPack& pack, bool isImmediately,
                                          const std::optional<DecorsVisibilityServerData>& visibility = {}) = 0;
    virtual void ForceChangeDecorVariation(const DecorInformationPack& pack) = 0;
    // The story action "DecorVariationSelectionPopup"; the text is its payload.
    virtual CommandPtr GetDecorVariationSelectionPopupCommand(const std::string& json) = 0;
};

}  // namespace Tidewater
