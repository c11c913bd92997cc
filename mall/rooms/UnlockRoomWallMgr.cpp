/*
 * Switches each place of the mall between closed, buildable and open by showing and hiding pairs
 * of scene objects. lockPlane pairs the closed object with the open one, and waitOpenPlane pairs
 * the build site with the object shown before building is possible; both are indexed by place.
 * SetShopRoomScript collects them for the current chapter and has to run before anything is
 * switched. OnInit then closes everything and replays the saved unlocks through the same methods
 * that serve a single unlock.
 */
#include "mall/rooms/UnlockRoomWallMgr.h"

#include "agents/staff/AiChef.h"
#include "mall/rooms/shop/ShopDisplays.h"

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/RoomModelLvCol.h"
#include "player/PlayerDataMgr.h"

namespace {

// A null handle is skipped, which lets a pair have an empty half.
void Show(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* g = h.get()) g->SetActive(on);
}

engine::GameObject* NamedChild(engine::Transform* parent, const std::string& name) {
    for (size_t i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i)->gameObject()->name() == name) return parent->GetChild(i)->gameObject();
    return nullptr;
}

}  // namespace

void UnlockRoomWallMgr::OnInit() {
    for (auto& e : roomLv_eff_chapter2) Show(e, false);
    for (auto& c : CustomersNumUI) Show(c, false);
    Show(Vending, false);
    SetShopRoomScript();
    for (auto& m : calssRoom)
        if (RoomModelLvCol* c = m.get()) c->gameObject()->SetActive(false);
    // Everything is first put into the closed state, because the replay below only touches places
    // that are open or next to be built.
    for (size_t k = 0; k < lockPlane.size(); ++k) ShowClosed(static_cast<int>(k), true, false);
    for (auto& p : waitOpenPlane) {
        Show(p.first, false);
        Show(p.second, true);
    }
    auto* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr) return;
    // Only the number of records matters here: three records open rooms 0, 1 and 2, and the last
    // of these also reveals build site 3.
    const size_t open = mgr->GetAllShopRoomData(-1).size();
    for (size_t i = 0; i < open; ++i) UnlockClassRoom(static_cast<int>(i));
    if (mgr->GetWcData(-1)) UnlockWc();
    if (mgr->GetCanteenRoomData(-1)) UnlockCanteenRoom();
    else Show(chefModel, false);
}

void UnlockRoomWallMgr::SetShopRoomScript() {
    lockPlane.clear();
    calssRoom.clear();
    const int chapter = PlayerSettingsSource::CurChapter();
    engine::Transform* walls = transform()->Find("daditu/neibuqiang");
    if (!walls) LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/daditu/neibuqiang");
    if (walls && (chapter == 1 || chapter == 2)) {
        waitOpenPlane.clear();
        for (size_t k = 0; k < walls->childCount(); ++k) {
            engine::Transform* place = walls->GetChild(k);
            if (chapter == 1) {
                // A place lacking LV0 or LV1 still gets its entry, with a null half, so that list
                // positions keep matching place numbers.
                engine::GameObject* lv0 = NamedChild(place, "LV0");
                lockPlane.emplace_back(lv0, NamedChild(place, "LV1"));
                // Of LV0's children that have children, the first is the build site and the
                // last of the others the object shown while the place cannot be built yet.
                ObjectPair site;
                if (lv0) {
                    bool first = true;
                    for (size_t i = 0; i < lv0->transform()->childCount(); ++i) {
                        engine::Transform* c = lv0->transform()->GetChild(i);
                        if (c->childCount() == 0) continue;
                        // If LV0's children have 0, 2, 1 and 3 children of their own, the second
                        // becomes the build site; the third is stored next and then replaced by
                        // the fourth.
                        if (first) site.first = c->gameObject();
                        else site.second = c->gameObject();
                        first = false;
                    }
                }
                waitOpenPlane.push_back(site);
            } else {
                // In chapter 2 the place node itself is the closed object and there is no open
                // one, so opening a place means hiding this node together with the site objects
                // below it.
                lockPlane.emplace_back(place->gameObject(), nullptr);
                ObjectPair site;
                if (place->childCount() > 0) site.first = place->GetChild(0)->gameObject();
                if (place->childCount() > 1) site.second = place->GetChild(1)->gameObject();
                waitOpenPlane.push_back(site);
            }
        }
    } else if (chapter != 1 && chapter != 2) {
        engine::Log::Error("章节待处理");
    }
    if (engine::Transform* rooms = transform()->Find("daditu/fangjian")) {
        // A child without the component still adds a null entry, which keeps the room index equal
        // to the child order.
        for (size_t i = 0; i < rooms->childCount(); ++i)
            calssRoom.emplace_back(rooms->GetChild(i)->gameObject()->GetComponent<RoomModelLvCol>());
    } else {
        LayoutMiss::Report(LayoutMiss::PathOf(transform()) + "/daditu/fangjian");
    }
}

