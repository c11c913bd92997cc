/*
 * Makes the tutorial known to the engine: two components under their string names, the overlay as
 * a panel type, and IGuideMgr as a served interface.
 */
#include "tutorial/TutorialRegistration.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/ui/PanelLayout.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/IGuideMgr.h"

namespace Vantor {

void RegisterTutorial() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<GuideMgr>("GuideMgr");
    r.Register<GuideBegin>("GuideBegin");
    RegisterPanelType<GameGuidePanel>();
    Served<IGuideMgr>::Declare();
}

}  // namespace Vantor
