#pragma once
// The daily lottery wheel: six sectors from the Turntable table, spins paid by an advert (or
// free / for gems with the advert-free purchase), a weighted draw, the wheel's motion on the
// fixed step, the won sector's reward and the gem bonus after three spins of a day. The special
// events pause while it is shown.
#include <cstdint>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/core/Component.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"
#include "tables/Turntable.h"
#include "ui/PanelHelpers.h"

// One sector of the wheel: its row, its amount, icon, amount text and highlight.
class TurntableItem : public engine::Component {
public:
    TurntableItem() { SetFrameHooks(false, false, false); }
    Turntable_PropertyBase row;
    engine::BigInteger rewardNum;
    PanelUi::ImageH icon;
    PanelUi::TextH amount_text;
    PanelUi::ObjectH highlight_obj;
    void Init(const Turntable_PropertyBase& r, const engine::BigInteger& num);
    void SetHighlight(bool on);

private:
    void Bind();
    bool bound_ = false;
};

namespace TessoraOPS {

class TurntablePanel : public UIBase {
public:
    enum class RollState { None = 0, SpeedUp = 1, SpeedDown1 = 2, SpeedDown = 3, End = 4 };
    static constexpr int kSectors = 6;

    TurntablePanel();

    bool busy = false;
    int winSector = 0;  // OrderID of the drawn sector
    float elapsed = 0, targetAngle = 0, currentAngle = 0, pointerAngle = 0;
    float spinSpeed = 1000, rampTime = 1, spinTime = 3, settleRate = 1;
    RollState state = RollState::None;
    // Shown while the special event of the wheel runs: only then does collecting end it.
    bool openedByEvent = false;
    std::vector<engine::Handle<TurntableItem>> items;

    // The weighted draw over the eligible rows (type ≥ 0, not excluded) with t = uniform
    // 0..total inclusive; the OrderID won, or -1 when nothing is eligible.
    static int Draw(const std::vector<Turntable_PropertyBase>& rows, const std::vector<int32_t>& excluded);
    // The draw for a given t (the walk itself).
    static int DrawWith(const std::vector<Turntable_PropertyBase>& rows, const std::vector<int32_t>& excluded, int t);
    // Whether a spin count last changed at `stored` resets at `now` (reset hour h; 0 = midnight).
    static bool IsNewPeriod(engine::DateTime now, engine::DateTime stored, int h);
    // The daily reset (before every display and spin).
    static void CheckDailyReset();
    // The sector under the pointer for a wheel angle.
    static int SectorAt(float wheelAngle);

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;
    void OnHide() override;
    void FixedUpdate() override;

private:
    void SetupSectors();
    void RefreshView();
    void OnSpinBtn();
    void StartSpin();
    void ShowReward();
    void Collect();
    void Close();
    void SetWheel(float angle);

    float wheelAngle_ = 0;
    int highlighted_ = -1;
    uint64_t adRequest_ = 0;

    PanelUi::TextH title_text, desc_text, bonusNum_text, count_text, SpinBtn_Text, JewelNum_Text, BonusState_Text,
        RewardNum_Text;
    PanelUi::ComButtonH Spin_Nbtn;
    PanelUi::ObjectH AdIcon_obj, JewelIcon_obj, wheel_obj, notYet_obj, RewardBox_obj;
    PanelUi::ImageH progress_img, bonus_img, RewardIcon_img;
    std::vector<PanelUi::ObjectH> marks;
    PanelUi::ButtonH Close_btn, Close2_btn, Collect_btn;
};

}  // namespace TessoraOPS
