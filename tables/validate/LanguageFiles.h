#pragma once
// The language text files of every offered language (the "LanguageConfig" rows whose Order is
// not 0), read as the game reads them, to check that every text the game looks up exists.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tables/validate/Violation.h"

class SheetView;

// A text the game's code looks up by a fixed (group, line): lines first..last of group.
struct TextLookup {
    int group;
    int first;
    int last;
};

// The argument numbers a composite-format text uses: "{0}", "{1:D2}" -> {0, 1}; "{{" is literal.
std::set<int> TextPlaceholders(const std::string& text);

// Every fixed lookup of the game's code.
const std::vector<TextLookup>& GameTextLookups();

class LanguageFiles {
public:
    struct File {
        std::string name;      // resource name: <LoadName>_Language_JsonData
        int languageId = 0;
        std::map<int, std::vector<std::string>> groups;
    };

    // Reads the file of every offered row of the "LanguageConfig" sheet; a file that is missing or
    // not in the expected shape is reported against its row.
    void Load(const SheetView& languageConfig, std::vector<Violation>& out);
    // For tests: one file given directly.
    void Add(File file) { files_.push_back(std::move(file)); }

    const std::vector<File>& Files() const { return files_; }
    // The names of the files that lack (group, line); line counts from 1.
    std::vector<std::string> Missing(int group, int line) const;
    // The names of the files whose (group, line) is there but empty: the game would show nothing.
    std::vector<std::string> Blank(int group, int line) const;
    // The text of (group, line) in `file`, or null when the file lacks it.
    static const std::string* Line(const File& file, int group, int line);
    // Every fixed lookup, in every file; and lines whose placeholders differ from the first file's.
    void CheckLookups(const std::vector<TextLookup>& lookups, std::vector<Violation>& out) const;
    void CheckPlaceholders(std::vector<Violation>& out) const;

    // Parses a language file's text; false (with a reason) when it is not
    // {"_languageData": {"<group>": ["line", ...], ...}}.
    static bool Parse(const std::string& text, File& file, std::string& reason);

private:
    std::vector<File> files_;
};
