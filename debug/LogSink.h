#pragma once
// The debug console's door into the engine log. Messages may come from any thread (the save
// writer's worker, a library's thread): the listener only queues them, with the stack of the
// thread that logged; the main thread takes them in with Take() once per frame.
#include <cstddef>
#include <memory>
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
    // Shared with the log's listener: a message being written on another thread while the sink
    // goes lands in the queue, not in freed memory.
    struct Queue {
        std::mutex mutex;
        std::vector<Message> messages;
        size_t dropped = 0;
        void Push(Message m);
    };
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    int id_ = 0;
};
