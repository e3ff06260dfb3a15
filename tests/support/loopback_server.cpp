/*
 * Answers GET requests from a map of pages keyed by path, on httplib's own threads. Serve and
 * TakeRequests touch the same map from the test's thread, so the mutex guards every access to it.
 * The constructor returns once the server runs, and the destructor frees waiting requests before
 * it stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>

namespace Tidewater {

struct LoopbackServer::State {
    struct Page {
        std::string body;
        Manner manner = Manner::NotFound;
        int requests = 0;
    };

    void Answer(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // The lookup creates a missing page, so a path that was never served is counted too and
        // gets the default manner, a 404.
        ++pages[request.path].requests;
        // A copy, because the content provider below runs after the lock is gone, and Serve may
        // replace the page meanwhile.
        const Page page = pages[request.path];
        // The wait releases the mutex, so other paths are still answered while this one hangs
        // until the destructor.
        if (page.manner == Manner::Slow) closed.wait(lock, [this] { return isClosing; });
        if (page.manner == Manner::NotFound) response.status = 404;
        if (page.manner != Manner::CutOff) return response.set_content(page.body, "text/plain");
        // Announces one byte more than it sends: a body of 10 bytes is promised as 11, then the
        // provider gives up and the client sees a broken transfer.
        response.set_content_provider(page.body.size() + 1, "text/plain",
                                      [page](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(page.body.data(), page.body.size());
                                          return false;
                                      });
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable closed;
    bool isClosing = false;
    std::map<std::string, Page> pages;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    _state->server.Get(".*", [this](const auto& request, auto& response) { _state->Answer(request, response); });
    // Binding comes before the thread starts, so the port is known, and a failure can throw while
    // there is no thread to join.
    _state->port = _state->server.bind_to_any_port("127.0.0.1");
    if (_state->port < 0) throw std::runtime_error("Cannot listen on loopback");
    _state->thread = std::thread([this] { _state->server.listen_after_bind(); });
    while (!_state->server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set before the join: a Slow request still waiting would keep the server's thread from
        // ending.
        const std::lock_guard lock(_state->mutex);
        _state->isClosing = true;
    }
    _state->closed.notify_all();
    _state->server.stop();
    _state->thread.join();
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

void LoopbackServer::Serve(const std::string& path, std::string body, Manner manner) {
    const std::lock_guard lock(_state->mutex);
    _state->pages[path].body = std::move(body);
    _state->pages[path].manner = manner;
}

int LoopbackServer::TakeRequests(const std::string& path) {
    const std::lock_guard lock(_state->mutex);
    return std::exchange(_state->pages[path].requests, 0);
}

}  // namespace Tidewater
