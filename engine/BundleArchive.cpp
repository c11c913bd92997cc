/*
 * Reads and writes zip archives that start at a byte offset inside a file. Open indexes the
 * entries by full name and by stem; Read and ReadAsset look up an index there and load the bytes
 * through ReadIndex. Write builds the archive in memory and then puts it on disk behind zero
 * padding, so Open with the same offset finds it. An opened bundle owns its libzip handle until it
 * is destroyed.
 */
#include "engine/BundleArchive.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

std::unique_ptr<BundleArchive> BundleArchive::Open(const std::string& path, uint64_t offset) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // Both numbers are unsigned, so for a file shorter than the offset the subtraction below would
    // wrap.
    if (ec || size < offset) return nullptr;
    zip_error_t error;
    zip_error_init(&error);
    // The source covers just the bytes after the offset, so positions inside the zip count from
    // there.
    zip_source_t* src = zip_source_file_create(path.c_str(), offset, static_cast<zip_int64_t>(size - offset), &error);
    if (!src) {
        zip_error_fini(&error);
        return nullptr;
    }
    zip_t* za = zip_open_from_source(src, ZIP_RDONLY, &error);
    zip_error_fini(&error);
    if (!za) {
        // libzip takes over the source only when opening succeeds; on failure it still has to be
        // freed here.
        zip_source_free(src);
        return nullptr;
    }
    std::unique_ptr<BundleArchive> bundle(new BundleArchive());
    bundle->path_ = path;
    bundle->archive_ = za;
    zip_int64_t n = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* name = zip_get_name(za, static_cast<zip_uint64_t>(i), 0);
        if (!name) continue;
        std::string entry(name);
        bundle->byName_.emplace(entry, static_cast<uint64_t>(i));
        // "ui/shop.prefab" has the stem "shop". If "icons/shop.png" follows, it can be reached by
        // its full name only.
        std::string stem = fs::path(entry).filename().stem().string();
        bundle->byStem_.emplace(stem, static_cast<uint64_t>(i));  // the first entry of a stem wins
    }
    return bundle;
}

BundleArchive::~BundleArchive() {
    // Discarding closes the archive without writing anything back.
    if (archive_) zip_discard(archive_);
}

std::vector<std::string> BundleArchive::EntryNames() const {
    std::vector<std::string> names;
    names.reserve(byName_.size());
    for (const auto& [name, index] : byName_) names.push_back(name);
    return names;
}

bool BundleArchive::Contains(std::string_view entry) const { return byName_.count(std::string(entry)) != 0; }

std::optional<std::string> BundleArchive::ReadIndex(uint64_t index) const {
    zip_stat_t st;
    zip_stat_init(&st);
    // The buffer is sized from this record, so an entry of unknown size cannot be read.
    if (zip_stat_index(archive_, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
    zip_file_t* f = zip_fopen_index(archive_, index, 0);
    if (!f) return std::nullopt;
    std::string bytes(static_cast<size_t>(st.size), '\0');
    // An empty entry skips the read and gives an empty string, which differs from the nullopt of a
    // failure.
    zip_int64_t got = bytes.empty() ? 0 : zip_fread(f, bytes.data(), bytes.size());
    zip_fclose(f);
    // A short read fails as a whole; partial contents are not returned.
    if (got < 0 || static_cast<uint64_t>(got) != st.size) return std::nullopt;
    return bytes;
}

std::optional<std::string> BundleArchive::Read(std::string_view entry) const {
    auto it = byName_.find(std::string(entry));
    if (it == byName_.end()) return std::nullopt;
    return ReadIndex(it->second);
}

std::optional<std::string> BundleArchive::ReadAsset(std::string_view assetName) const {
    std::string key(assetName);
    // An exact entry name goes before a stem, so an entry called "shop" hides "ui/shop.prefab"
    // from the key "shop".
    if (auto it = byName_.find(key); it != byName_.end()) return ReadIndex(it->second);
    if (auto it = byStem_.find(key); it != byStem_.end()) return ReadIndex(it->second);
    return std::nullopt;
}

bool BundleArchive::Write(const std::string& path, uint64_t offset,
                          const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string zipBytes;
    if (entries.empty()) {
        // libzip writes no file for an empty archive: an end-of-central-directory record alone.
        zipBytes = std::string("PK\x05\x06", 4) + std::string(18, '\0');
    } else {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &error);
        zip_t* za = mem ? zip_open_from_source(mem, ZIP_TRUNCATE, &error) : nullptr;
        zip_error_fini(&error);
        if (!za) {
            if (mem) zip_source_free(mem);
            Log::Error("bundle " + path + ": cannot create the archive");
            return false;
        }
        // zip_close releases the archive's hold on the source. This extra reference keeps the
        // finished bytes readable afterwards, and each path below must free it once.
        zip_source_keep(mem);
        bool ok = true;
        for (const auto& [name, bytes] : entries) {
            // The final 0 leaves the buffer with the caller: libzip reads it during zip_close, so
            // the entries must stay unchanged until then.
            zip_source_t* s = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
            if (!s || zip_file_add(za, name.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                // A source that was not added still belongs to this code.
                if (s) zip_source_free(s);
                ok = false;
                break;
            }
        }
        // The archive is put together in zip_close, so errors in the data can surface here. After
        // a failed close the handle is still open and needs the discard.
        if (!ok || zip_close(za) != 0) {
            zip_discard(za);
            zip_source_free(mem);
            Log::Error("bundle " + path + ": cannot add the entries");
            return false;
        }
        // Read the finished archive back out of the memory source.
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_source_stat(mem, &st) != 0 || zip_source_open(mem) != 0) {
            zip_source_free(mem);
            Log::Error("bundle " + path + ": cannot read the archive back");
            return false;
        }
        zipBytes.resize(static_cast<size_t>(st.size));
        zip_int64_t got = zip_source_read(mem, zipBytes.data(), zipBytes.size());
        zip_source_close(mem);
        zip_source_free(mem);
        if (got < 0 || static_cast<uint64_t>(got) != st.size) {
            Log::Error("bundle " + path + ": cannot read the archive back");
            return false;
        }
    }
    std::error_code ec;
    // A failure here is not tested directly; opening the stream then fails, and the check after
    // close reports it.
    if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string padding(static_cast<size_t>(offset), '\0');
    out.write(padding.data(), static_cast<std::streamsize>(padding.size()));
    out.write(zipBytes.data(), static_cast<std::streamsize>(zipBytes.size()));
    out.close();
    // Tested after close, so that a failed final flush counts too.
    if (!out) {
        Log::Error("bundle " + path + ": cannot write the file");
        return false;
    }
    return true;
}

}  // namespace engine
