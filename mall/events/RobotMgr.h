#pragma once
// The 200 generated rivals of the ranking: creation, the once-a-day growth of their scores (by
// bracket, and by whether they are ahead of the player), the best-first order, the score cap and
// the names of the robots near the top.
#include <vector>

namespace Vantor {

class RobotMgr {
public:
    static constexpr int kRobotCount = 200;

    // Name indexes still free during a naming pass.
    static inline std::vector<int> nameRandList;

    static void OnInit();
    static void CompareToRobot_floos();
    static int SetName(int index);
    static void RenovateRankingLing();

};

}  // namespace Vantor
