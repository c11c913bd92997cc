#pragma once
// The debug console's door into the engine log. Messages may come from any thread (the save
// writer's worker, a library's thread): the listener only queues them, with the stack of the
// thread that logged; the main thread takes them in with Take() once per frame.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

class LogSink {
public:
    struct Message {
        engine::LogLevel level = engine::LogLevel::Info;
        std::string text;
        std::string stackTrace;
    };
    // Messages waiting beyond this many are dropped (and counted) rather than growing memory
    // without bound while no frame runs.
    static constexpr size_t kMaxQueued = 10000;

    LogSink() = default;
    ~LogSink() { Stop(); }
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void Start();
    void Stop();
    bool Started() const { return id_ != 0; }
    // Any thread.
    void Push(engine::LogLevel level, const std::string& text);
    // Main thread: everything queued so far, in the order it was logged.
    std::vector<Message> Take();
    size_t Dropped() const;

    // The calling thread's stack, one frame per line, demangled where possible.
    static std::string CurrentStackTrace(int skipFrames);

private:
    mutable std::mutex mutex_;
    std::vector<Message> queue_;
    size_t dropped_ = 0;
    int id_ = 0;
};
