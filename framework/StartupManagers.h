#pragma once
// Managers of the start-up sequence whose full behaviour is built later: each Init does only
// what its own subsystem will keep doing (staying alive across scene loads where it should).
#include "framework/ResMgr.h"
#include "framework/Singleton.h"

class PoolMgr : public Vantor::Singleton<PoolMgr> {
public:
    PoolMgr() { SetFrameHooks(false, false, false); }
    void Init();
};

class GlobalMethod : public Vantor::Singleton<GlobalMethod> {
public:
    GlobalMethod() { SetFrameHooks(false, false, false); }
    void Init();
};

class LanguageMgr {
public:
    static void Init();
};

class AudioMgr : public Vantor::Singleton<AudioMgr> {
public:
    AudioMgr() { SetFrameHooks(false, false, false); }
    void Init();
};

class GameLoadingMgr : public Vantor::Singleton<GameLoadingMgr> {
public:
    GameLoadingMgr() { SetFrameHooks(false, false, false); }
    void BegainLoading();
};
