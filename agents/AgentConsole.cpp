/*
 * Builds the text of two console commands by reading the spawner's customer list and the
 * components of each customer, without changing them. A customer is found by the name the spawner
 * gave it. The text functions are separate from the command handlers, which turn an empty answer
 * into a failure message.
 */
#include "agents/AgentConsole.h"

#include <cstdio>
#include <map>

#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/Ai_Move.h"
#include "engine/core/World.h"
#include "framework/console/ConsoleCommands.h"
#include "mall/rooms/IShopRoomVisit.h"
#include "mall/rooms/RoomType.h"

namespace Vantor {

namespace {

std::string Vec(engine::Vector3 v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

// Compares the whole name, so 1 does not match customer_12. The spawner's number only goes up, so
// the number of a customer who left is not given to a later one.
Ai_Move* FindSerial(int serial) {
    AIGenerator* gen = AIGenerator::Existing();
    if (!gen) return nullptr;
    const std::string want = "customer_" + std::to_string(serial);
    for (const auto& h : gen->allAi)
        if (Ai_Move* ai = h.get(); ai && ai->name() == want) return ai;
    return nullptr;
}

}  // namespace

// Goes through the list once and tallies each customer under a state key and a room key. The maps
// are ordered, so the lines come out sorted by key.
std::string AgentsText() {
    AIGenerator* gen = AIGenerator::Existing();
    if (!gen) return "agents: no spawner in this scene";
    std::map<std::string, int> byState, byRoom;
    int n = 0;
    for (const auto& h : gen->allAi) {
        Ai_Move* ai = h.get();
        if (!ai) continue;
        ++n;
        const AiStorll* s = ai->aiStorll.get();
        std::string state = AiStateName(ai->aiState);
        // The visit state and the escalator mark become part of the key, so customers in the same
        // basic state but at different points of a visit are counted on separate lines.
        if (s && s->storllState != StorllState::None) state += std::string("/") + StorllStateName(s->storllState);
        if (ai->elevator) state += "/escalator";
        ++byState[state];
        std::string room = RoomTypeName(ai->inRoomType);
        // Shops from 1, as `map` and the window number them; the facilities by kind alone.
        if (ai->inRoomType == RoomType::ShopRoom) room += " " + std::to_string(ai->classRoomIndex + 1);
        else if (ai->inRoomType != RoomType::path) room += " " + std::to_string(ai->classRoomIndex);
        ++byRoom[room];
    }
    std::string out = "customers: " + std::to_string(n);
    out += "\nby state:";
    for (const auto& [k, v] : byState) out += "\n  " + k + " " + std::to_string(v);
    out += "\nby room:";
    for (const auto& [k, v] : byRoom) out += "\n  " + k + " " + std::to_string(v);
    // Served super customers shop like the others but are not on the spawner's list.
    int monsters = 0;
    // DestroyAi clears isMonster, so a super customer already handed back is not counted.
    for (const AiMonster_Move* m : engine::World::Get().FindObjectsOfType<AiMonster_Move>())
        if (m->isMonster) ++monsters;
    out += "\nsuper customers shopping: " + std::to_string(monsters);
    return out;
}

// Returns an empty text when there is no such customer, which the command reports as a failure.
std::string AgentText(int serial) {
    Ai_Move* ai = FindSerial(serial);
    if (!ai) return {};
    const AiStorll* s = ai->aiStorll.get();
    std::string out = ai->name();
    out += "\nstate: " + std::string(AiStateName(ai->aiState));
    out += "\nstroll: " + std::string(s ? StorllStateName(s->storllState) : "None");
    if (s && s->room) out += " in shop " + std::to_string(s->room->RoomId());
    out += "\nposition: " + Vec(ai->transform()->position());
    out += "\nroom: " + std::string(RoomTypeName(ai->inRoomType)) + " " + std::to_string(ai->classRoomIndex) +
           (ai->upstairs ? " upstairs" : "");
    out += "\nroute: " + std::to_string(ai->targetLineList_vect3.size()) + " points, at " + std::to_string(ai->m_curIndex);
    // The next point is asked for only when the route has one.
    if (!ai->targetLineList_vect3.empty()) out += ", next " + Vec(ai->GetNextTargetPos());
    if (ai->elevator) out += "\nescalator: " + std::to_string(ai->elevatorIndex);
    const AiBase_Col* col = ai->aiBaseCol.get();
    // Uses the bubble only if there is one. Calling aiBubble() here would load one from the pool,
    // and the report would change what it describes.
    const AiBubble* b = col ? col->existingBubble() : nullptr;
    char buf[160];
    // Without a bubble the line reads "timer: none 0.00 of 0.00 s".
    std::snprintf(buf, sizeof buf, "\ntimer: %s %.2f of %.2f s%s", b && b->m_CDing ? "running" : "none",
                  b ? b->Cur_CDDownTime : 0.0f, b ? b->m_TimeCD : 0.0f, b && b->beginSales ? " (counting at spot)" : "");
    out += buf;
    if (s) {
        std::snprintf(buf, sizeof buf, "\nstay: %.2f s", s->stiorllTime);
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "\nidle: %.1f s", ai->idleSeconds());
    out += buf;
    return out;
}

void RegisterAgentConsole() {
    ConsoleCommands::Add({"agents", "agents", "customers in the mall by state and by room",
                          [](const std::vector<std::string>&, const std::string&) { return ConsoleResult{AgentsText()}; }});
    ConsoleCommands::Add({"agent", "agent NUMBER", "one customer's state, position, route and timers",
                          [](const std::vector<std::string>& a, const std::string&) {
                              int n = -1;
                              // std::stoi throws on text that does not start with a number and on
                              // values too large for int. Both end as -1, as do a missing or an
                              // extra argument, so a single test below covers them along with
                              // negative numbers.
                              try {
                                  n = a.size() == 1 ? std::stoi(a[0]) : -1;
                              } catch (...) {
                                  n = -1;
                              }
                              if (n < 0) return ConsoleResult::Fail("agent: needs a customer number (see agents)");
                              std::string text = AgentText(n);
                              // a[0] exists here, because n is 0 or more only when exactly one
                              // argument was given.
                              if (text.empty()) return ConsoleResult::Fail("agent: no customer " + a[0]);
                              return ConsoleResult{text};
                          }});
}

}  // namespace Vantor
