#pragma once
// Serves what the quest check and the save's focus handling ask of the quest list and the
// offline-earnings screen from the start of the game: each call goes to the panel the panel
// manager has created, and does nothing before it exists (the callers ask only once it does).
#include "ui/IScreens.h"

class RewardPanelsAccess : public IQuestPanel, public IOfflineEarningsPanel {
public:
    static RewardPanelsAccess& Get();
    // Serves both interfaces (the rewards folder's registration).
    static void Install();

    void InitBtn() override;
    void Refresh() override;
};
