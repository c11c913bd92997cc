#pragma once
// The content of one tutorial sub-step: its dialog lines (with their format arguments) and its
// pointing-hand sequence. The four hand lists are parallel: entry i of each belongs to hand i.
#include <functional>
#include <string>
#include <vector>

#include "tutorial/GuideTarget.h"

class GuideProcess {
public:
    std::vector<GuideTargetGetter> handPosArr;
    std::vector<std::function<void()>> clickHandBtnEvent;
    std::vector<float> waitTimeShow;
    std::vector<bool> isWordPos;
    std::vector<std::vector<std::string>> dialog;

    // Empties all five lists (every sub-step that fills a process starts here).
    void OnInit();
    // Appends hand i: where it points, what tapping it does, how long before it shows.
    void AddHandGuide(GuideTargetGetter target, std::function<void()> onTap, float delaySeconds, bool worldTarget);
    // One dialog line with these format arguments.
    void AddDialogBoxGuide(std::vector<std::string> args);
    // count lines without arguments.
    void AddDialogBoxGuide(int count);
};
