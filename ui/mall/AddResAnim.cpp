/*
 * Fills a pooled amount label with an icon and a shortened number, then shows and fades it. Both
 * OnInit forms bind the widgets, set the content and call Play; Update watches the group's alpha
 * and returns the label to its pool at 0.
 */
#include "ui/mall/AddResAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "ui/mall/ResItem.h"
#include "tables/AllTables.h"

std::vector<Vantor::WidgetDecl> AddResAnim::Widgets() {
    return {Vantor::Widget<engine::ui::Image>("iocn_img"), Vantor::Widget<engine::ui::Text>("num_Text")};
}

void AddResAnim::Bind() {
    // The object is reused by the pool, so the widgets are looked up on its first use only.
    if (bound_) return;
    bound_ = true;
    Vantor::PanelBinder bind(*this, Widgets());
    iocn_img = engine::Handle<engine::ui::Image>(bind.Get<engine::ui::Image>("iocn_img"));
    num_Text = engine::Handle<engine::ui::Text>(bind.Get<engine::ui::Text>("num_Text"));
    auto* g = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    // Play and Update work through the group's alpha, so one is added when the object has none.
    if (!g) g = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    alpha = engine::Handle<engine::ui::CanvasGroup>(g);
}

void AddResAnim::OnInit(RestId id, const engine::BigInteger& num) {
    Bind();
    if (auto* img = iocn_img.get())
        img->sprite = ResMgr::Inst()->LoadTexture(ResItem::kAtlas, CurrentMoney_DataGetter::GetDataByID(static_cast<int>(id)).icon);
    if (auto* t = num_Text.get()) t->text = GlobalMethod::Inst()->NumberExtension(num);
    Play();
}

void AddResAnim::OnInit_clip(int workerId, int count) {
    Bind();
    if (auto* img = iocn_img.get()) img->sprite = ResMgr::Inst()->LoadTexture(ResItem::kAtlas, ResItem::ClipIconName(workerId));
    if (auto* t = num_Text.get()) t->text = GlobalMethod::Inst()->NumberExtension(count);
    Play();
}

void AddResAnim::Play() {
    transform()->setLocalScale(engine::Vector3{1, 1, 1});
    begin = true;
    // The label's own animation: shown whole, then faded out on real time.
    if (auto* g = alpha.get()) {
        engine::tween::DOKill(g);
        // The last use left alpha at 0, and Update would despawn the label at once if it stayed
        // there. The fade ends 0.9 + 0.5 = 1.4 s from now.
        g->alpha = 1;
        engine::tween::DOFade(g, 0, kFadeTime)->SetDelay(kStayTime).SetUpdate(true);
    }
}

void AddResAnim::Update() {
    if (!begin) return;
    auto* g = alpha.get();
    if (g && g->alpha > 0) return;
    // Cleared first, so one showing despawns the label once.
    begin = false;
    Vantor::PoolMgr::Inst()->Despawn(transform());
}
