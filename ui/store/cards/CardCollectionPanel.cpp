/*
 * Shows the collected cards of each chapter in one scrolling column of chapter heads, with one
 * page that moves under whichever head is open, and pays the rewards earned by collecting. What is
 * owned and what has been claimed is read from the player data on every refresh, so the views hold
 * only ids and the number of the open chapter. OnInit binds the widgets and click handlers, OnShow
 * starts on the staff page, and ShowStudent switches to the album and opens a chapter. OpenChapter
 * fills the card views and then has the list height and the progress bar brought up to date.
 * Progress, payment and the tip all work on openChapter, which therefore has to be set before they
 * run.
 */
#include "ui/store/cards/CardCollectionPanel.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/ChapterMap.h"
#include "tables/PictorialBook.h"
#include "tables/VIPCustomer.h"
#include "ui/IScreens.h"
#include "ui/PanelHelpers.h"

using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using Vantor::PlayerDataMgr;

using namespace PanelUi;

namespace {
// Gives null both when the chapter has no book and when the card is not in it, so callers need one
// check. The result shares the stored record: setting its award flag changes the player's own
// data.
std::shared_ptr<Vantor::CardData> Owned(int id, int chapter) {
    auto* book = Mgr()->GetPictorialBook(chapter);
    if (!book) return nullptr;
    auto* found = Vantor::DictFind(*book, id);
    return found ? *found : nullptr;
}
// Takes the first row of the chapter's table, or null when there is none. Callers index all three
// lists up to kBoxes without further checks, so a row with any shorter list is rejected here.
const VIPCustomer_PropertyBase* Progress(int chapter) {
    if (VIPCustomer_DataGetter::GetArrayLenth(chapter) <= 0) return nullptr;
    const VIPCustomer_PropertyBase& row = VIPCustomer_DataGetter::GetDataByIndex(0, chapter);
    const size_t n = static_cast<size_t>(CardCollectionPanel::kBoxes);
    if (row.collectPrognum.size() < n || row.collectProgChapterType.size() < n || row.collectProgChapterNum.size() < n) {
        engine::Log::Error("图鉴收集进度配置错误");
        return nullptr;
    }
    return &row;
}
// The heads and the open page scroll inside the album's column.
constexpr const char* kScroll = "album_obj/heads";
const std::string kList = "album_obj/heads/Viewport/Content";
// Built from kList at start-up, so it has to stay below it: strings in one source file are
// initialised in the order they are written.
const std::string kCards = kList + "/container_obj/cards";
// Picks the scale of the detail skeleton by id range, both ends of the middle range included: 1099
// gives 0.8, 1100 and 1105 give 0.32, 1106 gives 0.6.
float PortraitScale(int id) { return id < 1100 ? 0.8f : id <= 1105 ? 0.32f : 0.6f; }
}  // namespace

// ---- Card_Tab --------------------------------------------------------------------------------

std::vector<Vantor::WidgetDecl> Card_Tab::Widgets() {
    using namespace Vantor;
    // The empty path stands for the tab's own object, which carries the button. The other paths
    // are relative to the tab, so the same list serves the template and every copy of it.
    return {Widget<Button>(""), Widget<Image>("portrait_img"), Widget<Text>("name_Text"), Widget<Image>("lock_obj"), Node("red_obj"),
            Nodes("stars", 5)};
}

// Call once per tab. Each call adds another click listener, so a second call would make one click
// open the details twice.
void Card_Tab::Bind(CardCollectionPanel* p) {
    panel = p;
    Vantor::PanelBinder bind(*this, Widgets());
    btn = bind.Get<Button>("");
    portrait_img = bind.Get<Image>("portrait_img");
    name_Text = bind.Get<Text>("name_Text");
    lock_obj = bind.Object("lock_obj");
    if (Image* lock = lock_obj ? lock_obj->GetComponent<Image>() : nullptr)
        lock->sprite = ResMgr::Inst()->LoadTexture(CardCollectionPanel::kAtlas, CardCollectionPanel::kLock);
    red_obj = bind.Object("red_obj");
    stars = bind.ChildObjects("stars");
    // Ownership is looked up at click time with the current cardId, because a tab is reused for
    // other cards and chapters. A card not owned does not respond.
    if (btn) btn->onClick().AddListener([this] {
            if (panel && Owned(cardId, chapter)) panel->ShowCardInfor(cardId, chapter);
        });
}

