#include "driver/hosted_commands.h"

#include <functional>
#include <map>
#include <sstream>

#include "driver/driver.h"
#include "platform/hosted/cloud_app.h"
#include "platform/hosted/cloud_auth.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/hosted/tracking_consent.h"
#include "platform/runtime/runtime.h"
#include "services/accounts/user_data_synchronization_check_manager.h"
#include "startup/composition/managers.h"

namespace Tidewater {
namespace {

StandIn::Mode ParseMode(const std::string& word) {
    using enum StandIn::Mode;
    static const std::map<std::string, StandIn::Mode> kModes{
        {"work", Working}, {"fail", Failing}, {"cancel", Cancelling}, {"stall", Stalled}, {"offline", Offline}};
    const auto found = kModes.find(word);
    if (found == kModes.end()) throw std::runtime_error("expected work, fail, cancel, stall or offline");
    return found->second;
}

using StandIns = std::vector<std::function<StandIn&()>>;

const std::map<std::string, StandIns>& CloudStandIns() {
    static const std::map<std::string, StandIns> kStandIns{
        {"database", {[]() -> StandIn& { return Runtime::Get<LocalCloudDatabase>(); }}},
        {"storage", {[]() -> StandIn& { return Runtime::Get<LocalCloudStorage>(); }}},
        {"backend", {[]() -> StandIn& { return Runtime::Get<LocalCloudApp>(); }}},
        {"services", {[]() -> StandIn& { return Runtime::Get<LocalGameServices>(); }}},
        {"config", {[]() -> StandIn& { return Runtime::Get<LocalCloudConfig>(); }}},
        {"auth", {[]() -> StandIn& { return Runtime::Get<LocalCloudAuth>(); }}},
        {"all",
         {[]() -> StandIn& { return Runtime::Get<LocalCloudDatabase>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudStorage>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudApp>(); },
          []() -> StandIn& { return Runtime::Get<LocalGameServices>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudConfig>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudAuth>(); }}},
    };
    return kStandIns;
}

std::vector<std::string> Words(std::string_view rest, size_t most) {
    std::vector<std::string> words;
    std::istringstream in{std::string(rest)};
    for (std::string word; words.size() + 1 < most && in >> word;) words.push_back(word);
    std::string last;
    std::getline(in >> std::ws, last);
    if (!last.empty()) words.push_back(last);
    return words;
}

Json Cloud(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 3);
    if (words.empty()) throw std::runtime_error("cloud: expected a service, read, write or remove");
    LocalCloudDatabase& database = Runtime::Get<LocalCloudDatabase>();
    Json answer = Json::Object();
    if (words[0] == "read" && words.size() == 2) {
        answer.Set("value", database.Peek(words[1]));
    } else if (words[0] == "write" && words.size() == 3) {
        database.Poke(words[1], Json::Parse(words[2]));
    } else if (words[0] == "remove" && words.size() == 2) {
        database.Poke(words[1], Json());
    } else if (const auto found = CloudStandIns().find(words[0]); found != CloudStandIns().end() && words.size() == 2) {
        const StandIn::Mode mode = ParseMode(words[1]);
        for (const auto& standIn : found->second) standIn().SetMode(mode);
    } else {
        throw std::runtime_error(
            "cloud: expected database|storage|backend|services|config|auth|all MODE, read PATH, write PATH JSON or "
            "remove "
            "PATH");
    }
    return answer;
}

LocalSignInProvider& Provider(const std::string& name) {
    if (name == "facebook") return Runtime::Get<LocalFacebook>().provider;
    if (name == "google") return Runtime::Get<LocalGoogle>().provider;
    throw std::runtime_error("signin: expected facebook or google");
}

Json SignIn(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 3);
    if (words.size() == 3 && words[1] == "as") {
        Provider(words[0]).SetAccountName(words[2]);
    } else if (words.size() == 2) {
        Provider(words[0]).SetMode(ParseMode(words[1]));
    } else {
        throw std::runtime_error("signin: expected facebook|google MODE, or facebook|google as NAME");
    }
    return Json::Object();
}

}  // namespace

bool IsHostedServiceWord(std::string_view name) {
    return name == "cloud" || name == "consent" || name == "signin";
}

Json ScriptHostedService(Driver& driver, std::string_view name, std::string_view rest) {
    if (name == "cloud") return Cloud(rest);
    if (name == "signin" && Trim(rest) == "open") {
        driver.Game().userDataSynchronizationCheck->ShowSignInPopup({});
        return Json::Object();
    }
    if (name == "signin") return SignIn(rest);
    if (name == "consent") {
        const std::vector<std::string> words = Words(rest, 1);
        if (words.size() != 1) throw std::runtime_error("consent: expected a mode");
        Runtime::Get<LocalTrackingConsent>().SetMode(ParseMode(words[0]));
        return Json::Object();
    }
    throw std::runtime_error("unknown command " + std::string(name));
}

}  // namespace Tidewater
