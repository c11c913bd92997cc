#pragma once
// Reading a whole file that the program itself wrote (saves, stores) without trusting what is
// at the path now: only a regular file counts (a directory, a FIFO or a device is refused
// without blocking), and a file larger than the caller's cap is refused before any allocation.
// Shipped data files, which the program only reads, are read whole with ReadFile.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// False with a one-line reason when the path is missing, not a regular file, larger than
// `maxBytes` or cannot be read; `out` then holds nothing.
bool ReadRegularFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out, std::string& error);

// The whole of a shipped data file (scenes, templates, tables) as bytes in a string; nothing when
// it cannot be opened.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
