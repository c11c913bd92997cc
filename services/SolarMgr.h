#pragma once
#include "services/DeviceMgrs.h"