// The id and chapter must be stored before Refresh, which reads both to find the table row and the
// owned record.
void Card_Tab::Show(int id, int c) {
    cardId = id;
    chapter = c;
    gameObject()->SetActive(true);
    Refresh();
}

void Card_Tab::Refresh() {
    const PictorialBook_PropertyBase& row = PictorialBook_DataGetter::GetDataByID(cardId, chapter);
    auto owned = Owned(cardId, chapter);
    // The red mark means owned with its one-time reward still unclaimed. It goes out on the first
    // Refresh after the award flag is set.
    Active(red_obj, owned && !owned->award);
    Active(lock_obj, !owned);
    if (owned) {
        if (portrait_img) {
            portrait_img->sprite = ResMgr::Inst()->LoadTexture("RoleImage", row.portraitIcon);
            // Undoes the grey look left behind when this tab last showed a card that was not
            // owned.
            ImageExtension::SetNormal(portrait_img);
        }
        if (name_Text) {
            if (row.Name.size() >= 2) LanguageMgr::SetTranstionStr(name_Text, row.Name[0], row.Name[1]);
            name_Text->color = engine::Color{1, 1, 1, 1};
        }
        // Lights the first StarLev stars: with StarLev 3, indexes 0 to 2 are on and the rest off.
        for (size_t i = 0; i < stars.size(); ++i) Active(stars[i], static_cast<int>(i) < row.StarLev);
    } else {
        if (portrait_img) {
            // A missing card uses a separate picture whose name has the gray_ prefix, and the
            // image is greyed as well.
            portrait_img->sprite = ResMgr::Inst()->LoadTexture("RoleImage", "gray_" + row.portraitIcon);
            ImageExtension::SetGray(portrait_img);
        }
        // The same fixed text replaces the name of every card not owned, so the tab does not give
        // the name away. The stars are hidden for the same reason.
        if (name_Text) LanguageMgr::SetTranstionStr(name_Text, 25, 44);
        for (GameObject* s : stars) Active(s, false);
    }
}

// ---- CardCollectionPanel ---------------------------------------------------------------------

std::string CardCollectionPanel::BoxPicture(int i) { return engine::Format("box_{0}", i + 1); }

std::vector<Vantor::WidgetDecl> CardCollectionPanel::Widgets() {
    using namespace Vantor;
    using engine::ui::SkeletonGraphic;
    // Every path that OnInit binds is declared here. The 5 children of kList are the four heads
    // and the page container, which share one parent so that the page can be moved between the
    // heads.
    std::vector<WidgetDecl> w = {
        Widget<Text>("title1_Text"), Widget<Text>("title2_Text"), Widget<Button>("close_btn"), Widget<Button>("album_btn"),
        Widget<Button>("staff_btn"), Node("album_obj"), Widget<engine::ui::ScrollRect>(kScroll), Nodes(kList, 5),
        Node(kList + "/container_obj"), Node(kList + "/container_obj/bg_obj"), List<Card_Tab>(kCards, 1),
        Widget<Image>("album_obj/progress/bar_img"), Widget<Text>("album_obj/progress/prog_Text"),
        Widget<Button>("album_obj/progress/claimAll_btn"), Widget<Text>("album_obj/progress/claimAll_btn/claimAll_Text"),
        Node("album_obj/progress/tip_obj"), Widget<Text>("album_obj/progress/tip_obj/tip_Text"),
        Widget<Text>("album_obj/progress/tip_obj/tipAmount_Text"), Widget<Button>("album_obj/progress/tip_obj/gold_btn"),
        Node("detail_obj"), Widget<SkeletonGraphic>("detail_obj/spine"), Nodes("detail_obj/stars", 5),
        Widget<Image>("detail_obj/frame_img"), Widget<Text>("detail_obj/name_Text"), Widget<Text>("detail_obj/desc_Text"),
        Widget<Text>("detail_obj/award_Text"), Widget<Button>("detail_obj/reward_btn"), Node("detail_obj/reward_btn/taken_obj"),
        Widget<Button>("detail_obj/close_btn"), Widget<Button>("detail_obj/bg_btn"),
    };
    // Box objects are numbered from 1 in the layout, while the vectors and PayBox count from 0;
    // the handlers in OnInit subtract the 1.
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string b = engine::Format("album_obj/progress/box{0}", i);
        w.push_back(Widget<Button>(b));
        w.push_back(Widget<Image>(b + "/img"));
        w.push_back(Node(b + "/anim_obj"));
    }
    for (int i = 1; i <= 4; ++i) {
        w.push_back(Widget<Button>(engine::Format(kList + "/head{0}", i)));
        w.push_back(Widget<Text>(engine::Format(kList + "/head{0}/name_Text", i)));
        w.push_back(Widget<Image>(engine::Format(kList + "/head{0}/lock_obj", i)));
    }
    // Repeats the tab's own relative list under the path of card1, the template that further card
    // views are copied from.
    for (auto& d : Under(kList + "/container_obj/cards/card1", Card_Tab::Widgets())) w.push_back(d);
    return w;
}

void CardCollectionPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    album_obj = bind.Object("album_obj");
    for (int i = 1; i <= 4; ++i) {
        GameObject* h = bind.Object(engine::Format(kList + "/head{0}", i));
        // Pushed even when the head is null, so that index i - 1 always belongs to chapter i.
        // Users of heads check for null instead.
        heads.push_back(h);
        // The chapter table may have fewer rows than there are heads; a head without a row keeps
        // the text it has in the layout.
        if (i - 1 < ChapterMap_DataGetter::GetArrayLenth()) {
            const auto& row = ChapterMap_DataGetter::GetDataByIndex(i - 1);
            if (Text* t = bind.Get<Text>(engine::Format(kList + "/head{0}/name_Text", i)); t && row.MapDisplayName.size() >= 2)
                LanguageMgr::SetTranstionStr(t, row.MapDisplayName[0], row.MapDisplayName[1]);
        }
        if (Image* lock = bind.Get<Image>(engine::Format(kList + "/head{0}/lock_obj", i)))
            lock->sprite = ResMgr::Inst()->LoadTexture(kAtlas, kLock);
        if (auto* b = bind.Get<Button>(engine::Format(kList + "/head{0}", i)))
            b->onClick().AddListener([this, i] {
                Sound(MusicEffType::M_Click);
                if (i - 1 >= ChapterCount()) return;  // a mall not reached yet
                // Clicking the open head closes it, since 0 means no open chapter. With chapter 2
                // open, head 2 passes 0 and head 3 passes 3.
                OpenChapter(openChapter == i ? 0 : i);
            });
    }
    scroll = bind.Get<engine::ui::ScrollRect>(kScroll);
    container_obj = bind.Object(kList + "/container_obj");
    containerBg_obj = bind.Object(kList + "/container_obj/bg_obj");
    cards = bind.Children<Card_Tab>(kCards);
    for (Card_Tab* c : cards) c->Bind(this);
    bar_img = bind.Get<Image>("album_obj/progress/bar_img");
    // Read once, as the bar shows progress through its fill amount and not its size.
    // RefreshProgress uses this width to place the boxes along the bar.
    if (bar_img && bar_img->gameObject()->rectTransform()) barWidth = bar_img->gameObject()->rectTransform()->sizeDelta.x;
    prog_Text = bind.Get<Text>("album_obj/progress/prog_Text");
    for (int i = 1; i <= kBoxes; ++i) {
        const std::string b = engine::Format("album_obj/progress/box{0}", i);
        // The three box vectors grow together, null entries included, so one index reaches the
        // button, picture and animation of the same box.
        boxBtns.push_back(bind.Get<Button>(b));
        boxImgs.push_back(bind.Get<Image>(b + "/img"));
        // BoxPicture adds 1 to its argument, so box1 gets box_1.
        if (boxImgs.back()) boxImgs.back()->sprite = ResMgr::Inst()->LoadTexture(kAtlas, BoxPicture(i - 1));
        boxAnims.push_back(bind.Object(b + "/anim_obj"));
        if (boxBtns.back()) boxBtns.back()->onClick().AddListener([this, i] { ClickBox(i - 1); });
    }
    tip_obj = bind.Object("album_obj/progress/tip_obj");
    tip_Text = bind.Get<Text>("album_obj/progress/tip_obj/tip_Text");
    tipAmount_Text = bind.Get<Text>("album_obj/progress/tip_obj/tipAmount_Text");
    tipGold_btn = bind.Get<Button>("album_obj/progress/tip_obj/gold_btn");
    detail_obj = bind.Object("detail_obj");
    detailSpine = bind.Get<engine::ui::SkeletonGraphic>("detail_obj/spine");
    detailStars = bind.ChildObjects("detail_obj/stars");
    detailFrame_img = bind.Get<Image>("detail_obj/frame_img");
    detailName_Text = bind.Get<Text>("detail_obj/name_Text");
    detailDesc_Text = bind.Get<Text>("detail_obj/desc_Text");
    detailAward_Text = bind.Get<Text>("detail_obj/award_Text");
    reward_btn = bind.Get<Button>("detail_obj/reward_btn");
    taken_obj = bind.Object("detail_obj/reward_btn/taken_obj");
    if (Text* t = bind.Get<Text>("title1_Text")) LanguageMgr::SetTranstionStr(t, 25, 13);
    if (Text* t = bind.Get<Text>("title2_Text")) LanguageMgr::SetTranstionStr(t, 56, 1);
    if (Text* t = bind.Get<Text>("album_obj/progress/claimAll_btn/claimAll_Text")) LanguageMgr::SetTranstionStr(t, 54, 3);
    if (auto* b = bind.Get<Button>("album_obj/progress/claimAll_btn")) b->onClick().AddListener([this] { ClaimAll(); });
    if (auto* b = bind.Get<Button>("close_btn")) b->onClick().AddListener([this] {
            Sound(MusicEffType::M_Return);
            ClosePanel();
        });
    if (auto* b = bind.Get<Button>("album_btn")) b->onClick().AddListener([this] { ShowStudent(); });
    if (auto* b = bind.Get<Button>("staff_btn")) b->onClick().AddListener([this] { ShowStaff(); });
    // One handler for the close button and the background. It hides only the details, so the album
    // behind keeps its page and scroll position.
    auto closeDetail = [this] {
        Sound(MusicEffType::M_Return);
        Active(detail_obj, false);
    };
    if (auto* b = bind.Get<Button>("detail_obj/close_btn")) b->onClick().AddListener(closeDetail);
    if (auto* b = bind.Get<Button>("detail_obj/bg_btn")) b->onClick().AddListener(closeDetail);
    if (reward_btn) reward_btn->onClick().AddListener([this] {
            auto owned = Owned(detailCard, detailChapter);
            // Checked again at the click because the button stays active after the reward is
            // taken; the flag set below makes further clicks do nothing.
            if (!owned || owned->award) return;
            owned->award = true;
            // Redraws the card's tab so its red mark goes out. Hidden tabs are passed over because
            // they still hold the id of whatever card they showed last.
            for (Card_Tab* c : cards)
                if (c->cardId == detailCard && c->gameObject()->activeSelf()) c->Refresh();
            Active(taken_obj, true);
            Mgr()->SetJewel(PictorialBook_DataGetter::GetDataByID(detailCard, detailChapter).awardNum, true);
        });
}

