#include "platform/hosted/share_sheet.h"

#include "platform/device/device.h"
#include "platform/runtime/log.h"

namespace Platform {

void LocalShareSheet::Share(const ShareRequest& request) {
    _shared.push_back(request);
    Json given = Json::Object();
    given.Set("text", request.text);
    given.Set("file", request.filePath);
    given.Set("contentType", request.contentType);
    Journal("share", std::move(given));
    Device::CopyToClipboard(request.text);
    Log::Info("The share sheet opens (simulated); the text is on the clipboard");
}

void LocalShareSheet::AwaitAnswer(Fn<void(bool)> done) {
    // The caller gets false both when the person cancels and when the service fails or is
    // unreachable.
    Answer(Bind([this, done] {
               const bool shared = !Cancels();
               Journal("share answered", Json(shared));
               done(shared);
           }),
           Bind([done](const std::string&) { done(false); }));
}

}  // namespace Platform
