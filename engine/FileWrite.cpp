#include "engine/FileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/Clock.h"
#include "engine/Log.h"

namespace engine {
namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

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

// The name still holds the file we created (not one swapped in since).
bool StillOurs(const std::string& tmp, const struct stat& mine) {
    struct stat now {};
    return ::lstat(tmp.c_str(), &now) == 0 && S_ISREG(now.st_mode) && now.st_dev == mine.st_dev &&
           now.st_ino == mine.st_ino;
}

}  // namespace

bool MoveAside(const std::string& path, std::string& movedTo, std::string& error) {
    const DateTime now = Clock::Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    movedTo = path + ".bad-" + stamp;
    for (int n = 1; Exists(movedTo) && n < 1000; ++n) movedTo = path + ".bad-" + stamp + "-" + std::to_string(n);
    if (::rename(path.c_str(), movedTo.c_str()) != 0) {
        error = ErrnoText();
        return false;
    }
    return true;
}

bool ClearTempName(const std::string& tmp, std::string& error) {
    struct stat st {};
    if (::lstat(tmp.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        error = "cannot look at " + tmp + ": " + ErrnoText();
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (::unlink(tmp.c_str()) == 0 || errno == ENOENT) return true;
        error = "cannot remove " + tmp + ": " + ErrnoText();
        return false;
    }
    std::string movedTo;
    if (!MoveAside(tmp, movedTo, error)) {
        error = "a directory takes the temporary name " + tmp + " and cannot be moved aside: " + error;
        return false;
    }
    Log::Warning("a directory took the temporary name " + tmp + "; moved aside to " + movedTo);
    return true;
}

bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size, std::string& error,
                 const FileStepHook& hook) {
    auto allowed = [&](std::string_view step) { return !hook || hook(step); };
    const std::string tmp = path + ".tmp";
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    // O_EXCL refuses whatever appears at the name between clearing it and the open (a link
    // included, wherever it points); a few tries, then the write gives up.
    int fd = -1;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        if (!ClearTempName(tmp, error)) return false;
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) {
            error = ErrnoText();
            return false;
        }
    }
    if (fd < 0) {
        error = "the temporary name " + tmp + " keeps being taken";
        return false;
    }
    struct stat mine {};
    ::fstat(fd, &mine);
    // Only our own file is removed on failure.
    auto fail = [&](const std::string& reason) {
        if (StillOurs(tmp, mine)) ::unlink(tmp.c_str());  // checked while still open, as below
        if (fd >= 0) ::close(fd);
        error = reason;
        return false;
    };
    if (!allowed("write")) return fail("write failed");
    if (!WriteAll(fd, data, size)) return fail(ErrnoText());
    if (!allowed("sync") || ::fsync(fd) != 0) return fail("sync failed");
    if (!allowed("rename")) return fail("rename failed");
    // Still open while the name is checked and renamed: an open file's inode cannot be freed and
    // handed to a file swapped in at the name, so a matching inode is our file.
    if (!StillOurs(tmp, mine)) {
        ::close(fd);
        error = "the temporary file " + tmp + " was replaced by someone else; nothing renamed";
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) return fail("rename failed: " + ErrnoText());
    const int closed = ::close(fd);
    fd = -1;
    // The data is synced and in place; a late close error leaves the new file whole.
    if (closed != 0) Log::Warning("closing " + path + " after the write failed: " + ErrnoText());
    // The rename is durable once the folder is synced; a folder that cannot be synced still
    // holds the complete new file.
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace engine
