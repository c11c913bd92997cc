// The food court and the vending corner of a late first mall (the ten-shop fixture), left to run
// as a player who watches: customers take the court's seats and pay at its till, tables left
// dirty wait for a cleaner who clears them, and the vending machines pay at each use without
// piling gold up for their marker.
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>

#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

// The number after `label` in `line`, or -1.
long long Figure(const std::string& line, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("(^| )" + label + " (\\d+)"))) return -1;
    return std::stoll(m[2]);
}

// The `map` line of a facility ("canteen", "vending").
std::string Facility(const std::string& map, const std::string& kind) {
    std::istringstream in(map);
    for (std::string l; std::getline(in, l);)
        if (l.find(" " + kind + " ") != std::string::npos) return l;
    return "";
}

// The food court's fill ("customers 3/16").
void Customers(const std::string& line, long long& in, long long& places) {
    std::smatch m;
    in = places = -1;
    if (std::regex_search(line, m, std::regex("customers (\\d+)/(\\d+)"))) {
        in = std::stoll(m[1]);
        places = std::stoll(m[2]);
    }
}

TEST_F(PlayThrough, TheFoodCourtSeatsItsCustomersTakesTheirPaymentAndItsCleanersClearTheTables) {
    LoadFixture("ten_shops");
    const std::string first = Facility(Map(), "canteen");
    ASSERT_NE(first.find(" open "), std::string::npos) << first;
    const long long seats = Figure(first, "seats");
    ASSERT_GT(seats, 0) << first;
    long long most = 0, waitingSeen = 0;
    std::string line;
    for (int i = 0; i < 60; ++i) {
        Wait(5);
        line = Facility(Map(), "canteen");
        long long in = 0, places = 0;
        Customers(line, in, places);
        ASSERT_GE(in, 0) << line;
        EXPECT_LE(in, places) << "never more customers than places\n" << line;
        EXPECT_EQ(places, seats) << "one place per seat\n" << line;
        most = std::max(most, in);
        waitingSeen = std::max(waitingSeen, Figure(line, "tables waiting"));
    }
    EXPECT_GT(most, 0) << "customers sat down\n" << line;
    EXPECT_GT(Figure(line, "uses"), 0) << line;
    EXPECT_GT(Figure(line, "takings"), 0) << "they paid at the till\n" << line;
    EXPECT_LE(waitingSeen, seats) << line;
    // The court's staff: its cashier at the till, its cleaners with tables cleared.
    const std::string staff = Staff();
    std::istringstream rows(staff);
    int cashiers = 0, cleaners = 0;
    long long cleared = 0;
    for (std::string r; std::getline(rows, r);) {
        if (r.rfind("canteen ", 0) != 0) continue;
        if (r.find(" cashier ") != std::string::npos) ++cashiers;
        if (r.find(" sales ") != std::string::npos) {
            ++cleaners;
            cleared += std::max(0LL, Figure(r, "cleaned"));
        }
    }
    EXPECT_GE(cashiers, 1) << staff;
    EXPECT_GE(cleaners, 1) << staff;
    EXPECT_GT(cleared, 0) << "the litter left on the tables was cleared\n" << staff << "\n" << line;
}

TEST_F(PlayThrough, TheVendingMachinesPayAtEachUseAndPileNothingUpForTheirMarker) {
    LoadFixture("ten_shops");
    const std::string before = Facility(Map(), "vending");
    ASSERT_NE(before.find(" open "), std::string::npos) << before;
    const long long stored = Figure(before, "stored");
    Wait(900);  // the routing sends a customer there now and then
    const std::string after = Facility(Map(), "vending");
    EXPECT_GT(Figure(after, "uses"), Figure(before, "uses")) << after;
    EXPECT_GT(Figure(after, "takings"), Figure(before, "takings")) << after;
    EXPECT_EQ(Figure(after, "stored"), stored) << "a quarter of an hour stores nothing\n" << before << "\n" << after;
}

}  // namespace
