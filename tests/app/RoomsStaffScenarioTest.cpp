// The shop room panel's manager list as a player uses it, through the executable: take the first
// manager (free), open the first shop, open its list, see the manager's card, assign it with the
// card's button; the save holds the shop's manager and the sprites the screens read are shipped.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "framework/files/BinarySerializHelp.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace {

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// What script line `n` printed (the console prefixes its answers with the line number).
std::string Answer(const std::string& out, int n) {
    const std::string key = "\n" + std::to_string(n) + ": ";
    const size_t at = ("\n" + out).find(key);
    if (at == std::string::npos) return "";
    const size_t b = at + key.size() - 1;
    const size_t next = ("\n" + out).find("\n" + std::to_string(n + 1) + ": ", b);
    return out.substr(b, next == std::string::npos ? std::string::npos : next - b);
}

TEST(RoomsStaffScenario, ThePlayerAssignsTheFirstManagerFromTheShopsList) {
    const auto dir = test_support::FreshTestDir("rooms-staff-scenario");
    std::ofstream(dir / "s.txt") << "wait 30\n"
                                    "open StoreManagerInfoPanel id=1\n"
                                    "press StoreManagerInfoPanel GotoStore_btn\n"
                                    "open StoreRoomPanel index=0\n"
                                    "press StoreRoomPanel WorkerList_btn\n"
                                    "show StoreRoomPanel\n"
                                    "press StoreRoomPanel classRoomRightPanel/workerTab0/btn\n"
                                    "save\n";
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    int status = 0;
    const std::string out = test_support::Shell("\"" + exe + "\" --debug --awake --seed 5 --no-analytics --save-dir \"" +
                                                    (dir / "save").string() + "\" --script \"" + (dir / "s.txt").string() +
                                                    "\" 2>&1",
                                                status);
    ASSERT_EQ(status, 0) << out;
    const std::string list = Answer(out, 6);
    EXPECT_TRUE(Has(list, "[button] workerTab0/btn \"Assign\" (interactable)")) << "each row's button by its row\n" << list;
    EXPECT_TRUE(Has(list, "Wokerlv_text: Lv.1")) << list;
    EXPECT_TRUE(Has(list, "wokering_text: On duty")) << "the manager runs its home shop\n" << list;
    EXPECT_TRUE(Has(list, "[button] WorkerList_btn")) << list;
    // No screen of the run asked for a sprite its atlas lacks.
    for (const char* atlas : {"roomlevelicon1", "workericon", "workerskill"})
        EXPECT_FALSE(Has(out, std::string(atlas) + ".ab")) << atlas << "\n" << out;

    bool ok = false;
    auto saved = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
    ASSERT_TRUE(ok && saved && saved->chapterData) << out;
    int manager = -1;
    for (const auto& [id, chapter] : *saved->chapterData)
        if (id == 1 && chapter && !chapter->classRoomSave.empty()) manager = chapter->classRoomSave[0]->shopMgrId;
    EXPECT_EQ(manager, 1) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace
