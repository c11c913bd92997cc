#pragma once
// The booted game with the player's purse and stars set directly, and the room screens opened
// through the panel manager (or the console, where a test plays as a player).
#include "support/BootedGame.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/StandInCalls.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/SaveEnums.h"

#include "support/RecordingRoomScene.h"

namespace rooms_test {

class RoomsFixture : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
        Vantor::TechSkillEff::skillEffList.erase(Vantor::TechType::skill5);
        Vantor::Served<IRoomScene>::Install(&scene);
    }
    void TearDown() override {
        Vantor::Served<IRoomScene>::Uninstall(&scene);
        Vantor::TechSkillEff::skillEffList.erase(Vantor::TechType::skill5);
        BootedGame::TearDown();
    }
    static Vantor::PlayerDataMgr& Mgr() { return *Vantor::PlayerDataMgr::Inst(); }
    static engine::BigInteger Gold() { return Mgr().GetCurGold(-1); }
    static void SetGold(const engine::BigInteger& g) { Mgr().SetGold(g - Gold(), false, -1); }
    static void SetStars(int s) { Mgr().GetChapterData(Mgr().GetGameChaperId())->mallStar = s; }
    static int Stars() { return Mgr().GetMallStar(-1); }
    static void SetJewels(int64_t j) { Mgr().SetJewel(j - Mgr().GetJewel(), false); }
    static std::shared_ptr<Vantor::ClassRoomSave> Room(int index) { return Mgr().GetShopRoomData_toIndex(index, -1); }
    static void SetRoomLevel(int index, int level) {
        auto r = Room(index);
        r->roomLevel = level;
        Mgr().ComputUpRoomGold(*r);
    }
    template <class P>
    static P* Open(UIDataPtr data = nullptr) {
        Vantor::UIMgr::Inst()->ShowUI<P>(std::move(data));
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<P>();
    }
    // The panels' scene calls are recorded, not played in the mall.
    RecordingRoomScene scene;
    static bool Recorded(const std::string& call) {
        for (const auto& c : StandInCalls::calls)
            if (c == call) return true;
        return false;
    }
};

}  // namespace rooms_test
