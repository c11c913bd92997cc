/*
 * Draws one award on a card and, for a manager the player already owns, pays the fragments during
 * the reveal. ShowAward serves the one-by-one reveal and may start FragmentStep, a chain of two
 * timed steps that also drives the panel's hint, effect and tap lock. ShowAward2 serves the
 * summary and changes no saved data. Both raise generation_, so a step still waiting for an
 * earlier award finds itself outdated and does nothing. A manager not yet owned is left in the
 * pending rewards, which the panel pays when it hides.
 */
#include "ui/store/box/CardItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "ui/store/box/OpenBoxPanel.h"
#include "ui/PanelHelpers.h"

using engine::GameObject;
using engine::ui::Image;
using engine::ui::Text;

using namespace PanelUi;

namespace {
void SetSprite(Image* img, const std::string& group, const std::string& name) {
    if (img) img->sprite = ResMgr::Inst()->LoadTexture(group, name);
}
constexpr float kFlyTime = 0.8f;
}  // namespace

std::vector<Vantor::WidgetDecl> CardItem::Widgets() {
    using namespace Vantor;
    // Bind looks up these same paths, so a renamed node has to change in both places. The box
    // panel also declares them for its reveal card, prefixed with that card's own path.
    return {Node("boxCard_obj"),
            Widget<Image>("boxCard_obj/bg_img"),
            Widget<Image>("boxCard_obj/jobIcon_img"),
            Widget<Image>("boxCard_obj/portrait_img"),
            Node("boxCard_obj/bookIcon_obj"),
            Node("boxCard_obj/new_obj"),
            Widget<Text>("boxCard_obj/name_Text"),
            Widget<Text>("boxCard_obj/type_Text"),
            Nodes("boxCard_obj/stars", 5),
            Node("boxCard_obj/counter_obj"),
            Widget<Text>("boxCard_obj/counter_obj/counter_Text"),
            Widget<Image>("boxCard_obj/counter_obj/bar_img"),
            Node("clip_obj"),
            Widget<Image>("clip_obj/smallIcon_img"),
            Widget<Text>("clip_obj/clipName_Text"),
            Widget<Image>("clip_obj/clipBg_img")};
}

// Has to run before an award is shown: the widgets are null until then, and without a panel
// FragmentStep returns at once and the fragments stay pending.
void CardItem::Bind(OpenBoxPanel* panel) {
    openBoxPanel = panel;
    Vantor::PanelBinder bind(*this, Widgets());
    boxCard_obj = bind.Object("boxCard_obj");
    bg_img = bind.Get<Image>("boxCard_obj/bg_img");
    jobIcon_img = bind.Get<Image>("boxCard_obj/jobIcon_img");
    portrait_img = bind.Get<Image>("boxCard_obj/portrait_img");
    bookIcon_obj = bind.Object("boxCard_obj/bookIcon_obj");
    new_obj = bind.Object("boxCard_obj/new_obj");
    name_Text = bind.Get<Text>("boxCard_obj/name_Text");
    type_Text = bind.Get<Text>("boxCard_obj/type_Text");
    stars = bind.ChildObjects("boxCard_obj/stars");
    counter_obj = bind.Object("boxCard_obj/counter_obj");
    counter_Text = bind.Get<Text>("boxCard_obj/counter_obj/counter_Text");
    bar_img = bind.Get<Image>("boxCard_obj/counter_obj/bar_img");
    clip_obj = bind.Object("clip_obj");
    smallIcon_img = bind.Get<Image>("clip_obj/smallIcon_img");
    clipName_Text = bind.Get<Text>("clip_obj/clipName_Text");
    clipBg_img = bind.Get<Image>("clip_obj/clipBg_img");
}

void CardItem::Stars(int shown) {
    for (size_t i = 0; i < stars.size(); ++i) Active(stars[i], static_cast<int>(i) < shown);
}

