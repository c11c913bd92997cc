#pragma once
// Panel templates for the panel manager: panels built in code come from the panel factory;
// any other key is looked up in the asset bundle named after it, by the bundle rule.
#include "framework/ui/UIMgr.h"

class BundlePanelLoader : public Vantor::IPanelLoader {
public:
    engine::GameObject* LoadPanel(const std::string& bundleName, const std::string& assetName) override;
};
