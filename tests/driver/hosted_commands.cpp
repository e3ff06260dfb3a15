/*
 * Carries out the driver's commands for hosted services, each of which has a local StandIn class
 * in the running game. ScriptHostedService picks a handler by the command's name; the handler
 * splits the rest of the line with Words, fetches the service from Runtime, and sets its mode,
 * scripts its content or reads its state into a Json answer. A line that fits no form throws a
 * std::runtime_error, mostly one that lists the accepted forms. The tables here are constant, so
 * what a command changes is kept by the services themselves.
 */
#include "driver/hosted_commands.h"

#include <functional>
#include <map>
#include <sstream>

#include "driver/driver.h"
#include "platform/hosted/amplitude.h"
#include "platform/hosted/apps_flyer.h"
#include "platform/hosted/cloud_analytics.h"
#include "platform/hosted/cloud_app.h"
#include "platform/hosted/cloud_auth.h"
#include "platform/hosted/cloud_installations.h"
#include "platform/hosted/cloud_storage.h"
#include "platform/hosted/crash_reports.h"
#include "platform/hosted/delta_dna.h"
#include "platform/hosted/exchange_rates.h"
#include "platform/hosted/remote_config_service.h"
#include "platform/hosted/share_sheet.h"
#include "platform/hosted/tracking_consent.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/profile.h"
#include "services/accounts/user_data_synchronization_check_manager.h"
#include "startup/composition/managers.h"

