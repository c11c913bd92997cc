/*
 * Unpacks a zip archive from a path, a byte vector or a stream into a folder. All three entry
 * points end in Extract, which works on the whole archive in memory and handles the entries in
 * order. An optional hooks object can turn entries down, hears of each file written, and gets
 * OnFinished once per call, whether it succeeds or fails.
 */
#include "framework/files/UnZip.h"

#include "engine/Log.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kLogPrefix = "[ZipUtility.UnzipFile]: ";

void Finish(UnZip* hooks, bool result) {
    if (hooks) hooks->OnFinished(result);
}

// The entry's path below `root`, or empty when it would lie outside it: absolute names,
// drive letters, ".." parts, and existing links on the way are all refused.
fs::path SafeTarget(const fs::path& root, const std::string& name) {
    // The second-character test catches drive letters such as "C:x".
    if (name.empty() || name[0] == '/' || name[0] == '\\' || (name.size() > 1 && name[1] == ':')) return {};
    fs::path rel;
    std::string part;
    std::stringstream parts(name);
    while (std::getline(parts, part, '/')) {
        std::stringstream sub(part);
        std::string piece;
        // Both slashes separate parts, so "a\b/./c" becomes a, b, c below the root.
        while (std::getline(sub, piece, '\\')) {
            // Refused wherever it stands, even in "a/../b", which would stay inside the root.
            if (piece == "..") return {};
            if (piece.empty() || piece == ".") continue;
            rel /= piece;
        }
    }
    // Names such as "./" leave no part to create.
    if (rel.empty()) return {};
    fs::path at = root;
    // Each step of the path is looked at in turn, from the first part below the root to the
    // target; a part that does not exist yet passes.
    for (const auto& piece : rel) {
        at /= piece;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return {};
    }
    return at;
}

bool IsLinkEntry(zip_t* za, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0) return false;
    // For entries made on Unix, the upper 16 bits of the attributes hold the file mode, where
    // S_ISLNK finds the link type.
    return opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

bool UnZip::UnzipFile(const std::string& archivePath, const std::string& outputPath, const std::string& password,
                      UnZip* unzipCallBack) {
    // Empty arguments are reported to the hooks but not logged.
    if (archivePath.empty() || outputPath.empty()) {
        Finish(unzipCallBack, false);
        return false;
    }
    std::ifstream in(archivePath, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string(kLogPrefix) + "could not open " + archivePath);
        Finish(unzipCallBack, false);
        return false;
    }
    // Passing a pointer selects the stream overload, which from here on reports the result to the
    // hooks.
    return UnzipFile(&in, outputPath, password, unzipCallBack);
}

bool UnZip::UnzipFile(const std::vector<uint8_t>& archiveBytes, const std::string& outputPath, const std::string& password,
                      UnZip* unzipCallBack) {
    if (archiveBytes.empty() || outputPath.empty()) {
        Finish(unzipCallBack, false);
        return false;
    }
    return Extract(archiveBytes, outputPath, password, unzipCallBack);
}

bool UnZip::UnzipFile(std::istream* inputStream, const std::string& outputPath, const std::string& password,
                      UnZip* unzipCallBack) {
    if (!inputStream || outputPath.empty()) {
        Finish(unzipCallBack, false);
        return false;
    }
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(*inputStream), std::istreambuf_iterator<char>()};
    return Extract(bytes, outputPath, password, unzipCallBack);
}

bool UnZip::Extract(const std::vector<uint8_t>& bytes, const std::string& outputPath, const std::string& password,
                    UnZip* hooks) {
    // Logs, tells the hooks and returns false, so each error path can end in one return statement.
    // Any open archive must be discarded before it.
    auto fail = [hooks](const std::string& why) {
        engine::Log::Error(std::string(kLogPrefix) + why);
        Finish(hooks, false);
        return false;
    };
    std::error_code ec;
    fs::create_directories(outputPath, ec);
    if (ec) return fail(ec.message());
    const fs::path root = fs::absolute(outputPath, ec).lexically_normal();

    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer. It reads straight from bytes, which must outlive
    // the archive handle.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) {
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return fail(why);
    }
    zip_t* za = zip_open_from_source(source, ZIP_RDONLY, &error);
    if (!za) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        std::string why = zip_error_strerror(&error);
        zip_error_fini(&error);
        return fail(why);
    }
    zip_error_fini(&error);
    if (!password.empty()) zip_set_default_password(za, password.c_str());

    const zip_int64_t count = zip_get_num_entries(za, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const zip_uint64_t index = static_cast<zip_uint64_t>(i);
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) continue;
        ZipEntry entry;
        entry.name = st.name;
        // Either slash at the end of the name marks a folder.
        entry.isDirectory = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        if (entry.name.empty()) continue;
        // The hook is asked before the path checks, so it also sees entries that are then skipped.
        if (hooks && !hooks->OnPreUnzip(entry)) continue;
        const fs::path target = SafeTarget(root, entry.name);
        // Such an entry is passed over without ending the extraction or making the result false.
        if (target.empty() || IsLinkEntry(za, index)) continue;
        if (entry.isDirectory) {
            fs::create_directories(target, ec);
            continue;
        }
        // Archives need not list a folder before the files in it.
        fs::create_directories(target.parent_path(), ec);
        zip_file_t* zf = zip_fopen_index(za, index, 0);
        if (!zf) {
            // The text belongs to the archive, so it is copied before the discard.
            std::string why = zip_strerror(za);
            zip_discard(za);
            return fail(why);
        }
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        bool ok = static_cast<bool>(out);
        char buffer[1024];
        // Above zero is the number of bytes read, zero the end of the entry, below zero a read
        // error.
        zip_int64_t n = 0;
        while (ok && (n = zip_fread(zf, buffer, sizeof buffer)) > 0) ok = static_cast<bool>(out.write(buffer, n));
        std::string why = !out ? "could not write " + target.string() : n < 0 ? zip_file_strerror(zf) : "";
        zip_fclose(zf);
        // Stops at the first failure; files already written stay in the folder.
        if (!ok || n < 0) {
            zip_discard(za);
            return fail(why);
        }
        // Closing flushes the stream before OnPostUnzip, which may want to open the file.
        out.close();
        if (hooks) hooks->OnPostUnzip(entry);
    }
    // Nothing was changed in the archive, so it is released without writing back.
    zip_discard(za);
    Finish(hooks, true);
    return true;
}
