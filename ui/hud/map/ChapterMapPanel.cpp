/*
 * Shows one entry per chapter on the map and carries out the move to another chapter. OnShow has
 * each entry work out its own state from the player data, star totals and gold, so the states are
 * as of the last show. The green button leads to Enter and the unlock button of chapter 2 to
 * UnlockItem; each makes its own checks again, and both end in SwitchChapter. That function clears
 * away the old chapter's objects, switches the saved chapter and loads the scene, in that order.
 */
#include "ui/hud/map/ChapterMapPanel.h"

#include "agents/AIGenerator.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/scene/ChapterSceneColl.h"
#include "mall/scene/WishHouseOpenBtn.h"
#include "player/GameMgr.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
using engine::ui::Text;
std::string Item(int i) { return "items/mapItem" + std::to_string(i); }
// These exist in every entry. The unlock button's texts are declared separately, because only the
// second entry has them.
const char* const kTexts[] = {"name_Text", "desc_text", "mallRevenue_text", "star_Text", "starNum_Text", "VIP_text",
                              "VIPCount_text", "Demand_text", "DemandCount_text", "downRow/downTime_text",
                              "green_Btn/greenBtn_text"};
// A chapter is open once the player data holds a record for it, which SwitchChapter adds on the
// first visit. Without player data nothing is open.
bool Open(int chapter) { return Mgr()->data && Mgr()->data->Chapter(chapter) != nullptr; }
}  // namespace

void MapUIPanelItem::Bind(Vantor::PanelBinder& b, const std::string& p, bool hasUnlock) {
    name_Text = H(b.Get<Text>(p + "/name_Text"));
    desc_text = H(b.Get<Text>(p + "/desc_text"));
    mallRevenue_text = H(b.Get<Text>(p + "/mallRevenue_text"));
    star_Text = H(b.Get<Text>(p + "/star_Text"));
    starNum_Text = H(b.Get<Text>(p + "/starNum_Text"));
    VIP_text = H(b.Get<Text>(p + "/VIP_text"));
    VIPCount_text = H(b.Get<Text>(p + "/VIPCount_text"));
    Demand_text = H(b.Get<Text>(p + "/Demand_text"));
    DemandCount_text = H(b.Get<Text>(p + "/DemandCount_text"));
    greenBtn_text = H(b.Get<Text>(p + "/green_Btn/greenBtn_text"));
    green_Btn = H(b.Get<ComButton>(p + "/green_Btn"));
    downRow = H(b.Object(p + "/downRow"));
    goldRow = H(b.Object(p + "/goldRow"));
    ShadeObj = H(b.Object(p + "/ShadeObj"));
    // The button is handed here_obj as its m_MaxLevSprite; OpenItem calls SetMaxLevSprite for the
    // chapter being played.
    if (ComButton* c = green_Btn.get()) c->m_MaxLevSprite = H(b.Object(p + "/here_obj"));
    // Entries without an unlock button leave these three handles empty, so code that uses them has
    // to test first.
    if (hasUnlock) {
        Unlock_Btn = H(b.Get<engine::ui::Button>(p + "/Unlock_Btn"));
        Unlock_Text = H(b.Get<Text>(p + "/Unlock_Btn/Unlock_Text"));
        UnlockNum_Text = H(b.Get<Text>(p + "/Unlock_Btn/UnlockNum_Text"));
    }
}

void MapUIPanelItem::OnStart(int i) {
    // Entries count from 0 and chapters from 1: entry 1 is chapter 2.
    curChapter = i + 1;
    curTime = 0;
    // The fifth entry gets a fixed text and returns before the table is read. It is the same text
    // that NotUnlockItem puts on the button of chapter 3 and up.
    if (i == 4) {
        LanguageMgr::SetTranstionStr(desc_text.get(), 42, 5);
        return;
    }
    const auto& row = ChapterMap_DataGetter::GetDataByIndex(i);
    LanguageMgr::SetTranstionStr(name_Text.get(), row.MapDisplayName);
    LanguageMgr::SetTranstionStr(desc_text.get(), row.PlotContent);
    if (ComButton* c = green_Btn.get()) c->gameObject()->SetActive(true);
    if (Open(curChapter))
        OpenItem();
    else
        NotUnlockItem();
    if (i != 1) return;
    engine::ui::Button* u = Unlock_Btn.get();
    if (!u) return;
    // Copies the green button's caption, so it must come after OpenItem or NotUnlockItem has had
    // the chance to set it.
    if (Text* g = greenBtn_text.get()) SetText(Unlock_Text, g->text);
    // The button disappears when the chapter is already open or the stars fall short. Lack of gold
    // is treated differently: the button stays visible with its price but can't be pressed.
    if (Open(2) || !Mgr()->CheckMallStar(row.ChapterStarRequire)) {
        u->gameObject()->SetActive(false);
        return;
    }
    u->gameObject()->SetActive(true);
    u->setInteractable(Mgr()->GetCurGold(-1) >= row.UnlockedVIPCount);
    SetText(UnlockNum_Text, GlobalMethod::Inst()->NumberExtension(row.UnlockedVIPCount));
}

