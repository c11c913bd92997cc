#pragma once
// The panel manager: every panel is shown and hidden through it, by its class. A panel's key is
// its class name lower-cased; its template is the asset of that name in the bundle of that name
// (file key + ".ab"). The first show loads the template once, places the instance in its layer
// and stretches it; later shows reuse it.
//
// Templates come through an IPanelLoader: the game's is the resource manager's bundle loader
// (framework/resources/BundlePanelLoader); the default loader, used by tests, builds panels
// registered with PanelFactory (RegisterTemplate, or RegisterPanel<T>() from BuildTemplate).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "framework/ui/UILevel.h"

namespace Vantor {

// The identity of a panel class; the manager uses only its class name.
struct PanelType {
    std::string name;
    template <class T>
    static PanelType Of() {
        return {engine::TypeName<T>()};
    }
    friend bool operator==(const PanelType& a, const PanelType& b) { return a.name == b.name; }
};

struct WaitParam {
    UIDataPtr uiDataBase;
    std::vector<PanelType> conditionPanelArray;
    PanelType panelType;
};

// Loads and instantiates a panel's template (no parent). None when there is no such template.
class IPanelLoader {
public:
    virtual ~IPanelLoader() = default;
    virtual engine::GameObject* LoadPanel(const std::string& bundleName, const std::string& assetName) = 0;
};

// Builders of the panels' templates in code, by key.
class PanelFactory {
public:
    using Builder = std::function<engine::GameObject*()>;
    static void Register(const std::string& key, Builder builder);
    // A template read from a file (tests load the shipped ones from the source tree).
    static void RegisterTemplate(const std::string& key, engine::Template tmpl);
    static bool Has(const std::string& key);
    // Builds the template's object tree; none for an unknown key.
    static engine::GameObject* Build(const std::string& key);
};

// The default loader: the factory's panel of the asset name.
class FactoryPanelLoader : public IPanelLoader {
public:
    engine::GameObject* LoadPanel(const std::string& bundleName, const std::string& assetName) override;
};

// Insertion-ordered panel map (shows and hides walk it in the order panels came in).
class PanelDic {
public:
    UIBase* Get(const std::string& key) const;
    bool ContainsKey(const std::string& key) const;
    void Set(const std::string& key, UIBase* ui);
    void Remove(const std::string& key);
    void Clear() { items_.clear(); }
    size_t Count() const { return items_.size(); }
    const std::vector<std::pair<std::string, engine::Handle<UIBase>>>& Items() const { return items_; }

private:
    std::vector<std::pair<std::string, engine::Handle<UIBase>>> items_;
};

class UIMgr : public Singleton<UIMgr> {
public:
    std::vector<std::string> PreLoadPanelName = std::vector<std::string>(10);
    engine::Handle<engine::Transform> WorldToScreenTrans;
    engine::Handle<engine::Transform> BottomTrans;
    engine::Handle<engine::Transform> ViewTrans;
    engine::Handle<engine::Transform> DialogTrans;
    engine::Handle<engine::Transform> FrontTrans;
    engine::Handle<engine::Transform> GuideTrans;
    engine::Handle<engine::Transform> TipsTrans;
    engine::Handle<engine::GameObject> DesignObj;
    engine::Handle<engine::GameObject> uiCamera;  // the object carrying the UI camera; not read
    engine::Handle<engine::Transform> uiCameraTrans;
    PanelDic dicAllUI;
    PanelDic dicShowingUI;
    std::vector<std::string> initPanelList;
    static inline std::vector<WaitParam> WaitingShowList;

    UIMgr();
    void Awake() override;
    void OnDestroy() override;

    void Init();
    void InitPreLoadPanel();

    template <class T>
    void ShowUI(UIDataPtr uiDataBase = nullptr) {
        ShowUI(engine::TypeName<T>(), std::move(uiDataBase));
    }
    template <class T>
    void HideUI(std::function<void()> action = nullptr) {
        HideUI(engine::TypeName<T>(), std::move(action));
    }
    void HideUI(const std::string& panelName, std::function<void()> action = nullptr);
    // By class name, for callers that know a panel only by name (the screens' seam, the console).
    void ShowUIByName(const std::string& className, UIDataPtr uiDataBase = nullptr) {
        ShowUI(className, std::move(uiDataBase));
    }
    bool CheckUIisShowByName(const std::string& className) const {
        return dicShowingUI.ContainsKey(PanelKey(className));
    }
    bool ExistsByName(const std::string& className) const { return dicAllUI.ContainsKey(PanelKey(className)); }
    void HideAllUI(bool isHideAbove);
    template <class T>
    bool CheckUIIsShow() const {
        return dicShowingUI.ContainsKey(PanelKey(engine::TypeName<T>()));
    }
    template <class T>
    bool CheckUIisShow() const {
        return CheckUIIsShow<T>();
    }
    template <class T>
    T* GetUIByAllUIDic() const {
        return dynamic_cast<T*>(GetUIByAllUIDic(PanelKey(engine::TypeName<T>())));
    }
    int GetShowUICount_NotUp() const;
    bool IsCanShowUI(const PanelType& panelType, UIDataPtr uiDataBase,
                     const std::vector<PanelType>& conditonPanelType);
    WaitParam GetWaitParam(const PanelType& panelType, UIDataPtr _uiDataBase,
                           const std::vector<PanelType>& _conditionPanelArray) const;
    void CheckIsNeedShowWaitedUI();
    void ClearWaitList();
    void ClearUIRoot();
    void RemoveDic(const std::string& panelName);

    // The shown panels' objects, in showing order (the UI driver's view of the screen).
    std::vector<engine::GameObject*> ShownPanelObjects() const;

    // Class name → key ("StoreRoomPanel" → "storeroompanel"); key → bundle file.
    static std::string PanelKey(const std::string& className);
    static std::string PanelBundleFile(const std::string& key) { return key + ".ab"; }
    // Where templates come from (the resource manager installs its own).
    static void SetPanelLoader(std::shared_ptr<IPanelLoader> loader);
    static IPanelLoader& PanelLoader();

private:
    void ShowUI(const std::string& panelAb_Name, UIDataPtr uiDataBase);
    void PreLoadUI(const std::string& panelAb_Name);
    UIBase* LoadPanel(const std::string& key, const std::string& className);
    void UpdateOtherUIState(UIBase* ui);
    engine::Transform* GetPanelParen(UILevel uiLevel) const;
    UIBase* GetUIByAllUIDic(const std::string& panelName) const;
    void HideDesignObj();
    void OnSceneLoaded(const std::string& scene);
    void DeletePanel(engine::Transform* parentTrans);

    int sceneListener_ = 0;
};

}  // namespace Vantor

// Makes T's BuildTemplate the template of T's key: a panel built in code, for tests only (the
// game's panels are templates in their bundles, see framework/ui/PanelLayout.h).
template <class T>
void RegisterPanel() {
    static_assert(std::is_base_of_v<UIBase, T>, "a panel derives from UIBase");
    const std::string name = engine::TypeName<T>();
    Vantor::PanelFactory::Register(Vantor::UIMgr::PanelKey(name), [name]() -> engine::GameObject* {
        engine::GameObject* root = engine::GameObject::Create(name, nullptr, true);
        // Life cycle waits until the whole tree is built, as for a template from a file.
        engine::SceneLoader::SetBuilding(root, true);
        T* panel = root->AddComponent<T>();
        panel->BuildTemplate();
        engine::SceneLoader::Activate(root);
        return root;
    });
}
