/*
 * Shows an agent's timer bars, speech text and emoticons, and calls back when the service time
 * runs out. A begin call stores the duration and the callback, Update counts the time down and
 * fires the callback, and LateUpdate separately times how long a speech bubble or emoticon stays
 * up. Both share one root object, so the one that ends hides it only if the other is not still
 * using it. OnInit has to come first on each reuse, since it binds the parts and clears the last
 * agent's state.
 */
#include "agents/AiBubble.h"

#include <cstdio>

#include "agents/Ai_Move.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "player/MallEventRecords.h"
#include "player/SaveEnums.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

using Vantor::PlayerDataMgr;

namespace {

// Chapter 1 is assumed while no player data manager exists.
int Chapter() {
    auto* mgr = PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameChaperId() : 1;
}

bool SpeedUpRunning() {
    auto* mgr = PlayerDataMgr::Existing();
    return mgr && mgr->CheckUpRevenue(mgr->GetGameChaperId());
}

// Path of one bar below the widget root: Bg(2) gives "CDFilled_BGParent/bg2". The number is also
// the integer value of the CdFillType shown on that bar.
std::string Bg(int i) { return "CDFilled_BGParent/bg" + std::to_string(i); }

}  // namespace

AiBubble::AiBubble() {
    SetFrameHooks(true, true, false);
    // Bar pictures are numbered from 0, the two emoticon sets from 1, so emoticon_3 sits at index
    // 2.
    for (int i = 0; i < 6; ++i) fillIcon_arr.emplace_back("cdFill_" + std::to_string(i), "Bubble");
    for (int i = 1; i <= 8; ++i) Emoticons_arr.emplace_back("emoticon_" + std::to_string(i), "Bubble");
    for (int i = 1; i <= 3; ++i) Emoticons2_arr.emplace_back("emote_" + std::to_string(i), "Bubble");
}

// Must list the same nodes that BindParts looks up. With seven bars that is the parent, fourteen
// bar nodes and four single parts, 19 paths.
std::vector<std::string> AiBubble::PartPaths() {
    std::vector<std::string> out{"CDFilled_BGParent"};
    for (int i = 0; i < kBars; ++i) {
        out.push_back(Bg(i));
        out.push_back(Bg(i) + "/fill");
    }
    out.insert(out.end(), {"CDFilled_BGParent/cdFill_btn", "bubble_obj", "bubble_obj/bubble_text", "Emoticons_Img"});
    return out;
}

// Carries on after a missing node, so one run logs each gap instead of stopping at the first. The
// result speaks of nodes, not of the components expected on them.
bool AiBubble::BindParts() {
    engine::Transform* t = transform();
    bool ok = true;
    auto go = [&](const std::string& path) {
        engine::Transform* n = t->Find(path);
        if (!n) {
            engine::Log::Error("layout: missing node " + name() + "/" + path);
            ok = false;
        }
        return n;
    };
    engine::Transform* parent = go("CDFilled_BGParent");
    CDFilled_BGParent = engine::Handle<engine::GameObject>(parent ? parent->gameObject() : nullptr);
    // Both lists get their full length before the lookup, so a bar with a missing node is an empty
    // handle at its own index and the other bars keep their places.
    CDFilled_BG.assign(kBars, {});
    CDFilled.assign(kBars, {});
    for (int i = 0; i < kBars; ++i) {
        if (engine::Transform* bg = go(Bg(i))) CDFilled_BG[static_cast<size_t>(i)] = engine::Handle<engine::GameObject>(bg->gameObject());
        if (engine::Transform* f = go(Bg(i) + "/fill"))
            CDFilled[static_cast<size_t>(i)] = engine::Handle<engine::ui::Image>(f->gameObject()->GetComponent<engine::ui::Image>());
    }
    if (engine::Transform* b = go("CDFilled_BGParent/cdFill_btn"))
        cdFill_btn = engine::Handle<engine::ui::Button>(b->gameObject()->GetComponent<engine::ui::Button>());
    if (engine::Transform* b = go("bubble_obj")) bubble_obj = engine::Handle<engine::GameObject>(b->gameObject());
    if (engine::Transform* b = go("bubble_obj/bubble_text"))
        bubble_text = engine::Handle<engine::ui::Text>(b->gameObject()->GetComponent<engine::ui::Text>());
    if (engine::Transform* e = go("Emoticons_Img"))
        Emoticons_Img = engine::Handle<engine::ui::Image>(e->gameObject()->GetComponent<engine::ui::Image>());
    return ok;
}

