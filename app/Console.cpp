#include "app/Console.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/GameApp.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Camera.h"
#include "engine/world/Input.h"

namespace {

std::function<std::string()>& SaveAction() {
    static std::function<std::string()> action;
    return action;
}

bool ParseSeconds(const std::string& arg, double& out) {
    char* end = nullptr;
    out = std::strtod(arg.c_str(), &end);
    return !arg.empty() && *end == 0 && out >= 0 && out <= 1e7;
}

std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    size_t b = rest.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : rest.substr(b);
}

std::string PressText(engine::ui::PressResult r, const std::string& what) {
    if (r == engine::ui::PressResult::Pressed) return what + ": done";
    return what + ": " + engine::ui::PressResultText(r);
}

}  // namespace

void Console::SetSaveAction(std::function<std::string()> action) { SaveAction() = std::move(action); }

std::string Console::Tap(const std::string& name) {
    engine::GameObject* go = engine::World::Get().Find(name);
    if (!go) return "tap: no active object named '" + name + "'";
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return "tap: the scene has no main camera";
    engine::Vector3 p = cam->WorldToScreenPoint(go->transform()->position());
    engine::Vector2 screen{p.x, p.y};
    engine::Input::InjectTouch(engine::TouchPhase::Began, screen, 0);
    app_.Frame();
    engine::Input::InjectTouch(engine::TouchPhase::Ended, screen, 0);
    app_.Frame();
    app_.Frame();
    return "tap " + name + ": done";
}

bool Console::Execute(const std::string& line, std::string& output) {
    namespace ui = engine::ui;
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    output.clear();
    if (cmd.empty() || cmd[0] == '#') return true;
    if (cmd == "quit" || cmd == "exit") return false;
    if (cmd == "status") {
        output = app_.StatusLine();
    } else if (cmd == "wait") {
        std::string arg;
        in >> arg;
        double s = 0;
        if (!ParseSeconds(arg, s)) {
            output = "wait: needs a number of seconds";
        } else {
            app_.RunFor(s);
            output = app_.StatusLine();
        }
    } else if (cmd == "tap") {
        std::string name = Rest(in);
        output = name.empty() ? "tap: needs an object name" : Tap(name);
    } else if (cmd == "press" || cmd == "hold" || cmd == "type" || cmd == "toggle") {
        std::string panel, widget;
        in >> panel >> widget;
        if (panel.empty() || widget.empty()) {
            output = cmd + ": needs a panel and a widget";
            return true;
        }
        const std::string what = cmd + " " + panel + " " + widget;
        if (cmd == "press") {
            output = PressText(ui::UiDriver::Press(panel, widget), what);
        } else if (cmd == "hold") {
            std::string arg;
            in >> arg;
            double s = 0;
            if (!ParseSeconds(arg, s)) output = "hold: needs a number of seconds";
            else output = PressText(ui::UiDriver::Hold(panel, widget, static_cast<float>(s)), what);
        } else if (cmd == "type") {
            output = PressText(ui::UiDriver::SetInput(panel, widget, Rest(in)), what);
        } else {
            std::string state;
            in >> state;
            if (state != "on" && state != "off") output = "toggle: needs on or off";
            else output = PressText(ui::UiDriver::SetToggle(panel, widget, state == "on"), what);
        }
        app_.Frame();
    } else if (cmd == "show") {
        std::string panel;
        in >> panel;
        engine::GameObject* root = panel.empty() ? nullptr : ui::UiDriver::FindPanel(panel);
        if (!root) {
            output = "show: no shown panel named '" + panel + "'";
            return true;
        }
        std::ostringstream os;
        os << root->name() << ":";
        for (ui::Text* t : root->GetComponentsInChildren<ui::Text>())
            if (!t->text.empty()) os << "\n  " << t->gameObject()->name() << ": " << t->text;
        output = os.str();
    } else if (cmd == "panels") {
        std::ostringstream os;
        auto shown = ui::UiDriver::ShownPanels();
        if (shown.empty()) os << "no panel is shown";
        for (size_t i = 0; i < shown.size(); ++i) os << (i ? " " : "") << shown[i];
        output = os.str();
    } else if (cmd == "save") {
        output = SaveAction() ? SaveAction()() : "save: the game has no save yet";
    } else if (cmd == "help") {
        output = "commands: tap, press, hold, type, toggle, show, panels, wait, status, save, quit";
    } else {
        output = "unknown command '" + cmd + "' (try help)";
    }
    return true;
}

bool Console::RunScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "idlemall: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::string line, out;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        bool go = Execute(line, out);
        if (!out.empty()) std::printf("%d: %s\n", number, out.c_str());
        if (!go) break;
    }
    return true;
}

void Console::RunInteractive(std::istream& in, bool prompt) {
    std::string line, out;
    while (true) {
        if (prompt) {
            std::fputs("> ", stdout);
            std::fflush(stdout);
        }
        if (!std::getline(in, line)) break;
        bool go = Execute(line, out);
        if (!out.empty()) std::puts(out.c_str());
        if (!go) break;
    }
}
