// Finds a location's objects by the name of its template.
#pragma once

#include "core/prelude.h"
#include "platform/scene/template.h"

namespace Tidewater {

struct LoadDataHandler {
    // Template names; the first carries the scene controller.
    std::vector<std::string> SceneObjects;
};

class TemplateManager final {
public:
    LoadDataHandler LoadDataAsset(const std::string& path) const {
        if (!TemplateExists(path)) throw std::runtime_error("No template is named " + path);
        return {{path}};
    }
};

}  // namespace Tidewater
