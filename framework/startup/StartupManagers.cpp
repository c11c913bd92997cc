#include "framework/startup/StartupManagers.h"

#include "framework/startup/GameConfig.h"

