#pragma once
// The two small displays above each shop: the cashier gold pile (a capped store in the shop's
// record that holds the cashiers while full) and the customer counter ("inside/places").
#include <memory>
#include <string>

#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

class ShopRoom;
namespace Vantor {
class ClassRoomSave;
}

enum class goldCashierUi : int { normal = 0, max = 1, auto_ = 2 };

class RoomCashierGoldUI : public engine::Component {
public:
    RoomCashierGoldUI() { SetFrameHooks(true, false, false); }
    int index = 0;
    std::shared_ptr<Vantor::ClassRoomSave> roomSave;
    engine::Handle<ShopRoom> room;
    engine::Handle<engine::ui::Text> gold_Text;
    engine::Handle<engine::GameObject> max_obj;
    engine::Handle<engine::GameObject> auto_obj;
    goldCashierUi goldCashierUi_state = goldCashierUi::normal;
    float autoCashCD = 0;
    float fillAmount = 0;

    void OnInit(int i);
    // The cap: the first cashier's saveMaxGoldNum, plus the second's when there are two.
    engine::BigInteger Cap() const;
    void SetComBtnBg();
    void AddCashierGold(const engine::BigInteger& gold);
    void OnClick(bool playEff);
    void Update() override;

    // Whether the pile of shop `shopIndex` is full; a shop without a pile counts as normal.
    static bool PileIsMax(int shopIndex);
    static void Register();
};

class CustomersNumUI : public engine::Component {
public:
    CustomersNumUI() { SetFrameHooks(true, false, false); }
    engine::Handle<engine::GameObject> buleEff_Obj;
    engine::Handle<engine::GameObject> redEff_Obj;
    engine::Handle<engine::ui::Text> num_text;
    int index = 0;
    bool begin = false;

    ShopRoom* classRoom() const;
    void Init();
    void OnBegin(int i);
    void Update() override;
    // The counter's text for the shop now: "{inside}/{places}".
    static std::string Text(int inside, int places);
    static void Register();
};
