#include "services/AnalyticsFile.h"

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "services/ServiceSettings.h"

namespace {

std::atomic<bool> g_enabled{false};

void Write(nlohmann::json line) {
    if (!g_enabled) return;
    line["time"] = engine::Time::timeAsDouble();
    const std::string path = AnalyticsFile::Path();
    std::ofstream out(path, std::ios::binary | std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        // Once: a full disk or a read-only folder must not flood the log.
        static std::atomic<bool> reported{false};
        if (!reported.exchange(true)) engine::Log::Error("统计事件文件写入失败：" + path);
    }
}

}  // namespace

void AnalyticsFile::SetEnabled(bool enabled) { g_enabled = enabled; }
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
