/*
 * Draws three gifts by weight when the panel opens, turns them over as animated cards once the
 * player picks one, then pays out and closes. OnShow draws, Choose records the pick and starts the
 * cards, and Finish pays either the picked gift or, after an advert, all three. The fields gifts,
 * chosen and watchedAdvert carry the state between these steps, so OnShow resets them on each
 * opening. Gifts are stored without the skill bonus; the cards and the payout each apply it to the
 * stored value, so it must never be written back into a gift.
 */
#include "ui/rewards/pack/Choice3PackPanel.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/ui/IScreenServices.h"
#include "framework/language/LanguageMgr.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveEnums.h"
#include "player/SaveMath.h"
#include "services/RewardedAdMgr.h"
#include "ui/rewards/IRewardScene.h"

using Vantor::PlayerDataMgr;
using namespace PanelUi;
namespace ui = engine::ui;

namespace {
float Bonus() { return PlayerDataMgr::Inst()->GetSkillBonusCount(Vantor::TechType::skill8); }
// Truncates toward zero before the conversion to int: a count of 5 with f = 1.25 is 6.25 and gives
// 6.
int Raised(int count, float f) { return Vantor::SaveMath::SaturatedInt(std::trunc(f * static_cast<float>(count))); }
}  // namespace

// A row with a short RewardConfig reads 0 for what is missing, and kind 0 matches no branch in
// Finish, so it pays nothing.
Choice3PackGift Choice3PackGift::FromRow(const Choice3Pack_PropertyBase& row) {
    Choice3PackGift g;
    const float kind = row.RewardConfig.size() > 0 ? row.RewardConfig[0] : 0.0f;
    const float value = row.RewardConfig.size() > 1 ? row.RewardConfig[1] : 0.0f;
    g.kind = Vantor::SaveMath::SaturatedInt(kind);
    // For gold the value is a factor on the mall's revenue at the moment of the draw: revenue 1000
    // and value 2.5 give 2500. For the other kinds the value is the count itself.
    if (g.kind == 1) g.amount = GlobalMethod::Multiplication(PlayerDataMgr::Inst()->GetShoppingMallRevenue(-1), value);
    else g.count = Vantor::SaveMath::SaturatedInt(value);
    return g;
}

void GiftItem::Bind() {
    // The cards are reused by later shows, so the lookups and the skeleton load run only for the
    // first Begin.
    if (bound_) return;
    bound_ = true;
    engine::Transform* t = transform();
    if (auto* c = t->Find("count_text")) count_text = TextH(c->gameObject()->GetComponent<ui::Text>());
    if (auto* c = t->Find("icon_obj")) icon_obj = ObjectH(c->gameObject());
    if (auto* c = t->Find("card_anim")) card_anim = engine::Handle<ui::SkeletonGraphic>(c->gameObject()->GetComponent<ui::SkeletonGraphic>());
    // Loads the skeleton only when the graphic has none yet. Initialize has to follow the
    // assignment, since it builds the graphic from that data.
    if (ui::SkeletonGraphic* anim = card_anim.get(); anim && !anim->skeletonDataAsset) {
        anim->skeletonDataAsset =
            Vantor::Served<ISkeletonDataSource>::Get().Load(kSkeletonBundle, std::string(kSkeleton) + "_SkeletonData.asset");
        anim->Initialize(true);
    }
}

