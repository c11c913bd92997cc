#pragma once
// The play console: the stand-in for the touch screen. One command per line; the same
// commands make a --script file. Unknown commands and names give a one-line error and the
// game goes on.
//   tap OBJECT                  tap a world object by name (through the main camera)
//   press PANEL WIDGET          press a widget of a shown panel as a player would
//   hold PANEL WIDGET SECONDS   hold a widget down
//   type PANEL WIDGET TEXT      type into an input field
//   toggle PANEL WIDGET on|off  switch a toggle
//   show PANEL                  the texts a shown panel shows
//   panels                      the shown panels
//   wait SECONDS                let game time pass
//   status                      the status line
//   save                        save the game now
//   quit                        save and quit
#include <functional>
#include <istream>
#include <string>

class GameApp;

class Console {
public:
    explicit Console(GameApp& app) : app_(app) {}
    // Runs one command line into `output`; false when the line asks to quit.
    bool Execute(const std::string& line, std::string& output);
    // Runs a script; a failing line is reported with its number and the script goes on.
    bool RunScript(const std::string& path);
    void RunInteractive(std::istream& in, bool prompt);

    // What `save` does; the game installs its save point.
    static void SetSaveAction(std::function<std::string()> action);

private:
    std::string Tap(const std::string& name);
    GameApp& app_;
};
