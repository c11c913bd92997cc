/*
 * Both panels are stateless: a call turns into one line of text in StandInCalls, and the game gets
 * no other effect from it. Install puts the two objects behind Served, so game code that asks for
 * the main menu or the top bar reaches them. A test then reads the log to see what was asked and
 * in which order.
 */
#pragma once
// Doubles of the main menu and the top bar for tests without the HUD's panels: each call is
// recorded in StandInCalls under the panel's name ("MainMenuPanel.ShowTaskTips",
// "TopmostPanel.SetGold"). `RecordingHud::Install()` serves both until the next process reset.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/startup/StandIns.h"
#include "mall/events/StandInCalls.h"
#include "ui/IScreens.h"

namespace test_support {

class RecordingMainMenuPanel : public IMainMenuPanel {
public:
    void CheckRanking() override { Menu("CheckRanking"); }
    void ComputeReceiveAward_rankingList() override { Menu("ComputeReceiveAward_rankingList"); }
    void CheckCombatUnlock() override { Menu("CheckCombatUnlock"); }
    void CheckGiftBagBtn() override { Menu("CheckGiftBagBtn"); }
    void BeginSpecialEvent(bool isGameBegin) override { Menu("BeginSpecialEvent", Bool(isGameBegin)); }
    void WaitReceiveAward(bool waiting) override { Menu("WaitReceiveAward", Bool(waiting)); }
    void EventMaintainTime(const std::string& text) override { Menu("EventMaintainTime", text); }
    void EndSpecialEvent() override { Menu("EndSpecialEvent"); }
    void ShowTaskTips() override { Menu("ShowTaskTips"); }
    // Both arguments go into one string, so worker "A" with index 2 is logged as
    // "MainMenuPanel.BeginLazy A 2".
    void BeginLazy(const std::string& worker, int index) override { Menu("BeginLazy", worker + " " + std::to_string(index)); }
    void Lazyover(const std::string& worker) override { Menu("Lazyover", worker); }
    void StartAdEvent(const std::string& kind) override { Menu("StartAdEvent", kind); }
    void StopAdEvent(const std::string& kind) override { Menu("StopAdEvent", kind); }
    void OpenUpSeedUI(bool open) override { Menu("OpenUpSeedUI", Bool(open)); }
    void SetUpSpeedFilled(int seconds) override { Menu("SetUpSpeedFilled", std::to_string(seconds)); }
    // Answers that the red point was set.
    bool SetBattleRedPoint(bool show) override {
        // Logged with a capital, "True" or "False", unlike the other flags, which go through Bool;
        // expected lines must match that case. The answer is true even when show is false.
        Menu("SetBattleRedPoint", show ? "True" : "False");
        return true;
    }

private:
    static const char* Bool(bool b) { return b ? "true" : "false"; }
    // Adds the separating space only when there are arguments, so an empty text in
    // EventMaintainTime logs the bare call name with no trailing space.
    static void Menu(const std::string& op, const std::string& args = "") {
        StandInCalls::Record("MainMenuPanel." + op + (args.empty() ? "" : " " + args));
    }
};

// These calls carry no amounts, so the log shows that a refresh was asked for, not the value
// displayed.
class RecordingTopmostPanel : public ITopmostPanel {
public:
    void SetGold() override { StandInCalls::Record("TopmostPanel.SetGold"); }
    void SetJewel() override { StandInCalls::Record("TopmostPanel.SetJewel"); }
    void SetgoldBrick() override { StandInCalls::Record("TopmostPanel.SetgoldBrick"); }
    void SetStar() override { StandInCalls::Record("TopmostPanel.SetStar"); }
    void ShowGoldBrick() override { StandInCalls::Record("TopmostPanel.ShowGoldBrick"); }
    void HideGoldBrick() override { StandInCalls::Record("TopmostPanel.HideGoldBrick"); }
};

struct RecordingHud {
    static void Install() {
        // Static, so the pointers handed to Served outlive the call and the test. Installing again
        // serves the same two objects.
        static RecordingMainMenuPanel menu;
        static RecordingTopmostPanel bar;
        Vantor::Served<IMainMenuPanel>::Install(&menu);
        Vantor::Served<ITopmostPanel>::Install(&bar);
    }
};

}  // namespace test_support
