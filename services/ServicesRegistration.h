#pragma once
// The outside services' registration: their console commands (adverts, billing) and the
// components they add, as they are built.
namespace Vantor {
void RegisterServices();
}
