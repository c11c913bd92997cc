// What the mall shows it earns is what it earns: a mall played for a few game minutes gains the
// gold its revenue per minute promises, within a quarter either way. The figure is also the chapter
// map's, the ranking's and the offline earnings', so a player reads a number the mall really makes.
#include <regex>
#include <string>

#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

double Number(const std::string& digits) { return digits.empty() ? 0.0 : std::stod(digits); }

// The revenue per minute the first line of `map` shows.
double ShownRevenue(const std::string& map) {
    std::smatch m;
    if (!std::regex_search(map, m, std::regex(R"(revenue/min (\d+))"))) return 0.0;
    return Number(m[1].str());
}

// Early in the second mall: six shops built and levelled, each shop's customers coming through
// the shops before it. The customers the mall opens with stand where the save left nobody, so
// the count starts once the tour runs as it always does.
TEST_F(PlayThrough, SixShopMallEarnsWhatItShowsPerMinute) {
    LoadFixture("chapter2_six_shops");
    Wait(120);
    const double shown = ShownRevenue(Map());
    ASSERT_GT(shown, 1.0) << Map();
    const double before = Number(Gold().ToString());
    const double minutes = 12;
    Wait(minutes * 60);
    const double earned = (Number(Gold().ToString()) - before) / minutes;
    EXPECT_EQ(ShownRevenue(Map()), shown) << "nothing was bought meanwhile";
    const double ratio = earned / shown;
    EXPECT_GE(ratio, 0.75) << "earned " << earned << " a minute of the " << shown << " shown\n" << Map();
    EXPECT_LE(ratio, 1.25) << "earned " << earned << " a minute of the " << shown << " shown\n" << Map();
}

}  // namespace
