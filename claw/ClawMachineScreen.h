#pragma once
// The claw scene's on-screen controls: the drop and open buttons and the out-of-coins pop-up
// with its purchase-more button, bound to the controller's three handlers. The pop-up shows
// while the player has no coin and no drop runs. Purchase-more adds coins without payment: it
// never reaches the store or billing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

class Manager_ClawMovement;

class ClawMachineScreen : public engine::Component {
public:
    ClawMachineScreen() { SetFrameHooks(true, false, false); }

    engine::Handle<Manager_ClawMovement> machine;
    engine::Handle<engine::ui::Button> dropButton;
    engine::Handle<engine::ui::Button> openButton;
    engine::Handle<engine::GameObject> outOfCoinsPopup;
    engine::Handle<engine::ui::Button> purchaseMoreButton;

    void Awake() override;  // the buttons work from the first frame on
    void Update() override;

    static void Register();
};
