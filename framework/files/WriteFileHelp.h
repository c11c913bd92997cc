#pragma once
// Text-file editing and folder utilities for the authoring tools. Files are read whole and
// written as UTF-8 without byte-order mark; every log is at error level.
#include <string>
#include <vector>

class WriteFileHelp {
public:
    // Puts `content` on a line of its own below the line holding the marker (its first or
    // last occurrence), after removing every earlier copy of the content.
    static void WriteBelow(const std::string& path, const std::string& mark, const std::string& content, bool findFirst);
    // Inserts `content` one character before the marker's first position, unless present.
    static void WriteFront(const std::string& path, const std::string& mark, const std::string& content);
    static void Replace(const std::string& path, const std::string& oldText, const std::string& newText);
    static void ReplaceContent(const std::string& path, const std::string& oldText, const std::string& newText);
    // Replaces the value delimited by `symbol` that follows `key` (see the .cpp).
    static void ReplaceContentBySymbo(const std::string& path, const std::string& key, const std::string& symbol,
                                      const std::string& newValue, const std::string& newSymbol);

    static std::vector<std::string> FindBelowDirectory(const std::string& root, bool onlyWithFiles);
    static void GetEndDirectories(const std::string& folder, std::vector<std::string>& result, bool onlyWithFiles,
                                  bool includeSystem, bool includeHidden);
    static std::vector<std::string> FindAllFileInfoInDir(const std::string& root);
    static std::string ObsPathToRelativePath(const std::string& absolutePath);
    static void CopyDirectory(const std::string& source, const std::string& destination, const std::string& ignoredSuffix);
    static void WriteFile(const std::string& path, const std::string& text);
};
