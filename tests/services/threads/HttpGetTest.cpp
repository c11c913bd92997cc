// One HTTP GET on its own thread against a small server on 127.0.0.1: the main thread polls and
// reads the result only once it is done; a request destroyed mid-transfer stops and joins.
// Runs under ThreadSanitizer too.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "services/HttpGet.h"

namespace {

// Drives HttpGet directly, without a world or frames, against a server whose paths stand for a
// good reply, an error status, an oversized body and a reply that is held back. The test's thread
// polls Done and reads the result after that.
class HttpGetThreads : public ::testing::Test {
protected:
    void SetUp() override {
        server_.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"country": "China"})", "application/json");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(8192, 'x'), "text/plain");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Lets a test wait until the request has really reached the server.
            ++slowStarted_;
            for (int i = 0; i < 3000 && !release_.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Must come before stop and join, which would otherwise have to wait for a /slow handler
        // still in its loop.
        release_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string Url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Polls for at least 5 s (5000 rounds of 1 ms). A failed ASSERT returns from this helper
    // alone, so the caller's checks still run.
    static void Wait(const HttpGet& get) {
        for (int i = 0; i < 5000 && !get.Done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(get.Done());
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the server's threads and the test's thread both use these two without a lock.
    std::atomic<bool> release_{false};
    std::atomic<int> slowStarted_{0};
};

TEST_F(HttpGetThreads, ResultsAreReadOnTheMainThreadOnceDone) {
    struct Case {
        const char* path;
        size_t maxBody;
        HttpGet::Result result;
        long status;
        const char* body;
        const char* error;
    };
    // An oversized reply counts as a connection error with status 0, and no part of its body is
    // kept: 8192 bytes against a limit of 1024. The 404 keeps its status but is a protocol error.
    const Case cases[] = {
        {"/ok", 1024, HttpGet::Result::Success, 200, R"({"country": "China"})", ""},
        {"/missing", 1024, HttpGet::Result::ProtocolError, 404, "", "HTTP/1.1 404"},
        {"/big", 1024, HttpGet::Result::ConnectionError, 0, "", "reply larger than 1024 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Constructing the object starts the request; there is no separate start call. The options
        // are the time-out in seconds and the largest body accepted.
        HttpGet get(Url(c.path), HttpGet::Options{5, c.maxBody});
        Wait(get);
        EXPECT_EQ(get.result(), c.result);
        EXPECT_EQ(get.status(), c.status);
        EXPECT_EQ(get.body(), c.body);
        EXPECT_EQ(get.error(), c.error);
    }
}

TEST_F(HttpGetThreads, DestroyedMidTransferItStopsAndJoins) {
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner block makes the destructor run before the time is checked. The request's own
        // time-out is 10 s, so ending in under 10 s also rules out that it was simply waited out.
        HttpGet get(Url("/slow"), HttpGet::Options{10, 1024});
        while (slowStarted_.load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_FALSE(get.Done());
    }
    // Cancelled through the progress callback: the server would hold the reply for 30 s.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

TEST_F(HttpGetThreads, ATimeoutEndsTheRequestWithAConnectionError) {
    // 0.2 s is far shorter than /slow holds its reply, so the time-out has to end the request.
    HttpGet get(Url("/slow"), HttpGet::Options{0.2f, 1024});
    Wait(get);
    EXPECT_EQ(get.result(), HttpGet::Result::ConnectionError);
    EXPECT_FALSE(get.error().empty());
}

}  // namespace