// The number of chapters the player has data for, 0 before any data exists. Heads above this
// number are locked and ignore clicks.
int CardCollectionPanel::ChapterCount() const {
    Vantor::PlayerData* d = Mgr()->data.get();
    return d && d->chapterData ? static_cast<int>(d->chapterData->size()) : 0;
}

void CardCollectionPanel::OnShow(UIDataPtr) {
    for (size_t i = 0; i < heads.size(); ++i) {
        if (!heads[i]) continue;
        // The index counts from 0, so with 2 chapters reached the locks appear on indexes 2 and 3,
        // the third and fourth heads.
        if (engine::Transform* lock = heads[i]->transform()->Find("lock_obj"))
            lock->gameObject()->SetActive(static_cast<int>(i) >= ChapterCount());
    }
    for (GameObject* a : boxAnims) Active(a, false);
    Active(tip_obj, false);
    Active(detail_obj, false);
    // Brings back the box pictures that PayBox switched off when a box burst open during an
    // earlier showing.
    for (Image* img : boxImgs)
        if (img) img->setEnabled(true);
    ShowStaff();
}

// The staff page is the collection's own tab: it goes when the collection goes.
void CardCollectionPanel::OnHide() { Vantor::Served<IScreens>::Get().HideUI("WorkerPanel"); }

// The staff page is a separate panel, so the album is hidden here and the panel shown; ShowStudent
// does the reverse. Only one of the two is visible at a time.
void CardCollectionPanel::ShowStaff() {
    Active(album_obj, false);
    Vantor::Served<IScreens>::Get().ShowUI("WorkerPanel");
}

void CardCollectionPanel::ShowStudent() {
    Active(tip_obj, false);
    Vantor::Served<IScreens>::Get().HideUI("WorkerPanel");
    Active(album_obj, true);
    if (scroll) {
        // Ends any scrolling still under way, which would otherwise carry the list off the top
        // position set next; 1 is the top.
        scroll->StopMovement();
        scroll->setVerticalNormalizedPosition(1);
    }
    openChapter = 0;
    OpenChapter(Mgr()->GetGameChaperId());
}

// Call after anything that shows, hides or resizes a direct child of the list, since the height is
// summed from the children as they stand at that moment.
void CardCollectionPanel::FitList() {
    engine::RectTransform* content = scroll ? scroll->content.get() : nullptr;
    if (!content) return;
    // As tall as the heads and the open page its vertical layout stacks.
    float h = 0, gap = 0;
    int shown = 0;
    if (auto* v = content->gameObject()->GetComponent<engine::ui::VerticalLayoutGroup>()) {
        gap = v->spacing;
        h = static_cast<float>(v->padding.top + v->padding.bottom);
    }
    for (auto& ch : content->gameObject()->children())
        if (ch->activeSelf() && !ch->PendingDestroy())
            if (engine::RectTransform* rt = ch->rectTransform()) {
                // The gap is added before every child but the first. Four heads of 100 and a page
                // of 800, with spacing 10 and padding of 20 in all, give 400 + 800 + 40 + 20 =
                // 1260.
                h += rt->sizeDelta.y + (shown++ > 0 ? gap : 0.f);
            }
    content->sizeDelta.y = h;
    // Rebuilt at once instead of on the next layout pass, so that the scroll position below is
    // worked out against the new height.
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // A shorter list than before keeps its position within range.
    scroll->setVerticalNormalizedPosition(scroll->verticalNormalizedPosition());
}

// Counts the book entries of the open chapter, claimed or not. This is the number compared with
// the box thresholds.
int CardCollectionPanel::OwnedCards() const {
    auto* book = Mgr()->GetPictorialBook(openChapter);
    return book ? static_cast<int>(book->size()) : 0;
}

// Takes a chapter number from 1, or 0 to close the page. Every head but the open one is greyed, so
// passing 0 greys them all.
void CardCollectionPanel::OpenChapter(int c) {
    for (size_t i = 0; i < heads.size(); ++i)
        if (heads[i])
            if (Image* img = heads[i]->GetComponent<Image>()) {
                if (static_cast<int>(i) + 1 == c) ImageExtension::SetNormal(img);
                else ImageExtension::SetGray(img);
            }
    // Set before the rest because RefreshProgress and OwnedCards take the chapter from this field
    // and not from a parameter.
    openChapter = c;
    if (c == 0) {
        Active(container_obj, false);
        Active(containerBg_obj, false);
        // The hidden page no longer counts towards the height, so the list shrinks to its heads.
        FitList();
        return;
    }
    Active(container_obj, true);
    Active(containerBg_obj, true);
    if (container_obj && c - 1 < static_cast<int>(heads.size()) && heads[static_cast<size_t>(c - 1)]) {
        // Right after head c: a page standing above the head leaves its place first, so the
        // head's index is then one less.
        const int head = heads[static_cast<size_t>(c - 1)]->transform()->GetSiblingIndex();
        const int page = container_obj->transform()->GetSiblingIndex();
        // With the page at 2 and the head at 4, taking the page out moves the head to 3, so 4 is
        // the place right after it. With the page at 4 and the head at 1, the head stays put and
        // the page goes to 2.
        container_obj->transform()->SetSiblingIndex(page < head ? head : head + 1);
    }
    for (GameObject* a : boxAnims)
        if (a) a->transform()->setLocalRotation(engine::Quaternion::Identity());
    const auto& rows = PictorialBook_DataGetter::GetArray(c);
    // A card view per card of the chapter: copies of the template, kept for later pages.
    for (engine::GameObject* go : PanelUi::GrowList(transform()->Find(kCards), static_cast<int>(rows.size()),
                                                    [](GameObject* from, GameObject* to) {
                                                        if (from->GetComponent<Card_Tab>()) to->AddComponent<Card_Tab>();
                                                    }))
        if (auto* card = go->GetComponent<Card_Tab>()) {
            // A copied component has no widgets or click handler until it is bound, and joining
            // cards is what lets the loop below fill it.
            card->Bind(this);
            cards.push_back(card);
        }
    // Two passes put owned cards first and keep table order within each group: rows 1, 2, 3, 4
    // with 2 and 4 owned come out as 2, 4, 1, 3.
    std::vector<int> order;
    for (const auto& r : rows)
        if (Owned(r.ID, c)) order.push_back(r.ID);
    for (const auto& r : rows)
        if (!Owned(r.ID, c)) order.push_back(r.ID);
    // There can be more views than cards, as views made for a larger chapter are kept. With 12
    // views and 10 cards, the last two are hidden.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (i < order.size()) cards[i]->Show(order[i], c);
        else cards[i]->gameObject()->SetActive(false);
    }
    auto height = [](GameObject* o, float h) {
        if (o && o->rectTransform()) o->rectTransform()->sizeDelta.y = h;
    };
    // Must come before FitList, which adds the container's height to the list. The background sits
    // inside the container, so its greater height does not count there.
    if (c >= 1 && c <= 3) {
        height(containerBg_obj, c == 1 ? 940.f : c == 2 ? 1010.f : 1080.f);
        height(container_obj, 800.f);
    }
    FitList();
    RefreshProgress();
}

