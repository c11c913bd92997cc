#pragma once
// Replacing a whole file that the program owns, without trusting what is at its temporary name.
// The bytes go to "<path>.tmp" in the same folder, created afresh: whatever a killed write or
// someone else left at that name is removed first (a directory there is moved aside), and the
// file is opened so that it can neither follow a link nor wait for a FIFO's reader. It is synced
// and renamed over the target only while the name still holds that very file, so a write never
// renames a file another process put there; then the folder is synced. A failure leaves the
// previous target whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Called before the steps "write", "sync" and "rename"; false makes the step fail as an I/O
// error would (tests).
using FileStepHook = std::function<bool(std::string_view step)>;

// False with a one-line reason in `error`.
bool ReplaceFile(const std::string& path, const uint8_t* data, size_t size, std::string& error,
                 const FileStepHook& hook = {});

// Makes the temporary name free: removes any file, link, FIFO or socket there; a directory is
// moved aside (see MoveAside) and the move logged. False with a reason when the name stays taken.
bool ClearTempName(const std::string& tmp, std::string& error);

// Renames `path` to "<path>.bad-YYYYMMDD-HHMMSS" (the device clock; "-N" added while taken), so
// that what was there is kept for a look and the name is free. False with a reason on failure;
// `movedTo` is the new name.
bool MoveAside(const std::string& path, std::string& movedTo, std::string& error);

}  // namespace engine
