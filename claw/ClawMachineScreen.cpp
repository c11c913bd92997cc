/*
 * Links the scene's buttons to the controller once, in Awake, and from then on derives the
 * pop-up's visibility from the controller's coins and drop state in Update.
 */
#include "claw/ClawMachineScreen.h"

#include "claw/Manager_ClawMovement.h"
#include "engine/core/ComponentRegistry.h"

void ClawMachineScreen::Awake() {
    // The listeners copy this handle and test it at each click, so a click after the controller is
    // gone does nothing.
    engine::Handle<Manager_ClawMovement> m = machine;
    if (dropButton) dropButton->onClick().AddListener([m] {
        if (m) m->UI_DropClawButton();
    });
    if (openButton) openButton->onClick().AddListener([m] {
        if (m) m->UI_OpenClawButton();
    });
    if (purchaseMoreButton) purchaseMoreButton->onClick().AddListener([m] {
        if (m) m->UI_OutOfCoinsPopup_PurchaseMore();
    });
    // Sets the pop-up's state at once instead of waiting for the first Update.
    Update();
}

void ClawMachineScreen::Update() {
    Manager_ClawMovement* m = machine.get();
    engine::GameObject* popup = outOfCoinsPopup.get();
    if (!m || !popup) return;
    const bool show = m->playerCoins < 1 && !m->IsDropRunning();
    // SetActive is called only on a change.
    if (popup->activeSelf() != show) popup->SetActive(show);
}

void ClawMachineScreen::Register() {
    engine::ComponentRegistry::Get()
        .Register<ClawMachineScreen>("ClawMachineScreen")
        .Field("machine", &ClawMachineScreen::machine)
        .Field("dropButton", &ClawMachineScreen::dropButton)
        .Field("openButton", &ClawMachineScreen::openButton)
        .Field("outOfCoinsPopup", &ClawMachineScreen::outOfCoinsPopup)
        .Field("purchaseMoreButton", &ClawMachineScreen::purchaseMoreButton);
}