namespace Tidewater {
namespace {

// The word must match exactly, in lower case and without blanks around it; anything else throws.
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
    // The table is static and outlasts a restart of the game, so it holds functions that fetch the
    // service when a command runs, not references that could belong to an earlier run. "all" does
    // not include "remote": after "all offline" the game's remote values still come from a service
    // in its former mode. A new service must be added to "all" by hand.
    static const std::map<std::string, StandIns> kStandIns{
        {"database", {[]() -> StandIn& { return Runtime::Get<LocalCloudDatabase>(); }}},
        {"storage", {[]() -> StandIn& { return Runtime::Get<LocalCloudStorage>(); }}},
        {"backend", {[]() -> StandIn& { return Runtime::Get<LocalCloudApp>(); }}},
        {"services", {[]() -> StandIn& { return Runtime::Get<LocalGameServices>(); }}},
        {"config", {[]() -> StandIn& { return Runtime::Get<LocalCloudConfig>(); }}},
        // The remote configuration that the game reads its remote values from.
        {"remote", {[]() -> StandIn& { return Runtime::Get<LocalRemoteConfig>(); }}},
        {"auth", {[]() -> StandIn& { return Runtime::Get<LocalCloudAuth>(); }}},
        {"installations", {[]() -> StandIn& { return Runtime::Get<LocalCloudInstallations>(); }}},
        {"all",
         {[]() -> StandIn& { return Runtime::Get<LocalCloudDatabase>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudStorage>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudApp>(); },
          []() -> StandIn& { return Runtime::Get<LocalGameServices>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudConfig>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudAuth>(); },
          []() -> StandIn& { return Runtime::Get<LocalCloudInstallations>(); }}},
    };
    return kStandIns;
}

// Splits at blanks into at most that many words, and the last one takes the whole remainder,
// blanks included. With most = 3, "write a/b {"x": 1}" gives "write", "a/b" and "{"x": 1}", so
// JSON, links and names need no quotes. With most = 1 the loop never runs and the remainder is one
// word. Blanks at the very end stay in that last word.
std::vector<std::string> Words(std::string_view rest, size_t most) {
    std::vector<std::string> words;
    std::istringstream in{std::string(rest)};
    for (std::string word; words.size() + 1 < most && in >> word;) words.push_back(word);
    std::string last;
    // Skips the blanks before the remainder. If the loop used up the input, the read fails, last
    // stays empty and no empty word is added.
    std::getline(in >> std::ws, last);
    if (!last.empty()) words.push_back(last);
    return words;
}

Json Cloud(std::string_view rest) {
    // Three words, so that the JSON of a write may hold blanks. A path may not: "read a b" makes
    // three words and ends in the usage error.
    const std::vector<std::string> words = Words(rest, 3);
    if (words.empty()) throw std::runtime_error("cloud: expected a service, read, write or remove");
    LocalCloudDatabase& database = Runtime::Get<LocalCloudDatabase>();
    Json answer = Json::Object();
    if (words[0] == "read" && words.size() == 2) {
        answer.Set("value", database.Peek(words[1]));
    } else if (words[0] == "write" && words.size() == 3) {
        database.Poke(words[1], Json::Parse(words[2]));
    } else if (words[0] == "remove" && words.size() == 2) {
        // Removing is writing a null value at the path.
        database.Poke(words[1], Json());
    } else if (const auto found = CloudStandIns().find(words[0]); found != CloudStandIns().end() && words.size() == 2) {
        // Parsed before the loop, so a misspelt mode changes none of the services, even for "all".
        const StandIn::Mode mode = ParseMode(words[1]);
        for (const auto& standIn : found->second) standIn().SetMode(mode);
    } else {
        throw std::runtime_error(
            "cloud: expected database|storage|backend|services|config|remote|auth|installations|all MODE, read PATH, "
            "write PATH JSON or "
            "remove "
            "PATH");
    }
    return answer;
}

using AnalyticsServices = std::vector<std::pair<std::string, std::function<LocalAnalyticsService&()>>>;

// Kept in a list of pairs and searched by name. Each name here needs an entry in
// AnalyticsJournals, or asking for that service's events throws from at().
const AnalyticsServices& AnalyticsStandIns() {
    static const AnalyticsServices kServices{
        {"cloud", []() -> LocalAnalyticsService& { return Runtime::Get<LocalCloudAnalytics>(); }},
        {"engine", []() -> LocalAnalyticsService& { return Runtime::Get<LocalEngineAnalytics>(); }},
        {"deltadna", []() -> LocalAnalyticsService& { return Runtime::Get<LocalDeltaDNA>(); }},
        {"amplitude", []() -> LocalAnalyticsService& { return Runtime::Get<LocalAmplitude>(); }},
        {"appsflyer", []() -> LocalAnalyticsService& { return Runtime::Get<LocalAppsFlyer>(); }},
    };
    return kServices;
}

// The journal's name of each back end.
const std::map<std::string, std::string>& AnalyticsJournals() {
    static const std::map<std::string, std::string> kJournals{{"cloud", "CloudAnalytics"},
                                                              {"engine", "EngineAnalytics"},
                                                              {"deltadna", "DeltaDNA"},
                                                              {"amplitude", "Amplitude"},
                                                              {"appsflyer", "AppsFlyer"}};
    return kJournals;
}

Json Analytics(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 2);
    // Built ahead because two places throw it: an empty line and an unknown service. "all" without
    // a mode also ends there, since the table has no such name.
    const auto usage =
        std::runtime_error("analytics: expected cloud|engine|deltadna|amplitude|appsflyer [MODE], or all MODE");
    if (words.empty()) throw usage;
    if (words[0] == "all" && words.size() == 2) {
        const StandIn::Mode mode = ParseMode(words[1]);
        for (const auto& [name, service] : AnalyticsStandIns()) service().SetMode(mode);
        return Json::Object();
    }
    const auto found = std::ranges::find(AnalyticsStandIns(), words[0], &AnalyticsServices::value_type::first);
    if (found == AnalyticsStandIns().end()) throw usage;
    LocalAnalyticsService& service = found->second();
    // With a mode the command only sets it and answers an empty object; without one it reports the
    // events and the queue.
    if (words.size() == 2) {
        service.SetMode(ParseMode(words[1]));
        return Json::Object();
    }
    Json answer = Json::Object();
    Json events = Json::Array();
    // When there is nothing to read, the journal counts as empty and the events come back as an
    // empty array.
    const std::string journal = ProfileFiles::Read(StandIn::JournalFile(AnalyticsJournals().at(words[0]))).value_or("");
    for (const std::string& line : Split(journal, '\n')) {
        // A text that ends in a line break can split into an empty last piece, which is not JSON
        // to parse.
        if (line.empty()) continue;
        const Json entry = Json::Parse(line);
        // The journal may hold other kinds of entries; only events are listed, by name and in the
        // order of the file.
        if (entry.At("what").AsString() == "event") events.Append(entry.At("given").At("name"));
    }
    answer.Set("events", std::move(events));
    answer.Set("queued", service.QueuedCount());
    return answer;
}

// An empty line changes nothing and just reports. The answer is read after the scripted step, so
// it shows the state that the step left.
Json Attribution(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 2);
    LocalAppsFlyer& service = Runtime::Get<LocalAppsFlyer>();
    if (words.size() == 2 && words[0] == "install") {
        service.ScriptInstallThrough(words[1]);
    } else if (words.size() == 2 && words[0] == "conversion") {
        service.ScriptConversionData(Json::Parse(words[1]));
    } else if (words.size() == 2 && words[0] == "open") {
        service.OpenThrough(words[1]);
    } else if (!words.empty()) {
        throw std::runtime_error("attribution: expected install LINK, conversion JSON or open LINK");
    }
    Json answer = Json::Object();
    answer.Set("id", service.GetAppsFlyerId());
    answer.Set("stopped", service.IsStopped());
    return answer;
}

