// The driver's language: one command a line, one JSON object in answer.
#include <unistd.h>

#include <fstream>
#include <numeric>

#include "driver/driver.h"
#include "driver/hosted_commands.h"
#include "driver/player.h"
#include "economy/ads/monetization_manager.h"
#include "platform/device/device.h"
#include "platform/hosted/ad_mediation.h"
#include "platform/hosted/local_notifications.h"
#include "platform/hosted/store_review.h"
#include "platform/hosted/store_service.h"
#include "platform/input/input.h"
#include "platform/json/mapper.h"
#include "platform/render/renderer.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/run_list.h"
#include "platform/runtime/runtime.h"
#include "platform/storage/preferences.h"
#include "platform/text/label.h"
#include "platform/tween/tween.h"
#include "startup/composition/managers.h"

namespace Tidewater {
namespace {

// The words after the command's name.
class Arguments {
public:
    // Keeps a view, not a copy: the line must outlive this object.
    explicit Arguments(std::string_view line) : _rest(line) {}

    bool IsEmpty() const { return IsBlank(_rest); }
    // Takes the next word and the one space after it. From "drag a b" the first call gives "drag"
    // and leaves "a b". Throws when only blanks are left, so an optional argument needs a check
    // with IsEmpty first.
    std::string Word() {
        if (IsEmpty()) throw std::runtime_error("an argument is missing");
        // The check above matters here: were there nothing but blanks, the search would give npos,
        // which is no valid length to remove.
        _rest.remove_prefix(_rest.find_first_not_of(" \t"));
        const std::string word(_rest.substr(0, _rest.find(' ')));
        // The last word has no space after it, so the length is capped at what is left.
        _rest.remove_prefix(std::min(_rest.size(), word.size() + 1));
        return word;
    }
    // Gives what is left as it stands, inner and leading spaces included, and empties it. Unlike
    // Word it does not throw when there is nothing; callers that want no outer blanks trim it
    // themselves.
    std::string Rest() { return std::string(std::exchange(_rest, {})); }
    double Number() {
        const std::string word = Word();
        const auto number = ParseDouble(word);
        // Written as a negated "less than" so that NaN, for which every comparison is false, is
        // refused along with infinity and anything from 1e10 up.
        if (!number || !(std::abs(*number) < 1e10)) throw std::runtime_error(word + " is not a number");
        return *number;
    }
    // Zero is allowed. The clock command reads a plain Number instead, because it may shift the
    // local time back.
    double Seconds() {
        const double seconds = Number();
        if (seconds < 0) throw std::runtime_error("time cannot run backwards");
        return seconds;
    }
    bool Switch() {
        const std::string word = Word();
        if (word != "on" && word != "off") throw std::runtime_error("expected on or off");
        return word == "on";
    }

private:
    std::string_view _rest;
};

// Builds an object from the braces at the call. The members of an initializer list are const, so
// each value is copied into the object, even one that was moved into the list.
Json Fields(std::initializer_list<Json::Member> members) {
    Json json = Json::Object();
    for (const auto& [key, value] : members) json.Set(key, value);
    return json;
}

// Turns whichever type the value holds into JSON. A type added to the variant must convert to Json
// by itself or get a branch here, or this does not compile.
Json ValueToJson(const AnalyticsValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return held.ToString();
            } else if constexpr (std::is_same_v<T, Decimal>) {
                // Sent as text, which keeps the digits exact; a JSON number read as a double could
                // round them.
                return held.ToInvariantText();
            } else {
                return held;
            }
        },
        value.value);
}

Json Events(Driver& driver, Arguments& arguments) {
    // The switch is applied before the events are taken, so the answer to "events off" is still a
    // full answer, with the list and the count.
    if (!arguments.IsEmpty()) driver.KeepEvents(arguments.Switch());
    Json events = Json::Array();
    for (const AnalyticsEvent& event : driver.TakeEvents()) {
        Json parameters = Json::Object();
        for (const auto& [key, value] : event.parameters.Entries()) parameters.Set(key.text, ValueToJson(value));
        events.Append(Fields({{"name", event.name}, {"source", EnumName(event.source)}, {"parameters", parameters}}));
    }
    // The count has its own source in the driver and is not the length of the list above.
    return Fields({{"events", events}, {"count", driver.TakeEventCount()}});
}

