#pragma once
// The current chapter (mall) as the per-chapter tables see it. The start-up installs a provider
// that reads the player's save (moduleRequest.curChapterID); until then the chapter is 1.
#include <functional>

class TableChapterProvider {
public:
    static void Set(std::function<int()> provider);
    static int Current();
    static void Reset();  // back to the default provider (chapter 1)

    // The chapter a per-chapter lookup reads: -1 means the current chapter. Returns 1 or 2; any
    // other chapter logs "找不到数据" and returns 0 (the lookup then reads an empty sheet).
    static int Resolve(int chapterID);
};
