// Until the recording of play is built.
#pragma once

#include "core/commands/flow.h"
#include "tools/capture/gif_capture.h"

namespace Tidewater {

// Until the recording of play is built: there is never a recording to upload.
class PendingGifCaptureManager final : public Object, public IGifCaptureManager {
public:
    void TryUploadScreenLastRecord(const std::string&, Fn<void(const std::optional<std::string>&)> callback) override {
        callback(std::nullopt);
    }
};

}  // namespace Tidewater
