// Until notifications and support are built: nothing is asked, and there is no settings popup.
#pragma once

#include "core/commands/flow.h"
#include "tools/capture/gif_capture.h"
#include "tools/support_manager.h"

namespace Tidewater {

class PendingSupportManager : public Object, public ISupportManager {
public:
    bool HasSettings() const override { return false; }
    void OpenSettingsPopup(Callback callback) override { callback(); }
    void OpenFeedbackPopup() override {}
};

// Until the recording of play is built: there is never a recording to upload.
class PendingGifCaptureManager final : public Object, public IGifCaptureManager {
public:
    void TryUploadScreenLastRecord(const std::string&, Fn<void(const std::optional<std::string>&)> callback) override {
        callback(std::nullopt);
    }
};

}  // namespace Tidewater