// Called by Choose for each card, the unpicked ones too. It may run again on the same card in a
// later show, so it sets text, alignment, skin and icon afresh.
void GiftItem::Begin(const Choice3PackGift& gift, bool isChosen, float bonus) {
    Bind();
    chosen = isChosen;
    GlobalMethod* gm = GlobalMethod::Inst();
    // A bonus of 50 gives f = 1.5, so a count of 3 shows "+4" (4.5 truncated). Finish uses the
    // same factor and the same truncation, which keeps the card and the payout in step.
    const float f = 1.0f + bonus / 100.0f;
    auto* text = count_text.get();
    if (bonus > 0) {
        SetText(count_text, "+" + (gift.kind == 1 ? gm->NumberExtension(GlobalMethod::Multiplication(gift.amount, f))
                                                  : gm->NumberExtension(Raised(gift.count, f))));
        if (text) text->alignment = ui::TextAnchor::MiddleRight;
    } else {
        SetText(count_text, gift.kind == 1 ? gm->NumberExtension(gift.amount) : gm->NumberExtension(gift.count));
        if (text) text->alignment = ui::TextAnchor::MiddleCenter;
    }
    // The card's reveal raises its icon (the animation's "Boom"). A card whose skeleton has no
    // such event would never show its gift: its icon shows at once.
    Active(icon_obj, false);
    ui::SkeletonGraphic* anim = card_anim.get();
    if (!anim) {
        Active(icon_obj, true);
        return;
    }
    const char* clip = isChosen ? kChosenAnimation : kOtherAnimation;
    anim->skeleton().SetSkin(isChosen ? kChosenSkin : kOtherSkin);
    auto entry = anim->animationState().SetAnimation(0, clip, false);
    const ui::SkeletonAnimationInfo* info = anim->skeletonDataAsset ? anim->skeletonDataAsset->FindAnimation(clip) : nullptr;
    // Looks the event up in the clip's data before relying on it, because the icon was hidden
    // above and only the event would bring it back.
    bool booms = false;
    if (info)
        for (const auto& [at, name] : info->events) booms |= name == kBoom;
    if (!booms || !entry) {
        Active(icon_obj, true);
        return;
    }
    // The callback captures its own copy of the icon handle, not the card.
    ObjectH icon = icon_obj;
    entry->Event = [icon](ui::TrackEntry&, const std::string& name) {
        if (name == kBoom) Active(icon, true);
    };
}

namespace TessoraOPS {

Choice3PackPanel::Choice3PackPanel() { uiLevel = Vantor::UILevel::Dialog; }

std::vector<Vantor::WidgetDecl> Choice3PackPanel::Widgets() {
    using Vantor::Widget;
    using Vantor::Node;
    return {Node("bg_obj"), Widget<ui::Text>("hand_text"), Node("Choice_obj"), Vantor::List<ui::Button>("Choice_obj", kGifts),
            Node("Result_obj"), Vantor::List<GiftItem>("Result_obj", kGifts), Widget<ui::Button>("Ad_btn"),
            Widget<ui::Text>("Ad_btn/ad_text"), Node("Ad_btn/AdIcon_obj"), Widget<ui::Button>("Collect_btn"),
            Widget<ui::Text>("Collect_btn/collect_text"), Widget<ui::Button>("Close_btn")};
}

void Choice3PackPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    bg_obj = ObjectH(bind.Object("bg_obj"));
    hand_text = TextH(bind.Get<ui::Text>("hand_text"));
    Choice_obj = ObjectH(bind.Object("Choice_obj"));
    Result_obj = ObjectH(bind.Object("Result_obj"));
    // The order of the children matters: button i, gift i and card i belong together by index.
    choiceButtons.clear();
    for (ui::Button* b : bind.Children<ui::Button>("Choice_obj")) choiceButtons.emplace_back(b);
    resultCards.clear();
    for (GiftItem* g : bind.Children<GiftItem>("Result_obj")) resultCards.emplace_back(g);
    Ad_btn = ButtonH(bind.Get<ui::Button>("Ad_btn"));
    ad_text = TextH(bind.Get<ui::Text>("Ad_btn/ad_text"));
    AdIcon_obj = ObjectH(bind.Object("Ad_btn/AdIcon_obj"));
    Collect_btn = ButtonH(bind.Get<ui::Button>("Collect_btn"));
    collect_text = TextH(bind.Get<ui::Text>("Collect_btn/collect_text"));
    Close_btn = ButtonH(bind.Get<ui::Button>("Close_btn"));
    LanguageMgr::SetTranstionStr(hand_text.get(), 14, 1);
    LanguageMgr::SetTranstionStr(ad_text.get(), 14, 2);
    LanguageMgr::SetTranstionStr(collect_text.get(), 14, 3);
    Active(Choice_obj, false);
    Active(Result_obj, false);
    for (size_t i = 0; i < choiceButtons.size(); ++i) {
        // Each handler needs its own copy of the index; the loop variable is gone by the time of a
        // tap.
        const int k = static_cast<int>(i);
        OnClick(choiceButtons[i], [this, k] { Choose(k); });
    }
    OnClick(Collect_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        Active(bg_obj, false);
        Finish();
    });
    OnClick(Close_btn, [this] {
        // While an advert is pending the close button does nothing, as hiding the panel would
        // cancel the request and lose its reward.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        // Nothing was picked, so there is nothing to pay and Finish is skipped. After a pick,
        // closing pays it just as the collect button does.
        if (chosen < 0) {
            ClosePanel();
            return;
        }
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
        Active(bg_obj, false);
        Finish();
    });
    OnClick(Ad_btn, [this] {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
        // One request at a time: a second tap must not overwrite adRequest_, which OnHide needs
        // for cancelling.
        if (adRequest_ && RewardedAdMgr::Inst()->IsWaiting(adRequest_)) return;
        engine::Log::Info("开始播放广告");
        adRequest_ = RewardedAdMgr::Inst()->ShowRewardedAd(
            [this] {
                // Cleared before Finish closes the panel, so that OnHide finds no request left to
                // cancel. The failure callback clears it too, which lets the player try again.
                adRequest_ = 0;
                watchedAdvert = true;
                if (auto* b = Collect_btn.get()) b->setInteractable(false);
                if (auto* b = Ad_btn.get()) b->setInteractable(false);
                Finish();
            },
            [this] { adRequest_ = 0; }, AdPlacement::ad_carnival, this);
    });
}

