#pragma once
// Runs a shell command for tests that drive outside tools (mono, mcs, python), returning its
// combined output and setting `status` to what pclose reports.
#include <cstdio>
#include <string>

namespace test_support {

inline std::string Shell(const std::string& cmd, int& status) {
    std::string out;
    FILE* p = popen((cmd + " 2>&1").c_str(), "r");
    if (!p) {
        status = -1;
        return out;
    }
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    status = pclose(p);
    return out;
}

}  // namespace test_support