void CardItem::ShowAward(const BoxAward& award) {
    // Outdates a fragment step left over from the previous award, which would otherwise swap this
    // card for the old one's fragments.
    ++generation_;
    if (award.id <= 0) {
        Active(boxCard_obj, true);
        Active(clip_obj, false);
        Active(bookIcon_obj, true);
        Active(new_obj, false);
        Active(jobIcon_img, false);
        Active(portrait_img, false);
        Active(type_Text, false);
        Stars(0);
        Active(counter_obj, false);
        SetSprite(bg_img, "OpenBox", "iconBg_0");
        if (name_Text) name_Text->text = "+" + std::to_string(award.num);
        return;
    }
    ShowManager(award, false);
}

// Fills in the parts the reveal and the summary share. With summary set it stops before the new
// mark, the counter and the fragment step, so the caller has to set or hide those itself.
void CardItem::ShowManager(const BoxAward& award, bool summary) {
    const Worker_PropertyBase& w = Worker_DataGetter::GetDataByID(award.id);
    auto save = Vantor::PlayerDataMgr::Inst()->GetWorkerSave(award.id);
    Active(boxCard_obj, true);
    Active(clip_obj, false);
    Active(bookIcon_obj, false);
    Active(jobIcon_img, true);
    Active(portrait_img, true);
    Active(type_Text, true);
    SetSprite(bg_img, "OpenBox", engine::Format("iconBg_{0}", w.gradeType));
    SetSprite(jobIcon_img, "WorkerSkill", w.jobIcon);
    SetSprite(portrait_img, "WorkerIcon", w.bustIcon);
    if (name_Text && w.Name.size() >= 2) LanguageMgr::SetTranstionStr(name_Text, w.Name[0], w.Name[1]);
    // The grade names follow each other in the language table: grade 1 reads entry 5 and grade 3
    // entry 7. Another grade leaves the text as it was.
    if (type_Text && w.gradeType >= 1 && w.gradeType <= 3) LanguageMgr::SetTranstionStr(type_Text, 54, 4 + w.gradeType);
    if (summary) return;
    Active(new_obj, !save);
    Active(counter_obj, static_cast<bool>(save));
    // No save record means the manager is new. Nothing is granted here, so a second card of the
    // same manager in this box is shown as new too.
    if (!save) {
        if (openBoxPanel) openBoxPanel->ShowClickText(true);
        Stars(1);
        return;
    }
    Stars(save->stageLv);
    // Level rows count from 0 while stageLv counts from 1: stage 3 reads row 2. Stage 0 is held at
    // row 0 instead of going to -1.
    const WorkerLevel_PropertyBase& lv = WorkerLevel_DataGetter::GetDataBySameID(award.id, save->stageLv > 0 ? save->stageLv - 1 : 0);
    if (counter_Text) counter_Text->text = engine::Format("{0}/{1}", save->clipCount, lv.UpProm2);
    // With 3 fragments of 10 the bar stands at 0.3. A requirement of 0 shows a full bar and avoids
    // the division.
    if (bar_img) bar_img->setFillAmount(lv.UpProm2 > 0 ? static_cast<float>(save->clipCount) / lv.UpProm2 : 1.f);
    FragmentStep(award, generation_);
}

