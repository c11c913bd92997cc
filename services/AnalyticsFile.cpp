#include "services/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "services/ServiceSettings.h"

namespace {

std::atomic<bool> g_enabled{false};
// Set by the first failure: the run goes on without analytics rather than retrying each event.
std::atomic<bool> g_failed{false};

void GiveUp(const std::string& path, const std::string& reason) {
    if (!g_failed.exchange(true)) engine::Log::Error("统计事件文件写入失败：" + path + "（" + reason + "），本次运行不再记录统计事件");
}

// Appends one line. Opened each time without blocking (a FIFO there would wait for a reader)
// and without following a link (the line would land outside the save folder); only a regular
// file takes it.
void AppendLine(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return GiveUp(path, std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return GiveUp(path, "not a regular file");
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return GiveUp(path, reason);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::close(fd);
}

void Write(nlohmann::json line) {
    if (!g_enabled || g_failed) return;
    line["time"] = engine::Time::timeAsDouble();
    AppendLine(AnalyticsFile::Path(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
}

}  // namespace

void AnalyticsFile::SetEnabled(bool enabled) {
    g_enabled = enabled;
    g_failed = false;
}
bool AnalyticsFile::Enabled() { return g_enabled; }

std::string AnalyticsFile::Path() {
    return engine::Application::PersistentDataPath() + "/" + ServiceSettings::Get().analyticsFileName;
}

void AnalyticsFile::Append(const std::string& name, const std::string& key, const std::string& value) {
    Write({{"name", name}, {"params", {{key, value}}}});
}

void AnalyticsFile::Append(const std::string& name, const std::string& key, double value) {
    Write({{"name", name}, {"params", {{key, value}}}});
}
