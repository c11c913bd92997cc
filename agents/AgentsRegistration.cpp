/*
 * Connects the agents to the rest of the program in one call: component types under their names,
 * three services, the resource list, the console commands and the tap on a thief. Some types are
 * registered here directly, others through a Register function of their own.
 */
#include "agents/AgentResources.h"
#include "agents/AgentsRegistration.h"

#include "agents/AIGenerator.h"
#include "agents/AgentConsole.h"
#include "agents/AiBase_Col.h"
#include "agents/AiCustomer_Move.h"
#include "agents/AiStorll.h"
#include "agents/AiThief.h"
#include "agents/CarAi.h"
#include "agents/IAiCustomer.h"
#include "agents/BodyParts.h"
#include "agents/camera/CameraExcursion.h"
#include "agents/effects/EffectMgr.h"
#include "agents/staff/AiCashier.h"
#include "agents/staff/AiCashier_Canteen.h"
#include "agents/staff/AiCashier_Toilets.h"
#include "agents/staff/AiChef.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapHandlers.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/IFacilityStaff.h"

namespace Vantor {

// The registered names are plain strings, so renaming a class does not change them. A new
// component type needs a line here or a Register call.
void RegisterAgents() {
    auto& r = engine::ComponentRegistry::Get();
    r.Register<Ai_Move>("Ai_Move");
    r.Register<Ai_Rest>("Ai_Rest");
    r.Register<AiCustomer_Move>("AiCustomer_Move");
    r.Register<AiMonster_Move>("AiMonster_Move");
    r.Register<AiBase_Col>("AiBase_Col");
    r.Register<AiBubble>("AiBubble");
    r.Register<AiStorll>("AiStorll");
    r.Register<YogaCol>("YogaCol");
    // Field ties a name to a member, so the string and the member have to be kept together when
    // either changes.
    r.Register<SkinnedBones>("SkinnedBones").Field("boneNames", &SkinnedBones::boneNames);
    r.Register<BodyInitPartsColI>("BodyInitPartsColI");
    r.Register<BodyPartsColItem>("BodyPartsColItem").Field("index", &BodyPartsColItem::index);
    r.Register<BodyPartsCol>("BodyPartsCol");
    r.Register<InstanNewBodyItem>("InstanNewBodyItem");
    r.Register<InstanNewBody>("InstanNewBody");
    r.Register<AiCashier>("AiCashier");
    r.Register<AiCashier_Canteen>("AiCashier_Canteen");
    r.Register<AiCashier_Toilets>("AiCashier_Toilets");
    AiCashierStateMgr::Register();
    AiChef::Register();
    WorkerBase_Col::Register();
    CameraExcursion::Register();
    EffectMgr::Register();
    AIGenerator::Register();
    CarAi::Register();
    AiThief::Register();
    // The services keep the addresses passed here, so the objects behind these accessors must
    // outlive their use. The spawner's own service is not among them: AIGenerator installs it in
    // OnInit and removes it in its destructor.
    Served<IAiWalk>::Install(&AiMoveWalk());
    Served<IAiCustomer>::Install(&AiCustomerAccess());
    Served<IFacilityStaff>::Install(&FacilityStaff());
    DeclareAgentResources();
    RegisterAgentConsole();
    RegisterStaffConsole();
    // The thief's collider sits on the thief's object or on a child of it.
    TapHandlers::Register(TagController::Name(TagTypeName::Thief), "agents", [](engine::Transform* hit) {
        // The search goes up through the parents, so a hit on a child finds the thief too. A hit
        // without one does nothing.
        if (AiThief* thief = hit->gameObject()->GetComponentInParent<AiThief>()) thief->OnClick();
    });
}

}  // namespace Vantor
