// The public exchange-rate service, which answers one GET with a JSON array of rates:
// [{"currency_code":"EUR","rate":0.92,"code":"978","name":"Euro"}, ...]. Its local stand-in serves the shipped file
// that the address names, with or without ".json", and never reaches the network.
#pragma once

#include "platform/hosted/stand_in.h"
#include "platform/net/http.h"

namespace Platform {

class IExchangeRateService {
public:
    virtual ~IExchangeRateService() = default;

    // Answers once, on a later frame.
    virtual void Get(const std::string& address, Fn<void(const HttpResponse&)> done) = 0;
};

// Failing, the service answers with an error; offline, it cannot be reached; a body scripted with ScriptBody is
// served in place of the file, to show what a damaged answer does.
class LocalExchangeRateService final : public StandIn, public IExchangeRateService {
public:
    LocalExchangeRateService() : StandIn("ExchangeRates") {}

    void Get(const std::string& address, Fn<void(const HttpResponse&)> done) override;

    // Empty goes back to the file.
    void ScriptBody(std::string body) { _scriptedBody = std::move(body); }
    int RequestCount() const { return _requestCount; }

private:
    std::string _scriptedBody;
    int _requestCount = 0;
};

}  // namespace Platform
