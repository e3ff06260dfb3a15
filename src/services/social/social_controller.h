// The phone's share sheet, as the rest of the game sees it. The result says whether the player went through with it.
#pragma once

#include <string>

#include "core/prelude.h"

namespace Tidewater {

class ISocialController {
public:
    virtual ~ISocialController() = default;
    // The file lies in the profile.
    virtual void ShareImage(const std::string& fileName, Fn<void(bool)> shareResultAction,
                            const std::string& shareEvent) = 0;
    virtual void ShareInviteFriends(Fn<void(bool)> shareResultAction) = 0;
};

}  // namespace Tidewater
