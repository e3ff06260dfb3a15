/*
 * Get decides on the calling thread whether a request may go out, then hands a job to the
 * executor, which runs the blocking curl transfer in Perform. While it runs, curl calls back into
 * Receive, which gathers the body, and ShouldAbort, which watches for shutdown. Both share one
 * Transfer on Perform's stack. The response goes back through a callback bound to the Network
 * object. Failures travel as values in HttpResponse, not as exceptions.
 */
#include "platform/net/http.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <atomic>

#include "platform/device/device.h"
#include "platform/runtime/executor.h"
#include "platform/runtime/runtime.h"

namespace Platform {
namespace {

constexpr long kMaxRedirects = 8;
constexpr const char* kProtocols = "http,https";

// Calls running requests off at shutdown, which would otherwise wait for their time-outs.
class Network final : public Object {
public:
    Network() {
        // A static, so that curl's global set-up runs once, however often a Network is made, and
        // before the first transfer, since Get fetches the Network first.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        Runtime::OnShutdown().Subscribe(Bind([this] { *closing = true; }));
    }

    // Shared with each job, so that the flag outlives this object while a transfer still reads it.
    const std::shared_ptr<std::atomic<bool>> closing = std::make_shared<std::atomic<bool>>(false);
};

struct Transfer {
    size_t maxBytes;
    const std::atomic<bool>& closing;
    std::string body;
};

size_t Receive(char* bytes, size_t, size_t count, void* context) {
    Transfer& transfer = *static_cast<Transfer*>(context);
    // Taking fewer bytes than were offered makes curl fail with CURLE_WRITE_ERROR, which Perform
    // reports as an answer that is too large. A body of exactly maxBytes still passes.
    if (transfer.body.size() + count > transfer.maxBytes) return 0;
    transfer.body.append(bytes, count);
    return count;
}

int ShouldAbort(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(context)->closing ? 1 : 0;
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& closing) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl) return {.error = "Cannot start a request"};
    Transfer transfer{request.maxBytes, closing};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, kProtocols);
    // A request that starts on https may not be redirected down to http; one that starts on http
    // may go to either.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR,
                     ToLower(request.url).starts_with("https:") ? "https" : kProtocols);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    // At least 1, because curl takes 0 as no time-out at all: 0.0004 seconds would be cut to 0
    // milliseconds.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
    // Keeps curl from using signals for its time-outs, which does not go with running on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Curl calls the progress function only when this is off.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    long reported = 0;
    // Stays 0 when the transfer failed before any status arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reported);
    const int status = static_cast<int>(reported);
    if (code == CURLE_WRITE_ERROR) return {HttpResult::DataProcessingError, status, "", "The answer is too large"};
    if (code != CURLE_OK) return {HttpResult::ConnectionError, status, "", curl_easy_strerror(code)};
    if (status / 100 != 2) return {HttpResult::ProtocolError, status, "", Format("HTTP status {0}", status)};
    return {HttpResult::Success, status, std::move(transfer.body), ""};
}

}  // namespace

void Http::Get(HttpRequest request, Fn<void(const HttpResponse&)> done) {
    const char* refusal = request.url.empty()      ? "No address is configured"
                          : !Device::IsReachable() ? "The device is offline"
                                                   : nullptr;
    // A refusal takes the same road as a real request, so that the caller is never answered from
    // inside Get.
    auto job = [request = std::move(request), refusal, closing = Runtime::Get<Network>().closing] {
        return refusal ? HttpResponse{.error = refusal} : Perform(request, *closing);
    };
    Executor::Compute<HttpResponse>(std::move(job),
                                    Runtime::Get<Network>().Bind([done](HttpResponse response) { done(response); }));
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
        // Works byte by byte, so a character of two UTF-8 bytes gives two escapes: é becomes
        // %C3%A9. Without the cast, bytes above 127 could be negative.
        escaped += plain ? std::string(1, c) : Format("%{0:X2}", static_cast<unsigned char>(c));
    }
    return escaped;
}

bool Http::IsIpAddress(const std::string& text) {
    in6_addr address{};
    // The C functions stop at the first NUL, so text that goes on after one would be judged by its
    // beginning alone.
    return text.find('\0') == std::string::npos &&
           (inet_pton(AF_INET, text.c_str(), &address) == 1 || inet_pton(AF_INET6, text.c_str(), &address) == 1);
}

}  // namespace Platform
