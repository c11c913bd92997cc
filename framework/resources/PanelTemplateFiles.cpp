/*
 * Fetches a registered panel's template text directly from a data folder given by path. Validate
 * passes Read to CheckPanels as a callback, so the panel checks see the text that the folder
 * holds.
 */
#include "framework/resources/PanelTemplateFiles.h"

#include <fstream>
#include <sstream>

#include "engine/BundleArchive.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/resources/PlatformLoadPath.h"
#include "framework/ui/UIMgr.h"

namespace PanelTemplateFiles {

std::optional<std::string> Read(const std::string& dataDir, const Vantor::PanelDecl& decl) {
    if (!decl.resource.empty()) {
        // Extensions are tried in order and the first file that opens wins: "a/b" means a/b.json,
        // then a/b.txt, then a/b itself. A declaration with a resource never falls through to the
        // bundle lookup below.
        for (const char* ext : {".json", ".txt", ""}) {
            std::ifstream in(dataDir + "/Resources/" + decl.resource + ext, std::ios::binary);
            if (!in) continue;
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        }
        return std::nullopt;
    }
    const std::string key = Vantor::UIMgr::PanelKey(decl.name);
    const std::string path = dataDir + "/StreamingAssets/AllAssetBundles/" + PlatformLoadPath::GetRunTimePlatformName() +
                             "/" + Vantor::UIMgr::PanelBundleFile(key);
    auto archive = engine::BundleArchive::Open(path, static_cast<uint64_t>(Vantor::EncryptHelpTools::GetKey()));
    if (!archive) return std::nullopt;
    return archive->Read(key + ".template.json");
}

std::vector<std::string> Validate(const std::string& dataDir) {
    return Vantor::CheckPanels([&](const Vantor::PanelDecl& decl) { return Read(dataDir, decl); });
}

}  // namespace PanelTemplateFiles
