#include "player/PlayerDataMgr.h"

void Vantor::PlayerDataMgr::Init() { engine::World::Get().DontDestroyOnLoad(gameObject()); }
