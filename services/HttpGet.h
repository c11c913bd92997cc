#pragma once
// One HTTP GET (libcurl) on a thread of its own, so the frame never waits for the network. The
// main thread creates it and polls Done(); once Done() is true the result is read on the main
// thread. The reply is capped in size, the transfer in time, and only http and https are
// allowed. Destroying it cancels a transfer still running and joins its thread.
#include <atomic>
#include <cstddef>
#include <string>
#include <thread>

class HttpGet {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };
    struct Options {
        float timeoutSeconds = 10;
        size_t maxBodyBytes = 64 * 1024;
    };

    HttpGet(std::string url, Options options);
    ~HttpGet();
    HttpGet(const HttpGet&) = delete;
    HttpGet& operator=(const HttpGet&) = delete;

    bool Done() const { return done_.load(std::memory_order_acquire); }
    // Valid once Done().
    Result result() const { return result_; }
    const std::string& error() const { return error_; }
    const std::string& body() const { return body_; }
    long status() const { return status_; }

private:
    void Run();
    static size_t OnData(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, long long, long long, long long, long long);

    const std::string url_;
    const Options options_;
    std::atomic<bool> done_{false};
    std::atomic<bool> cancel_{false};
    // Written by the request's thread before done_ is set; read by the main thread after.
    Result result_ = Result::InProgress;
    std::string error_;
    std::string body_;
    long status_ = 0;
    bool tooLarge_ = false;
    std::thread thread_;
};