// A null agent keeps the present one, and the anchor is read again only when the agent changes.
void AiBubble::Rebind(Ai_Move* ai) {
    if (!ai || ai == aiLogic.get()) return;
    aiLogic = engine::Handle<Ai_Move>(ai);
    pos = ai->uiPos;
}

// Copies the world position instead of parenting, so it has to be repeated while the agent walks.
// If the anchor is gone the widget stays where it is.
void AiBubble::PlaceAtAnchor() {
    if (engine::Transform* p = pos.get()) transform()->setPosition(p->position());
}

void AiBubble::Hide() { gameObject()->SetActive(false); }
void AiBubble::Show() { gameObject()->SetActive(true); }

void AiBubble::SetBg(int i, bool on) {
    // Before BindParts has run the list is empty, so this check also turns an early call into a
    // no-op.
    if (i < 0 || i >= static_cast<int>(CDFilled_BG.size())) return;
    if (engine::GameObject* g = CDFilled_BG[static_cast<size_t>(i)].get()) g->SetActive(on);
}

void AiBubble::SetFill(int i, float v) {
    if (i < 0 || i >= static_cast<int>(CDFilled.size())) return;
    // A zero-length timer reads as full rather than dividing by zero.
    if (engine::ui::Image* img = CDFilled[static_cast<size_t>(i)].get()) img->setFillAmount(v);
}

// Switches the speech box and the emoticon only; the bars hang under CDFilled_BGParent and are
// switched separately.
void AiBubble::ShowOnly(bool bubbleBox, bool emoticon) {
    if (engine::GameObject* b = bubble_obj.get()) b->SetActive(bubbleBox);
    if (engine::ui::Image* e = Emoticons_Img.get()) e->gameObject()->SetActive(emoticon);
}

void AiBubble::OnInit(Ai_Move* ai) {
    BindParts();
    // A lazy flag left over from the last agent would make Update return at once, and the next
    // timer would not move.
    beginSales = lazy = tryCloth = false;
    // A widget back from the pool keeps nothing of the agent it served before.
    m_CDing = bubbleShow = false;
    finishCDAction = nullptr;
    Cur_CDDownTime = m_TimeCD = 0;
    Hide();
    aiLogic = engine::Handle<Ai_Move>(ai);
    pos = ai ? ai->uiPos : engine::Handle<engine::Transform>();
    PlaceAtAnchor();
    transform()->setRotation(engine::Quaternion::Identity());
}

// Starts a timer with a visible bar, replacing any timer and callback already set. The speed-up is
// applied before the one-second minimum, so a shortened time cannot fall below one second.
void AiBubble::BeginRunCD(CdFillType CdIndex, float cd, AiAction callback, Ai_Move* ai) {
    Rebind(ai);
    PlaceAtAnchor();
    Show();
    curCDFill = CdIndex;
    if (CdIndex == CdFillType::canteen_eat) comCD_BGLook = Chapter() == 1 ? "normal" : "yellow";
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(true);
    // Lights the bar whose index equals the type and puts out the others, including one left on by
    // an earlier timer.
    for (int i = 0; i < kBars; ++i) SetBg(i, i == static_cast<int>(CdIndex));
    if (engine::GameObject* b = bubble_obj.get()) b->SetActive(false);
    // An emoticon still in its display time stays up beside the new bar; LateUpdate takes it down
    // later.
    if (!bubbleShow)
        if (engine::ui::Image* e = Emoticons_Img.get()) e->gameObject()->SetActive(false);
    SetFill(static_cast<int>(CdIndex), 0);
    float duration = cd;
    const bool boost = SpeedUpRunning();
    auto icon = [this](int bar, int pic) {
        if (engine::ui::Image* img = CDFilled[static_cast<size_t>(bar)].get())
            if (pic < static_cast<int>(fillIcon_arr.size())) img->sprite = fillIcon_arr[static_cast<size_t>(pic)];
    };
    if (CdIndex == CdFillType::storll) {
        icon(0, 0);
        Ai_Move* a = aiLogic.get();
        // The acceleration value is a percentage of the normal time: at 50, a 10 second browse
        // takes 5.
        if (a && a->inRoomType == RoomType::ShopRoom && boost)
            duration *= static_cast<float>(Const_DataGetter::Data().acceleration) * 0.01f;
    } else if (CdIndex == CdFillType::Cashier) {
        icon(1, boost ? 5 : 4);
    }
    finishCDAction = std::move(callback);
    // Total and remaining time start equal, so the bar begins empty. A request for 0.4 seconds
    // runs for 1.
    m_TimeCD = Cur_CDDownTime = duration < 1 ? 1 : duration;
    m_CDing = true;
}