void CardCollectionPanel::RefreshProgress() {
    const VIPCustomer_PropertyBase* p = Progress(openChapter);
    if (!p) return;
    // The last threshold is the full length of the bar, so the boxes and the fill share one scale.
    const int total = p->collectPrognum.back();
    const int owned = OwnedCards();
    // A total of 0 would divide by zero: the bar stays empty and the boxes at the start.
    const float per = total > 0 ? barWidth / static_cast<float>(total) : 0.f;
    // The last box is left where the layout has it. For the others, a bar of 500 and a total of 10
    // give 50 per card, so a box with threshold 3 stands at x 150.
    for (int i = 0; i < kBoxes - 1; ++i)
        if (boxBtns[static_cast<size_t>(i)]) {
            engine::Transform* t = boxBtns[static_cast<size_t>(i)]->transform();
            t->setLocalPosition({per * static_cast<float>(p->collectPrognum[static_cast<size_t>(i)]), 17.f, 0.f});
        }
    if (bar_img) bar_img->setFillAmount(total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0.f);
    // The callback copies the counts and the text pointer, so it does not depend on this
    // function's local variables whenever it is run.
    if (prog_Text)
        LanguageMgr::SetTranstionStr(prog_Text, [t = prog_Text, owned, total] {
            t->text = LanguageMgr::GetTranstionStr(54, 4) + engine::Format(" <color=#089835>{0}</color>/{1}", owned, total);
        });
    // A reference to the stored flags, so growing the list changes the player's state itself. New
    // entries start as not taken, and after this every index below kBoxes is valid.
    std::vector<bool>& taken = Mgr()->GetCardCollectionMsgState(openChapter);
    if (taken.size() < static_cast<size_t>(kBoxes)) taken.resize(kBoxes, false);
    for (int i = 0; i < kBoxes; ++i) {
        Button* b = boxBtns[static_cast<size_t>(i)];
        ComButton* look = b ? b->gameObject()->GetComponent<ComButton>() : nullptr;
        if (!look) continue;
        // Below its threshold a box looks normal, once claimed it is grey, and in between it is
        // yellow and animated. With threshold 5, 4 cards give normal and 5 cards give yellow until
        // the box is taken.
        if (owned < p->collectPrognum[static_cast<size_t>(i)]) look->SetNormal();
        else if (taken[static_cast<size_t>(i)]) look->SetGray();
        else {
            look->SetYellowBtn();
            Active(boxAnims[static_cast<size_t>(i)], true);
        }
    }
}

// Pays one box, counted from 0, and returns true only if something was granted. A bad index,
// missing configuration, a taken box or too few cards return false and change nothing, so it can
// be called on any box. The burst flag controls only the animation.
bool CardCollectionPanel::PayBox(int i, bool burst) {
    const VIPCustomer_PropertyBase* p = Progress(openChapter);
    if (!p || i < 0 || i >= kBoxes) return false;
    std::vector<bool>& taken = Mgr()->GetCardCollectionMsgState(openChapter);
    if (taken.size() < static_cast<size_t>(kBoxes)) taken.resize(kBoxes, false);
    const size_t k = static_cast<size_t>(i);
    if (taken[k] || OwnedCards() < p->collectPrognum[k]) return false;
    const int amount = p->collectProgChapterNum[k];
    // Type 1 pays gold; every other type value pays jewels.
    if (p->collectProgChapterType[k] == 1) Mgr()->SetGold(engine::BigInteger(amount), true, -1);
    else Mgr()->SetJewel(amount, true);
    // This flag is what stops a second payment, so it has to be set on every path that grants.
    taken[k] = true;
    if (!burst) return true;
    Active(boxAnims[k], true);
    // Plays the boom animation once and hides the still picture, so the two are not drawn over
    // each other.
    if (boxAnims[k])
        if (auto* s = boxAnims[k]->GetComponent<engine::ui::SkeletonGraphic>()) s->animationState().SetAnimation(0, "boom", false);
    if (boxImgs[k]) boxImgs[k]->setEnabled(false);
    return true;
}

