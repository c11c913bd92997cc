#include "tutorial/TutorialRegistration.h"

#include "tutorial/IGuideMgr.h"

namespace Vantor {

void RegisterTutorial() { Served<IGuideMgr>::Declare(); }

}  // namespace Vantor
