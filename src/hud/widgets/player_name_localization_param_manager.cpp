/*
 * Keeps the player's name and hands it to the translations as a text parameter. Init does both, so
 * a changed name needs another Init.
 */
#include "hud/widgets/player_name_localization_param_manager.h"

#include "platform/text/translations.h"

namespace Tidewater {

namespace {
constexpr const char* kPlayerNameParameter = "PLAYER_NAME";
}  // namespace

REGISTER_COMPONENT(PlayerNameLocalizationParamManager);

void PlayerNameLocalizationParamManager::Init(std::string playerName) {
    _playerName = std::move(playerName);
    Translations::SetParameter(kPlayerNameParameter, _playerName);
}

// An unknown parameter gives no value, while the known one gives an empty string before Init.
std::optional<std::string> PlayerNameLocalizationParamManager::GetParameterValue(std::string_view paramName) const {
    if (paramName != kPlayerNameParameter) return std::nullopt;
    return _playerName;
}

}  // namespace Tidewater
