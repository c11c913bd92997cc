#pragma once
// The states of a member of staff (32-bit, as stored by nothing but compared everywhere).
#include <cstdint>

enum class WorkerState : int32_t {
    None = 0, Ws_Idle = 1, Ws_goToSales = 2, Ws_SalesIng = 3, Ws_SalesOver = 4, Ws_goToCashier = 5,
    Ws_CashierIng = 6, Ws_CashierOver = 7, Ws_goToCleanUp = 8, Ws_CleanUp = 9, Ws_CleanUpOver = 10,
    Ws_Lazy = 11, Ws_Walk = 12,
};

inline const char* WorkerStateName(WorkerState s) {
    static const char* names[] = {"None", "Ws_Idle", "Ws_goToSales", "Ws_SalesIng", "Ws_SalesOver",
                                  "Ws_goToCashier", "Ws_CashierIng", "Ws_CashierOver", "Ws_goToCleanUp",
                                  "Ws_CleanUp", "Ws_CleanUpOver", "Ws_Lazy", "Ws_Walk"};
    const int i = static_cast<int>(s);
    return i >= 0 && i <= 12 ? names[i] : "?";
}