Json LogLines(Driver& driver) {
    Json lines = Json::Array();
    for (const LogLine& line : driver.TakeWarningsAndErrors()) {
        // Every level but Warning is reported as an error, the more serious ones included.
        lines.Append(Fields({{"level", line.level == LogLevel::Warning ? "warning" : "error"}, {"text", line.text}}));
    }
    return Fields({{"lines", lines}});
}

// Sorts them.
float Percentile(std::vector<float>& times, double share) {
    // Takes the value at a rank rounded down, without interpolation. Of 100 times, a share of 0.99
    // gives index 98, the second largest; of 10 times it gives index 8. A share of 1 gives the
    // largest, and no times at all give 0. The emptiness check also keeps size() - 1 from wrapping
    // round.
    std::ranges::sort(times);
    return times.empty() ? 0.f : times[static_cast<size_t>((times.size() - 1) * share)];
}

double ResidentMegabytes() {
    double pages = 0;
    // The second field of statm is the resident size in pages, so the first is read and
    // overwritten. If the file cannot be opened, the 0 set above stays.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // With pages of 4096 bytes, 25600 pages make 100 MB.
    return pages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

Json Stats(Driver& driver) {
    // Takes the stats once and reads every figure from this copy. Percentile then sorts the
    // vectors in place, which is harmless because the sums and counts below do not depend on
    // order.
    auto [times, cpuSeconds, drawCalls, savingTimes, savingCpuTimes, savingInPlaceTimes] = driver.TakeFrameStats();
    const auto percentile = [&times](double share) { return Percentile(times, share); };
    // A frame on time takes a 60th of a second in a window; one that overruns, its own time.
    const double paced = std::accumulate(times.begin(), times.end(), 0.0,
                                         [](double sum, float ms) { return sum + std::max<double>(ms, 1000.0 / 60); });
    return Fields({{"frames", times.size()},
                   {"errors", driver.ErrorCount()},
                   {"objects", Object::LiveCount()},
                   {"commands", RunList::Count()},
                   {"tweens", Tweens::PlayingCount()},
                   {"draw_calls", drawCalls},
                   {"frame_ms", Fields({{"p50", percentile(0.5)},
                                        {"p99", percentile(0.99)},
                                        {"max", percentile(1)},
                                        {"total", std::accumulate(times.begin(), times.end(), 0.0)}})},
                   {"paced_seconds", paced / 1000},
                   {"saves", Fields({{"frames", savingTimes.size()},
                                     {"p50_ms", Percentile(savingTimes, 0.5)},
                                     {"max_ms", Percentile(savingTimes, 1)},
                                     {"max_cpu_ms", Percentile(savingCpuTimes, 1)},
                                     {"max_in_place_ms", Percentile(savingInPlaceTimes, 1)}})},
                   {"cpu_seconds", cpuSeconds},
                   {"rss_mb", ResidentMegabytes()},
                   {"texture_mb", Renderer::TextureMegabytes()}});
}

// Runs the scripted player to its end within this one command and reports its tally. The player is
// made afresh each time, so the tally covers this command alone.
Json Play(Driver& driver, Arguments& arguments) {
    const std::string word = arguments.Word();
    // Zero passes. A negative number and a word that is not a number both end up below 0 and are
    // refused before a player is made.
    if (word != "all" && ParseInt(word).value_or(-1) < 0)
        throw std::runtime_error("expected a number of tasks, or all");
    Player player(driver);
    // For "all" ParseInt gives nothing, and the empty optional stands for no limit on the tasks.
    player.Play(ParseInt(word));
    const Player::Tally& tally = player.GetTally();
    return Fields({{"completed", ToJson(player.CompletedTasks())},
                   {"merges", tally.merges},
                   {"seconds", tally.seconds},
                   {"drops", tally.drops},
                   {"energy", tally.energy},
                   {"event_energy", tally.eventEnergy},
                   {"crystals", tally.crystals},
                   {"sales", tally.sales},
                   {"purchases", tally.purchases},
                   {"videos", tally.videos},
                   {"claims", tally.claims},
                   {"short_event_merges", tally.shortEventMerges},
                   {"permanent_event_merges", tally.permanentEventMerges},
                   {"absences", tally.absences},
                   {"most_drops_for_a_task", tally.mostDropsForATask},
                   {"most_energy_for_a_task", tally.mostEnergyForATask}});
}

// The words must stay in step with ModeName, which gives them back in the answers. The comparison
// is between a std::string and a C string, so it goes by the text and not by the pointer.
StandIn::Mode ParseMode(const std::string& word) {
    for (const auto& [name, mode] : {std::pair{"working", StandIn::Mode::Working},
                                     {"failing", StandIn::Mode::Failing},
                                     {"cancelling", StandIn::Mode::Cancelling},
                                     {"stalled", StandIn::Mode::Stalled},
                                     {"offline", StandIn::Mode::Offline}}) {
        if (word == name) return mode;
    }
    throw std::runtime_error("expected working, failing, cancelling, stalled or offline");
}

// The system's local notifications: what is pending, and what the person does with them.
Json Notifications(Arguments& arguments) {
    auto& service = Runtime::Get<LocalNotifications>();
    if (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word == "registered") {
            service.SetRegistered(arguments.Switch());
        } else if (word == "open") {
            // The key is the rest of the line, trimmed, so it may contain spaces. It is the "key"
            // that the list below reports.
            if (!service.OpenFrom(Trim(arguments.Rest()))) throw std::runtime_error("no such notification is pending");
        } else if (word == "mode") {
            service.SetMode(ParseMode(arguments.Word()));
        } else {
            throw std::runtime_error("expected registered, open or mode");
        }
    }
    Json pending = Json::Array();
    for (const LocalNotification& notification : service.Pending()) {
        pending.Append(Fields({{"key", notification.CallbackData},
                               {"at", notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss")},
                               {"title", notification.Title},
                               {"message", notification.Message}}));
    }
    return Fields({{"registered", service.IsRegistered()}, {"pending", std::move(pending)}});
}

// The switch has no default, so that a compiler which warns of unhandled enumerators points here
// when a mode is added. The return at the end serves a value outside the enum.
std::string ModeName(StandIn::Mode mode) {
    switch (mode) {
        case StandIn::Mode::Working: return "working";
        case StandIn::Mode::Failing: return "failing";
        case StandIn::Mode::Cancelling: return "cancelling";
        case StandIn::Mode::Stalled: return "stalled";
        case StandIn::Mode::Offline: return "offline";
    }
    return "";
}

// The local store: its mode, its purchase dialog, and purchases delivered again.
Json Store(Arguments& arguments) {
    LocalStore& store = Runtime::Get<LocalStore>();
    if (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word == "buy" || word == "cancel") {
            // Both words answer the same dialog: "buy" accepts and "cancel" declines. Without an
            // open dialog this is an error, so a script finds out that its purchase was not on
            // screen.
            if (!store.AnswerDialog(word == "buy")) throw std::runtime_error("no purchase dialog is open");
        } else if (word == "redeliver") {
            if (!store.Redeliver(Trim(arguments.Rest()))) throw std::runtime_error("no purchase to deliver again");
        } else {
            // Any other word is taken for a mode, so a misspelt "buy" is answered with the list of
            // modes.
            store.SetMode(ParseMode(word));
        }
    }
    Node* dialog = store.Dialog();
    return Fields({{"mode", ModeName(store.GetMode())},
                   {"ready", store.IsReady()},
                   {"dialog", dialog ? Json(dialog->Require<Label>("ProductTitle").Text()) : Json()},
                   {"unfinished", store.UnfinishedCount()}});
}

