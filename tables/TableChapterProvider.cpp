#include "tables/TableChapterProvider.h"

#include "engine/Log.h"

namespace {

std::function<int()>& Provider() {
    static std::function<int()> p;
    return p;
}

}  // namespace

void TableChapterProvider::Set(std::function<int()> provider) { Provider() = std::move(provider); }

int TableChapterProvider::Current() {
    auto& p = Provider();
    return p ? p() : 1;
}

void TableChapterProvider::Reset() { Provider() = nullptr; }

int TableChapterProvider::Resolve(int chapterID) {
    if (chapterID == -1) chapterID = Current();
    if (chapterID == 1 || chapterID == 2) return chapterID;
    engine::Log::Error("找不到数据");
    return 0;
}
