/*
 * Answers a GET for exchange rates from a scripted body or a shipped resource, through StandIn's
 * deferred answers. The request is counted and journalled at once, while the body is chosen only
 * when the answer runs on a later frame.
 */
#include "platform/hosted/exchange_rates.h"

#include "platform/runtime/resources.h"

namespace Platform {

void LocalExchangeRateService::Get(const std::string& address, Fn<void(const HttpResponse&)> done) {
    ++_requestCount;
    Journal("get", Json(address));
    Answer(Bind([this, address, done] {
               if (!_scriptedBody.empty()) {
                   return done({.result = HttpResult::Success, .status = 200, .body = _scriptedBody});
               }
               for (const std::string& name : {address, address + ".json"}) {
                   if (Resources::Exists(name)) {
                       return done({.result = HttpResult::Success, .status = 200, .body = Resources::Read(name)});
                   }
               }
               done({.result = HttpResult::ProtocolError, .status = 404, .error = "HTTP/1.1 404 Not Found"});
           }),
           Bind([this, done](const std::string& reason) {
               // A failed answer reports status 0 when the service is unreachable and 503
               // otherwise, which includes an exception thrown while the body was read.
               done({.result = IsOffline() ? HttpResult::ConnectionError : HttpResult::ProtocolError,
                     .status = IsOffline() ? 0 : 503,
                     .error = reason});
           }));
}

}  // namespace Platform
