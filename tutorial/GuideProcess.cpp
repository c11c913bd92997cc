/*
 * Keeps the four hand lists in step: AddHandGuide pushes one entry onto each and OnInit empties
 * them together, so index i means the same hand in all four, while dialog lines are counted apart
 * from them.
 */
#include "tutorial/GuideProcess.h"

void GuideProcess::OnInit() {
    handPosArr.clear();
    clickHandBtnEvent.clear();
    waitTimeShow.clear();
    isWordPos.clear();
    dialog.clear();
}

void GuideProcess::AddHandGuide(GuideTargetGetter target, std::function<void()> onTap, float delaySeconds,
                                bool worldTarget) {
    handPosArr.push_back(std::move(target));
    clickHandBtnEvent.push_back(std::move(onTap));
    waitTimeShow.push_back(delaySeconds);
    isWordPos.push_back(worldTarget);
}

void GuideProcess::AddDialogBoxGuide(std::vector<std::string> args) { dialog.push_back(std::move(args)); }

void GuideProcess::AddDialogBoxGuide(int count) {
    // A count of 3 adds three empty argument lists, one per line; zero or less adds none.
    for (int i = 0; i < count; ++i) dialog.emplace_back();
}
