/*
 * Runs a timed theft that ends with the thief caught or gone. Init resets the agent, then SetRoom
 * gives the shop and banks a first share of loot. From then on LateUpdate drives CheckTheft, which
 * books thefts against a running clock and calls ThiefEnd when the count is reached or the room
 * has no cashier. Taps move both count and clock forward and run the same check at once. The click
 * flag decides in ThiefEnd between the reward panel and a silent despawn.
 */
#include "agents/AiThief.h"

#include <algorithm>
#include <cmath>

#include "agents/AIGenerator.h"
#include "agents/IAgentScene.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/world/Camera.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/pool/PoolMgr.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/ConstMgr.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"
#include "ui/hud/MainMenuPanel.h"

namespace {

// The running panel manager (none in the agents' tests, whose screens are the recording stand-in).
Vantor::UIMgr* Ui() { return Vantor::UIMgr::Existing(); }

MainMenuPanel* Menu() {
    Vantor::UIMgr* ui = Ui();
    return ui ? ui->GetUIByAllUIDic<MainMenuPanel>() : nullptr;
}

const Vantor::ConstMgr& C() { return Vantor::ConstMgr::Get(); }

}  // namespace

// Must run before SetRoom, because it zeroes thiefGold and SetRoom adds to it. The room has to
// follow before the next LateUpdate: with no room CheckTheft goes straight to ThiefEnd.
void AiThief::Init(WorkerType _aiType, engine::Transform* _model, CarAi* car) {
    carAi = car;
    begin = true;
    upstairs = false;
    aiType = _aiType;
    m_curIndex = 0;
    classRoomIndex = 0;
    arrivedCheckPos = true;
    thief = true;
    click = false;
    promoteSucc = ShoppingisSucc = isMonster = isStorll = beSold = changeClothes = superTourist = false;
    thiefTime = 0;
    thiefNum = 0;
    sourceType = SourceType::walk;
    VisitedAllStores = true;
    if (_model) m_modelTrans = engine::Handle<engine::Transform>(_model);
    Vantor::PoolMgr::Inst()->Spawn("upRoomEff1", nullptr, transform()->position() + engine::Vector3{0, 1, 0});
    if (MainMenuPanel* menu = Menu()) thiefUI_img = engine::Handle<engine::ui::Image>(menu->BeginThief(gameObject()->name()));
    if (transform()->childCount() > 0) {
        engine::GameObject* bar = transform()->GetChild(0)->gameObject();
        bar->SetActive(true);
        if (!thief_img) thief_img = engine::Handle<engine::ui::Image>(bar->GetComponentInChildren<engine::ui::Image>(true));
    }
    thiefGold = engine::BigInteger(0);
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (mgr && !mgr->CheckGuideRate(GuideStep::theif)) Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::theif);
}

void AiThief::AddLoot() {
    if (!room || !room->shopRoomSave) return;
    thiefGold = thiefGold + GlobalMethod::Multiplication(room->shopRoomSave->curRoomEarning, C().thiefRatio);
}

void AiThief::SetRoom(ShopRoom* _room) {
    beginGudie = false;
    room = _room;
    AddLoot();
}

// With a configured count of 8 a tap adds trunc(8 * 0.25) = 2 to thiefNum; a count below 4 adds
// nothing. The clock then gains one interval per counted theft, so the check below finds a theft
// due. Steps skipped this way add no loot.
void AiThief::OnClick() {
    if (!begin) return;
    click = true;
    thiefNum += std::trunc(C().thiefNum * 0.25f);
    thiefTime += C().thiefTime * thiefNum;
    CheckTheft(0);
}

// beginGudie has to be cleared first, since CheckTheft does nothing while it is set. Adding the
// whole count ends the run in this call.
void AiThief::OnClick_Gudie() {
    if (!begin) return;
    click = true;
    beginGudie = false;
    thiefNum += std::trunc(C().thiefNum);
    thiefTime += C().thiefTime * thiefNum;
    CheckTheft(0);
}

void AiThief::SetFills(float v) {
    // Tap jumps can carry the time past the whole run: the bars stay within their range.
    v = std::clamp(std::isfinite(v) ? v : 1.0f, 0.0f, 1.0f);
    if (engine::ui::Image* img = thief_img.get()) img->setFillAmount(v);
    if (engine::ui::Image* img = thiefUI_img.get()) img->setFillAmount(v);
}

// Theft n is due at n * time, counting from 0. With 4 thefts of 5 seconds they fall at 0, 5, 10
// and 15, and the check after the fourth ends the run.
void AiThief::CheckTheft(float dt) {
    if (!thief || beginGudie) return;
    const float num = C().thiefNum, time = C().thiefTime;
    if (thiefNum < num && room && room->cashierCount > 0) {
        const float whole = time * num;
        SetFills(whole > 0 ? 1 - thiefTime / whole : 1);
        if (thiefTime >= thiefNum * time) {
            thiefNum += 1;
            AddLoot();
            room->Begin_cashier();
        }
    } else {
        SetFills(1);
        ThiefEnd();
    }
    thiefTime += dt;
}

void AiThief::LateUpdate() { CheckTheft(engine::Time::deltaTime()); }

void AiThief::ThiefEnd() {
    thief = false;
    thiefNum = 0;
    if (MainMenuPanel* menu = Menu()) menu->ThiefUIover();
    GlobalMethod::clickTime = engine::Time::time();
    // Released only if the generator still points at this thief, so another one is left alone.
    if (AIGenerator* gen = AIGenerator::Existing(); gen && gen->aiThief.get() == this) gen->aiThief.reset();
    if (click) {
        ClickThiefPlayEff();
        return;
    }
    Vantor::PoolMgr::Inst()->Spawn("upRoomEff1", nullptr, transform()->position() + engine::Vector3{0, 1, 0});
    Despawn();
}

// The thief stays in the scene here; the panel data carries it, and Despawn returns it to the
// pool. The camera size is stored before the camera moves, so camSize() gives the earlier zoom.
void AiThief::ClickThiefPlayEff() {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    begin = false;
    if (engine::Camera* cam = engine::Camera::main()) _camSize = cam->orthographicSize;
    Vantor::Served<ICameraExcursion>::Get().MoveCamera(transform(), 15);
    if (Vantor::UIMgr* ui = Ui())
        ui->ShowUIByName("AiThiefPanel", std::make_shared<AiThiefPanelData>(thiefGold, this));
    else
        Vantor::Served<IScreens>::Get().ShowUI("AiThiefPanel");
}

void AiThief::Despawn() {
    thief = false;
    Vantor::PoolMgr::Inst()->Despawn(transform());
}

void AiThief::Register() { engine::ComponentRegistry::Get().Register<AiThief>("AiThief"); }
