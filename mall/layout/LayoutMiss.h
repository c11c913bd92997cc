#pragma once
// A node the code reads that the loaded layout lacks: logged once per path ("layout: missing
// node <path>"), after which the caller goes on without it (nothing crashes, no customer is sent
// to a node that does not exist). The layout validator reports the same gaps before a run.
#include <string>

#include "engine/core/Transform.h"

struct LayoutMiss {
    static void Report(const std::string& path);
    // The child `name` of `parent`; reports "<parent path>/<name>" when absent.
    static engine::Transform* Child(engine::Transform* parent, const std::string& name);
    // Child `index`; reports "<parent path>/<index>" when absent.
    static engine::Transform* ChildAt(engine::Transform* parent, int index);
    static std::string PathOf(const engine::Transform* t);
    static size_t ReportedCount();
    static void ResetForTests();
};
