/*
 * Builds a panel in code when PanelFactory knows the asset name, and otherwise instantiates its
 * bundle template, returning null when none is found.
 */
#include "framework/resources/BundlePanelLoader.h"

#include "framework/resources/ResMgr.h"

engine::GameObject* BundlePanelLoader::LoadPanel(const std::string& bundleName, const std::string& assetName) {
    if (Vantor::PanelFactory::Has(assetName)) return Vantor::PanelFactory::Build(assetName);
    auto prefab = ResMgr::Inst()->LoadAsset<engine::PrefabAsset>(bundleName, assetName);
    if (!prefab) return nullptr;
    return engine::SceneLoader::Instantiate(prefab->tmpl);
}
