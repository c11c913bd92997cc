#pragma once
// The loaded sheets, found by table and chapter.
#include <string_view>
#include <vector>

#include "tables/validate/SheetView.h"

class SheetSet {
public:
    explicit SheetSet(std::vector<SheetView> views) : views_(std::move(views)) {}

    const std::vector<SheetView>& All() const { return views_; }
    // The sheet of `table` for `chapter` (ignored for single-sheet tables), or null.
    const SheetView* Find(std::string_view table, int chapter = 0) const {
        for (const auto& v : views_)
            if (v.Table() == table && (v.Chapter() == 0 || v.Chapter() == chapter)) return &v;
        return nullptr;
    }
    // Every sheet of `table` (one, or one per chapter).
    std::vector<const SheetView*> Sheets(std::string_view table) const {
        std::vector<const SheetView*> out;
        for (const auto& v : views_)
            if (v.Table() == table) out.push_back(&v);
        return out;
    }

private:
    std::vector<SheetView> views_;
};
