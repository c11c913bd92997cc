#pragma once
// Managers of the start-up sequence whose full behaviour is built later: each Init does only
// what its own subsystem will keep doing (staying alive across scene loads where it should).
#include "framework/audio/AudioMgr.h"
#include "framework/loading/GameLoadingMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/startup/Singleton.h"

// The start-up sequence names the pool manager without its namespace.
using Vantor::PoolMgr;