std::vector<Choice3Pack_PropertyBase> Choice3PackPanel::EligibleRows(int chapter) {
    std::vector<Choice3Pack_PropertyBase> out;
    for (const auto& r : Choice3Pack_DataGetter::GetArray())
        if (r.PrerequisiteChapter <= chapter) out.push_back(r);
    return out;
}

// Takes the first running sum above t. Weights 5, 0, 15 give sums 5, 5, 20: t from 0 to 4 picks
// row 0, t from 5 to 19 picks row 2, and the row of weight 0 is never drawn.
int Choice3PackPanel::Pick(const std::vector<int>& runningSums, int t) {
    for (size_t i = 0; i < runningSums.size(); ++i)
        if (t < runningSums[i]) return static_cast<int>(i);
    engine::Log::Error("随机奖励错误");
    return -1;
}

// Each gift is a separate draw from the same rows, so one row can come up more than once.
void Choice3PackPanel::Draw() {
    const auto rows = EligibleRows(PlayerDataMgr::Inst()->GetGameChaperId());
    weights.clear();
    int sum = 0;
    // Negative weights count as 0, which keeps the sums from falling as Pick requires. One sum is
    // pushed per row, so an index into weights is also an index into rows.
    for (const auto& r : rows) weights.push_back(sum += std::max(0, r.WeightValue));
    gifts.clear();
    for (int k = 0; k < kGifts; ++k) {
        // An empty table or weights that sum to 0 draw nothing (the gift stays empty).
        const int i = sum > 0 ? Pick(weights, engine::Random::Range(0, sum)) : -1;
        gifts.push_back(i >= 0 ? Choice3PackGift::FromRow(rows[static_cast<size_t>(i)]) : Choice3PackGift{});
    }
}

