// What a hostile or broken server can do to a request: answer without end,
// or trickle its answer a byte at a time.
#include <chrono>
#include <optional>

#include "LocalHttpServer.h"
#include "PlatformTestSupport.h"
#include "engine/core/MainQueue.h"
#include "game/platform/HttpWorker.h"
#include "support/EngineTest.h"

namespace {

using game::HttpRequest;
using game::HttpResponse;
using platform_test::StepUntil;

// Each test sets up a path on a local server, sends one request through a real worker and checks
// the error that comes back. The server answers on its own thread, while Send steps frames on the
// test's thread until the callback has stored the response. An answer that is broken off must
// still arrive as a response, with Ok() false and the reason in its error text, so the tests check
// that text and not only that the request failed.
class HttpWorkerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::MainQueue::Clear();
    }
    // The worker lives only for this one request. The callback writes into answer by reference, so
    // answer is declared first and outlives the worker. When nothing arrives within the ten
    // seconds of StepUntil, the optional comes back empty and the caller's ASSERT_TRUE stops the
    // test.
    std::optional<HttpResponse> Send(HttpRequest request) {
        std::optional<HttpResponse> answer;
        game::HttpWorker worker;
        EXPECT_TRUE(worker.Send(std::move(request), [&](HttpResponse r) { answer = std::move(r); }));
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer;
    }
};

TEST_F(HttpWorkerTest, AnAnswerLongerThanItsBoundIsBrokenOffForEveryMethod) {
    platform_test::LocalHttpServer server;
    // 4 MiB is 64 times the 65536 bytes named in the expected error, so the bound is passed long
    // before the body ends.
    const std::string huge(4 * 1024 * 1024, 'x');
    server.server().Get("/big", [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "text/plain"); });
    server.server().Post("/big", [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "text/plain"); });
    for (HttpRequest::Method method : {HttpRequest::Method::Get, HttpRequest::Method::Post}) {
        HttpRequest request;
        request.method = method;
        request.url = server.Url("/big");
        request.body = "{}";
        request.contentType = "application/json";
        std::optional<HttpResponse> answer = Send(request);
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->Ok());
        EXPECT_TRUE(answer->body.empty());
        EXPECT_NE(answer->error.find("longer than 65536 bytes"), std::string::npos) << answer->error;
    }
}

TEST_F(HttpWorkerTest, AServerTricklingItsAnswerIsCutOffAtTheDeadline) {
    platform_test::LocalHttpServer server;
    // Written by the test and read on the server's thread, hence atomic.
    std::atomic<bool> stop{false};
    // One byte every 50 ms: each read arrives well inside the read timeout.
    server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return !stop && sink.write("x", 1);
        });
    });
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = server.Url("/slow");
    // Two limits are in play. The gaps of 50 ms never reach the 2 s timeout, so only the deadline
    // of 0.5 s can end this request, after about ten bytes.
    request.timeoutSeconds = 2;
    request.deadlineSeconds = 0.5;
    auto started = std::chrono::steady_clock::now();
    std::optional<HttpResponse> answer = Send(request);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Makes the provider return false at its next call, which ends the endless answer so that the
    // server's thread can finish.
    stop = true;
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Ok());
    EXPECT_NE(answer->error.find("no complete answer within 0.5 s"), std::string::npos) << answer->error;
    // Staying under the 2 s timeout as well shows that the deadline did the cutting.
    EXPECT_LT(took, 2.0);
}

}  // namespace
