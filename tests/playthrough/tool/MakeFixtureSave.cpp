// idlemall_fixture: plays a fixture description (JSON, see tests/playthrough/fixtures/README.md)
// into a save folder. The game is booted on a player past the main tutorial, the mall is built by
// the game's own build signs and panels (console lines, as a developer would type them), and the
// game's save writer writes the result when the run ends, so every derived value (stars, prices,
// incomes, staff records) is what the game computes for it.
//
// With a `chapter2` part the second mall is then unlocked on the chapter map and built the same
// way, and the save is left in it.
//
//   idlemall_fixture --data-dir DIR DESCRIPTION.json SAVE_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "engine/core/World.h"
#include "framework/console/ConsoleCommands.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "tests/playthrough/Constants.h"
#include "tests/support/TutorialDone.h"
#include "ui/IScreens.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "idlemall_fixture: %s\n", why.c_str());
    std::exit(1);
}

class Builder {
public:
    Builder(GameApp& app) : app_(app), console_(app) {}

    // One console line that must succeed.
    std::string Run(const std::string& line) {
        std::string out;
        bool ok = true;
        console_.Execute(line, out, ok);
        if (!ok) Fail("'" + line + "' failed: " + out);
        return out;
    }

    Vantor::PlayerDataMgr& Mgr() { return *Vantor::PlayerDataMgr::Inst(); }
    std::shared_ptr<Vantor::ChapterData> Mall() { return Mgr().GetChapterData(-1); }
    int Level(int index) {
        auto& shops = Mgr().GetAllShopRoomData(-1);
        return index < static_cast<int>(shops.size()) && shops[static_cast<size_t>(index)] ? shops[static_cast<size_t>(index)]->roomLevel : 0;
    }
    int Stars() { return Mgr().GetMallStar(-1); }

    // The console's name for the shop at `index`.
    static std::string ShopArg(int index) { return std::to_string(index + playthrough::kConsoleFirstShop); }

    bool TryBuild(int index) {
        std::string out;
        bool ok = true;
        console_.Execute("build " + ShopArg(index), out, ok);
        if (!ok) return false;
        // The room opens when the unlock effect's camera arrives.
        app_.RunFor(4);
        if (Level(index) < 1) Fail("shop " + std::to_string(index + 1) + " was paid but did not open: " + out);
        return true;
    }

    // A press on a shown panel. A pop-up that came meanwhile (a new card, say) takes the finger:
    // the press goes to its backdrop, as a player's would; once it has gone, the widget again.
    bool PressThrough(const std::string& panel, const std::string& widget) {
        std::string out;
        bool ok = true;
        console_.Execute("press " + panel + " " + widget, out, ok);
        for (int i = 0; i < 10 && !ok && out.find("landed on the panel widget") != std::string::npos; ++i) {
            app_.RunFor(2);
            ok = true;
            console_.Execute("press " + panel + " " + widget, out, ok);
        }
        return ok;
    }

    // One level of the shop (and, with `extras`, its next capacity and shopping-time steps where
    // its level allows them), pressed on its panel. True when anything was bought.
    bool TryUpgrade(int index, bool level, bool extras) {
        auto room = Mgr().GetAllShopRoomData(-1)[static_cast<size_t>(index)];
        const int before = room->roomLevel + room->customersLv + room->CurTimeLv;
        Run("open StoreRoomPanel index=" + std::to_string(index));
        std::vector<std::string> buttons;
        if (level) buttons.push_back("UpRoom_Nbtn");
        if (extras) buttons.insert(buttons.end(), {"customersNum_Nbtn", "TimeUp_Nbtn"});
        for (const auto& b : buttons) PressThrough("StoreRoomPanel", b);
        Vantor::Served<IScreens>::Get().HideUI("StoreRoomPanel");
        app_.Frame();
        return room->roomLevel + room->customersLv + room->CurTimeLv > before;
    }

    void HireManager(int index) {
        Run("open StoreRoomPanel index=" + std::to_string(index));
        if (!PressThrough("StoreRoomPanel", "ClickWorker_btn")) Fail("shop " + std::to_string(index + 1) + "'s manager slot did not open");
        PressThrough("StoreManagerInfoPanel", "GotoStore_btn");
        auto& screens = Vantor::Served<IScreens>::Get();
        screens.HideUI("StoreManagerInfoPanel");
        screens.HideUI("StoreRoomPanel");
        app_.RunFor(1);
        auto& shops = Mgr().GetAllShopRoomData(-1);
        if (shops[static_cast<size_t>(index)]->shopMgrId <= 0) Fail("shop " + std::to_string(index + 1) + "'s manager was not hired");
    }

