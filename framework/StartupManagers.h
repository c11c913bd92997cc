#pragma once
// Managers of the start-up sequence whose full behaviour is built later: each Init does only
// what its own subsystem will keep doing (staying alive across scene loads where it should).
#include "framework/AudioMgr.h"
#include "framework/LanguageMgr.h"
#include "framework/PoolMgr.h"
#include "framework/ResMgr.h"
#include "framework/Singleton.h"

// The start-up sequence names the pool manager without its namespace.
using Vantor::PoolMgr;

class GlobalMethod : public Vantor::Singleton<GlobalMethod> {
public:
    GlobalMethod() { SetFrameHooks(false, false, false); }
    void Init();
};

class GameLoadingMgr : public Vantor::Singleton<GameLoadingMgr> {
public:
    GameLoadingMgr() { SetFrameHooks(false, false, false); }
    void BegainLoading();
};
