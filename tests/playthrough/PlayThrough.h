#pragma once
// The play-through fixture: the whole game booted in this process and played as a player plays
// it, through the play console: a new save (or a fixture save written at build time from
// fixtures/NAME.yaml), the tutorial followed by what its overlay says, then only taps on world
// objects and presses on shown panels, each effect read back from the running mall (`map`,
// `agents`, `staff`, `show`). No `open`, no `build`, no debug mode: the helpers refuse them.
//
// Every helper that runs a console command fails the test with the console's answer when the
// command fails; TryRun is for a test that expects a refusal.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/BigInteger.h"

#include "app/GameApp.h"

namespace playthrough {

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new player's first start: the loading screen, then the first mall with its tutorial.
    void NewGame();
    // A start on the fixture save NAME (fixtures/NAME.yaml), with the wall clock where it stood
    // when the save was written: no time away unless the test sends the game to the background.
    void LoadFixture(const std::string& name);

    // The player quits (the game saves) and starts the game again `awaySeconds` later.
    void Restart(double awaySeconds);

    // One console line, as typed; a failure fails the test with the answer.
    std::string Run(const std::string& line);
    // The same without failing: false with the answer when the command failed.
    bool TryRun(const std::string& line, std::string& answer);

    std::string Tap(const std::string& object) { return Run("tap " + object); }
    std::string Press(const std::string& panel, const std::string& widget) { return Run("press " + panel + " " + widget); }
    std::string Hold(const std::string& panel, const std::string& widget, double seconds);
    std::string Show(const std::string& panel) { return Run("show " + panel); }
    std::string Map() { return Run("map"); }
    std::string Agents() { return Run("agents"); }
    std::string Staff() { return Run("staff"); }
    std::string Panels() { return Run("panels"); }
    std::string Status() { return Run("status"); }
    void Wait(double seconds);
    // The player leaves the game for `seconds` and comes back.
    void Background(double seconds);

    // Follows the tutorial's overlay, main steps and lessons alike, doing what `show
    // GameGuidePanel` says (a dialog: press the blocker; a hand: tap the mall object it points at
    // or press it; the copy of the upgrade button: wait for gold, then press it; a banner: press
    // it), until the overlay is gone and the HUD is back. Fails the test when the overlay asks
    // for something it cannot do, or after `maxActions`.
    void FollowTutorial(int maxActions = 600);
    // The same, stopping before the first action once `show GameGuidePanel` says `says`; false
    // (and a failed test) when the tutorial ends without saying it.
    bool FollowTutorialUntil(const std::string& says, int maxActions = 600);

    // The new-card pop-up, tapped until it is gone (each card flies to the collection first; a
    // card waiting behind another panel is tapped once it shows).
    void TapAwayCards();
    // The first object of `tag` a tap can reach now, by the console's `objects` ("" when none).
    std::string Tappable(const std::string& tag);
    // Plays on until an object of `tag` can be tapped and, when named, the HUD shows `button`;
    // at most `seconds`. The object's name, or "" when it never came.
    std::string WaitForTappable(const std::string& tag, double seconds, const std::string& button = "");
    // The offline manager bought in the open store as a player buys it: his row's button, the
    // offer page it opens (checked), the offer paid with the billing completing, and the goods
    // taken from the pop-up; the store is back on its list. Fatal failures: call it under
    // ASSERT_NO_FATAL_FAILURE.
    void BuyTheOfflineManager();
    // Pays for the offline manager's offer the store shows and takes the goods.
    void PayForTheOfflineManagersOffer();
    // A lesson that came meanwhile (the second shop's, once its price is in the purse) followed
    // to its end, and what it leaves open closed: the quest list, the shop panel, the cards.
    void FollowLessonIfShown();

    // ---- readings of the running mall -------------------------------------------------------
    bool IsShown(const std::string& panel);
    // The `map` row of shop N (numbered from 1, as the player sees them), or "" when there is none.
    std::string MapRow(int shop);
    // The level `map` shows for shop N (0 when it is not built).
    int ShopLevel(int shop);
    // The gold of the current mall (from `status`).
    engine::BigInteger Gold();
    // The text after "NAME: " on the line of `show PANEL` that names the widget, or "".
    static std::string WidgetText(const std::string& shown, const std::string& widget);
    // An amount as the game shows it ("50", "1.25K", "2.00T") in gold units.
    static double Amount(const std::string& text);
    // The pictures of a shown panel that would draw as bare white rectangles: enabled images with
    // no sprite in the default white, neither tinted nor see-through (a plain button's own look
    // aside), one path a line; "" when there is none.
    static std::string BareWhitePictures(const std::string& panel);

    // What the tutorial follower did, one line per action (for failure messages).
    std::vector<std::string> actions;
    std::filesystem::path save;
    std::unique_ptr<GameApp> app;

private:
    void Boot();
    bool Follow(const std::string& until, int maxActions);
};

// Where the build wrote the fixture save NAME.
std::filesystem::path FixtureSave(const std::string& name);

}  // namespace playthrough
