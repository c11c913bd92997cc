/*
 * Loads panels, places them in their layer and tracks which are loaded, shown, initialised or
 * waiting. ShowUI turns a class name into a lower-case key, takes the panel from dicAllUI or loads
 * it, hides others as its show mode asks, then runs Init once and Show. HideUI takes it off the
 * shown list and then tries the waiting requests that IsCanShowUI queued. Panels are held by
 * handles and their hooks may call back into the manager, so the code copies lists before walking
 * them and tests handles again after each hook.
 */
#include "framework/ui/UIMgr.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/ScreenAdita.h"
#include "framework/helpers/TransformExtension.h"
#include "mall/events/TaskManager.h"

using engine::GameObject;
using engine::Handle;
using engine::Log;
using engine::Transform;

namespace Vantor {

// ---------------------------------------------------------------- factory and loader

namespace {
std::map<std::string, PanelFactory::Builder>& Builders() {
    // Created on first use, so a registration made during static initialisation finds the map
    // ready.
    static std::map<std::string, PanelFactory::Builder> b;
    return b;
}
std::shared_ptr<IPanelLoader>& Loader() {
    static std::shared_ptr<IPanelLoader> l = std::make_shared<FactoryPanelLoader>();
    return l;
}
// Changes only A to Z, whatever the locale: "TipsPanel" becomes "tipspanel".
std::string LowerInvariant(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}
}  // namespace

// A second registration under the same key replaces the first.
void PanelFactory::Register(const std::string& key, Builder builder) { Builders()[key] = std::move(builder); }
void PanelFactory::RegisterTemplate(const std::string& key, engine::Template tmpl) {
    // The lambda keeps its own copy of the template, and each build makes a new object from it.
    Register(key, [tmpl]() -> GameObject* { return engine::SceneLoader::Instantiate(tmpl); });
}
bool PanelFactory::Has(const std::string& key) { return Builders().count(key) != 0; }
GameObject* PanelFactory::Build(const std::string& key) {
    auto it = Builders().find(key);
    return it == Builders().end() || !it->second ? nullptr : it->second();
}

GameObject* FactoryPanelLoader::LoadPanel(const std::string& bundleName, const std::string& assetName) {
    return PanelFactory::Build(assetName);
}

void UIMgr::SetPanelLoader(std::shared_ptr<IPanelLoader> loader) {
    // Passing null brings back the factory loader, so PanelLoader can always dereference.
    Loader() = loader ? std::move(loader) : std::make_shared<FactoryPanelLoader>();
}
IPanelLoader& UIMgr::PanelLoader() { return *Loader(); }

std::string UIMgr::PanelKey(const std::string& className) { return LowerInvariant(className); }

// ---------------------------------------------------------------- PanelDic

UIBase* PanelDic::Get(const std::string& key) const {
    for (auto& [k, h] : items_)
        if (k == key) return h.get();
    return nullptr;
}
// Stays true for a key whose panel has been destroyed, while Get then gives null; callers that
// need a live panel test both.
bool PanelDic::ContainsKey(const std::string& key) const {
    for (auto& [k, h] : items_)
        if (k == key) return true;
    return false;
}
void PanelDic::Set(const std::string& key, UIBase* ui) {
    for (auto& [k, h] : items_)
        if (k == key) {
            // Replaced in place, so the key keeps its position in the order.
            h = Handle<UIBase>(ui);
            return;
        }
    items_.emplace_back(key, Handle<UIBase>(ui));
}
void PanelDic::Remove(const std::string& key) {
    items_.erase(std::remove_if(items_.begin(), items_.end(), [&](auto& p) { return p.first == key; }), items_.end());
}

// ---------------------------------------------------------------- UIMgr

UIMgr::UIMgr() { SetFrameHooks(false, false, false); }

void UIMgr::Awake() {
    engine::ui::UiDriver::SetPanelLister([] {
        // Looks the manager up at each call, so the driver gets an empty list when there is none.
        UIMgr* m = UIMgr::Existing();
        return m ? m->ShownPanelObjects() : std::vector<GameObject*>{};
    });
}

void UIMgr::OnDestroy() {
    if (sceneListener_) engine::World::Get().RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
}

void UIMgr::Init() {
    engine::World& world = engine::World::Get();
    world.DontDestroyOnLoad(gameObject());
    if (transform()->childCount() > 0)
        if (auto* adita = transform()->GetChild(0)->gameObject()->GetComponent<ScreenAdita>()) adita->SetMatchParm(false);
    HideDesignObj();
    InitPreLoadPanel();
    // A repeated Init swaps the listener rather than adding a second one.
    if (sceneListener_) world.RemoveSceneLoadedListener(sceneListener_);
    Handle<UIMgr> self(this);
    sceneListener_ = world.AddSceneLoadedListener([self](const std::string& scene) {
        if (self) self->OnSceneLoaded(scene);
    });
}

void UIMgr::OnSceneLoaded(const std::string&) { ClearWaitList(); }

void UIMgr::HideDesignObj() {
    if (GameObject* d = DesignObj.get()) d->SetActive(false);
}

void UIMgr::InitPreLoadPanel() {
    for (const std::string& name : PreLoadPanelName)
        if (!name.empty()) PreLoadUI(name);
}

void UIMgr::PreLoadUI(const std::string& name) {
    std::string key = PanelKey(name);
    if (dicAllUI.ContainsKey(key) && dicAllUI.Get(key)) return;
    UIBase* ui = LoadPanel(key, name);
    if (!ui) {
        Log::Error("加载" + name + "失败！");
        return;
    }
    // Recorded as loaded but not as shown, so a later ShowUI reuses this object and still runs its
    // Init.
    dicAllUI.Set(key, ui);
    ui->PreLoad();
    Log::Info("预加载面板:" + name);
}

Transform* UIMgr::GetPanelParen(UILevel uiLevel) const {
    switch (uiLevel) {
        case UILevel::WorldToScreen: return WorldToScreenTrans.get();
        case UILevel::Bottom: return BottomTrans.get();
        case UILevel::View: return ViewTrans.get();
        case UILevel::Dialog: return DialogTrans.get();
        case UILevel::Front: return FrontTrans.get();
        case UILevel::Guide: return GuideTrans.get();
        case UILevel::Tips: return TipsTrans.get();
    }
    return nullptr;
}

// The key serves as both bundle and asset name. On failure nothing is recorded, and an object
// already made is destroyed.
UIBase* UIMgr::LoadPanel(const std::string& key, const std::string& className) {
    GameObject* go = PanelLoader().LoadPanel(key, key);
    if (!go) {
        Log::Error("加载:" + key + "失败!");
        return nullptr;
    }
    engine::World& world = engine::World::Get();
    UIBase* ui = go->GetComponent<UIBase>();
    if (!ui) {
        Log::Error("请在" + key + "上挂载脚本！");
        world.DestroyImmediate(go);  // not recorded, so nothing may keep it
        return nullptr;
    }
    go->transform()->SetParent(GetPanelParen(ui->uiLevel), true);
    auto* rt = go->rectTransform();
    if (!rt) {
        Log::Error("加载" + key + "失败！");
        world.DestroyImmediate(go);
        return nullptr;
    }
    rt->setOffsetMin({0, 0});
    rt->setOffsetMax({0, 0});
    rt->setLocalPosition({0, 0, 0});
    // Anchors at opposite corners make the panel stretch with its layer.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->setLocalScale(engine::Vector3::One());
    rt->setRotation(engine::Quaternion::Identity());
    // ClosePanel and IsCanShowUI identify a panel by this name, so it must stay the class name and
    // not the key.
    go->setName(className);
    return ui;
}

// Takes the name as given, so it has to be the lower-case key already.
UIBase* UIMgr::GetUIByAllUIDic(const std::string& panelName) const { return dicAllUI.Get(panelName); }

void UIMgr::ShowUI(const std::string& panelAb_Name, UIDataPtr uiDataBase) {
    std::string key = PanelKey(panelAb_Name);
    // A panel already on show is left alone, and the new data is not passed to it.
    if (dicShowingUI.ContainsKey(key) && dicShowingUI.Get(key)) {
        Log::Info(key + ":该面板已经显示出来了!");
        return;
    }
    UIBase* ui = dicAllUI.Get(key);
    if (!ui) {
        ui = LoadPanel(key, panelAb_Name);
        if (!ui) {
            Log::Error("加载" + panelAb_Name + "失败！");
            return;
        }
    }
    Handle<UIBase> panel(ui);
    // Runs before this panel is recorded as shown, so that HideAll does not hide the panel being
    // opened.
    UpdateOtherUIState(ui);
    // Hiding other panels runs their hooks, which may destroy this one; the same holds for Init
    // below.
    if (!panel) return;
    dicAllUI.Set(key, ui);
    dicShowingUI.Set(key, ui);
    if (std::find(initPanelList.begin(), initPanelList.end(), key) == initPanelList.end()) {
        ui->Init();
        initPanelList.push_back(key);
    }
    if (!panel) return;
    ui->Show(std::move(uiDataBase));
    // Opening any panel other than the one the task tip names cancels the pending tip.
    if (PanelKey(TaskManager::taskTipsByteStr) != key) TaskManager::taskTipsType = TaskType::None;
}

void UIMgr::UpdateOtherUIState(UIBase* ui) {
    switch (ui->showMode) {
        case UIShowMode::DoNothing: break;
        case UIShowMode::HideAll: HideAllUI(true); break;
        case UIShowMode::HideAllExceptTop: HideAllUI(false); break;
    }
}

// With false, panels of the Bottom layer stay. The list is gathered first because Hide runs panel
// code that may change dicShowingUI during the walk. Waiting requests are not tried here, unlike
// in HideUI.
void UIMgr::HideAllUI(bool isHideAbove) {
    std::vector<std::pair<std::string, Handle<UIBase>>> hiding;
    for (auto& [key, h] : dicShowingUI.Items()) {
        if (!isHideAbove && h && h->uiLevel == UILevel::Bottom) continue;
        hiding.emplace_back(key, h);
    }
    for (auto& [key, h] : hiding)
        if (h) h->Hide(nullptr);
    for (auto& [key, h] : hiding) dicShowingUI.Remove(key);
}

void UIMgr::HideUI(const std::string& panelName, std::function<void()> action) {
    std::string key = PanelKey(panelName);
    if (!dicShowingUI.ContainsKey(key)) return;
    UIBase* ui = dicShowingUI.Get(key);
    if (!action) {
        if (ui) ui->Hide(nullptr);
        dicShowingUI.Remove(key);
    } else {
        // Removed before the action runs, so an action that shows this same panel again is not
        // turned away as already shown, and its new entry is not erased afterwards.
        dicShowingUI.Remove(key);
        if (ui) ui->Hide(std::move(action));
    }
    CheckIsNeedShowWaitedUI();
}

int UIMgr::GetShowUICount_NotUp() const {
    int n = 0;
    for (auto& [key, h] : dicShowingUI.Items())
        if (h && !h->AlwaysDisplayed) ++n;
    return n;
}

// True when every shown panel is named in the conditions, or when there are no conditions. With
// Main and Tips shown and only Main allowed, one of two matches, so the request is queued. With
// nothing shown it returns false and queues nothing.
bool UIMgr::IsCanShowUI(const PanelType& panelType, UIDataPtr uiDataBase,
                        const std::vector<PanelType>& conditonPanelType) {
    if (conditonPanelType.empty()) return true;
    if (dicShowingUI.Count() == 0) return false;
    size_t counted = 0;
    for (auto& [key, h] : dicShowingUI.Items()) {
        if (!h) continue;
        const std::string& objName = h->gameObject()->name();
        for (const PanelType& c : conditonPanelType)
            if (objName == c.name) {
                ++counted;
                break;
            }
    }
    if (counted == dicShowingUI.Count()) return true;
    for (WaitParam& w : WaitingShowList)
        if (w.panelType == panelType) {
            // One entry per panel type: a repeated request renews the data but keeps its place and
            // its first conditions.
            w.uiDataBase = std::move(uiDataBase);
            return false;
        }
    WaitingShowList.push_back(GetWaitParam(panelType, std::move(uiDataBase), conditonPanelType));
    return false;
}

WaitParam UIMgr::GetWaitParam(const PanelType& panelType, UIDataPtr _uiDataBase,
                              const std::vector<PanelType>& _conditionPanelArray) const {
    return WaitParam{std::move(_uiDataBase), _conditionPanelArray, panelType};
}

void UIMgr::CheckIsNeedShowWaitedUI() {
    // Works from a copy of the types, since showing a panel can alter the waiting list; each type
    // is looked up again before use.
    std::vector<PanelType> order;
    for (auto& w : WaitingShowList) order.push_back(w.panelType);
    for (const PanelType& type : order) {
        auto it = std::find_if(WaitingShowList.begin(), WaitingShowList.end(),
                               [&](const WaitParam& w) { return w.panelType == type; });
        if (it == WaitingShowList.end()) continue;
        WaitParam entry = *it;
        if (!IsCanShowUI(entry.panelType, entry.uiDataBase, entry.conditionPanelArray)) continue;
        it = std::find_if(WaitingShowList.begin(), WaitingShowList.end(),
                          [&](const WaitParam& w) { return w.panelType == type; });
        // Erased before ShowUI, so a hide triggered by that show cannot open the same request
        // twice. Later entries are then tested against the new set of shown panels.
        if (it != WaitingShowList.end()) WaitingShowList.erase(it);
        ShowUI(entry.panelType.name, entry.uiDataBase);
    }
}

void UIMgr::ClearWaitList() { WaitingShowList.clear(); }

void UIMgr::DeletePanel(Transform* parentTrans) {
    if (parentTrans) TransformExtension::DestroyAllChild(parentTrans);
}

void UIMgr::ClearUIRoot() {
    for (auto* t : {BottomTrans.get(), ViewTrans.get(), DialogTrans.get(), FrontTrans.get(), GuideTrans.get(),
                    TipsTrans.get()})
        DeletePanel(t);
    // Cleared with the panels, so that freshly loaded ones run Init again.
    initPanelList.clear();
    dicAllUI.Clear();
    dicShowingUI.Clear();
    ClearWaitList();
}

// Both removals compare the name as given, so it must be the lower-case key. The object itself is
// not destroyed.
void UIMgr::RemoveDic(const std::string& panelName) {
    dicShowingUI.Remove(panelName);
    dicAllUI.Remove(panelName);
}

std::vector<GameObject*> UIMgr::ShownPanelObjects() const {
    std::vector<GameObject*> out;
    for (auto& [key, h] : dicShowingUI.Items())
        if (h) out.push_back(h->gameObject());
    return out;
}

}  // namespace Vantor
