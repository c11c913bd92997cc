// The layout validator reads the agents' templates as the customers do: a broken copy of the
// shipped ones is reported by name.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "mall/layout/LayoutValidator.h"
#include "tests/support/ScratchDir.h"

namespace fs = std::filesystem;

namespace {

std::string Shipped() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }

// Matches a fragment of the issue's text, so callers can leave out whatever surrounds it.
bool Reported(const std::vector<LayoutIssue>& issues, const std::string& part) {
    for (auto& i : issues)
        if (i.Text().find(part) != std::string::npos) return true;
    return false;
}

TEST(AgentTemplates, TheShippedOnesKeepEveryRule) {
    const auto issues = LayoutValidator::ValidateAgents(Shipped());
    // One failure for each issue, so a single run names every broken template.
    for (auto& i : issues) ADD_FAILURE() << i.Text();
}

TEST(AgentTemplates, AMissingPartPieceOrClipIsReported) {
    const fs::path dir = test_support::FreshTestDir("agent-templates");
    // The parent must exist first: a recursive copy creates the target directory but not the
    // missing ones above it.
    fs::create_directories(dir / "Resources");
    fs::copy(Shipped() + "/Resources/Ai", dir / "Resources/Ai", fs::copy_options::recursive);
    // The bubble loses its speech box, a piece goes missing, a sub-model loses a clip.
    auto edit = [&](const std::string& rel, auto change) {
        std::ifstream in(dir / "Resources/Ai" / rel);
        nlohmann::json doc = nlohmann::json::parse(in);
        change(doc["object"]);
        // The document is fully parsed before this truncates the same file, and the temporary
        // stream closes at the end of the statement, so the validator reads complete text.
        std::ofstream(dir / "Resources/Ai" / rel) << doc.dump();
    };
    edit("Other/Bubble.json", [](nlohmann::json& o) { o["children"].erase(1); });
    fs::remove(dir / "Resources/Ai/RoleBody/2_men_12_1_3.json");
    edit("Student/studen_women_1.json", [](nlohmann::json& o) {
        // These indices lead to the node reported below as DownAndLeft/Front; reordering the
        // children in the template would damage another node.
        auto& clips = o["children"][1]["children"][0]["components"][0]["fields"]["clips"];
        clips.erase(std::find(clips.begin(), clips.end(), "prefume"));
    });
    const auto issues = LayoutValidator::ValidateAgents(dir.string());
    EXPECT_TRUE(Reported(issues, "Ai/Other/Bubble/bubble_obj: missing"));
    EXPECT_TRUE(Reported(issues, "Ai/RoleBody/2_men_12_1_3: agent template is missing"));
    EXPECT_TRUE(Reported(issues, "studen_women_1/DownAndLeft/Front: has no clip \"prefume\""));
    // Three edits give four issues: the speech box, the text inside it, the deleted piece and the
    // lost clip. An exact count also catches false reports.
    EXPECT_EQ(issues.size(), 4u) << "the text inside the box goes with it";
    for (auto& i : issues) SCOPED_TRACE(i.Text());
    fs::remove_all(dir);
}

}  // namespace

#include "tests/support/Shell.h"

namespace {

TEST(AgentTemplates, TheWrittenTemplatesAreWhatTheGeneratorMakes) {
    int status = 0;
    const std::string out = test_support::Shell("python3 " + std::string(IDLEMALL_SOURCE_DIR) + "/tools/gen_agents.py " +
                                                    std::string(IDLEMALL_SOURCE_DIR) + " --check", status);
    // The script's output is printed only on failure, to show what differs. Running it needs
    // python3 on the path.
    EXPECT_EQ(status, 0) << out;
}

}  // namespace
