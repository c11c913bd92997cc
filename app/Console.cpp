#include "app/Console.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/GameApp.h"

bool Console::Execute(const std::string& line, std::string& output) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    output.clear();
    if (cmd.empty() || cmd[0] == '#') return true;
    if (cmd == "quit" || cmd == "exit") return false;
    if (cmd == "status") {
        output = app_.StatusLine();
        return true;
    }
    if (cmd == "wait") {
        std::string arg;
        in >> arg;
        char* end = nullptr;
        double s = std::strtod(arg.c_str(), &end);
        if (arg.empty() || *end || s < 0 || s > 1e7) {
            output = "wait: needs a number of seconds";
            return true;
        }
        app_.RunFor(s);
        output = app_.StatusLine();
        return true;
    }
    if (cmd == "help") {
        output = "commands: status, wait SECONDS, quit";
        return true;
    }
    output = "unknown command '" + cmd + "' (try help)";
    return true;
}

bool Console::RunScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "idlemall: cannot read the script %s\n", path.c_str());
        return false;
    }
    std::string line, out;
    while (std::getline(in, line)) {
        bool go = Execute(line, out);
        if (!out.empty()) std::puts(out.c_str());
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