// Timer without a bar. Unlike BeginRunCD it takes the duration as given, with no speed-up and no
// minimum.
void AiBubble::BeginRunCD_vending(float cd, AiAction callback, Ai_Move* ai) {
    Rebind(ai);
    PlaceAtAnchor();
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(false);
    if (!bubbleShow) ShowOnly(false, false);
    finishCDAction = std::move(callback);
    m_TimeCD = Cur_CDDownTime = cd;
    m_CDing = true;
    // With no time to wait, the callback runs before this call returns. The running flag is
    // cleared first, so a timer started inside the callback stays running.
    if (cd <= 0) {
        m_CDing = false;
        AiAction cb = finishCDAction;  // a copy: the callback may start the next timer
        if (cb) cb(aiLogic.get());
    }
}

// Counts the service time down and finishes it. While trying on clothes the time runs even if the
// shop timer would stand still, and the try-on bar is filled in place of the current one.
void AiBubble::Update() {
    if (lazy) return;
    const float dt = engine::Time::deltaTime();
    // The bar shows the elapsed share: with a total of 10 and 4 left it is 1 - 0.4 = 0.6.
    auto fill = [this](int bar) { SetFill(bar, m_TimeCD > 0 ? 1 - Cur_CDDownTime / m_TimeCD : 1); };
    if (tryCloth) {
        Cur_CDDownTime -= dt;
        fill(static_cast<int>(CdFillType::TryCloth));
    } else {
        if (!m_CDing) return;
        PlaceAtAnchor();
        Ai_Move* a = aiLogic.get();
        // Only the browsing time waits for the customer to stand at its spot; the till's
        // time always runs (the customer is still inside the shop while it pays).
        const bool frozen = a && a->inRoomType == RoomType::ShopRoom && !beginSales && curCDFill != CdFillType::Cashier;
        if (!frozen) Cur_CDDownTime -= dt;
        // The button takes input only while no speed-up is running, which can change in the middle
        // of a timer.
        if (engine::ui::Button* b = cdFill_btn.get()) b->setInteractable(!SpeedUpRunning());
        fill(static_cast<int>(curCDFill));
    }
    if (Cur_CDDownTime > 0 || !m_CDing) return;
    // The widget is parked, the flag cleared and the bar put out before the callback, because the
    // callback may start a new timer that sets all three again.
    transform()->setPosition({0, -100, 0});
    m_CDing = false;
    SetBg(static_cast<int>(curCDFill), false);
    if (!bubbleShow) Hide();
    AiAction cb = finishCDAction;  // kept set; the callback may replace it
    if (cb) cb(aiLogic.get());
}

// Ends a speech bubble or emoticon when Wait5s drops below zero. The root object stays active if a
// service timer is still running.
void AiBubble::LateUpdate() {
    if (!bubbleShow) return;
    PlaceAtAnchor();
    Wait5s -= engine::Time::deltaTime();
    if (Wait5s >= 0) return;
    transform()->setPosition({0, -100, 0});
    ShowOnly(false, false);
    bubbleShow = false;
    if (!m_CDing) Hide();
}

