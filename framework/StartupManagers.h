#pragma once
// Managers of the start-up sequence whose full behaviour is built later: each Init does only
// what its own subsystem will keep doing (staying alive across scene loads where it should).
#include "framework/AudioMgr.h"
#include "framework/GameLoadingMgr.h"
#include "framework/GlobalMethod.h"
#include "framework/LanguageMgr.h"
#include "framework/PoolMgr.h"
#include "framework/ResMgr.h"
#include "framework/Singleton.h"

// The start-up sequence names the pool manager without its namespace.
using Vantor::PoolMgr;