    // Builds and levels the shops round by round, so that the stars each level brings open the
    // next tier and the next room, as they do for a player.
    void Shops(const std::vector<int>& levels, bool extras) {
        for (bool progress = true; progress;) {
            progress = false;
            bool done = true;
            for (int k = 0; k < static_cast<int>(levels.size()); ++k) {
                const int want = levels[static_cast<size_t>(k)];
                if (Level(k) == 0) {
                    done = false;
                    progress |= TryBuild(k);
                } else if (Level(k) < want || extras) {
                    const bool more = TryUpgrade(k, Level(k) < want, extras);
                    progress |= more;
                    done &= !more && Level(k) >= want;
                }
            }
            if (done) return;
        }
        std::string state;
        for (int k = 0; k < static_cast<int>(levels.size()); ++k)
            state += " " + std::to_string(k + 1) + ":" + std::to_string(Level(k)) + "/" + std::to_string(levels[static_cast<size_t>(k)]);
        Fail("the shops cannot reach their levels (stars " + std::to_string(Stars()) + "; shop:level/wanted" + state + ")");
    }

private:
    GameApp& app_;
    Console console_;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataDir;
    std::vector<std::string> plain;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--data-dir" && i + 1 < args.size()) dataDir = args[++i];
        else plain.push_back(args[i]);
    }
    if (dataDir.empty() || plain.size() != 2) Fail("usage: idlemall_fixture --data-dir DIR DESCRIPTION.json SAVE_DIR");
    json desc;
    try {
        std::ifstream in(plain[0]);
        if (!in) Fail("cannot read " + plain[0]);
        desc = json::parse(in);
    } catch (const std::exception& e) {
        Fail(plain[0] + ": " + e.what());
    }
    const fs::path out = plain[1];
    fs::remove_all(out);
    fs::create_directories(out);

    engine::Clock::Set(playthrough::FixtureClock());
    CommandLine cl;
    cl.dataDir = dataDir;
    cl.saveDir = out.string();
    cl.seed = 1;
    cl.awake = true;
    cl.noAnalytics = true;
    GameApp app(cl);
    std::string error;
    if (!app.Boot(error)) Fail(error);
    // Past the main tutorial before the mall opens, with what the tutorial's first step grants.
    // While the mall is built every lesson counts as done, so that none covers the panels; the
    // lessons this player has had are set at the end.
    for (int i = 0; i < 600; ++i) {
        auto* mgr = Vantor::PlayerDataMgr::Existing();
        if (mgr && mgr->data) {
            test_support::MarkTutorialDone(*mgr->data);
            if (auto park = mgr->GetParkingLotSave(1)) park->Lv1F = 1;
            if (auto flow = mgr->GetCustomerFlowSave(1)) {
                flow->lv = 1;
                flow->curAddSpeedId = -1;
                flow->downTime = -1;
            }
            break;
        }
        app.Frame();
    }
    app.RunFor(10);
    if (engine::World::Get().ActiveScene()->name() != "Chapter_1") Fail("the first mall did not open");

    Builder b(app);
    auto mall = b.Mall();
    // Gold for every purchase: stored directly, so that no quest counts it as earned.
    mall->StoreGold(engine::BigInteger::Parse("1000000000000000000000000000000"));
    b.Shops(desc.value("shops", std::vector<int>{}), desc.value("extras", false));
    for (int shop : desc.value("managers", std::vector<int>{})) b.HireManager(shop - 1);
    for (const std::string& facility : desc.value("build", std::vector<std::string>{})) {
        b.Run("build " + facility);
        app.RunFor(4);
    }
    for (const std::string& line : desc.value("play", std::vector<std::string>{})) b.Run(line);
    const int minStars = desc.value("min_stars", 0);
    if (b.Stars() < minStars)
        Fail("the mall has " + std::to_string(b.Stars()) + " stars, the description asks for at least " + std::to_string(minStars));
    if (desc.contains("chapter2")) {
        // The second mall, unlocked on the chapter map (which takes its price) with its
        // introduction counted as had, then built as the first: the save is left in it.
        const json& second = desc["chapter2"];
        b.Mgr().data->CurGameGuide = static_cast<int32_t>(GuideStep::guideOver_2);
        b.Run("open ChapterMapPanel");
        b.Run("press ChapterMapPanel items/mapItem1/Unlock_Btn");
        for (int i = 0; i < 600 && engine::World::Get().ActiveScene()->name() != "Chapter_2"; ++i) app.Frame();
        app.RunFor(10);
        if (engine::World::Get().ActiveScene()->name() != "Chapter_2") Fail("the second mall did not open");
        b.Mgr().GetChapterData(1)->StoreGold(engine::BigInteger::Parse(desc.value("gold", std::string("0"))));
        mall = b.Mall();
        mall->StoreGold(engine::BigInteger::Parse("1000000000000000000000000000000"));
        b.Shops(second.value("shops", std::vector<int>{}), second.value("extras", false));
        for (const std::string& facility : second.value("build", std::vector<std::string>{})) {
            b.Run("build " + facility);
            app.RunFor(4);
        }
        const int minStars2 = second.value("min_stars", 0);
        if (b.Stars() < minStars2)
            Fail("the second mall has " + std::to_string(b.Stars()) + " stars, the description asks for at least " +
                 std::to_string(minStars2));
    }

    // The lessons a player at this point has had: the main tutorial's steps and the listed ones.
    auto& guide = b.Mgr().GetGuideRateDic();
    guide.clear();
    for (int s : {1, 2, 3, 4}) Vantor::DictSet(guide, s, true);
    if (desc.contains("chapter2")) Vantor::DictSet(guide, static_cast<int>(GuideStep::FirstSigninGame_2), true);
    for (int s : desc.value("lessons", std::vector<int>{})) Vantor::DictSet(guide, s, true);
    app.RunFor(1);
    if (desc.contains("chapter2"))
        mall->StoreGold(engine::BigInteger::Parse(desc["chapter2"].value("gold", std::string("0"))));
    else
        mall->StoreGold(engine::BigInteger::Parse(desc.value("gold", std::string("0"))));
    GameApp::SaveResult saved = app.Shutdown();
    if (!saved.ok) Fail(saved.text);
    std::printf("idlemall_fixture: %s: %d shops, %d stars, gold %s\n", out.string().c_str(),
                static_cast<int>(b.Mgr().GetAllShopRoomData(-1).size()), b.Stars(), b.Mgr().GetGold(-1).ToString().c_str());
    return 0;
}
