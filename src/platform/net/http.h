// HTTP GET off the main thread: http and https only, with certificate checks, a time-out and a size limit.
#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/enum.h"
#include "platform/runtime/fn.h"

namespace Platform {

NAMED_ENUM(HttpResult, Success, ConnectionError, ProtocolError, DataProcessingError)

struct HttpRequest {
    std::string url;
    double timeoutSeconds = 30;
    size_t maxBytes = 32 << 20;
};

struct HttpResponse {
    HttpResult result = HttpResult::ConnectionError;
    int status = 0;
    // Empty unless the request succeeded, so that half a download is never mistaken for a whole one.
    std::string body;
    std::string error;

    bool IsSuccess() const { return result == HttpResult::Success; }
};

namespace Http {

// Answers exactly once, on a later frame. With an empty address or an offline device nothing is sent.
void Get(HttpRequest request, Fn<void(const HttpResponse&)> done);

// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);

// Whether the text is exactly an IPv4 or IPv6 address.
bool IsIpAddress(const std::string& text);

}  // namespace Http
}  // namespace Platform
