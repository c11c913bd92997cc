#pragma once
// The store screens' registration: panel and row types, the store's served interface.
namespace UiStore {
void Register();
}
