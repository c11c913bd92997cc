#pragma once
// Older include of the staff agent and the agents' scene managers, kept for the tests that still
// reach them this way; new code includes agents/staff/AiCashier.h and agents/IAgentScene.h.
#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