// The owned manager's card turns into fragments: two short waits, the clip effect, then the
// fragments are added at once and leave the pending rewards, so a close cannot pay them again.
void CardItem::FragmentStep(BoxAward award, int generation) {
    if (!openBoxPanel) return;
    auto& sched = engine::World::Get().scheduler();
    engine::Handle<CardItem> self(this);
    const int panelGen = openBoxPanel->Generation();
    // Tested again after each wait. The card's own number changes when it shows another award; the
    // panel's changes when it is shown, hidden or skips to the summary. The handle covers a card
    // destroyed in the meantime.
    auto alive = [self, generation, panelGen] {
        return self && self->generation_ == generation && self->openBoxPanel &&
               self->openBoxPanel->Generation() == panelGen;
    };
    // Each step restarts the panel's one-second tap lock. As the waits are 0.6 s and 0.7 s, the
    // lock does not run out between steps, and the next card can be asked for about 2.3 s after
    // this one appeared.
    openBoxPanel->curShowCarTime = engine::Time::time();
    sched.Delay(0.6f, [self, alive, award, &sched] {
        if (!alive()) return;
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_upSit);
        self->openBoxPanel->PlayClipEffect();
        self->openBoxPanel->ShowClickText(false);
        self->openBoxPanel->curShowCarTime = engine::Time::time();
        sched.Delay(0.7f, [self, alive, award] {
            if (!alive()) return;
            CardItem& c = *self;
            c.openBoxPanel->curShowCarTime = engine::Time::time();
            const Worker_PropertyBase& w = Worker_DataGetter::GetDataByID(award.id);
            Active(c.boxCard_obj, false);
            Active(c.clip_obj, true);
            SetSprite(c.smallIcon_img, "WorkerIcon", "workerSmallIcon_" + std::to_string(award.id));
            if (c.clipName_Text) c.clipName_Text->text = "X" + std::to_string(award.num);
            SetSprite(c.clipBg_img, "OpenBox", engine::Format("clipBg_{0}", w.gradeType - 1));
            c.openBoxPanel->ShowClickText(true);
            // The record is fetched afresh after the waits. Adding the fragments and taking them
            // off the pending rewards belong together in one step: if the chain is cut short
            // before this point, the whole amount is still pending and is paid when the panel
            // hides.
            if (auto save = Vantor::PlayerDataMgr::Inst()->GetWorkerSave(award.id)) {
                save->clipCount += award.num;
                OpenBoxPanel::TakeFromPending(award.id, award.num);
                const WorkerLevel_PropertyBase& lv =
                    WorkerLevel_DataGetter::GetDataBySameID(award.id, save->stageLv > 0 ? save->stageLv - 1 : 0);
                if (c.counter_Text) c.counter_Text->text = engine::Format("{0}/{1}", save->clipCount, lv.UpProm2);
                if (c.bar_img) c.bar_img->setFillAmount(lv.UpProm2 > 0 ? static_cast<float>(save->clipCount) / lv.UpProm2 : 1.f);
            }
        }, self.get());
    }, this);
}

void CardItem::FlyIn(GameObject* what, engine::Vector3 start) {
    if (!what) return;
    engine::Transform* t = what->transform();
    // Read before the card is moved, because the layout's place is recorded nowhere else. The
    // start is a world position, while the tween runs back to this local one.
    const engine::Vector3 home = t->localPosition();
    t->setPosition(start);
    t->setLocalScale({0.2f, 0.2f, 0.2f});
    engine::tween::DOLocalMove(t, home, kFlyTime);
    engine::tween::DOScale(t, 1.f, kFlyTime);
}

// Ownership is read at this moment, so a manager granted since the reveal appears as fragments.
// The amounts are display only.
void CardItem::ShowAward2(const BoxAward& award, engine::Vector3 start) {
    ++generation_;
    // The reveal-only parts are cleared first, since ShowManager does not touch them in summary
    // mode.
    Active(new_obj, false);
    Active(counter_obj, false);
    Stars(0);
    if (type_Text) type_Text->text = "";
    if (award.id <= 0) {
        Active(boxCard_obj, true);
        Active(clip_obj, false);
        Active(bookIcon_obj, true);
        Active(jobIcon_img, false);
        Active(portrait_img, false);
        SetSprite(bg_img, "OpenBox", "iconBg_0");
        if (name_Text) name_Text->text = "+" + std::to_string(award.num);
        FlyIn(boxCard_obj, start);
        return;
    }
    const Worker_PropertyBase& w = Worker_DataGetter::GetDataByID(award.id);
    // Owned by now (granted during the reveal or before): its fragments.
    const bool owned = Vantor::PlayerDataMgr::Inst()->GetWorkerSave(award.id) != nullptr;
    if (owned) {
        Active(boxCard_obj, false);
        Active(clip_obj, true);
        SetSprite(smallIcon_img, "WorkerIcon", "workerSmallIcon_" + std::to_string(award.id));
        if (clipName_Text) clipName_Text->text = "X" + std::to_string(award.num);
        SetSprite(clipBg_img, "OpenBox", engine::Format("clipBg_{0}", w.gradeType - 1));
        FlyIn(clip_obj, start);
        return;
    }
    ShowManager(award, true);
    // ShowManager has just written the grade and the name; the summary shows the amount in place
    // of the name, so these lines have to follow it.
    if (type_Text) type_Text->text = "";
    if (name_Text) name_Text->text = "x" + std::to_string(award.num);
    FlyIn(boxCard_obj, start);
}
