// Which decors a task or a story action shows and hides. The groups apply in order.
#pragma once

#include "core/prelude.h"
#include "platform/json/mapper.h"

namespace Tidewater {

struct DecorVisibilityData {
    std::vector<std::string> Ids;
    bool IsVisible = false;
};
BOOST_DESCRIBE_STRUCT(DecorVisibilityData, (), (Ids, IsVisible))

struct DecorsVisibilityServerData {
    std::vector<DecorVisibilityData> Visibilities;
};
BOOST_DESCRIBE_STRUCT(DecorsVisibilityServerData, (), (Visibilities))

}  // namespace Tidewater
