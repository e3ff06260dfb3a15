#include "tools/support/email_support_manager.h"

#include "core/util/rc4.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/storage/settings.h"

namespace Tidewater {

SupportSettingsData SupportSettingsData::Load() {
    return LoadSettings<SupportSettingsData>("SupportSettings");
}

EmailSupportManager::EmailSupportManager(std::string supportEmail) : _supportEmail(std::move(supportEmail)) {}

void EmailSupportManager::SendMailToSupport(const std::string& logString, const std::string& key) {
    Device::OpenUrl(GetMailLink(logString, key));
}

std::string EmailSupportManager::GetMailLink(const std::string& logString, const std::string& key) const {
    const std::string subject = EscapeUrl(std::string(Device::kProductName) + " Support!");
    std::string body = EscapeUrl("GameData: " + std::string(Device::IsIOS() ? "iOS" : "Android") + "(" +
                                 Device::AppVersion() + ")\n-----------------------\nType your message here.");
    if (!logString.empty()) {
        // The bundle identifier is the key that support's tools decipher with; it only keeps the log unreadable at a
        // glance. The block is escaped too: a bare "#" would end the link there, and the log with it.
        body += EscapeUrl("\n \n \n Do not change the information below.\nYour data to analyze your request.↓↓↓\n#" +
                          key + Rc4::Encrypt(Device::kBundleIdentifier, logString) + key + "#");
    }
    return "mailto:" + _supportEmail + "?subject=" + subject + "&body=" + body;
}

std::string EmailSupportManager::EscapeUrl(std::string_view text) {
    return Http::Escape(text);
}

}  // namespace Tidewater
