#pragma once
// The resource manager's table loader (ResMgr.GetExcleData): reads a sheet's text in the current
// table load mode and parses it into T, a row array (std::vector<X_PropertyBase>) or the
// constants record. Kept apart from the resource manager so that the tables build and test on
// their own; ResMgr::GetExcleData forwards here.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tables/TableJson.h"
#include "tables/TableLoadSettings.h"

namespace engine {
class BundleArchive;
}

class ResMgrTables {
public:
    // The parsed sheet, or null when it cannot be read or parsed (the error is logged, naming
    // the sheet). In the Resources mode the result is remembered in recordTextDic and the same
    // object is returned again; the bundle and editor paths read and parse on every call.
    template <class T>
    static std::shared_ptr<const T> GetExcleData(const std::string& assetName);

    // The sheet's JSON text as the current mode finds it, unscrambled where the mode requires.
    static std::optional<std::string> LoadSheetText(const std::string& assetName);

    // The tables' bundle gamedatas.ab, opened on first use at the key offset and kept open.
    // Null when it cannot be opened ("加载 gamedatas.ab 出错！" is logged; the next call tries again).
    static engine::BundleArchive* ExcleDataCache();

    // Forget the memo and close the bundle (tests).
    static void Reset();

private:
    static const std::any* FindRecord(const std::string& assetName);
    static void StoreRecord(const std::string& assetName, std::any record);

    template <class T> struct IsRowArray : std::false_type {};
    template <class R> struct IsRowArray<std::vector<R>> : std::true_type {};
};

template <class T>
std::shared_ptr<const T> ResMgrTables::GetExcleData(const std::string& assetName) {
    const bool memo = TableLoadSettings::GetExcleLoadMode() == ExcleLoadMode::Resources;
    if (memo) {
        if (const std::any* hit = FindRecord(assetName))
            if (auto p = std::any_cast<std::shared_ptr<const T>>(hit)) return *p;
    }
    auto text = LoadSheetText(assetName);
    if (!text) return nullptr;
    std::optional<T> parsed;
    if constexpr (IsRowArray<T>::value)
        parsed = table_json::ParseSheetAs<typename T::value_type>(*text, assetName);
    else
        parsed = table_json::ParseRecordAs<T>(*text, assetName);
    if (!parsed) return nullptr;
    auto result = std::make_shared<const T>(std::move(*parsed));
    if (memo) StoreRecord(assetName, result);
    return result;
}
