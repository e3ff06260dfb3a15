// How the crash reporter and the support screens send a mail to support.
#pragma once

#include <string>

namespace Tidewater {

class IEmailSupportManager {
public:
    virtual ~IEmailSupportManager() = default;

    // An empty log sends the mail without the enciphered block; `key` names the block's markers.
    virtual void SendMailToSupport(const std::string& logString, const std::string& key) = 0;
};

}  // namespace Tidewater
