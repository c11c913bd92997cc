#pragma once
// The room, facility and staff screens of ui/rooms/.
namespace UiRooms {
void Register();
}