void UnlockRoomWallMgr::ShowClosed(int place, bool closed, bool open) {
    // Callers pass fixed or computed place numbers without checking them; a number beyond the
    // collected places does nothing.
    if (place < 0 || static_cast<size_t>(place) >= lockPlane.size()) return;
    Show(lockPlane[static_cast<size_t>(place)].first, closed);
    Show(lockPlane[static_cast<size_t>(place)].second, open);
}

void UnlockRoomWallMgr::ShowBuildSite(int place) {
    if (place < 0 || static_cast<size_t>(place) >= waitOpenPlane.size()) return;
    Show(waitOpenPlane[static_cast<size_t>(place)].first, true);
    Show(waitOpenPlane[static_cast<size_t>(place)].second, false);
}

void UnlockRoomWallMgr::UnlockClassRoom(int roomIndex) {
    const int chapter = PlayerSettingsSource::CurChapter();
    if (roomIndex >= 0 && static_cast<size_t>(roomIndex) < calssRoom.size())
        if (RoomModelLvCol* c = calssRoom[static_cast<size_t>(roomIndex)].get()) c->gameObject()->SetActive(true);
    // In chapter 2 the closed object has no open counterpart, so it is hidden for place 0 as well.
    // In the other branch both objects of place 0 are shown together.
    if (roomIndex == 0 && chapter == 2) ShowClosed(0, false, false);
    else if (roomIndex == 0) ShowClosed(0, true, true);  // place 0 keeps its closed wall
    else ShowClosed(roomIndex, false, true);
    if (roomIndex >= 0 && static_cast<size_t>(roomIndex) < CustomersNumUI.size()) {
        Show(CustomersNumUI[static_cast<size_t>(roomIndex)], true);
        // The leading :: is needed because the member list of the same name hides the component
        // class inside this class.
        if (engine::GameObject* g = CustomersNumUI[static_cast<size_t>(roomIndex)].get())
            if (auto* counter = g->GetComponent<::CustomersNumUI>()) counter->OnBegin(roomIndex);
    }
    // Opening room 2 reveals build site 3. The opened place's own site needs no hiding, since it
    // lies below the closed object and disappears with it.
    if (roomIndex + 1 < static_cast<int>(waitOpenPlane.size())) ShowBuildSite(roomIndex + 1);
    // The toilets become buildable after room 3 in chapter 1 and after room 5 in chapter 2; the
    // food court follows room 7 whatever the chapter.
    if (chapter == 1 && roomIndex == 3) WaitOpenWC();
    if (chapter == 2 && roomIndex == 5) {
        WaitOpenWC();
        return;
    }
    if (roomIndex == 7) WaitOpenCanteenRoom();
}

void UnlockRoomWallMgr::UnlockWc() { ShowClosed(kToiletsPlace, false, true); }

void UnlockRoomWallMgr::UnlockCanteenRoom() {
    // The cook is a figure of the monster kind that is its own model.
    Show(chefModel, true);
    if (engine::GameObject* c = chefModel.get())
        if (AiChef* chef = c->GetComponent<AiChef>()) chef->Init(WorkerType::monster, c->transform(), nullptr);
    Show(canteenRoom, true);
    ShowClosed(kCanteenPlace, false, true);
}

void UnlockRoomWallMgr::WaitOpenWC() { ShowBuildSite(kToiletsPlace); }
void UnlockRoomWallMgr::WaitOpenCanteenRoom() { ShowBuildSite(kCanteenPlace); }

// The answer is read from the objects' own active flags; no separate state is kept that would have
// to be updated with them.
const char* UnlockRoomWallMgr::PlaceLook(int place) const {
    if (place < 0 || static_cast<size_t>(place) >= lockPlane.size()) return "absent";
    const auto& wall = lockPlane[static_cast<size_t>(place)];
    const bool closedShown = wall.first && wall.first->activeSelf();
    const bool openShown = wall.second && wall.second->activeSelf();
    // The open object is tested first because place 0 can show both objects. Where there is no
    // open object, as in chapter 2, a hidden closed one counts as open.
    if (openShown || (!closedShown && !wall.second)) return "open";
    if (static_cast<size_t>(place) < waitOpenPlane.size()) {
        const auto& site = waitOpenPlane[static_cast<size_t>(place)];
        // Asked only once "open" is ruled out: a site keeps its own active flag after the closed
        // object above it is hidden, so an opened place would otherwise still read as buildable.
        if (site.first && site.first->activeSelf()) return "buildable";
    }
    return "locked";
}

// calssRoom, lockPlane and waitOpenPlane are not registered because SetShopRoomScript fills them
// from the scene tree.
void UnlockRoomWallMgr::Register() {
    engine::ComponentRegistry::Get()
        .Register<UnlockRoomWallMgr>("UnlockRoomWallMgr")
        .Field("canteenRoom", &UnlockRoomWallMgr::canteenRoom)
        .Field("toilet", &UnlockRoomWallMgr::toilet)
        .Field("Vending", &UnlockRoomWallMgr::Vending)
        .Field("roomLv_eff_chapter2", &UnlockRoomWallMgr::roomLv_eff_chapter2)
        .Field("CustomersNumUI", &UnlockRoomWallMgr::CustomersNumUI)
        .Field("chefModel", &UnlockRoomWallMgr::chefModel);
}
