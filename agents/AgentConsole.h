#pragma once
// The play console's `agents` (customers by state and by room, the super customers shopping)
// and `agent N` (one customer's state, position, route and timers).
#include <string>

namespace Vantor {
void RegisterAgentConsole();
// The texts the two commands print (tests read them too).
std::string AgentsText();
std::string AgentText(int serial);
}  // namespace Vantor