// Rolls for a complaint and shows it as text or, during the cooldown, as an emoticon; both count
// as shown and return true. A shown complaint stops a running timer without calling its callback.
bool AiBubble::ShowBubble(BubbleType type, const Vantor::EvaluationSave& record, int roomID, Ai_Move* ai) {
    Rebind(ai);
    bubbleShow = true;
    const auto& row = BubbleSystem_DataGetter::GetDataByID(static_cast<int>(type));
    const int r = engine::Random::Range(0, 100);
    auto* mgr = PlayerDataMgr::Existing();
    const float bonus = mgr ? mgr->GetSkillBonusCount(Vantor::TechType::skill7) : 0;
    // The roll gives 0 to 99, so a TriggerRate of 30 with a bonus of 5 passes for 0 to 34, which
    // is 35 in 100.
    if (!(static_cast<float>(row.TriggerRate) + bonus > static_cast<float>(r))) {
        // Not shown: nothing stays up on its account.
        bubbleShow = false;
        return false;
    }
    m_CDing = false;
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(false);
    // The record is copied, so the caller keeps its own. It is booked only after the roll
    // succeeds, whether text or an emoticon follows.
    if (mgr) mgr->AddEvaluation(std::make_shared<Vantor::EvaluationSave>(record), mgr->GetGameChaperId());
    PlaceAtAnchor();
    const auto key = std::make_pair(static_cast<int>(type), roomID);
    const engine::DateTime now = DataTimeHelp::Now();
    auto it = GlobalMethod::bubbleDialogueCD.find(key);
    // The cooldown belongs to one bubble type in one room. A pair met for the first time is
    // entered with the current time, so its wait is measured from this call.
    if (it == GlobalMethod::bubbleDialogueCD.end()) it = GlobalMethod::bubbleDialogueCD.emplace(key, now).first;
    const int s = DataTimeHelp::TimeDuration(now, it->second, 2147483647);
    // With bubbleCD at 60 and a measured wait of 20, the emoticon is shown. This branch leaves the
    // stored time alone, so repeated emoticons do not push back the next text.
    if (Const_DataGetter::Data().bubbleCD > static_cast<float>(s)) {
        Wait5s = 8;
        // The table counts emoticons from 1: entry 3 reads index 2. A number outside the list
        // leaves the current picture.
        const int e = row.RelatedEmoticon - 1;
        if (engine::ui::Image* img = Emoticons_Img.get())
            if (e >= 0 && e < static_cast<int>(Emoticons_arr.size())) img->sprite = Emoticons_arr[static_cast<size_t>(e)];
        ShowOnly(false, true);
        return true;
    }
    Wait5s = 5;
    it->second = now;
    // Content 1 and 2 pick their own texts; any other index uses the third.
    const std::vector<int32_t>* pair = record.ContentIndex == 1 ? &row.complain1
                                     : record.ContentIndex == 2 ? &row.complain2
                                                                : &row.complain3;
    std::string text;
    // These two classroom complaints get the shop's translated name as a text argument, with the
    // room number used as the store table's id.
    if (type == BubbleType::QueueTimeout_ClassRoom || type == BubbleType::QueueFull_ClassRoom) {
        const std::string shop = LanguageMgr::GetTranstionStr(StoreAreaBasic_DataGetter::GetDataByID(roomID).OutletNameID);
        text = LanguageMgr::GetTranstionStr(pair, {shop});
    } else {
        text = LanguageMgr::GetTranstionStr(pair);
    }
    if (engine::ui::Text* t = bubble_text.get()) t->text = text;
    ShowOnly(true, false);
    return true;
}

