#pragma once
// The mall's registration: the tap handlers of the mall's tags (rooms, facilities, the timed
// events' figures and markers) and the interfaces this folder owns (IMallScene).
namespace Vantor {
void RegisterMall();
}
