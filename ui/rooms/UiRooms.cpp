/*
 * Makes the room screens known to the framework: registers the panel types, the vending marker's
 * component and tap handler, and the room scene that VendingMPanel::OnShow later fetches through
 * Served.
 */
#include "ui/rooms/UiRooms.h"

#include "framework/ui/PanelLayout.h"
#include "ui/rooms/FacilityPanel.h"
#include "ui/rooms/IRoomScene.h"
#include "ui/rooms/StoreManagerInfoPanel.h"
#include "ui/rooms/StoreRoomPanel.h"
#include "ui/rooms/VendingMPanel.h"
#include "ui/rooms/WorkerPanel.h"

namespace UiRooms {

void Register() {
    Vantor::RegisterPanelType<StoreRoomPanel>();
    Vantor::RegisterPanelType<StoreRoomPanel_Details>();
    Vantor::RegisterPanelType<StoreManagerInfoPanel>();
    Vantor::RegisterPanelType<WorkerPanel>();
    Vantor::RegisterPanelType<FoodCourtPanel>();
    Vantor::RegisterPanelType<ToiletsPanel>();
    Vantor::RegisterPanelType<VendingMPanel>();
    VendingResUI::Register();
    // Hands over an address, so the object RoomScene() returns has to outlive its users.
    Vantor::Served<IRoomScene>::Install(&RoomScene());
}

}  // namespace UiRooms
