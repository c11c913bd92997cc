#pragma once
// The tutorial's registration: the interface this folder owns (IGuideMgr).
namespace Vantor {
void RegisterTutorial();
}
