#pragma once
namespace engine {
// Registers the world layer's components (cameras, colliders, stand-ins) so scene files can
// place them. Safe to call more than once.
void RegisterWorldComponents();
}  // namespace engine