// The state of an open chapter: revenue, stars and no shade. The chapter being played gets its own
// button look, any other the normal one with its caption.
void MapUIPanelItem::OpenItem() {
    SetText(mallRevenue_text, Mgr()->GetShoppingMallRevenue(curChapter).ToString() + "/" + LanguageMgr::GetTranstionStr(1, 2));
    LanguageMgr::SetTranstionStr(star_Text.get(), 68, 16);
    LanguageMgr::SetTranstionStr(VIP_text.get(), 68, 17);
    SetText(starNum_Text, std::to_string(Mgr()->GetMallStar(curChapter)));
    Active(ShadeObj, false);
    ComButton* c = green_Btn.get();
    if (!c) return;
    if (curChapter == Mgr()->GetGameChaperId()) {
        c->SetMaxLevSprite();
    } else {
        c->SetNormal();
        LanguageMgr::SetTranstionStr(greenBtn_text.get(), 20, 2);
    }
}

// Starts from the fully locked look, grey and shaded with the requirements filled in, and loosens
// it below if the stars suffice.
void MapUIPanelItem::NotUnlockItem() {
    const auto& row = ChapterMap_DataGetter::GetDataByIndex(curChapter - 1);
    const std::string need = GlobalMethod::Inst()->NumberExtension(row.ChapterStarRequire);
    SetText(Demand_text, LanguageMgr::GetTranstionStr(20, 6) + ":");
    SetText(DemandCount_text, need);
    SetText(VIPCount_text, "<color=#FF9C00>" + GlobalMethod::Inst()->NumberExtension(row.UnlockedVIPCount) + "</color>");
    SetText(starNum_Text, "<color=#FF9C00>" + need + "</color>");
    Active(downRow, false);
    Active(goldRow, false);
    ComButton* c = green_Btn.get();
    if (c) c->SetGray();
    Active(ShadeObj, true);
    LanguageMgr::SetTranstionStr(greenBtn_text.get(), 20, 4);
    SetText(mallRevenue_text, "");
    if (Mgr()->CheckAllMallStar(row.ChapterStarRequire)) {
        // From chapter 3 on, enough stars change only the caption; the button stays grey, in line
        // with Enter, which refuses those chapters.
        if (curChapter >= 3) {
            LanguageMgr::SetTranstionStr(greenBtn_text.get(), 42, 5);
        } else {
            // Enterable; the unlock button, which takes the price, sits over it while shown.
            Active(ShadeObj, false);
            if (c) c->SetNormal();
        }
    }
    SetText(star_Text, "<color=#7B92A8>" + LanguageMgr::GetTranstionStr(68, 18) + "</color>");
    SetText(VIP_text, "<color=#7B92A8>" + LanguageMgr::GetTranstionStr(68, 19) + "</color>");
}

// Returns true only when the switch was started. The gold check comes last, so a chapter that is
// open already or short of stars never reaches it.
bool MapUIPanelItem::UnlockItem() {
    if (curChapter != 2 || Open(2)) return false;
    const auto& row = ChapterMap_DataGetter::GetDataByIndex(1);
    if (!Mgr()->CheckMallStar(row.ChapterStarRequire)) return false;
    if (engine::ui::Button* u = Unlock_Btn.get()) u->gameObject()->SetActive(true);
    if (!Mgr()->CheckGold(row.UnlockedVIPCount, true)) return false;
    ChapterMapPanel::SwitchChapter(2);
    return true;
}

bool MapUIPanelItem::Enter() {
    // Pressing the chapter being played must not tear down and reload its own scene.
    if (curChapter > 2 || curChapter == Mgr()->GetGameChaperId()) return false;
    // A chapter not yet open is entered once the stars of all chapters reach its requirement
    // (its button is normal then); a grey button still takes the press and does nothing.
    if (!Open(curChapter) && !Mgr()->CheckAllMallStar(ChapterMap_DataGetter::GetDataByIndex(curChapter - 1).ChapterStarRequire))
        return false;
    ChapterMapPanel::SwitchChapter(curChapter);
    return true;
}

