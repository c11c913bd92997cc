// The play console's `staff`: every member of staff in the scene with its room, kind, slot,
// state and the clip its visible facing plays; a cleaner also shows how many tables or stalls it
// has finished, and "waiting" while its room has work queued.
#include <algorithm>

#include "agents/staff/AiCashier.h"
#include "engine/core/World.h"
#include "framework/console/ConsoleCommands.h"
#include "mall/rooms/RoomBase.h"

namespace {

const char* KindName(WorkerType k) {
    switch (k) {
        case WorkerType::cashier: return "cashier";
        case WorkerType::sales: return "sales";
        case WorkerType::shopColl: return "manager";
        default: return "other";
    }
}

// The food court's and the toilets' cleaners.
bool Cleans(const AiCashier* s) {
    const RoomBase* r = s->roomBase.get();
    return s->aiType == WorkerType::sales && r && (r->roomType == RoomType::canteen || r->roomType == RoomType::Wc);
}

}  // namespace

std::string StaffText() {
    std::vector<AiCashier*> staff = engine::World::Get().FindObjectsOfType<AiCashier>();
    std::vector<std::string> rows;
    for (AiCashier* s : staff) {
        const RoomBase* r = s->roomBase.get();
        const engine::Animation* clip = s->curAni.get();
        rows.push_back(std::string(r ? RoomTypeName(r->roomType) : "none") + " " + std::to_string(r ? r->id : 0) + " " +
                       KindName(s->aiType) + " " + std::to_string(s->index) + " " + WorkerStateName(s->workerState) +
                       " clip " + (clip && !clip->current.empty() ? clip->current : "-") +
                       (Cleans(s) ? " cleaned " + std::to_string(s->cleanedCount) + (s->CheckCleanPos() ? " waiting" : "") : ""));
    }
    std::sort(rows.begin(), rows.end());
    std::string out = "staff: " + std::to_string(rows.size());
    for (auto& r : rows) out += "\n" + r;
    return out;
}

void RegisterStaffConsole() {
    Vantor::ConsoleCommands::Add({"staff", "staff", "every member of staff: room, kind, slot, state and clip (cleaners: jobs done)",
                                  [](const std::vector<std::string>&, const std::string&) {
                                      return Vantor::ConsoleResult{StaffText()};
                                  }});
}
