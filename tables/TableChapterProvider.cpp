/*
 * Keeps one process-wide chapter source pointer and turns a requested chapter into one the tables
 * accept.
 */
#include "tables/TableChapterProvider.h"

#include "engine/Log.h"

namespace {

const CurrentChapterSource*& Source() {
    static const CurrentChapterSource* source = nullptr;
    return source;
}

}  // namespace

void TableChapterProvider::Set(const CurrentChapterSource* source) { Source() = source; }

int TableChapterProvider::Current() {
    const CurrentChapterSource* s = Source();
    return s ? s->CurrentChapter() : 1;
}

void TableChapterProvider::Reset() { Source() = nullptr; }

int TableChapterProvider::Resolve(int chapterID) {
    // Substitution comes before the range check, so a source reporting 3 is logged and yields 0
    // too.
    if (chapterID == -1) chapterID = Current();
    if (chapterID == 1 || chapterID == 2) return chapterID;
    engine::Log::Error("找不到数据");
    return 0;
}
