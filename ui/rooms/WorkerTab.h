#pragma once
// A manager's summary card: name, grade background, room badge, portrait, level, stars, the main
// skill and up to three learned skills, each with its tip; its button assigns the manager to the
// shop room panel's room, its portrait opens the manager's info panel.
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/PanelLayout.h"
#include "tables/WorkerLevel.h"
#include "ui/rooms/RoomsUi.h"

namespace Vantor {
class WorkerSave;
}

class WorkerTab {
public:
    static constexpr int kStars = 5;
    static constexpr int kSkills = 3;  // skill slots 1..3 (skills 2..4)
    static std::vector<Vantor::WidgetDecl> Widgets(const std::string& path);
    void Bind(Vantor::PanelBinder& b, const std::string& path);

    void OnInit(std::shared_ptr<Vantor::WorkerSave> save);
    void Hide() { RoomsUi::Display(root, false); }
    bool IsShown() const { return RoomsUi::Shown(root); }
    // The tip of default skill 0 or 1; any other index only shows the tip.
    void ShowDefaultSkillDecTips(int index);
    // The tip of skill n (2, 3 or 4); other values do nothing.
    void ShowSkillDecTips(int n);
    // The card's button: the shown shop room takes this manager.
    void Assign();
    void OpenInfo();

    std::shared_ptr<Vantor::WorkerSave> workerSave;
    WorkerLevel_PropertyBase workerLevel_proper;

    RoomsUi::ObjectH root, wokering_obj, roomBadge, tips_obj;
    RoomsUi::TextH name_text, Wokerlv_text, tips_text, skill0Text, skill0Name;
    RoomsUi::ImageH bg_img, roomBadge_img, icon_img, skill0Icon;
    RoomsUi::ButtonH btn, icon_btn;
    std::vector<RoomsUi::ButtonH> DefaultSkill_Bnt;
    std::vector<RoomsUi::ObjectH> star_arr;
    struct Slot {
        RoomsUi::ButtonH button;
        RoomsUi::ImageH icon;
        RoomsUi::TextH lv;
        RoomsUi::ObjectH tip;
        RoomsUi::TextH tipName, tipDesc;
    };
    Slot skills[kSkills];
};