void CardCollectionPanel::ClickBox(int i) {
    Sound(MusicEffType::M_Click);
    // A click first tries to claim. The tip appears only when nothing was paid, which means the
    // box is already taken or its threshold is not reached.
    if (PayBox(i, true)) {
        RefreshProgress();
        return;
    }
    const VIPCustomer_PropertyBase* p = Progress(openChapter);
    if (!p || i < 0 || i >= kBoxes) return;
    const size_t k = static_cast<size_t>(i);
    Active(tip_obj, true);
    // World positions are used because the tip and the box button have different parents, so their
    // local coordinates do not match.
    if (tip_obj && boxBtns[k]) tip_obj->transform()->setPosition(boxBtns[k]->transform()->position());
    if (tipAmount_Text) tipAmount_Text->text = "X" + GlobalMethod::Inst()->NumberExtension(engine::BigInteger(p->collectProgChapterNum[k]));
    if (tipGold_btn) tipGold_btn->setInteractable(p->collectProgChapterType[k] == 2);
    const std::vector<bool>& taken = Mgr()->GetCardCollectionMsgState(openChapter);
    // A taken box gets a fixed text. Otherwise the tip says how many cards are still needed:
    // threshold 10 with 7 owned shows 3.
    if (k < taken.size() && taken[k]) LanguageMgr::SetTranstionStr(tip_Text, 54, 1);
    else
        LanguageMgr::SetTranstionStr(tip_Text, 54, 2,
                                     {engine::Format("<color=#00BE16>{0}</color>", p->collectPrognum[k] - OwnedCards())});
}

void CardCollectionPanel::ClaimAll() {
    Sound(MusicEffType::M_Click);
    // Tries every box and relies on PayBox to refuse those not due, without the burst. The
    // progress is redrawn once after the loop, not per box.
    for (int i = 0; i < kBoxes; ++i) PayBox(i, false);
    RefreshProgress();
}

void CardCollectionPanel::ShowCardInfor(int cardId, int chapter) {
    Sound(MusicEffType::M_panelClick);
    // Remembered for the reward button, whose handler is bound once in OnInit and finds the card
    // to pay through these two fields.
    detailCard = cardId;
    detailChapter = chapter;
    const PictorialBook_PropertyBase& row = PictorialBook_DataGetter::GetDataByID(cardId, chapter);
    Active(detail_obj, true);
    if (detailSpine) {
        const float s = PortraitScale(cardId);
        detailSpine->transform()->setLocalScale({s, s, s});
        if (auto* helper = detailSpine->gameObject()->GetComponent<SpineHelp_SkeletonGraphic>())
            helper->LoadSkeletonData(row.spineName, row.spineName);
        // Started after the card's own skeleton is loaded, since the animation is looked up by
        // name in the current skeleton data. It loops until another card is shown.
        detailSpine->animationState().SetAnimation(0, "Idle", true);
    }
    for (size_t i = 0; i < detailStars.size(); ++i) Active(detailStars[i], static_cast<int>(i) < row.StarLev);
    if (detailFrame_img) detailFrame_img->sprite = ResMgr::Inst()->LoadTexture("CardCollection", engine::Format("frame_{0}", row.gradeType));
    if (detailName_Text && row.Name.size() >= 2) LanguageMgr::SetTranstionStr(detailName_Text, row.Name[0], row.Name[1]);
    if (detailDesc_Text && row.DescID.size() >= 2) LanguageMgr::SetTranstionStr(detailDesc_Text, row.DescID[0], row.DescID[1]);
    if (detailAward_Text) detailAward_Text->text = "+" + std::to_string(row.awardNum);
    auto owned = Owned(cardId, chapter);
    // Set on each opening, because the same detail view serves all cards and may still show the
    // mark of the previous one.
    Active(taken_obj, owned && owned->award);
}
