#pragma once
// The fixed start-up sequence: the frame rate, then every manager in a set order, ending with
// the loading screen.
#include <functional>
#include <string>
#include <vector>

class GameStarter {
public:
    static void StartGame();
    static void SetFrameRate();
    static void InitManagers();

    struct Step {
        const char* name;
        std::function<void()> run;
    };
    // The sixteen steps in their order.
    static const std::vector<Step>& Steps();
};
