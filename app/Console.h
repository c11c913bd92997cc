#pragma once
// The play console: the stand-in for the touch screen. One command per line; the same
// commands make a --script file. Unknown commands give a one-line error and the game goes on.
#include <istream>
#include <string>

class GameApp;

class Console {
public:
    explicit Console(GameApp& app) : app_(app) {}
    // Runs one command line; false when the line asks to quit.
    bool Execute(const std::string& line, std::string& output);
    bool RunScript(const std::string& path);
    void RunInteractive(std::istream& in, bool prompt);

private:
    GameApp& app_;
};
