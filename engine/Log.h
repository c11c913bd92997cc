#pragma once
// The engine log: three levels, an on/off switch, listeners and a test capture.
// Thread-safe: the save writer logs from its worker thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Release mode switches the logger off: nothing reaches listeners or the echo.
    static void SetEnabled(bool enabled);
    static bool Enabled();

    // Echo to stderr (the executable turns it on; tests leave it off unless IDLEMALL_LOG_ECHO is set).
    static void SetEcho(bool echo);

    static int Subscribe(Listener listener);
    static void Unsubscribe(int id);
};

// Records every message written while it lives. Tests use it to assert exact log texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(std::string_view text) const;          // any entry containing text
    size_t Count(std::string_view text) const;           // entries containing text
    size_t CountLevel(LogLevel level) const;
    std::vector<std::string> Texts() const;
    void Clear();

private:
    struct Impl;
    Impl* impl_;
    int id_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
