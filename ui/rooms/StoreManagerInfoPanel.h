#pragma once
// One manager in detail: level up for gold bricks, advance a stage for jewels, or unlock a
// manager not owned yet for gold (free for the first) or by an advert; the portrait, stars, main
// skill, three further skills with their tips and the four values. Whoever opens it may pass an
// action the panel runs after every change of that manager.
#include <functional>
#include <memory>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "framework/ui/UIDataBase.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "tables/WorkerSkill.h"
#include "ui/rooms/RoomsUi.h"

namespace Vantor {
class WorkerSave;
}

class PanelTextData;

class WorkerInfoPanelData : public UIDataBase {
public:
    WorkerInfoPanelData(int i, std::function<void()> e) : id(i), upEvent(std::move(e)) {}
    int id = 0;
    std::function<void()> upEvent;
    // "id=2"; the callback has no words.
    std::string ToText() const override { return "id=" + std::to_string(id); }
    // id, without a callback; the first manager when absent.
    static std::shared_ptr<WorkerInfoPanelData> FromText(const PanelTextData& text);
};

class StoreManagerInfoPanel : public UIBase {
public:
    static constexpr int kStars = 5;
    StoreManagerInfoPanel();

    void ShowUI();
    void ShowButton();
    // The level button: a level for bricks below the stage's cap, an advance for jewels at it.
    void UpdateWorker();
    void AdvWorker();
    void OnClickSkillBG(int index);
    // The two unlock buttons.
    void UnlockByAdvert();
    void UnlockByGold();
    engine::ui::Button* Guide_GetUI() { return Up_NBtn ? Up_NBtn->button() : nullptr; }

    // The first stage row (1..maxLevel) whose skill-k level exceeds `above`; none when no stage has one.
    static const WorkerLevel_PropertyBase* FirstStageAbove(const Worker_PropertyBase& worker, int k, float above);

    std::shared_ptr<WorkerInfoPanelData> mPanelData;
    Worker_PropertyBase worker_Proper;
    std::shared_ptr<Vantor::WorkerSave> workerSave;  // the player's, or a preview never saved
    bool owned = false;
    WorkerLevel_PropertyBase workerLevel_Proper;
    WorkerSkill_PropertyBase WorkerSkill_Proper;
    int curId = 0;
    int checkSkillIndex = -1;
    std::function<void()> waitEvent;
    float waitTime = 0;
    float curTime = 0;

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void Update() override;

private:
    struct SkillEntry {
        RoomsUi::ObjectH root, lock;
        RoomsUi::ButtonH btn;
        RoomsUi::ImageH icon;
        RoomsUi::TextH lv, name, value;
    };
    void SetSkillUI(int skillId, const std::vector<float>& effect, int maxLevel, SkillEntry& e);
    void Changed();
    void PricePart();
    engine::BigInteger UnlockPrice() const;
    bool CardPanelShown() const;
    void RefreshCardPanel();

    RoomsUi::TextH Up_Text, UpJewelNum_Text, jobName_Text, Lv_text, mainSkillName_Text, mainSkillNum_Text, allValueNum_Text,
        skillTipsLv_Text, skillTipsName_Text, skillTipsDec_Text, skillTipsCurNum_Text, skillTipsNextNum_Text, upTipsDec_text,
        unlockJewelNum_Text;
    std::vector<RoomsUi::TextH> valueText, valueNum;
    RoomsUi::ImageH jobIcon_Img, iconBg_img, ClipIcon_Img, mainSkillIcon_Img;
    RoomsUi::ComButtonH Up_NBtn, ClipIcon_Nbtn, unlockWorker_Nbtn;
    RoomsUi::ButtonH GotoStore_btn;
    std::vector<RoomsUi::ButtonH> starArr;
    RoomsUi::ObjectH gold_obj, jewel1_obj, unlock_obj, pricePart, CanAdvTips_obj, allValueTips_Trans, skillTips_Trans,
        skillTipsNextGroup, SkillNotMaxTipsPanel_obj, SkillMaxTipsPanel_obj;
    std::vector<RoomsUi::ObjectH> UpStar_eff;
    RoomsUi::ParticleH UpLv_eff, skill1Eff, skill2Eff, skill3Eff, skill4Eff;
    engine::Handle<engine::ui::SkeletonGraphic> portrait;
    SkillEntry skills[3];
};
