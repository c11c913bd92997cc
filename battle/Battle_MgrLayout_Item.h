#pragma once
// The manager card of the battle screens, by its editor-set type: 1 a team slot of the main
// screen, 2 a team slot of the team editor, 3 an owned manager in the editor (4, the fight's
// fighter, is drawn by the fight screen itself). Slots of types 1 and 2 carry a drag handler
// (Battle_Mgr_Drag) that swaps two filled slots dropped within 55 units of each other.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

class Battle_MgrLayout_Item;
class WorkerInfoPanelData;

class Battle_Mgr_Drag : public engine::Component,
                        public engine::ui::IPointerDownHandler,
                        public engine::ui::IPointerUpHandler,
                        public engine::ui::IBeginDragHandler,
                        public engine::ui::IDragHandler,
                        public engine::ui::IEndDragHandler {
public:
    Battle_Mgr_Drag() { SetFrameHooks(false, false, false); }
    void Setup(Battle_MgrLayout_Item* item);
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    // Back to the rest position / a new rest position.
    void ResetPos();
    void SwitchPos(engine::Vector2 p);

    Battle_MgrLayout_Item* mgrLayoutItem = nullptr;
    engine::Vector2 transPos{0, 0};
    std::function<void()> m_OnEndDrag, m_OnPointDown, m_OnPointUp;
    bool isDrag = false, isMoved = false;
    engine::Vector2 offset{0, 0};

private:
    bool Ignored() const;
    // The pointer in the card's parent space (where its position lives).
    std::optional<engine::Vector2> PointerPoint(const engine::ui::PointerEventData& e) const;
};

class Battle_MgrLayout_Item : public engine::Component {
public:
    Battle_MgrLayout_Item() { SetFrameHooks(false, false, false); }
    static constexpr float kDropReach = 55;
    // What a tap on a main-screen card opens the manager's panel with: the manager, and a change
    // report that refreshes the battle screen.
    static std::shared_ptr<WorkerInfoPanelData> ManagerInfo(int mgrID);

    int panleType = 1;
    int mgrID = 0;
    int orgFirePower = 0;

    void Init(int mgrID);
    void ShowMgr();
    void HideMgr();
    // The filled look with the manager's portrait, job and power (main or editor style).
    void FlashMgr_Type1();
    void FlashMgr_Type2();
    void FlashMgrDetail_Type3();
    void ShowMaskObj_Type3(bool show);
    int GetMgrPower() const { return orgFirePower; }
    void FlashMgrPower(int usedPower);
    void SetMgrID(int id) { mgrID = id; }
    engine::Vector2 GetOrginPos() const { return drag_ ? drag_->transPos : engine::Vector2{0, 0}; }
    void SwitchPos(engine::Vector2 p);
    void ResetPos();
    // The card's current local position (where a drag left it).
    engine::Vector2 LocalPos() const;
    // A press on the type-3 card (choose or remove) or on a filled type-2 slot (remove).
    void BG_Click_Type3();
    void ClickOn();
    void ClickOff();

    engine::ui::Button* bgOffButton() const { return bg_off_btn.get(); }
    engine::ui::Button* bgOnButton() const { return bg_on_btn.get(); }
    bool Selected() const;

private:
    void Bind();
    void SetMgrIcon(bool editorStyle);
    bool bound_ = false;
    engine::Handle<engine::GameObject> bg_on, bg_off, selectMaskObj, fightSelectMaskObj;
    engine::Handle<engine::ui::Image> typeBG, typeSmallBG, mgrImg, skillImg;
    engine::Handle<engine::ui::Text> firePowerText, mgrNameText, skillCountText[4];
    engine::Handle<engine::ui::Button> bg_off_btn, bg_on_btn;
    Battle_Mgr_Drag* drag_ = nullptr;
    bool wired_ = false;
};

namespace battle {
// The drop rule of both team layouts: among `cards` other than `dropped`, the first holding a
// manager whose local position lies within 55 units of the dropped card's; -1 when none.
int FindDropTarget(const std::vector<Battle_MgrLayout_Item*>& cards, const Battle_MgrLayout_Item* dropped);
// Swaps the dropped card with its target (rest positions, team entries, list places), or snaps
// it back ("没找到对应的店长"). True when swapped.
bool SwapByDrop(std::vector<Battle_MgrLayout_Item*>& cards, Battle_MgrLayout_Item* dropped);
}  // namespace battle