Json ExchangeRates(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 2);
    LocalExchangeRateService& service = Runtime::Get<LocalExchangeRateService>();
    // The body is the whole remainder of the line, so it may hold blanks. "body" with no text is a
    // single word, falls to the next branch and is refused as an unknown mode.
    if (words.size() == 2 && words[0] == "body") {
        service.ScriptBody(words[1]);
    } else if (words.size() == 1) {
        service.SetMode(ParseMode(words[0]));
    } else if (!words.empty()) {
        throw std::runtime_error("rates: expected MODE or body TEXT");
    }
    Json answer = Json::Object();
    answer.Set("requests", service.RequestCount());
    return answer;
}

LocalSignInProvider& Provider(const std::string& name) {
    if (name == "facebook") return Runtime::Get<LocalFacebook>().provider;
    if (name == "google") return Runtime::Get<LocalGoogle>().provider;
    throw std::runtime_error("signin: expected facebook or google");
}

Json SignIn(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 3);
    // The name takes the remainder, so "google as Ann Lee" sets "Ann Lee". "google as" has only
    // two words, and "as" is then refused as a mode.
    if (words.size() == 3 && words[1] == "as") {
        Provider(words[0]).SetAccountName(words[2]);
    } else if (words.size() == 2) {
        Provider(words[0]).SetMode(ParseMode(words[1]));
    } else {
        throw std::runtime_error("signin: expected facebook|google MODE, or facebook|google as NAME");
    }
    return Json::Object();
}

Json Share(std::string_view rest) {
    const std::vector<std::string> words = Words(rest, 1);
    LocalShareSheet& sheet = Runtime::Get<LocalShareSheet>();
    // Words gives at most one word here, so the line is either empty, which only lists what was
    // shared, or a mode.
    if (words.size() == 1) sheet.SetMode(ParseMode(words[0]));
    Json shared = Json::Array();
    for (const ShareRequest& request : sheet.Shared()) {
        Json entry = Json::Object();
        entry.Set("text", request.text);
        entry.Set("file", request.filePath);
        entry.Set("contentType", request.contentType);
        shared.Append(std::move(entry));
    }
    Json answer = Json::Object();
    answer.Set("shared", std::move(shared));
    return answer;
}

Json CrashReports() {
    Json answer = Json::Object();
    // Takes the base class, so that the engine's and the cloud's reports are described alike.
    const auto describe = [](const LocalCrashReportService& service) {
        Json keys = Json::Object();
        for (const auto& [key, value] : service.MetaData()) keys.Set(key, value);
        Json entry = Json::Object();
        entry.Set("keys", std::move(keys));
        entry.Set("reports", service.ReportCount());
        return entry;
    };
    answer.Set("engine", describe(Runtime::Get<LocalEngineCrashReports>()));
    answer.Set("cloud", describe(Runtime::Get<LocalCloudCrashReports>()));
    return answer;
}

}  // namespace

// Must name the same words that ScriptHostedService handles: one accepted here but not handled
// there ends in its "unknown command" error.
bool IsHostedServiceWord(std::string_view name) {
    return name == "cloud" || name == "consent" || name == "signin" || name == "analytics" || name == "attribution" ||
           name == "rates" || name == "share" || name == "crashes";
}

Json ScriptHostedService(Driver& driver, std::string_view name, std::string_view rest) {
    if (name == "cloud") return Cloud(rest);
    if (name == "analytics") return Analytics(rest);
    if (name == "attribution") return Attribution(rest);
    if (name == "rates") return ExchangeRates(rest);
    if (name == "share") return Share(rest);
    if (name == "crashes") return CrashReports();
    // Must come before the general sign-in below, where "open" alone would be a single word and
    // throw. It is the only command here that uses the driver, and it throws when the game scene
    // is not open.
    if (name == "signin" && Trim(rest) == "open") {
        driver.Game().userDataSynchronizationCheck->ShowSignInPopup({});
        return Json::Object();
    }
    if (name == "signin") return SignIn(rest);
    if (name == "consent") {
        const std::vector<std::string> words = Words(rest, 1);
        // Catches only an empty line; two words arrive as one and are refused by ParseMode.
        if (words.size() != 1) throw std::runtime_error("consent: expected a mode");
        Runtime::Get<LocalTrackingConsent>().SetMode(ParseMode(words[0]));
        return Json::Object();
    }
    throw std::runtime_error("unknown command " + std::string(name));
}

}  // namespace Tidewater
