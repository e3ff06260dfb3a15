// The rolling recording of play, as the crash reporter asks for it.
#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

namespace Tidewater {

class IGifCaptureManager {
public:
    virtual ~IGifCaptureManager() = default;

    // Uploads the last seconds of play under `path` and then answers with that path; while capture is off it answers
    // at once with none.
    virtual void TryUploadScreenLastRecord(const std::string& path,
                                           Fn<void(const std::optional<std::string>&)> callback) = 0;
};

}  // namespace Tidewater