// The store's review dialog: how often it was shown, and how the store answers the next request.
Json Review(Arguments& arguments) {
    auto& service = Runtime::Get<LocalStoreReview>();
    if (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word == "error") {
            const std::string code = arguments.Word();
            const auto error =
                code == "none" ? std::optional(ReviewErrorCode::NoError) : ParseEnum<ReviewErrorCode>(code);
            if (!error) throw std::runtime_error("no such error code " + code);
            service.SetErrorCode(*error);
        } else if (word == "mode") {
            service.SetMode(ParseMode(arguments.Word()));
        } else {
            throw std::runtime_error("expected error or mode");
        }
    }
    return Fields({{"shown", service.ShownCount()}});
}

// The local ad service: its mode, the ad on screen, watched to its end or skipped, and its debugger.
Json Ads(Driver& driver, Arguments& arguments) {
    LocalAdMediation& ads = Runtime::Get<LocalAdMediation>();
    if (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        if (word == "watch" || word == "skip") {
            // The word picks the call, and either one returns false when there is no ad to act on.
            // As in Store, a word that is none of the three falls through to ParseMode.
            if (!(word == "watch" ? ads.Watch() : ads.Skip())) throw std::runtime_error("no ad is on screen");
        } else if (word == "debugger") {
            // As the developer panel's button does.
            driver.Game().monetization->ShowMonetizationSystemState();
        } else {
            ads.SetMode(ParseMode(word));
        }
    }
    // Asked after the command, so an ad that "watch" or "skip" has ended is not reported as still
    // showing if the service has closed it by then.
    const auto showing = ads.Showing();
    return Fields(
        {{"mode", ModeName(ads.GetMode())},
         {"ready", ads.IsInitialized()},
         {"showing", showing ? Json(*showing == AdFormat::Rewarded ? "RewardedVideo" : "Interstitial") : Json()},
         {"debugger", ads.Debugger() != nullptr}});
}

