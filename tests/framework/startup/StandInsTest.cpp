#include "framework/startup/StandIns.h"

#include <gtest/gtest.h>

namespace {
struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Hello() = 0;
};
struct StandInGreeter : IGreeter {
    int calls = 0;
    std::string Hello() override {
        ++calls;
        return "stand-in";
    }
};
struct RealGreeter : IGreeter {
    std::string Hello() override { return "real"; }
};
}  // namespace

// Both specialisations must be declared before code that would instantiate them, so they stand
// ahead of the test.
template <> IGreeter& Vantor::Served<IGreeter>::StandIn() {
    static StandInGreeter s;
    return s;
}
template <> const char* Vantor::Served<IGreeter>::Name() { return "IGreeter"; }

using Vantor::Served;
using Vantor::StandIns;

TEST(StandIns, ListsAnInterfaceAsStandInUntilARealOneIsInstalledAndAgainAfterItLeaves) {
    StandIns::ResetForTests();
    EXPECT_EQ(Served<IGreeter>::Get().Hello(), "stand-in");
    EXPECT_EQ(StandIns::Describe(), "IGreeter\n");

    RealGreeter real;
    Served<IGreeter>::Install(&real);
    EXPECT_EQ(Served<IGreeter>::Get().Hello(), "real");
    EXPECT_EQ(StandIns::Describe(), "");
    ASSERT_EQ(StandIns::List().size(), 1u);
    EXPECT_FALSE(StandIns::List()[0].standIn);

    RealGreeter other;
    Served<IGreeter>::Uninstall(&other);  // not the one installed: nothing changes
    EXPECT_EQ(Served<IGreeter>::Get().Hello(), "real");
    // `real` is a local whose address was installed, so it has to be withdrawn before the test
    // returns.
    Served<IGreeter>::Uninstall(&real);
    EXPECT_TRUE(Served<IGreeter>::IsStandIn());
    EXPECT_EQ(StandIns::Describe(), "IGreeter\n");
}
