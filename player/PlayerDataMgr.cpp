#include "player/PlayerDataMgr.h"

void PlayerDataMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
