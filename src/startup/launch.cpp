/*
 * Checks that the shipped files are there and opens the loading scene.
 */
#include "startup/launch.h"

#include <stdexcept>

#include "core/localization/language_manager.h"
#include "platform/runtime/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/template.h"

namespace Tidewater {

void CheckAssets() {
    if (!TemplateExists("Scenes/Loading") || Resources::List("sheets/", ".csv").empty()) {
        throw std::runtime_error("the folders \"assets\" and \"generated\" are missing from beside the program");
    }
}

void LaunchGame() {
    // Applied before the scene is requested, so that the loading scene already opens in the
    // player's language.
    LanguageManager::ApplyLastLanguage();
    Scene::Load("Loading");
}

}  // namespace Tidewater
