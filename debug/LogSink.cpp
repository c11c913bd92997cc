/*
 * Collects engine log messages from whichever thread writes them and hands them over in batches.
 * Start subscribes a listener that joins each message with the logging thread's stack and queues
 * it; Take empties the queue, and Stop ends the subscription. One mutex guards both the waiting
 * messages and the dropped count.
 */
#include "debug/LogSink.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>

void LogSink::Start() {
    // A nonzero id_ means already subscribed; a second listener would queue each message twice.
    if (id_) return;
    std::shared_ptr<Queue> q = queue_;
    id_ = engine::Log::Subscribe([q](engine::LogLevel level, const std::string& text) {
        // The stack is read on the logging thread, before the lock: it is that thread's story.
        q->Push(Message{level, text, CurrentStackTrace(1)});
    });
}

void LogSink::Stop() {
    if (!id_) return;
    engine::Log::Unsubscribe(id_);
    id_ = 0;
}

void LogSink::Push(engine::LogLevel level, const std::string& text) {
    queue_->Push(Message{level, text, CurrentStackTrace(1)});
}

void LogSink::Queue::Push(Message m) {
    std::lock_guard<std::mutex> lock(mutex);
    // A full queue keeps its oldest messages and loses the new one.
    if (messages.size() >= kMaxQueued) {
        ++dropped;
        return;
    }
    messages.push_back(std::move(m));
}

std::vector<LogSink::Message> LogSink::Take() {
    std::vector<Message> out;
    std::lock_guard<std::mutex> lock(queue_->mutex);
    // The swap holds the lock only briefly and leaves the queue empty, so no message is taken
    // twice.
    out.swap(queue_->messages);
    return out;
}

size_t LogSink::Dropped() const {
    std::lock_guard<std::mutex> lock(queue_->mutex);
    return queue_->dropped;
}

std::string LogSink::CurrentStackTrace(int skipFrames) {
    constexpr int kMaxFrames = 24;
    void* frames[kMaxFrames];
    const int n = backtrace(frames, kMaxFrames);
    // backtrace_symbols returns one allocated block for all the lines, so a single free releases
    // it.
    std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
    std::string out;
    if (!symbols) return out;
    for (int i = skipFrames; i < n; ++i) {
        std::string line = symbols.get()[i];
        // "binary(mangled+0x1f) [0x...]": show the function's readable name.
        const size_t open = line.find('('), plus = line.find('+', open == std::string::npos ? 0 : open);
        // A frame without a name, "/usr/lib/libx.so(+0x1f) [0x...]", has plus == open + 1 and goes
        // to the else branch, which leaves "libx.so(+0x1f)".
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            const std::string mangled = line.substr(open + 1, plus - open - 1);
            int status = 0;
            std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                                         std::free);
            // Plain C names such as "main" do not demangle and are kept as they are.
            line = status == 0 && name ? std::string(name.get()) : mangled;
        } else {
            const size_t sp = line.find(' ');
            if (sp != std::string::npos) line = line.substr(0, sp);
            const size_t slash = line.rfind('/');
            if (slash != std::string::npos) line = line.substr(slash + 1);
        }
        // The log's own frames say nothing about who logged.
        if (line.find("LogSink") != std::string::npos || line.rfind("std::_Function_handler", 0) == 0 ||
            line.rfind("engine::Log::", 0) == 0)
            continue;
        out += line;
        out += '\n';
    }
    return out;
}
