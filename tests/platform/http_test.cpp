/*
 * Runs requests against a local server and checks that the callback hears one result, with the
 * body on success and an empty one otherwise. It also checks which links the device agrees to
 * open.
 */
#include "platform/net/http.h"

#include "platform/device/device.h"
#include "support/loopback_server.h"
#include "support/runtime_test.h"

namespace Tidewater {
namespace {

using Network = RuntimeTest;

TEST_F(Network, OnlyAWholeAnswerIsASuccess) {
    using enum LoopbackServer::Manner;
    LoopbackServer server;
    server.Serve("/ok", "0123456789");
    server.Serve("/cut", "01234", CutOff);
    server.Serve("/slow", "0", Slow);
    // The second number caps the size of the body: ten bytes against 9 end as a processing error.
    // The first is the time allowed, which the slow answer overruns at 0.1.
    const std::pair<HttpRequest, HttpResult> cases[] = {
        {{server.Url("/ok")}, HttpResult::Success},
        {{server.Url("/ok"), 5, 9}, HttpResult::DataProcessingError},
        {{server.Url("/none")}, HttpResult::ProtocolError},
        {{server.Url("/cut")}, HttpResult::ConnectionError},
        {{server.Url("/slow"), 0.1}, HttpResult::ConnectionError},
        {{"file:///etc/passwd"}, HttpResult::ConnectionError},
        {{""}, HttpResult::ConnectionError},
    };
    for (const auto& [request, expected] : cases) {
        std::vector<HttpResponse> answers;
        Http::Get(request, Bind([&](const HttpResponse& response) { answers.push_back(response); }));
        RunFrames(2);
        // Asserted before answers[0] is read; a second call of the callback would fail here too.
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, expected) << request.url;
        EXPECT_EQ(answers[0].body, expected == HttpResult::Success ? "0123456789" : "");
    }

    // Takes the loop's requests out of the count, so the zero below speaks for the unreachable
    // device alone.
    server.TakeRequests("/ok");
    Device::SetReachable(false);
    Http::Get({server.Url("/ok")}, {});
    RunFrames(2);
    EXPECT_EQ(server.TakeRequests("/ok"), 0);
}

TEST_F(Network, OnlyWebMailAndStoreLinksAreOpened) {
    EXPECT_TRUE(Device::OpenUrl("mailto:a@b.example?subject=" + Http::Escape("é &")));
    EXPECT_EQ(Http::Escape("é &-"), "%C3%A9%20%26-");
    for (const char* link : {"", "file:///bin/sh", "/bin/sh", "--help"}) EXPECT_FALSE(Device::OpenUrl(link)) << link;
}

}  // namespace
}  // namespace Tidewater
