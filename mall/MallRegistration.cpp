/*
 * Connects the mall to the rest of the game: taps on tagged scene objects, scene component types,
 * resources and the scene service. Each tap tag gets a handler that receives the hit transform.
 * Most handlers open a panel by name through the installed screens service, often with a typed
 * record built from the hit object; others pass the tap to a component found on or near it. When a
 * handler finds no component to act on, it generally does nothing.
 */
#include "mall/MallRegistration.h"

#include <string>

#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "framework/taps/TagController.h"
#include "framework/taps/TapHandlers.h"
#include "mall/IMallScene.h"
#include "mall/MallResources.h"
#include "mall/scene/MallScene.h"
#include "mall/events/AiLazyUI.h"
#include "mall/events/MonsterEventItem.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/shop/ShopDisplays.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "mall/scene/MallSceneTypes.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "ui/IScreens.h"
#include "ui/hud/manage/MallManagtPanel.h"
#include "ui/rewards/events/AdsEventPanel_Left.h"
#include "ui/rewards/events/SceneEventPanels.h"
#include "ui/rewards/flow/ParkingLotPanel.h"
#include "ui/rooms/StoreRoomPanel.h"

namespace Vantor {

namespace {

// Each panel gets its own typed record: the fields it reads are the fields the tap fills.
void Show(const std::string& panel, UIDataPtr data = nullptr) { Served<IScreens>::Get().ShowUI(panel, std::move(data)); }

// STAND-IN for a tapped component or manager not built yet: the request is logged and recorded.
void Requested(const std::string& text) {
    engine::Log::Info(text);
    StandInCalls::Record(text);
}

// Acts only if the object carries a stub of this kind. For kind RoomCashierGoldUI, method OnClick,
// an object named Pile and args " true", the text is "RoomCashierGoldUI.OnClick Pile true"; args
// brings its own leading space.
void OnStub(engine::Transform* hit, const char* kind, const std::string& method, const std::string& args = "") {
    engine::GameObject* go = hit->gameObject();
    if (TapTargetStub::Find(go, kind)) Requested(std::string(kind) + "." + method + " " + go->name() + args);
}

void Tag(TagTypeName tag, TapHandlers::Handler handler) {
    TapHandlers::Register(TagController::Name(tag), "mall", std::move(handler));
}

void RegisterTaps() {
    using T = TagTypeName;
    Tag(T::ShopRoom, [](engine::Transform* hit) {
        // The shop's own place in the chapter's list; the layout may keep other objects beside
        // the shops, so the position among siblings is only the fallback.
        const ShopRoom* shop = hit->gameObject()->GetComponent<ShopRoom>();
        // A shop with index 3 that sits sixth among its siblings still opens room 3; without the
        // component, sibling position 5 would be used.
        Show("StoreRoomPanel", std::make_shared<StoreRoomPanelData>(shop ? shop->index : hit->GetSiblingIndex()));
    });
    Tag(T::ToiletsRoom, [](engine::Transform*) { Show("ToiletsPanel"); });
    Tag(T::WaitOpen, [](engine::Transform* hit) {
        engine::GameObject* go = hit->gameObject();
        WaitOpen* sign = go->GetComponent<WaitOpen>();
        // The collider may be a child of the sign, so one level up is tried too.
        if (!sign && go->parentObject()) sign = go->parentObject()->GetComponent<WaitOpen>();
        if (sign) sign->OnClickWaitOpen();
    });
    Tag(T::vending, [](engine::Transform*) { Show("VendingMPanel"); });
    Tag(T::WishHouse, [](engine::Transform*) {
        // Existing may give null, in which case the tap is ignored.
        if (auto* wish = WishHouseOpenBtn::Existing()) wish->OpenWishHouseUI();
    });
    using TessoraOPS::ParkingLotPanelData;
    Tag(T::ParkingLot, [](engine::Transform*) {
        Show("ParkingLotPanel", std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking));
    });
    Tag(T::Billboard, [](engine::Transform*) {
        Show("ParkingLotPanel", std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Publicity));
    });
    Tag(T::buildList, [](engine::Transform* hit) {
        const std::string& name = hit->gameObject()->name();
        // The object's name picks the index: "buildList2" gives 1, "vipRoom" gives 0, and any
        // other name, "buildList" included, gives 2. Renaming these objects in the scene changes
        // what the panel receives.
        const int index = name == "buildList2" ? 1 : name == "vipRoom" ? 0 : 2;
        Show("MallManagtPanel", std::make_shared<MallManagtPanelData>(index));
    });
    // vendingUI: the corner's gold marker is the screens' component (ui/rooms registers its tap).
    Tag(T::CashierGoldUI, [](engine::Transform* hit) {
        if (auto* pile = hit->gameObject()->GetComponent<RoomCashierGoldUI>()) pile->OnClick(true);
        else OnStub(hit, "RoomCashierGoldUI", "OnClick", " true");
    });
    Tag(T::Canteen, [](engine::Transform*) { Show("FoodCourtPanel"); });
    // The timed events' figures and markers.
    Tag(T::Monster, [](engine::Transform* hit) {
        engine::GameObject* go = hit->gameObject();
        // The tap can land on the figure or on a child marker. A name containing "Monster"
        // anywhere counts as the figure itself; otherwise the parent is taken, which is null for a
        // root object and ends the tap.
        engine::GameObject* owner = go->name().find("Monster") != std::string::npos ? go : go->parentObject();
        if (MonsterEventItem* item = owner ? owner->GetComponent<MonsterEventItem>() : nullptr)
            Show("SuperCustomerPanel", std::make_shared<SceneEventsPanelData>(item->monsterID, item->id));
    });
    Tag(T::lazyUI, [](engine::Transform* hit) {
        if (AiLazyUI* marker = hit->gameObject()->GetComponent<AiLazyUI>()) marker->OnClick();
    });
    Tag(T::InvestorRole, [](engine::Transform*) {
        Show("AdsEventPanel_Left", std::make_shared<AdsEventPanel_LeftData>(TouchAdType::T_Investor));
    });
    Tag(T::bus, [](engine::Transform*) { Show("AdsEventPanel_Left", std::make_shared<AdsEventPanel_LeftData>(TouchAdType::T_Bus)); });
}

}  // namespace

void RegisterMall() {
    RegisterTaps();
    RegisterMallSceneTypes();
    DeclareMallResources();
    Served<IMallScene>::Install(&MallScene::Get());
}

}  // namespace Vantor
