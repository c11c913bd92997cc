#pragma once
// The agents' registration: their component types, the console's `agents` and `agent N`, the
// mover as the routes' walker, and the tap handlers of the agents' tags (the thief).
namespace Vantor {
void RegisterAgents();
}
