#pragma once
// Every player-facing text is addressed by (group, 1-based line) and read from the current
// language's text file. LanguageMgr loads that file, answers lookups with format arguments, and
// remembers which text component shows which text so a change of language rewrites them all.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "engine/text/Format.h"

namespace engine::ui {
class Text;
}

// One language's texts: group -> lines, line 1 first.
struct LanguageData {
    std::map<int, std::vector<std::string>> _languageData;

    // The file's JSON: {"_languageData": {"<group>": ["line 1", ...], ...}}. Null JSON gives
    // none; malformed content throws (the loader reports it).
    static std::shared_ptr<LanguageData> Parse(const std::string& text);
};

// One load of one language's file, from wherever the load modes say it lives.
class LanguageLoader {
public:
    explicit LanguageLoader(std::string loadName) : loadLuanguageName(std::move(loadName)) {}
    std::shared_ptr<LanguageData> Load() const;

    std::string loadLuanguageName;

    // The authoring layout's folder of language files (the editor mode only); empty means the
    // framework's folder for the current table load mode.
    static inline std::string jsonLanguageDatasRoot;
    static std::string ResourcePath(const std::string& loadName);
    static std::string BundleName(const std::string& loadName);
    static std::string AssetName(const std::string& loadName);

private:
    std::shared_ptr<LanguageData> LoadBundleModes() const;
    std::shared_ptr<LanguageData> LoadEditorMode() const;
};

// A lookup argument: any value the formatter takes, or a nested (group, line) pair that is
// translated afresh each time the text is rebuilt.
struct LanguageArg {
    std::variant<engine::FormatArg, std::vector<int32_t>> value;

    LanguageArg(const std::vector<int32_t>& pair) : value(pair) {}
    template <class T>
    LanguageArg(const T& v) : value(engine::detail::ToFormatArg(v)) {}
};
using LanguageArgs = std::vector<LanguageArg>;

class LanguageMgr {
public:
    using TextFunc = std::function<std::string()>;
    using TextAction = std::function<void()>;

    static void Init();

    static std::string GetTranstionStr(int group, int line, const engine::FormatArgs& args = {});
    template <class T0, class... Ts>
    static std::string GetTranstionStr(int group, int line, const T0& a0, const Ts&... rest) {
        engine::FormatArgs list{engine::detail::ToFormatArg(a0), engine::detail::ToFormatArg(rest)...};
        return GetTranstionStr(group, line, list);
    }
    // A (group, line) pair; a missing pair logs "数组为空", a pair of another length gives "".
    static std::string GetTranstionStr(const std::vector<int32_t>* pair, const engine::FormatArgs& args = {});
    static std::string GetTranstionStr(const std::vector<int32_t>& pair, const engine::FormatArgs& args = {}) {
        return GetTranstionStr(&pair, args);
    }
    static std::vector<std::string> GetLanguageArr(int group);

    // Registers the text for the component (replacing its earlier one), shows it, returns it.
    static std::string SetTranstionStr(engine::ui::Text* text, int group, int line, const LanguageArgs& args = {});
    static std::string SetTranstionStr(engine::ui::Text* text, const std::vector<int32_t>* pair,
                                       const LanguageArgs& args = {});
    static std::string SetTranstionStr(engine::ui::Text* text, const std::vector<int32_t>& pair,
                                       const LanguageArgs& args = {}) {
        return SetTranstionStr(text, &pair, args);
    }
    // Registers an action that rewrites the component itself, runs it once, returns the text.
    static std::string SetTranstionStr(engine::ui::Text* text, TextAction action);

    static void ChangeLanguage();

    // The loaded texts; null before the first load and after a failed one.
    static const std::shared_ptr<LanguageData>& languageData() { return m_languageData; }
    static void SetLanguageData(std::shared_ptr<LanguageData> data) { m_languageData = std::move(data); }
    static size_t RegisteredTextCount() { return m_allUiTextDic_1.entries.size(); }
    static size_t RegisteredActionCount() { return m_allUiTextDic_2.entries.size(); }
    // Forgets the texts and every registration (tests).
    static void ResetForTests();

    static constexpr const char* kErrorText = "多语言错误!";

private:
    // Registrations in first-registration order; a component registered again keeps its place.
    template <class Fn>
    struct Registry {
        std::vector<std::pair<engine::Handle<engine::ui::Text>, Fn>> entries;
        std::unordered_map<uint64_t, size_t> index;
        void Set(engine::ui::Text* text, Fn fn);
        // Drops entries whose component is gone (it can never be shown again).
        void Prune();
    };

    static engine::FormatArgs ConvertArgs(const LanguageArgs& args);

    static inline std::shared_ptr<LanguageData> m_languageData;
    static inline Registry<TextFunc> m_allUiTextDic_1;
    static inline Registry<TextAction> m_allUiTextDic_2;
};
