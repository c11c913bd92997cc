/*
 * Books a delayed return on each activation, so a reused instance gets a new timer for its new
 * use.
 */
#include "framework/pool/AutoDespawn.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/pool/PoolMgr.h"

void AutoDespawn::OnEnable() { Vantor::PoolMgr::Inst()->Despawn(transform(), DespawnTime); }

void AutoDespawn::Register() {
    engine::ComponentRegistry::Get().Register<AutoDespawn>("AutoDespawn").Field("DespawnTime", &AutoDespawn::DespawnTime);
}
