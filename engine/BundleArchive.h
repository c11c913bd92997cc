#pragma once
// Our asset-bundle container: a zip archive that starts `offset` bytes into its file (the bytes
// before it are padding). Opened once, entries read by name. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct zip;

namespace engine {

class BundleArchive {
public:
    // None when the file is missing, shorter than the offset or not an archive there.
    static std::unique_ptr<BundleArchive> Open(const std::string& path, uint64_t offset);
    ~BundleArchive();
    BundleArchive(const BundleArchive&) = delete;
    BundleArchive& operator=(const BundleArchive&) = delete;

    const std::string& Path() const { return path_; }
    std::vector<std::string> EntryNames() const;
    bool Contains(std::string_view entry) const;
    // The bytes of the entry with exactly this name; none when absent or unreadable.
    std::optional<std::string> Read(std::string_view entry) const;
    // An asset by its name: the entry of that name, else the entry whose file name without its
    // extension is the name ("Quest_1_JsonData" finds "Quest_1_JsonData.txt").
    std::optional<std::string> ReadAsset(std::string_view assetName) const;

    // Writes a bundle: `offset` zero bytes, then a zip archive of the entries (name, bytes).
    // False (error logged) when the file cannot be written.
    static bool Write(const std::string& path, uint64_t offset,
                      const std::vector<std::pair<std::string, std::string>>& entries);

private:
    BundleArchive() = default;
    std::optional<std::string> ReadIndex(uint64_t index) const;

    std::string path_;
    zip* archive_ = nullptr;
    std::unordered_map<std::string, uint64_t> byName_;
    std::unordered_map<std::string, uint64_t> byStem_;
};

}  // namespace engine
