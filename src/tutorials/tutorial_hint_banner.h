// A short hint, spoken by a character; template "Tutorials/HintBanner".
#pragma once

#include "core/commands/command.h"
#include "platform/runtime/enum.h"
#include "platform/scene/component.h"

namespace Tidewater {

class CharacterStateDataManager;

NAMED_ENUM(TutorialHintBannerPosition, Top, Bottom, Center, Custom)

struct TutorialHintBannerData {
    // Under "TutorialHints/".
    std::string Key;
    // The speaker's emotion.
    std::string HintKey;
    TutorialHintBannerPosition Position = TutorialHintBannerPosition::Top;
};

class TutorialHintBanner final : public Component {
public:
    static constexpr const char* kTemplate = "Tutorials/HintBanner";

    // The callback hears of every showing and hiding.
    void Init(const CharacterStateDataManager& charactersState, Fn<void(bool)> onShowHintBanner = {});
    CommandPtr ShowHint(const std::string& localizationKey, const std::string& hintKey,
                        TutorialHintBannerPosition position);
    void HideHint();
    CommandPtr HideHintWithAnimation();
};

}  // namespace Tidewater
