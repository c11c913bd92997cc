#pragma once
// The view of one box card: the one-by-one reveal (a manager, new or as fragments of an owned
// one, or manual points) and the closing summary, where each card flies in from the box.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/ui/PanelLayout.h"
#include "ui/store/box/BoxRoll.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui
class OpenBoxPanel;

class CardItem : public engine::Component {
public:
    CardItem() { SetFrameHooks(false, false, false); }
    static std::vector<Vantor::WidgetDecl> Widgets();
    void Bind(OpenBoxPanel* panel);
    // The reveal view of one pair.
    void ShowAward(const BoxAward& award);
    // The summary view of one pair, flying in from `start`.
    void ShowAward2(const BoxAward& award, engine::Vector3 start);

    OpenBoxPanel* openBoxPanel = nullptr;
    engine::GameObject* boxCard_obj = nullptr;
    engine::GameObject* clip_obj = nullptr;
    engine::ui::Image* bg_img = nullptr;
    engine::ui::Image* jobIcon_img = nullptr;
    engine::ui::Image* portrait_img = nullptr;
    engine::GameObject* bookIcon_obj = nullptr;
    engine::GameObject* new_obj = nullptr;
    engine::ui::Text* name_Text = nullptr;
    engine::ui::Text* type_Text = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::GameObject* counter_obj = nullptr;
    engine::ui::Text* counter_Text = nullptr;
    engine::ui::Image* bar_img = nullptr;
    engine::ui::Image* smallIcon_img = nullptr;
    engine::ui::Text* clipName_Text = nullptr;
    engine::ui::Image* clipBg_img = nullptr;

private:
    void Stars(int shown);
    void ShowManager(const BoxAward& award, bool summary);
    void FragmentStep(BoxAward award, int generation);
    void FlyIn(engine::GameObject* what, engine::Vector3 start);
    int generation_ = 0;
};
