/*
 * Turns the table rows into a list of atlas and sprite names and tests that list against the
 * bundles on disk. Read works on whatever tables are current; ValidateDataFolder points the tables
 * at another folder, calls Read, puts the settings back and then opens the bundles. The data path,
 * load mode and loaded tables are shared by the whole program, so nothing else should read tables
 * while the validator has them switched.
 */
#include "ui/rooms/RoomsSprites.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/text/Format.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/resources/PlatformLoadPath.h"
#include "tables/FoodCourtProp.h"
#include "tables/StoreAreaBasic.h"
#include "tables/StoreAreaStage.h"
#include "tables/ToiletsUp.h"
#include "tables/VendingPropsLevel.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "tables/Worker.h"
#include "tables/WorkerSkill.h"

namespace RoomsSprites {

std::vector<SpriteRef> Read() {
    std::vector<SpriteRef> out;
    std::set<std::pair<std::string, std::string>> seen;
    auto add = [&](const std::string& atlas, const std::string& name) {
        // The set tells whether the pair is new, so a sprite named by many rows, such as the
        // background shared by workers of one grade, is listed once. The vector keeps the order in
        // which pairs were first met.
        if (seen.emplace(atlas, name).second) out.push_back({atlas, name});
    };
    // The shop room panel's stage picture, one atlas per mall.
    for (int ch : {1, 2})
        for (const auto& s : StoreAreaStage_DataGetter::GetArray(ch)) add(engine::Format("RoomLevelIcon{0}", ch), s.ImageName);
    // Ends as the highest maxLevel of all workers. With 5 the loop further down adds iconBg_1 to
    // iconBg_5; with an empty table it stays 0 and adds none.
    int stages = 0;
    for (const auto& w : Worker_DataGetter::GetArray()) {
        add("WorkerIcon", w.bustIcon);
        add("WorkerIcon", engine::Format("workerClip_{0}", w.ID));
        add("WorkerIcon", engine::Format("workerSmallIcon_{0}", w.ID));  // the store's gift rows
        add("WorkerSkill", w.jobIcon);
        add("WorkerSkill", engine::Format("workerBg_{0}", w.gradeType));
        stages = std::max(stages, w.maxLevel);
    }
    // One background per stage (the manager list and the info panel).
    for (int s = 1; s <= stages; ++s) add("WorkerIcon", engine::Format("iconBg_{0}", s));
    // The staff slots' pictures: entry 1 a hired clerk, entry 3 a slot to hire.
    add("WorkerIcon", "staff_1");
    add("WorkerIcon", "staff_3");
    for (const auto& k : WorkerSkill_DataGetter::GetArray()) add("WorkerSkill", k.icon);
    for (const auto& w : Worker_DataGetter::GetArray()) add("WorkerLock", engine::Format("workerGray{0}", w.ID));
    for (int ch : {1, 2}) {
        const std::string icons = engine::Format("RoomIcon{0}", ch);
        // Each shop's icon and its small badge; 12 is the food court's icon.
        int k = 0;
        for (const auto& r : StoreAreaBasic_DataGetter::GetArray(ch)) {
            // For mall 2 and StoreCodeID 7 these two lines name roomIcon2_7 in atlas RoomIcon2 and
            // SmallIcon_2_7.
            add(icons, engine::Format("roomIcon{0}_{1}", ch, r.StoreCodeID));
            add("RoomSmallIcon", engine::Format("SmallIcon_{0}_{1}", ch, r.StoreCodeID));
            // The building list's badge and, from the first mall's atlas, its row background.
            add(icons, r.Badge);
            // The number is the row's place in the table, not its StoreCodeID, and starts again at
            // 1 for each mall. The third row of either mall asks for roombg_1_3, and the second
            // request is dropped as a repeat.
            add("RoomIcon1", engine::Format("roombg_1_{0}", ++k));
        }
        add(icons, engine::Format("roomIcon{0}_12", ch));
        for (const auto& r : FoodCourtProp_DataGetter::GetArray(ch)) add("wcIcon", r.icon);
        for (const auto& r : ToiletsUp_DataGetter::GetArray(ch)) add("wcIcon", r.icon);
        for (const auto& r : VendingPropsLevel_DataGetter::GetArray(ch)) {
            add("VendingMachine", r.ItemIcon);
            add("VendingMachine", r.ItemIcon + "_bg");
        }
    }
    return out;
}

std::vector<std::string> ValidateDataFolder(const std::string& dataDir) {
    // Both settings are kept so that they can be put back once the names are read.
    const std::string previousPath = engine::Application::DataPath();
    const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
    // Tables loaded earlier must go before the switch, or their rows would answer for the folder
    // under test.
    TableRegistry::ResetAll();
    engine::Application::SetDataPath(dataDir);
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    // The list holds its own strings, so it stays valid after the tables are reset again.
    const std::vector<SpriteRef> wanted = Read();
    // Drops the tested folder's rows, so that the next reader loads from the restored path and
    // mode.
    TableRegistry::ResetAll();
    TableLoadSettings::SetExcleLoadMode(previousMode);
    engine::Application::SetDataPath(previousPath);

    std::vector<std::string> out;
    // Open archives by atlas name as the tables spell it. A null entry marks a bundle that could
    // not be opened.
    std::map<std::string, std::unique_ptr<engine::BundleArchive>> bundles;
    const std::string folder = dataDir + "/StreamingAssets/AllAssetBundles/" + PlatformLoadPath::GetRunTimePlatformName() + "/";
    for (const auto& s : wanted) {
        auto it = bundles.find(s.atlas);
        if (it == bundles.end()) {
            std::string file = s.atlas;
            // Bundle files have lower-case names: atlas RoomIcon1 is looked for as roomicon1.ab.
            // The unsigned char parameter matters because tolower is undefined for negative
            // values.
            std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            auto archive = engine::BundleArchive::Open(folder + file + ".ab", static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
            if (!archive) out.push_back("sprites: atlas " + s.atlas + " is not shipped");
            // A failed open is stored too, so a missing atlas gives one message and its sprites
            // are then passed over instead of each being reported.
            it = bundles.emplace(s.atlas, std::move(archive)).first;
        }
        if (it->second && !it->second->Contains(s.name + ".texture.json"))
            out.push_back("sprites: atlas " + s.atlas + " has no sprite " + s.name);
    }
    return out;
}

}  // namespace RoomsSprites
