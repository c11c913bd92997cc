#pragma once
// The current chapter (mall) as the per-chapter tables see it. The player's gateway installs
// the source that reads the save (moduleRequest.curChapterID) when it starts; until then the
// chapter is 1.

// What answers "which chapter is being played".
struct CurrentChapterSource {
    virtual ~CurrentChapterSource() = default;
    virtual int CurrentChapter() const = 0;
};

class TableChapterProvider {
public:
    // The source is not owned; null goes back to chapter 1.
    static void Set(const CurrentChapterSource* source);
    static int Current();
    static void Reset();  // back to the default (chapter 1)

    // The chapter a per-chapter lookup reads: -1 means the current chapter. Returns 1 or 2; any
    // other chapter logs "找不到数据" and returns 0 (the lookup then reads an empty sheet).
    static int Resolve(int chapterID);
};
