/*
 * Edits text files by reading them whole, changing the string in memory and writing the whole
 * result back, and lists or copies folders. The edits read through ReadOrLog and leave the file
 * untouched when it cannot be read. They also leave it untouched when the marker or key is not
 * found, except ReplaceContent, which writes either way. Callers of the edits learn of a failure
 * only from the log. The folder listings share SortedChildren, so their results come in a fixed
 * order.
 */
#include "framework/files/WriteFileHelp.h"

#include "engine/Log.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Log pieces: the path goes before either text, and the text searched for goes after kNoMark.
const char* kNoMark = "中没有找到标致";
const char* kNoFile = "路径下文件不存在";

// Binary mode keeps line endings as they are in the file, so an edit changes only the text it
// touches. An empty file counts as read and gives an empty string.
bool ReadText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    // A leading UTF-8 byte-order mark is dropped here, so no edit can insert text before it and
    // the file is written back without it.
    if (out.compare(0, 3, "\xEF\xBB\xBF") == 0) out.erase(0, 3);
    return true;
}

// Reads the file or logs that it is missing.
bool ReadOrLog(const std::string& path, std::string& out) {
    if (ReadText(path, out)) return true;
    engine::Log::Error(path + kNoFile);
    return false;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Continue after the inserted text, not inside it: replacing "a" by "aa" would otherwise
        // find its own output for ever.
        pos += to.size();
    }
}

// Start of the UTF-8 character before byte position pos (0 when there is none).
size_t PreviousChar(const std::string& s, size_t pos) {
    if (pos == 0) return 0;
    size_t p = pos - 1;
    while (p > 0 && (static_cast<unsigned char>(s[p]) & 0xc0) == 0x80) --p;
    // Continuation bytes (10xxxxxx) are stepped over so that an insertion never splits a
    // character. In "xéM" the M is at byte 3; byte 2 is a continuation byte, so the result is 1,
    // where é starts.
    return p;
}

// Lists the direct children only, either the folders or the regular files. A folder that cannot be
// opened gives an empty list instead of an exception.
std::vector<fs::path> SortedChildren(const fs::path& dir, bool folders) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        if (folders ? e.is_directory(ec) : e.is_regular_file(ec)) out.push_back(e.path());
    }
    // The directory iterator promises no order; sorting makes the results repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

bool HasFiles(const fs::path& dir) { return !SortedChildren(dir, false).empty(); }

}  // namespace

void WriteFileHelp::WriteBelow(const std::string& path, const std::string& mark, const std::string& content, bool findFirst) {
    std::string text;
    if (!ReadOrLog(path, text)) return;
    // Old copies go before the marker is looked up, so that repeated runs do not pile up the
    // content and the position found is valid in the cleaned text. If the marker is then missing,
    // the file on disk still keeps the copies.
    ReplaceAll(text, content, "");
    const size_t at = findFirst ? text.find(mark) : text.rfind(mark);
    if (at == std::string::npos) {
        engine::Log::Error(path + kNoMark + mark);
        return;
    }
    const size_t p = text.rfind('\n', at + mark.size());
    if (p != std::string::npos) {
        text = text.substr(0, p) + "\n" + content + "\n" + text.substr(p);
    } else {
        engine::Log::Error("找不到结尾标识符号，添加到最后:" + content);
        text += "\n" + content;
    }
    WriteFile(path, text);
}

void WriteFileHelp::WriteFront(const std::string& path, const std::string& mark, const std::string& content) {
    std::string text;
    if (!ReadOrLog(path, text)) return;
    // Content that is already anywhere in the file ends the call, so a second run changes nothing.
    if (text.find(content) != std::string::npos) return;
    const size_t at = text.find(mark);
    if (at == std::string::npos) {
        engine::Log::Error(path + kNoMark + mark);
        return;
    }
    // A marker at the very start leaves no character before it: insert at the start.
    text.insert(PreviousChar(text, at), content);
    WriteFile(path, text);
}

// Replaces every occurrence. Unlike ReplaceContent, it treats an empty or absent old text as an
// error and does not write.
void WriteFileHelp::Replace(const std::string& path, const std::string& oldText, const std::string& newText) {
    std::string text;
    if (!ReadOrLog(path, text)) return;
    if (oldText.empty() || text.find(oldText) == std::string::npos) {
        engine::Log::Error(path + kNoMark + oldText);
        return;
    }
    ReplaceAll(text, oldText, newText);
    WriteFile(path, text);
}

// An absent old text is not reported here, and the file is rewritten even when nothing was
// replaced.
void WriteFileHelp::ReplaceContent(const std::string& path, const std::string& oldText, const std::string& newText) {
    std::string text;
    if (!ReadOrLog(path, text)) return;
    ReplaceAll(text, oldText, newText);
    WriteFile(path, text);
}