void Choice3PackPanel::OnShow(UIDataPtr) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_wishhouse);
    Active(Choice_obj, true);
    Active(bg_obj, true);
    Active(Ad_btn, true);
    Active(Collect_btn, true);
    // The advert path of an earlier show may have left these buttons disabled.
    if (auto* b = Ad_btn.get()) b->setInteractable(true);
    if (auto* b = Collect_btn.get()) b->setInteractable(true);
    if (auto* b = Close_btn.get()) b->setInteractable(true);
    chosen = -1;
    watchedAdvert = false;
    choiceShown = false;
    // Looked up until found, then kept. It can stay null, hence the check before each use.
    if (!nw) nw = WishHouseOpenBtn::Existing();
    Draw();
    // The cooldown starts with the draw: a close without a choice cannot buy a new draw.
    PlayerDataMgr::Inst()->SetLastWishTime(-1);
    if (nw) nw->ComputeTime();
    // With free adverts the collect button is hidden and the advert button loses its icon.
    const bool freeAds = PlayerDataMgr::Inst()->GetFreeOfAds();
    Active(Collect_btn, !freeAds);
    Active(AdIcon_obj, !freeAds);
}

void Choice3PackPanel::OnHide() {
    if (adRequest_) RewardedAdMgr::Inst()->CancelRewardedAd(adRequest_);
    adRequest_ = 0;
    Active(Choice_obj, false);
    Active(Result_obj, false);
    chosen = -1;
}

void Choice3PackPanel::Choose(int k) {
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click);
    // Only the first pick of a show counts; a later tap returns before it can change chosen, which
    // decides the payout.
    if (choiceShown || k < 0 || k >= static_cast<int>(gifts.size())) return;
    chosen = k;
    PlayerDataMgr::Inst()->SetLastWishTime(-1);
    Active(Choice_obj, false);
    Active(Result_obj, true);
    const float bonus = Bonus();
    // Stops at the shorter of the two lists, so a layout with fewer cards cannot read past the
    // end.
    for (size_t i = 0; i < resultCards.size() && i < gifts.size(); ++i)
        if (auto* card = resultCards[i].get()) card->Begin(gifts[i], static_cast<int>(i) == k, bonus);
    choiceShown = true;
}

// Reached from the collect and close buttons and from the advert callback. With no advert and no
// pick, chosen is -1 and nothing is granted.
void Choice3PackPanel::Finish() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    mgr->SetLastWishTime(-1);
    if (nw) nw->ComputeTime();
    Vantor::Served<IRewardScene>::Get().SetWishHouseGold();
    const float f = 1.0f + Bonus() / 100.0f;
    auto grant = [&](const Choice3PackGift& g) {
        if (g.kind == 1) mgr->SetGold(GlobalMethod::Multiplication(g.amount, f), true, -1);
        else if (g.kind == 2) mgr->SetJewel(Raised(g.count, f), true);
        else if (g.kind == 3) mgr->SetBook(engine::BigInteger(Raised(g.count, f)), true);
    };
    if (!watchedAdvert) {
        if (chosen >= 0 && chosen < static_cast<int>(gifts.size())) grant(gifts[static_cast<size_t>(chosen)]);
    } else {
        if (auto* b = Close_btn.get()) b->setInteractable(false);
        engine::BigInteger gold(0);
        // Summed per kind, so each setter runs at most once. Each gift is truncated by itself, as
        // on its card: gems of 3 and 5 at f = 1.5 give 4 + 7 = 11, not 12. The 64-bit sums hold
        // three saturated ints without overflow.
        int64_t gems = 0, books = 0;
        for (const auto& g : gifts) {
            if (g.kind == 1) gold += GlobalMethod::Multiplication(g.amount, f);
            else if (g.kind == 2) gems += Raised(g.count, f);
            else if (g.kind == 3) books += Raised(g.count, f);
        }
        if (gold > engine::BigInteger(0)) mgr->SetGold(gold, true, -1);
        if (gems > 0) mgr->SetJewel(gems, true);
        if (books > 0) mgr->SetBook(engine::BigInteger(static_cast<long long>(books)), true);
    }
    ClosePanel();
}

}  // namespace TessoraOPS
