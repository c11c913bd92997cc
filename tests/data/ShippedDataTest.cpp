// The shipped sheets are the generator's output, and they keep the balance curve of
// data/BALANCE.md. Both tools are Python scripts: the test runs them and skips without python3.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Runs the two Python tools as child processes and judges them by exit code and by the files they
// write. Each test works in its own temporary directory, where the tool's output is logged and
// read back as the failure message. SetUp makes that directory after the python3 check and
// TearDown removes it.
const std::string kSource = IDLEMALL_SOURCE_DIR;

bool HavePython() { return std::system("python3 -c pass > /dev/null 2>&1") == 0; }

// Reads in binary so that the comparison is byte for byte, line ends included. A file that cannot
// be opened gives an empty string.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Sends both stdout and stderr to the log, so a Python traceback ends up in the failure message.
// The log path is quoted because a temporary directory may have spaces in its name.
int RunCommand(const std::string& command, const fs::path& log) {
    return std::system((command + " > \"" + log.string() + "\" 2>&1").c_str());
}

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HavePython()) GTEST_SKIP() << "python3 is not available";
        // The test's name is part of the path, so two tests of this fixture do not share a
        // directory.
        dir_ = fs::temp_directory_path() / ("idlemall_data_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // After a skip, SetUp has returned before dir_ was set, and the empty path means there is
        // nothing to remove.
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    fs::path dir_;
};

}  // namespace

TEST_F(ShippedData, BalanceCurveMatchesTheBalanceSheet) {
    const fs::path log = dir_ / "balance.txt";
    const int rc = RunCommand("python3 \"" + kSource + "/tools/balance.py\" --check", log);
    EXPECT_EQ(rc, 0) << ReadAll(log);
}

TEST_F(ShippedData, SheetsAreWhatTheGeneratorWrites) {
    // The generator writes under <root>/data and reads <root>/tables/schema.json.
    fs::create_directories(dir_ / "tables");
    fs::copy_file(kSource + "/tables/schema.json", dir_ / "tables" / "schema.json");
    const fs::path log = dir_ / "gen.txt";
    ASSERT_EQ(RunCommand("python3 \"" + kSource + "/tools/gen_data.py\" \"" + dir_.string() + "\"", log), 0) << ReadAll(log);

    // Counts the sheets compared; without the check after the loop, a generator that wrote almost
    // nothing would pass.
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(dir_ / "data" / "tables")) {
        const fs::path shipped = fs::path(kSource) / "data" / "tables" / entry.path().filename();
        ASSERT_TRUE(fs::exists(shipped)) << shipped << " is not shipped";
        EXPECT_EQ(ReadAll(entry.path()), ReadAll(shipped))
            << shipped << " differs from the generator's output: run python3 tools/gen_data.py";
        ++compared;
    }
    EXPECT_GT(compared, 100);
    EXPECT_EQ(ReadAll(dir_ / "data" / "text_keys.json"), ReadAll(fs::path(kSource) / "data" / "text_keys.json"));
}
