/*
 * Passes each message to stderr, when the echo is on, and to the subscribed listeners. Write
 * copies the listener list under the lock and calls the listeners after releasing it. LogCapture
 * is built on the same path: it subscribes a listener that appends to its own buffer, which has a
 * separate mutex, and its query methods read that buffer.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    // Ids rise with each subscription and the map is ordered, so listeners run in the order they
    // subscribed. The shared_ptr lets Write keep a listener function alive while it is being
    // removed.
    std::map<int, std::shared_ptr<Log::Listener>> listeners;
    int nextId = 1;
    std::atomic<bool> enabled{true};
    // Only the presence of the variable counts: even a value of 0 turns the echo on. It is read
    // once, when the state is first built.
    std::atomic<bool> echo{std::getenv("IDLEMALL_LOG_ECHO") != nullptr};
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    // Reached only by a value cast from outside the enum.
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (!s.enabled.load(std::memory_order_relaxed)) return;
    // A string_view need not end in a zero byte, which c_str() below provides; listeners also take
    // a std::string.
    std::string message(text);
    std::vector<std::shared_ptr<Listener>> targets;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        targets.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners) targets.push_back(l);
        if (s.echo.load(std::memory_order_relaxed)) {
            std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), message.c_str());
        }
    }
    // The lock is released by now, so a listener may itself call Subscribe or Unsubscribe without
    // a deadlock.
    for (auto& l : targets) (*l)(level, message);
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }
void Log::SetEcho(bool echo) { State().echo = echo; }

int Log::Subscribe(Listener listener) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    int id = s.nextId++;
    s.listeners[id] = std::make_shared<Listener>(std::move(listener));
    return id;
}

void Log::Unsubscribe(int id) {
    LogState& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.listeners.erase(id);
}

struct LogCapture::Impl {
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

LogCapture::LogCapture() : impl_(new Impl) {
    // The buffer must exist before Subscribe, since another thread may log as soon as the listener
    // is registered.
    Impl* impl = impl_;
    id_ = Log::Subscribe([impl](LogLevel level, const std::string& text) {
        std::lock_guard<std::mutex> lock(impl->mutex);
        impl->entries.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    Log::Unsubscribe(id_);
    delete impl_;
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->entries;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts entries, not occurrences: one entry "aa aa" counts once for "aa". Empty text matches each
// entry.
size_t LogCapture::Count(std::string_view text) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    size_t n = 0;
    for (auto& e : impl_->entries)
        if (e.text.find(text) != std::string::npos) ++n;
    return n;
}

size_t LogCapture::CountLevel(LogLevel level) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    size_t n = 0;
    for (auto& e : impl_->entries)
        if (e.level == level) ++n;
    return n;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<std::string> out;
    for (auto& e : impl_->entries) out.push_back(e.text);
    return out;
}

void LogCapture::Clear() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->entries.clear();
}

}  // namespace engine
