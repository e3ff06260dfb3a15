// A real HTTP server on 127.0.0.1, for tests of downloads.
#pragma once

#include <memory>
#include <string>

namespace Tidewater {

class LoopbackServer {
public:
    enum class Manner { Whole, NotFound, CutOff, Slow };

    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    void Serve(const std::string& path, std::string body, Manner manner = Manner::Whole);
    // How often the path has been asked for since the last call.
    int TakeRequests(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace Tidewater
