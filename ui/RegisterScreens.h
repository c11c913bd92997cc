#pragma once
// The screens' panel types: each registers as a component type its template names, with the
// widgets its code reads (checked by the validator).
namespace UiScreens {
void Register();
}
