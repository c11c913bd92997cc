#pragma once
// Zip-archive extraction with overridable hooks. An entry whose path would land outside the
// output folder (absolute, "..", through a link) is skipped; link entries are not created.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct ZipEntry {
    std::string name;
    bool isDirectory = false;
    uint64_t size = 0;
};

class UnZip {
public:
    virtual ~UnZip() = default;

    // Extract this entry? (default: yes)
    virtual bool OnPreUnzip(const ZipEntry& entry) { return true; }
    // After an entry's file is written.
    virtual void OnPostUnzip(const ZipEntry& entry) {}
    // Once per extraction, with its result.
    virtual void OnFinished(bool result) {}

    static bool UnzipFile(const std::string& archivePath, const std::string& outputPath, const std::string& password = "",
                          UnZip* unzipCallBack = nullptr);
    static bool UnzipFile(const std::vector<uint8_t>& archiveBytes, const std::string& outputPath,
                          const std::string& password = "", UnZip* unzipCallBack = nullptr);
    static bool UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password = "",
                          UnZip* unzipCallBack = nullptr);

private:
    static bool Extract(const std::vector<uint8_t>& bytes, const std::string& outputPath, const std::string& password,
                        UnZip* hooks);
};
