/*
 * Looks up layout nodes by name or index and, on a miss, logs the path that was wanted and returns
 * null. Child and ChildAt build that path with PathOf, and Report filters repeats through one set
 * shared by the whole process.
 */
#include "mall/layout/LayoutMiss.h"

#include <set>

#include "engine/Log.h"
#include "engine/core/GameObject.h"

namespace {
std::set<std::string>& Reported() {
    static std::set<std::string> s;
    return s;
}
}  // namespace

void LayoutMiss::Report(const std::string& path) {
    // insert gives second as true just for a new path.
    if (Reported().insert(path).second) engine::Log::Error("layout: missing node " + path);
}

std::string LayoutMiss::PathOf(const engine::Transform* t) {
    std::string path;
    for (; t; t = t->parent()) path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

engine::Transform* LayoutMiss::Child(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    // With duplicate names the first child wins.
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (engine::Transform* c = parent->GetChild(i); c->gameObject()->name() == name) return c;
    Report(PathOf(parent) + "/" + name);
    return nullptr;
}

engine::Transform* LayoutMiss::ChildAt(engine::Transform* parent, int index) {
    if (!parent) return nullptr;
    // Negative indices are ruled out before the cast, which would turn -1 into a huge number.
    if (index >= 0 && static_cast<size_t>(index) < parent->childCount()) return parent->GetChild(static_cast<size_t>(index));
    Report(PathOf(parent) + "/" + std::to_string(index));
    return nullptr;
}

size_t LayoutMiss::ReportedCount() { return Reported().size(); }
void LayoutMiss::ResetForTests() { Reported().clear(); }
