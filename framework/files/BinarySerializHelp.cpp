#include "framework/files/BinarySerializHelp.h"

#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/Worker.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

std::mutex BinarySerializHelp::lockObj;

namespace {

std::function<bool(std::string_view)>& Hook() {
    static std::function<bool(std::string_view)> hook;
    return hook;
}

// Runs the test hook for a step; false means the step is to fail.
bool StepAllowed(std::string_view step) {
    auto& hook = Hook();
    return !hook || hook(step);
}

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void BinarySerializHelp::SetWriteHook(std::function<bool(std::string_view step)> hook) {
    std::lock_guard<std::mutex> lock(lockObj);
    Hook() = std::move(hook);
}

bool BinarySerializHelp::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(lockObj);
    if (path.empty()) return false;
    const std::filesystem::path target(path);
    const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    const std::string tmp = path + ".tmp";
    auto fail = [&](const std::string& reason) {
        engine::Log::Error("写入" + path + "失败:" + reason);
        ::unlink(tmp.c_str());
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText());
    const bool allowed = StepAllowed("write");
    if (!allowed || !WriteAll(fd, bytes.data(), bytes.size())) {
        const std::string reason = allowed ? ErrnoText() : "write failed";
        ::close(fd);
        return fail(reason);
    }
    if (!StepAllowed("sync") || ::fsync(fd) != 0) {
        ::close(fd);
        return fail("sync failed");
    }
    if (::close(fd) != 0) return fail(ErrnoText());
    if (!StepAllowed("rename") || ::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename failed");
    // The rename is durable once the folder is synced; a folder that cannot be synced still
    // holds the complete new file.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

void BinarySerializHelp::PostWrite(const std::string& path, std::shared_ptr<std::vector<uint8_t>> bytes) {
    engine::Worker::Shared().Post([path, bytes = std::move(bytes)] { WriteBytes(path, *bytes); });
}

void BinarySerializHelp::WaitForPendingWrites() { engine::Worker::Shared().WaitIdle(); }

bool BinarySerializHelp::ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    return engine::ReadRegularFile(path, kMaxFileBytes, out, error);
}

void BinarySerializHelp::LogReadFailure(const std::string& typeName, const std::string& reason) {
    engine::Log::Error("读取" + typeName + "数据失败:" + reason);
}