// From the key's first position, the text from the first occurrence of the symbol's first
// character up to and including its next occurrence is the old value; key + old value becomes
// key + S + newValue + S (S: the new symbol, or the symbol when the new one is empty).
void WriteFileHelp::ReplaceContentBySymbo(const std::string& path, const std::string& key, const std::string& symbol,
                                          const std::string& newValue, const std::string& newSymbol) {
    std::string text;
    if (!ReadOrLog(path, text)) return;
    const size_t at = key.empty() ? std::string::npos : text.find(key);
    if (at == std::string::npos) {
        engine::Log::Error(path + kNoMark + key);
        return;
    }
    if (symbol.empty()) return;
    // Only the symbol's first character delimits the old value, while the whole symbol is written
    // around the new one. A missing opening or closing delimiter ends the call without a log or a
    // write.
    const size_t open = text.find(symbol[0], at);
    const size_t close = open == std::string::npos ? std::string::npos : text.find(symbol[0], open + 1);
    if (close == std::string::npos) return;
    const std::string collected = text.substr(open, close - open + 1);
    const std::string& s = newSymbol.empty() ? symbol : newSymbol;
    // With key v=, symbol " and new value 2, the text v="1" becomes v="2". The key and old value
    // are matched as one string, so the value must follow the key directly, and every equal pair
    // in the file changes.
    ReplaceAll(text, key + collected, key + s + newValue + s);
    WriteFile(path, text);
}

// Collects the folders below the root that have no sub-folders, walking depth first with an
// explicit stack. The root itself is never in the result.
std::vector<std::string> WriteFileHelp::FindBelowDirectory(const std::string& root, bool onlyWithFiles) {
    std::vector<std::string> out;
    std::vector<fs::path> stack = SortedChildren(root, true);
    // The stack hands out its last element first, so children are pushed in reverse to be visited
    // in sorted order.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        fs::path dir = stack.back();
        stack.pop_back();
        auto children = SortedChildren(dir, true);
        if (children.empty()) {
            // Only end folders reach this test; files lying in a folder that has sub-folders do
            // not bring it into the result.
            if (!onlyWithFiles || HasFiles(dir)) out.push_back(dir.string());
            continue;
        }
        for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(*it);
    }
    return out;
}

// Appends to the result without clearing it. A folder without sub-folders adds itself, so here the
// starting folder can be in the result.
void WriteFileHelp::GetEndDirectories(const std::string& folder, std::vector<std::string>& result, bool onlyWithFiles,
                                      bool includeSystem, bool includeHidden) {
    auto children = SortedChildren(folder, true);
    if (children.empty()) {
        result.push_back(folder);
        return;
    }
    for (const auto& child : children) {
        // This platform has no system folders; hidden ones are those named with a leading dot.
        const bool hidden = child.filename().string().starts_with(".");
        if (hidden && !includeHidden) continue;
        GetEndDirectories(child.string(), result, false, false, false);
    }
}

std::vector<std::string> WriteFileHelp::FindAllFileInfoInDir(const std::string& root) {
    std::vector<std::string> out;
    // A folder's own files come before those of its sub-folders, each group sorted.
    for (const auto& f : SortedChildren(root, false)) out.push_back(f.string());
    for (const auto& dir : SortedChildren(root, true)) {
        auto below = FindAllFileInfoInDir(dir.string());
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// Cuts the path at the first "Assets": "/work/Assets/UI/a.png" gives "Assets/UI/a.png". A path
// without it is logged and gives an empty string.
std::string WriteFileHelp::ObsPathToRelativePath(const std::string& absolutePath) {
    const size_t at = absolutePath.find("Assets");
    if (at == std::string::npos) {
        engine::Log::Error("路径非法，无法将" + absolutePath + "转换为本地路径！");
        return "";
    }
    return absolutePath.substr(at);
}

namespace {
// Throws on the first failure, so that one failure ends the whole copy.
void CopyTree(const fs::path& source, const fs::path& destination, const std::string& ignoredSuffix) {
    for (const auto& e : fs::directory_iterator(source)) {
        const fs::path target = destination / e.path().filename();
        // The suffix is tested on files only; folders are always created and entered.
        if (e.is_directory()) {
            if (!fs::exists(target)) fs::create_directory(target);
            CopyTree(e.path(), target, ignoredSuffix);
        } else {
            // An empty suffix ignores nothing (every name would "end with" it).
            const bool ignored = !ignoredSuffix.empty() && e.path().string().ends_with(ignoredSuffix);
            if (!ignored) fs::copy_file(e.path(), target, fs::copy_options::overwrite_existing);
        }
    }
}
}  // namespace

void WriteFileHelp::CopyDirectory(const std::string& source, const std::string& destination, const std::string& ignoredSuffix) {
    try {
        // CopyTree creates the folders below the destination but not the destination itself, so it
        // must exist first.
        fs::create_directories(destination);
        CopyTree(source, destination, ignoredSuffix);
    } catch (const std::exception& ex) {
        // What was copied before the failure stays in place.
        engine::Log::Error(ex.what());
    }
}

void WriteFileHelp::WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // A failed open leaves the stream in a failed state, so this one check reports it too.
    if (!out) engine::Log::Error("could not write " + path);
}