// What the scripted player may still spend in the store, in dollars as the local store prices its products.
Json Budget(Driver& driver, Arguments& arguments) {
    Driver::Purse& purse = driver.GetPurse();
    if (!arguments.IsEmpty()) {
        const std::string word = arguments.Word();
        Decimal amount;
        try {
            amount = Decimal::Parse(word);
        } catch (const std::invalid_argument&) {
            // The parser's own exception is replaced by one that quotes the word, as this text
            // becomes the "error" of the answer.
            throw std::runtime_error(word + " is not an amount");
        }
        if (amount.units < 0 || amount.ToDouble() > 1e6)
            throw std::runtime_error("expected an amount from 0 to 1000000");
        // The purse counts in whole hundredths: 12.5 is kept as 1250, and the answer below turns
        // it back with a scale of 2.
        purse.left = amount.Rescaled(2).units;
    }
    return Fields({{"left", Decimal{purse.left, 2}.ToInvariantText()},
                   {"spent", Decimal{purse.spent, 2}.ToInvariantText()},
                   {"bought", ToJson(purse.bought)}});
}

// Gives nothing for a command that is not a question.
std::optional<Json> Ask(Driver& driver, const std::string& name, Arguments& arguments) {
    // Waits for at most 60 seconds unless the command gives its own limit, and answers with how
    // long it took.
    if (name == "settle") return Fields({{"seconds", driver.Settle(arguments.IsEmpty() ? 60 : arguments.Seconds())}});
    if (name == "play") return Play(driver, arguments);
    if (name == "screen") return driver.DescribeScreen();
    if (name == "board") return driver.DescribeBoard();
    if (name == "keys") return Fields({{"keys", ToJson(Preferences::Keys())}});
    if (name == "events") return Events(driver, arguments);
    if (name == "log") return LogLines(driver);
    if (name == "stats") return Stats(driver);
    if (name == "notifications") return Notifications(arguments);
    if (name == "review") return Review(arguments);
    if (name == "store") return Store(arguments);
    if (name == "ads") return Ads(driver, arguments);
    if (name == "budget") return Budget(driver, arguments);
    if (name != "get") return std::nullopt;
    const std::string key = arguments.Word();
    // Null tells a key that does not exist from one that holds an empty string.
    return Fields({{"value", Preferences::HasKey(key) ? Json(Preferences::GetString(key)) : Json()}});
}

