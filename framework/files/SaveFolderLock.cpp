/*
 * Guards a save folder with an flock on the folder's own descriptor, kept in fd_ while the lock is
 * held. The two static helpers look at the folder's contents and do not touch fd_;
 * RemoveStaleTempFiles relies on the caller having acquired the lock.
 */
#include "framework/files/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace fs = std::filesystem;

bool SaveFolderLock::Acquire(const std::string& folder, std::string& error) {
    // An flock belongs to the open descriptor, so a lock this object still held on the same folder
    // would block the new one. After a failed Acquire nothing is held.
    Release();
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A failed create_directories shows up here as a failed open. O_CLOEXEC keeps the descriptor,
    // and the lock with it, from programs started by exec.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot use the save folder " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may change errno.
        const int e = errno;
        ::close(fd);
        error = e == EWOULDBLOCK ? "another idlemall is already running with the save folder " + folder
                                 : "cannot lock the save folder " + folder + ": " + std::strerror(e);
        return false;
    }
    fd_ = fd;
    return true;
}

void SaveFolderLock::Release() {
    if (fd_ < 0) return;
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

int SaveFolderLock::RemoveStaleTempFiles(const std::string& folder) {
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        std::error_code sec;
        // symlink_status does not follow links, so a link to a directory counts as a link and is
        // removed; unlink takes the link and leaves its target.
        if (p.extension() != ".tmp" || it->symlink_status(sec).type() == fs::file_type::directory) continue;
        if (::unlink(p.c_str()) == 0) {
            ++removed;
            engine::Log::Info("removed the unfinished save " + p.filename().string());
        }
    }
    return removed;
}

bool SaveFolderLock::RefuseLinkedFiles(const std::string& folder, const std::vector<std::string>& names,
                                       std::string& error) {
    for (const std::string& name : names) {
        const fs::path p = fs::path(folder) / name;
        std::error_code ec;
        // A name that does not exist yet is no link and passes.
        if (!fs::is_symlink(fs::symlink_status(p, ec))) continue;
        const fs::path target = fs::read_symlink(p, ec);
        error = "the save file " + p.string() + " is a symbolic link (to " + target.string() +
                "); idlemall keeps its saves as plain files in the save folder and would replace the link: "
                "put the file itself in its place, or choose another --save-dir";
        return false;
    }
    return true;
}
