/*
 * Does the file work behind the header's templates: they turn objects into bytes and back, and the
 * functions here write, queue, read and log. Direct and queued writes both end in WriteBytes,
 * where lockObj lets one run at a time.
 */
#include "framework/files/BinarySerializHelp.h"

#include "engine/FileRead.h"
#include "engine/FileWrite.h"
#include "engine/Log.h"
#include "engine/Worker.h"

std::mutex BinarySerializHelp::lockObj;

namespace {

std::function<bool(std::string_view)>& Hook() {
    static std::function<bool(std::string_view)> hook;
    return hook;
}

}  // namespace

void BinarySerializHelp::SetWriteHook(std::function<bool(std::string_view step)> hook) {
    // The same lock as WriteBytes, so the hook cannot be swapped in the middle of a write.
    std::lock_guard<std::mutex> lock(lockObj);
    Hook() = std::move(hook);
}

bool BinarySerializHelp::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::lock_guard<std::mutex> lock(lockObj);
    if (path.empty()) return false;
    std::string error;
    if (engine::ReplaceFile(path, bytes.data(), bytes.size(), error, Hook())) return true;
    engine::Log::Error("写入" + path + "失败:" + error);
    return false;
}

void BinarySerializHelp::PostWrite(const std::string& path, std::shared_ptr<std::vector<uint8_t>> bytes) {
    // The task shares ownership of the bytes, keeping them alive until the worker has run. Nobody
    // receives the result of WriteBytes, so a failed queued write shows only in the log.
    engine::Worker::Shared().Post([path, bytes = std::move(bytes)] { WriteBytes(path, *bytes); });
}

void BinarySerializHelp::WaitForPendingWrites() { engine::Worker::Shared().WaitIdle(); }

bool BinarySerializHelp::ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    return engine::ReadRegularFile(path, kMaxFileBytes, out, error);
}

void BinarySerializHelp::LogReadFailure(const std::string& typeName, const std::string& reason) {
    engine::Log::Error("读取" + typeName + "数据失败:" + reason);
}
