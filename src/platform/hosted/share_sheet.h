// The phone's share sheet, and its local stand-in. The game hands it a text, or a text with a file and the file's
// content type; where the person sends it, the sheet never tells on Android. The stand-in journals what it was given,
// puts the text on the clipboard so that a person can paste it somewhere, and says "simulated" in the log.
#pragma once

#include <string>

#include "platform/hosted/stand_in.h"

namespace Platform {

struct ShareRequest {
    std::string text;
    // A path inside the profile; empty for a text alone.
    std::string filePath;
    std::string contentType = "text/plain";
};

class IShareSheet {
public:
    virtual ~IShareSheet() = default;
    virtual void Share(const ShareRequest& request) = 0;
    // The iPhone's sheet tells, on a later frame, whether the last share went through.
    virtual void AwaitAnswer(Fn<void(bool shared)> done) = 0;
};

class LocalShareSheet final : public StandIn, public IShareSheet {
public:
    LocalShareSheet() : StandIn("ShareSheet") {}

    void Share(const ShareRequest& request) override;
    // Working, the person shares; cancelling, they close the sheet; stalled, the answer waits.
    void AwaitAnswer(Fn<void(bool)> done) override;
    // What was shared in this run, oldest first.
    const std::vector<ShareRequest>& Shared() const { return _shared; }

private:
    std::vector<ShareRequest> _shared;
};

}  // namespace Platform
