#pragma once
// Writes and reads saved object graphs (MS-NRBF) to and from files.
// Writing is crash-safe: the bytes go to a temporary file in the same folder, which is synced
// and renamed over the target, so a failed write leaves the previous file whole; whatever stands
// at the temporary name (a FIFO, a link, a directory) is cleared first and never written
// through (engine::ReplaceFile). The graph is
// serialised on the calling thread (so the game may go on changing it) and, for
// SerializeObjByThread, written on the engine worker; one write at a time under `lockObj`.
#include "engine/serial/Serializer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

class BinarySerializHelp {
public:
    // Held for the whole of each write, whichever file it targets.
    static std::mutex lockObj;

    // Serialises now, writes on the worker; returns at once. A missing object or an empty
    // path does nothing.
    template <engine::serial::Described T>
    static void SerializeObjByThread(const std::string& path, const T* obj) {
        if (!obj || path.empty()) return;
        auto bytes = std::make_shared<std::vector<uint8_t>>(engine::serial::Serialize(*obj));
        PostWrite(path, std::move(bytes));
    }

    // Serialises and writes on the calling thread.
    template <engine::serial::Described T>
    static void SerializeObj(const std::string& path, const T* obj) {
        WriteFileByBinary(path, obj);
    }

    template <engine::serial::Described T>
    static bool WriteFileByBinary(const std::string& path, const T* obj) {
        if (!obj || path.empty()) {
            std::lock_guard<std::mutex> lock(lockObj);
            return false;
        }
        return WriteBytes(path, engine::serial::Serialize(*obj));
    }

    // Reads one graph. A root of another class gives nothing and IsSuccess false without a log;
    // any other failure logs "读取{0}数据失败:{1}" (a path that is not a regular file, or a file
    // past kMaxFileBytes, is such a failure).
    template <engine::serial::Described T>
    static std::shared_ptr<T> DeserializeObj(const std::string& path, bool& IsSuccess) {
        IsSuccess = false;
        std::vector<uint8_t> bytes;
        std::string error;
        if (!ReadFile(path, bytes, error)) {
            LogReadFailure(T::Describe().Name(), error);
            return nullptr;
        }
        auto result = engine::serial::Deserialize<T>(std::move(bytes));
        if (result.status == engine::serial::ReadStatus::WrongType) return nullptr;
        if (!result.Ok()) {
            LogReadFailure(T::Describe().Name(), result.error);
            return nullptr;
        }
        IsSuccess = true;
        return result.value;
    }

    // A saved graph is a few kilobytes; a file past this is not one of ours and is not read.
    static constexpr size_t kMaxFileBytes = 64u << 20;

    // The crash-safe write, under lockObj. Logs "写入{path}失败:{reason}" and returns false on
    // failure.
    static bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // Blocks until every queued write has finished (quit and focus loss call this).
    static void WaitForPendingWrites();

    // Tests only: called before each step of a write ("write", "sync", "rename"); returning
    // false makes that step fail as an I/O error would.
    static void SetWriteHook(std::function<bool(std::string_view step)> hook);

private:
    static void PostWrite(const std::string& path, std::shared_ptr<std::vector<uint8_t>> bytes);
    static bool ReadFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);
    static void LogReadFailure(const std::string& typeName, const std::string& reason);
};
