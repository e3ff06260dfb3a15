// Supplies the player's name to every text that says {[PLAYER_NAME]}.
#pragma once

#include <optional>

#include "core/prelude.h"
#include "platform/scene/component.h"

namespace Tidewater {

class PlayerNameLocalizationParamManager final : public Component {
public:
    // Texts on show change at once.
    void Init(std::string playerName);
    std::optional<std::string> GetParameterValue(std::string_view paramName) const;

private:
    std::string _playerName;
};

}  // namespace Tidewater
