#pragma once
// `--minutes N`: the game plays N minutes of game time unattended. Every game minute it prints
// the progress line (game time, gold, revenue per minute, customers in the mall), and it says
// when the game waits for the player (the tutorial's overlay, the welcome-back screen, the
// hang-up screen, a dialog) and what the player would do. With `--awake` the player keeps
// touching: the welcome-back screen is collected as a player collects it.
#include <string>

class GameApp;

class UnattendedRun {
public:
    UnattendedRun(GameApp& app, bool awake) : app_(app), awake_(awake) {}
    // Runs the minutes, printing as it goes.
    void Run(double minutes);

    // The progress line: the status line, the mall's revenue per minute and its customers.
    static std::string ProgressLine(const GameApp& app);
    // What the game waits for the player to do now, or "" when it plays on by itself.
    static std::string WaitingFor();

private:
    void EachFrame();
    GameApp& app_;
    bool awake_;
    std::string lastScene_;
    int lastTenth_ = -1;
    std::string lastWait_;
};