// Carries out the commands whose answer is a bare "ok"; failure is told by an exception. Most
// branches return the call's void result, which ends the function there, so the code below sees
// just the words that no branch took.
void Act(Driver& driver, const std::string& name, Arguments& arguments) {
    if (name == "start") return driver.Start();
    if (name == "restart") return driver.Restart();
    // Press, move and release send one touch event each and run no frames; a script puts "wait"
    // between them. Hold and drag run their frames themselves.
    if (name == "press") return Input::FingerDown(0, driver.Locate(arguments.Word()));
    if (name == "move") return Input::FingerMove(0, driver.Locate(arguments.Word()));
    if (name == "release") return Input::FingerUp(0, driver.Locate(arguments.Word()));
    if (name == "wait") return driver.Wait(arguments.Seconds());
    if (name == "tap") return driver.Tap(Trim(arguments.Rest()));
    if (name == "pinch") return driver.Pinch(arguments.Number());
    // Not trimmed, unlike the names above, since spaces can be part of the text: "type", two
    // spaces and "hi" types a space and then "hi".
    if (name == "type") return driver.Type(arguments.Rest());
    if (name == "shot") return driver.Shot(Trim(arguments.Rest()));
    if (name == "away") return driver.Away(arguments.Seconds());
    if (name == "clock") return Clock::ShiftLocalTime(arguments.Number());
    if (name == "network") return Device::SetReachable(arguments.Switch());
    if (name == "draw") return Renderer::SetDrawEveryFrame(arguments.Switch());
    // Number lets through values up to 1e10, more than a 32-bit int can hold, so the count is
    // capped at 1e9.
    if (name == "monkey") return RunMonkey(driver, std::min(arguments.Number(), 1e9));
    // Nothing is done here, but the word must be recognized, or it would end as an unknown command
    // below.
    if (name == "quit") return;
    // Checked before the next word is read, so that an unknown command without arguments is
    // reported as unknown and not as lacking an argument.
    if (name != "hold" && name != "drag" && name != "set") throw std::runtime_error("unknown command " + name);
    const std::string first = arguments.Word();
    if (name == "hold") driver.Hold(driver.Locate(first), arguments.Seconds());
    if (name == "drag") driver.Drag(first, arguments.Word());
    if (name == "set") {
        // The value is the rest of the line with its spaces; with nothing after the key it is an
        // empty string.
        Preferences::SetString(first, arguments.Rest());
        // Committed at once, so a failed write is the error of this command and does not surface
        // later.
        if (!Preferences::Commit()) throw std::runtime_error("the preferences could not be written");
    }
}

}  // namespace

// The one way in. Whatever a command throws as a std::exception, a blank line's missing word
// included, becomes an answer with "ok" false, so a bad command does not end the session. What it
// did before it threw is not undone.
Json ExecuteCommand(Driver& driver, std::string_view line) try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const std::optional<Json> result =
        IsHostedServiceWord(name) ? ScriptHostedService(driver, name, arguments.Rest()) : Ask(driver, name, arguments);
    if (!result) Act(driver, name, arguments);
    Json answer = Fields({{"ok", true}});
    if (!result) return answer;
    // The members of the result are laid beside "ok" and not nested, so a result should not have a
    // member of that name.
    for (const auto& [key, value] : result->Members()) answer.Set(key, value);
    return answer;
} catch (const std::exception& error) {
    return Fields({{"ok", false}, {"error", error.what()}});
}

}  // namespace Tidewater