// Static, and given the chapter by value, so it depends on no map entry while the UI is cleared.
// Both callers return straight afterwards without touching their entry. The steps run from
// teardown through saved state to loading, and their order matters.
void ChapterMapPanel::SwitchChapter(int chapter) {
    // The three event managers are told first, while the old chapter's objects still exist.
    Vantor::SpecialEventMgr::Inst()->ChangeScene();
    Vantor::TouchAdMgr::Inst()->ChangeScene();
    Vantor::SceneEventMgr::Inst()->ChangeScene();
    // Running tweens end now, completed: their completions still find the chapter's objects,
    // which go only below; what a completion starts dies with its target's scene.
    engine::tween::TweenManager::KillAll(true);
    if (auto* wish = WishHouseOpenBtn::Existing()) engine::World::Get().Destroy(wish->gameObject());
    // The parking text is removed by way of its parent object. Each link may be missing, and then
    // nothing is destroyed.
    if (ChapterSceneColl* coll = ChapterSceneColl::Ins())
        if (engine::ui::Text* t = coll->ParkingText_Up.get())
            if (engine::GameObject* parent = t->gameObject()->parentObject()) engine::World::Get().Destroy(parent);
    // The spawner of the chapter being left (a map shown without a mall has none).
    if (AIGenerator* gen = AIGenerator::Existing()) gen->ChangeScene();
    // Drops all gold listeners at once, so a later gold change can't call into panels of the
    // chapter being left.
    GlobalMethod::GameGoldChangeEvent = nullptr;
    Vantor::PoolMgr::Inst()->DespawnAll();
    auto* mgr = Mgr();
    // The record has to exist before curChapter points to it below. The log line and the event
    // belong to this first visit; coming back to an open chapter skips them.
    if (mgr->data && !mgr->data->Chapter(chapter)) {
        GameMgr::Inst()->AddNewChapter(chapter);
        engine::Log::Info("解锁章节打点-" + std::to_string(chapter));
        GlobalMethod::Inst()->FireBaseSendEvent("other_map", "map_num", "map_" + std::to_string(chapter));
    }
    if (mgr->data) {
        // The chapter number is kept in two places, the player data and the module request. Both
        // change before the scene loads, so the load finds them in agreement.
        mgr->data->curChapter = chapter;
        if (mgr->data->moduleRequest) mgr->data->moduleRequest->curChapterID = chapter;
    }
    // The old panels go before the preloaded ones are made again, otherwise the new ones would be
    // cleared too. The scene load comes last, when the saved chapter and the UI are ready for it.
    Vantor::UIMgr::Inst()->ClearUIRoot();
    Vantor::UIMgr::Inst()->InitPreLoadPanel();
    GameMgr::Inst()->LoadJumpScene();
}

std::vector<Vantor::WidgetDecl> ChapterMapPanel::Widgets() {
    std::vector<Vantor::WidgetDecl> w{Vantor::Widget<Text>("Title_Text"), Vantor::Widget<engine::ui::Button>("CloseBtn_Btn"),
                                      Vantor::Nodes("items", kItems), Vantor::Node("items")};
    for (int i = 0; i < kItems; ++i) {
        for (const char* t : kTexts) w.push_back(Vantor::Widget<Text>(Item(i) + "/" + t));
        for (const char* n : {"downRow", "goldRow", "goldRow/goldIcon_obj", "ShadeObj", "here_obj"})
            w.push_back(Vantor::Node(Item(i) + "/" + n));
        w.push_back(Vantor::Widget<ComButton>(Item(i) + "/green_Btn"));
    }
    w.push_back(Vantor::Widget<engine::ui::Button>(Item(1) + "/Unlock_Btn"));
    w.push_back(Vantor::Widget<Text>(Item(1) + "/Unlock_Btn/Unlock_Text"));
    w.push_back(Vantor::Widget<Text>(Item(1) + "/Unlock_Btn/UnlockNum_Text"));
    return w;
}

void ChapterMapPanel::OnInit() {
    Vantor::PanelBinder b(*this, Widgets());
    LanguageMgr::SetTranstionStr(b.Get<Text>("Title_Text"), 20, 5);
    engine::Handle<ChapterMapPanel> self(this);
    if (auto* c = b.Get<engine::ui::Button>("CloseBtn_Btn"))
        c->onClick().AddListener([self] {
            if (!self) return;
            AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Return);
            self->ClosePanel();
        });
    // Sized before the listeners are added. They capture an index and a handle to the panel
    // instead of a pointer to the entry, and do nothing once the panel is gone.
    mapItemList.resize(kItems);
    for (int i = 0; i < kItems; ++i) mapItemList[static_cast<size_t>(i)].Bind(b, Item(i), i == 1);
    for (size_t i = 0; i < mapItemList.size(); ++i) {
        if (ComButton* c = mapItemList[i].green_Btn.get()) {
            // Clears whatever the button already had attached, so that a press runs nothing but
            // Enter.
            c->onClick().RemoveAllListeners();
            c->onClick().AddListener([self, i] {
                if (self) self->mapItemList[i].Enter();
            });
        }
        if (engine::ui::Button* u = mapItemList[i].Unlock_Btn.get())
            u->onClick().AddListener([self, i] {
                if (self) self->mapItemList[i].UnlockItem();
            });
    }
}

void ChapterMapPanel::OnShow(UIDataPtr) {
    // Every entry is worked out afresh on each show, which picks up stars and gold earned since
    // the last one.
    for (size_t i = 0; i < mapItemList.size(); ++i) mapItemList[i].OnStart(static_cast<int>(i));
}
