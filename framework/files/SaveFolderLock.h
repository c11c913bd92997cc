#pragma once
// One game process per save folder. Two processes on the same folder would overwrite each
// other's saves through the same temporary names, so the second one is refused. The lock is
// held with flock on the folder itself, which no file deleted inside it can drop; the system
// releases it when the process ends, however it ends.
#include <string>
#include <vector>

class SaveFolderLock {
public:
    SaveFolderLock() = default;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock() { Release(); }

    // Creates the folder if needed and takes the lock; false with a one-line reason when another
    // process holds it or the folder cannot be used.
    bool Acquire(const std::string& folder, std::string& error);
    void Release();
    bool Held() const { return fd_ >= 0; }

    // Removes what a killed write (or anyone else) left at the temporary names ("NAME.tmp": a
    // file, a link, a FIFO; a directory there is the writer's to move aside). Call with the lock
    // held, so no write of another process is cut short. Returns how many.
    static int RemoveStaleTempFiles(const std::string& folder);

    // The saves are plain files of the folder: a link at one of `names` would be read through
    // and then replaced by the first save, so the game refuses to start on it. False with a
    // one-line reason naming the link and where it points.
    static bool RefuseLinkedFiles(const std::string& folder, const std::vector<std::string>& names, std::string& error);

private:
    int fd_ = -1;
};
