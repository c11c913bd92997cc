#include "framework/StartupManagers.h"

#include "framework/GameConfig.h"

