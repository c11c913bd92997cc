/*
 * Gives player feedback through two panels and one quest-hint object, all held by handles that are
 * filled on first need. Toasts, banners and icon effects fetch their panel and do nothing when it
 * can't be had. The quest hint has two forms sharing one instance: the image overloads borrow the
 * material of its first child and move it from image to image, while the transform overload shows
 * the object itself at a position. Hiding undoes both forms or only the object.
 */
#include "player/TipsMgr.h"

#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/TaskManager.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/TipsPanel.h"

namespace Vantor {

namespace {

// The panel of type T, shown through the panel manager when it is not cached yet.
template <class T>
T* PanelOf(engine::Handle<T>& cache) {
    // An empty handle sends the call through ShowUI again, so a lost panel is replaced on the next
    // request. The result can still be null, which is why each caller tests it.
    if (T* p = cache.get()) return p;
    UIMgr* ui = UIMgr::Inst();
    ui->ShowUI<T>();
    cache = engine::Handle<T>(ui->GetUIByAllUIDic<T>());
    return cache.get();
}

}  // namespace

TipsPanel* TipsMgr::GetTipsPanel() { return PanelOf(tipsPanel); }
GetResEffPanel* TipsMgr::GetEffPanel() { return PanelOf(goldEffPanel); }

void TipsMgr::Taskfinish() {
    if (TipsPanel* p = GetTipsPanel()) p->TaskFinish();
    // Outside the panel test, so the sound plays even when the banner could not be shown.
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_taskFinish);
}

void TipsMgr::ShowUnlockRoomTips(TagTypeName roomTypeName, const std::string& iconName, const std::string& roomName,
                                 const std::string& tipsText) {
    if (TipsPanel* p = GetTipsPanel()) p->ShowRoomUI(roomTypeName, iconName, roomName, tipsText);
}

void TipsMgr::OpenTips(TipsType _tipsType, const std::string& dec) {
    if (TipsPanel* p = GetTipsPanel()) p->OpenTips(_tipsType, dec);
}

void TipsMgr::OpenTips(const std::string& dec) { OpenTips(TipsType::CommonTips, dec); }

void TipsMgr::SetResEff(RestId restId, const engine::BigInteger& num) {
    if (GetResEffPanel* p = GetEffPanel()) p->SetEffShow(restId, num);
}

void TipsMgr::SetResEff(RestId restId) {
    if (GetResEffPanel* p = GetEffPanel()) p->SetEffShow(restId);
}

void TipsMgr::SetClipEff(int id, int num) {
    if (GetResEffPanel* p = GetEffPanel()) p->SetClipEffShow(id, num);
}

bool TipsMgr::CreateTaskTipsUI() {
    // Repeated calls keep the instance already made; only a failed load is tried again.
    if (taskTipsUI) return true;
    engine::Transform* hint = ResMgr::Inst()->LoadGameobj("TaskTips");
    if (!hint) {
        engine::Log::Error("找不到对应的资源：TaskTips");
        return false;
    }
    // Without the HUD panel the hint stays where it was loaded and still counts as created.
    if (UIBase* hud = UIMgr::Inst()->dicAllUI.Get(UIMgr::PanelKey("TopmostPanel")))
        hint->SetParent(hud->transform()->parent(), true);
    // Set after the parenting, so it overrides whatever scale the move left.
    hint->setLocalScale(engine::Vector3::One());
    taskTipsUI = engine::Handle<engine::GameObject>(hint->gameObject());
    return true;
}

void TipsMgr::SetTaskTipsUiPos(engine::ui::Image* image) {
    if (!taskTipsUI) {
        // The object is created here only for its material, so it is switched off at once.
        if (CreateTaskTipsUI()) taskTipsUI->SetActive(false);
    }
    // Taken once and kept. Only a material the image owns qualifies; otherwise the field stays
    // empty and the next call looks again.
    if (!CustomUI_Mat && taskTipsUI && taskTipsUI->transform()->childCount() > 0) {
        auto* first = taskTipsUI->transform()->GetChild(0)->gameObject()->GetComponent<engine::ui::Image>();
        if (first && first->hasOwnMaterial()) CustomUI_Mat = first->material();
    }
    if (!CustomUI_Mat) {
        engine::Log::Error("未找到流光Shader");
        Custom_img = engine::Handle<engine::ui::Image>();
        return;
    }
    CustomUI_Mat->SetFloat("duration", 0.7f);
    // A null image, or a button without one, leaves the current shimmer where it is.
    if (!image) return;
    image->setMaterial(CustomUI_Mat);
    // Asking again for the same image must not clear the material just given to it, hence the
    // comparison.
    if (engine::ui::Image* old = Custom_img.get(); old && old != image) old->setMaterial(nullptr);
    Custom_img = engine::Handle<engine::ui::Image>(image);
}

void TipsMgr::SetTaskTipsUiPos(engine::ui::Button* button) {
    SetTaskTipsUiPos(button ? button->gameObject()->GetComponent<engine::ui::Image>() : nullptr);
}

void TipsMgr::SetTaskTipsUiPos(ComButton* button) { SetTaskTipsUiPos(button ? button->image() : nullptr); }

void TipsMgr::SetTaskTipsUiPos(engine::Transform* tipsPos) {
    if (!taskTipsUI) {
        if (!CreateTaskTipsUI()) return;
    } else {
        // An existing hint may have been switched off by the image overload or by either hide
        // method.
        taskTipsUI->SetActive(true);
        taskTipsUI->transform()->SetAsFirstSibling();
    }
    if (tipsPos) taskTipsUI->transform()->setPosition(tipsPos->position());
}

// Ends the whole hint, including the task type held by TaskManager; HideTaskTipsHand leaves the
// shimmer and that type alone.
void TipsMgr::HideTaskTipsUi() {
    if (engine::ui::Image* img = Custom_img.get()) img->setMaterial(nullptr);
    Custom_img = engine::Handle<engine::ui::Image>();
    if (taskTipsUI) taskTipsUI->SetActive(false);
    TaskManager::taskTipsType = TaskType::None;
}

void TipsMgr::HideTaskTipsHand() {
    if (taskTipsUI) taskTipsUI->SetActive(false);
}

}  // namespace Vantor
