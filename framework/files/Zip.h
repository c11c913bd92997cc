#pragma once
// Zip-archive creation over libzip. Entries are stored uncompressed.
#include <string>
#include <vector>

struct zip;

class Zip {
public:
    // Adds every file below the folder as an entry named after the file alone (files of
    // sub-folders land at the archive's top level). The top-level call (no writer) creates
    // the archive and closes it after the last entry. Returns false, logged, on failure.
    static bool ZipFile(std::string folderPath, const std::string& archivePath, struct zip* writer = nullptr);
    // Adds each listed file as an entry named after the file.
    static bool ZipFile(const std::vector<std::string>& filePaths, const std::string& archivePath);
};
