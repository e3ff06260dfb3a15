/*
 * Reads the services' configuration by name through LoadSettings and returns it by value.
 */
#include "core/settings/game_settings.h"

#include "platform/storage/settings.h"

namespace Tidewater {

CommonGameSettingsData CommonGameSettingsData::Load() {
    return LoadSettings<CommonGameSettingsData>("CommonGameSettingsData");
}

}  // namespace Tidewater