// Emote 1 takes its chance and its seconds from emojeRate; the others use queueAngerEmo and 8
// seconds. A threshold of 20 passes for rolls 0 to 19, and an empty emojeRate gives 0, which no
// roll passes.
bool AiBubble::ShowEmo(Ai_Move* ai, int i) {
    Rebind(ai);
    const int r = engine::Random::Range(0, 100);
    const auto& c = Const_DataGetter::Data();
    const int threshold = i == 1 ? (c.emojeRate.empty() ? 0 : c.emojeRate[0]) : c.queueAngerEmo;
    if (r >= threshold) return false;
    m_CDing = false;
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(false);
    Wait5s = i == 1 ? (c.emojeRate.size() > 1 ? static_cast<float>(c.emojeRate[1]) : 0) : 8;
    bubbleShow = true;
    PlaceAtAnchor();
    if (engine::ui::Image* img = Emoticons_Img.get())
        if (i >= 1 && i <= static_cast<int>(Emoticons2_arr.size())) img->sprite = Emoticons2_arr[static_cast<size_t>(i - 1)];
    ShowOnly(false, true);
    return true;
}

// Prepares the guide text but leaves the speech box closed until Guide_ShowUI opens it. The ten
// seconds already run from here. Only the anchor changes, not the agent handed to callbacks.
void AiBubble::ShowBubble_Guide(const std::string& str, Ai_Move* ai) {
    if (ai) pos = ai->uiPos;
    m_CDing = false;
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(false);
    Wait5s = 10;
    bubbleShow = true;
    if (engine::ui::Text* t = bubble_text.get()) t->text = str;
    ShowOnly(false, false);
}

void AiBubble::Guide_ShowUI() {
    if (engine::GameObject* b = bubble_obj.get()) b->SetActive(true);
}

// Halves the remaining time but not the total, so the bar jumps ahead: of 10 seconds with 6 left,
// 3 remain and the fill goes from 0.4 to 0.7. BindParts must have run, as the bar is indexed
// directly.
void AiBubble::AddSpeed() {
    if (Cur_CDDownTime > 0) Cur_CDDownTime *= 0.5f;
    if (engine::ui::Image* img = CDFilled[0].get()) img->sprite = fillIcon_arr[SpeedUpRunning() ? 1 : 0];
}

// The same halving for the till, with bar 1 and the picture pair BeginRunCD uses there.
void AiBubble::AddSpeed_check() {
    if (Cur_CDDownTime > 0) Cur_CDDownTime *= 0.5f;
    if (engine::ui::Image* img = CDFilled[1].get()) img->sprite = fillIcon_arr[SpeedUpRunning() ? 5 : 4];
}

void AiBubble::BeginSalesing() {
    // This flag lets Update count the browsing time inside a shop room; the display moves from bar
    // 0 to bar 2.
    beginSales = true;
    curCDFill = CdFillType::Sales;
    SetBg(0, false);
    SetBg(2, true);
}

void AiBubble::SalesingOver() {
    // In a shop room the time stands still again from here, and what is left of it is kept.
    beginSales = false;
    SetBg(2, false);
}

void AiBubble::BeginTryClothes() {
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(true);
    tryCloth = true;
    SetBg(0, false);
    SetBg(3, true);
}

void AiBubble::TryClothesOver() {
    tryCloth = false;
    // The browsing bar comes back only if time is left on it.
    if (Cur_CDDownTime > 0) SetBg(0, true);
    SetBg(3, false);
}

// Pauses the timer: Update returns at once while lazy is set, so the remaining time is intact when
// LazyOver clears it.
void AiBubble::BeginLazy() {
    lazy = true;
    Hide();
}

void AiBubble::LazyOver() {
    lazy = false;
    Show();
}

// Cancels the timer without calling its callback.
void AiBubble::HideBubbleCD() {
    m_CDing = false;
    transform()->setPosition({0, -100, 0});
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(false);
    Hide();
}

// Shows an empty clealUp bar without starting a timer; the caller moves it through SetBubbleCD.
void AiBubble::ShowBubble_Canteen(Ai_Move* ai) {
    Show();
    if (engine::GameObject* p = CDFilled_BGParent.get()) p->SetActive(true);
    for (int i = 0; i < kBars; ++i) SetBg(i, i == static_cast<int>(CdFillType::clealUp));
    ShowOnly(false, false);
    SetFill(static_cast<int>(CdFillType::clealUp), 0);
    Rebind(ai);
    PlaceAtAnchor();
}

void AiBubble::SetBubbleCD(CdFillType CdIndex, float fillAmount) { SetFill(static_cast<int>(CdIndex), fillAmount); }
