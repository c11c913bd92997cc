/*
 * Builds archives through libzip: Create opens one, AddFile queues a file's bytes, and Close makes
 * libzip write it out. A file that fails does not stop the others; the archive is still closed
 * with what could be added, and the result is false. Entries carry the bare file name, so files of
 * the same name from different folders share one entry and the last one added stays.
 */
#include "framework/files/Zip.h"

#include "engine/Log.h"

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogPrefix = "[ZipUtility.ZipFile]: ";

zip_t* Create(const std::string& archivePath) {
    int err = 0;
    // Truncation discards the entries of an archive that already exists at this path.
    zip_t* za = zip_open(archivePath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        zip_error_t e;
        zip_error_init_with_code(&e, err);
        engine::Log::Error(std::string(kLogPrefix) + archivePath + ": " + zip_error_strerror(&e));
        zip_error_fini(&e);
    }
    return za;
}

bool AddFile(zip_t* za, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string(kLogPrefix) + "could not read " + file.string());
        return false;
    }
    std::vector<char> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // libzip reads the data when the archive is closed, so it gets its own copy to free.
    void* copy = std::malloc(std::max<size_t>(data.size(), 1));
    // At least one byte is requested because malloc(0) may return null, which would look like a
    // failure for an empty file.
    if (!copy) return false;
    if (!data.empty()) std::memcpy(copy, data.data(), data.size());
    zip_source_t* src = zip_source_buffer(za, copy, data.size(), 1);
    if (!src) {
        // Without a source nothing owns the copy yet. Once the source exists, it frees the copy
        // itself (last argument 1).
        std::free(copy);
        return false;
    }
    const zip_int64_t index = zip_file_add(za, file.filename().string().c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // A failed add leaves the source with the caller; freeing it also frees the copy.
        zip_source_free(src);
        engine::Log::Error(std::string(kLogPrefix) + zip_strerror(za));
        return false;
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), std::time(nullptr), 0);
    return true;
}

bool Close(zip_t* za, const std::string& archivePath) {
    if (zip_close(za) != 0) {
        engine::Log::Error(std::string(kLogPrefix) + archivePath + ": " + zip_strerror(za));
        // A failed close leaves the archive open, so it must be discarded to release it, after its
        // error text has been read.
        zip_discard(za);
        return false;
    }
    return true;
}

}  // namespace

bool Zip::ZipFile(std::string folderPath, const std::string& archivePath, struct zip* writer) {
    if (folderPath.empty() || (folderPath.back() != '/' && folderPath.back() != fs::path::preferred_separator))
        folderPath += '/';
    // Nested calls receive the open archive as their writer, so only the outermost call creates
    // and closes it.
    const bool top = writer == nullptr;
    zip_t* za = writer;
    if (top && !(za = Create(archivePath))) return false;
    bool ok = true;
    std::error_code ec;
    std::vector<fs::directory_entry> entries;
    for (const auto& e : fs::directory_iterator(folderPath, ec)) entries.push_back(e);
    if (ec) {
        engine::Log::Error(std::string(kLogPrefix) + folderPath + ": " + ec.message());
        ok = false;
    }
    // A fixed order, so that the same folder gives the same archive.
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.path() < b.path(); });
    // The call stands before "&& ok" so that it runs even after an earlier failure.
    for (const auto& e : entries) {
        if (e.is_directory(ec))
            ok = ZipFile(e.path().string(), archivePath, za) && ok;
        else if (e.is_regular_file(ec))
            ok = AddFile(za, e.path()) && ok;
    }
    if (top) ok = Close(za, archivePath) && ok;
    return ok;
}

bool Zip::ZipFile(const std::vector<std::string>& filePaths, const std::string& archivePath) {
    zip_t* za = Create(archivePath);
    if (!za) return false;
    bool ok = true;
    for (const auto& f : filePaths) ok = AddFile(za, f) && ok;
    // Close comes first for the same reason: the archive must be closed even when a file failed.
    return Close(za, archivePath) && ok;
}
