#pragma once
// The agents' registration: the tap handlers of the agents' tags (the thief).
namespace Vantor {
void RegisterAgents();
}
