#pragma once
// The display text of a manager skill's effect value, by skill id: percentages with the sign the
// skill's meaning gives (a cut of a time reads "-", a gain "+"); skill 2 shows its fraction as a
// whole percentage, rounded half to even.
#include <string>

class GetWorkerSkillSign {
public:
    static std::string SetSkillText(int skillId, float value);
    static std::string SetSkillText2(int skillId, float value);
};
