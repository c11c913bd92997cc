/*
 * Makes the store's rows and panels known by name to the component registry and puts the store's
 * services behind their served interfaces. Register is the entry point for all of it. Once it has
 * run, a request for the store reaches StoreScreens, which turns an open panel to the wanted page
 * or has the panel manager show one with fresh data.
 */
#include "ui/store/UiStore.h"

#include <memory>

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIMgr.h"
#include "ui/store/GetGoodsPanels.h"
#include "ui/store/IStoreHud.h"
#include "ui/store/StorePanel.h"
#include "ui/store/StoreRows.h"
#include "ui/store/StoreScreens.h"
#include "ui/store/box/CardItem.h"
#include "ui/store/cards/CardCollectionPanel.h"
#include "ui/store/cards/UnlockCustomerPanel.h"
#include "ui/store/topup/TopUpPanel.h"
#include "ui/store/box/OpenBoxPanel.h"

namespace {

// Opens the store panel through the panel manager, for the services that ask for it.
class StoreScreens : public IStoreScreens {
public:
    // Without a panel manager the request is dropped, and closeEvent with it. The lookup may
    // return a panel that exists but is hidden, so the second test decides whether it is really
    // open.
    void ShowStorePanel(StoreType storeType, std::function<void()> closeEvent = nullptr) override {
        Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
        if (!ui) return;
        // Already open: the page changes in place.
        if (StorePanel* store = ui->GetUIByAllUIDic<StorePanel>(); store && ui->CheckUIisShow<StorePanel>())
            store->ShowStoreUI(storeType);
        else
            ui->ShowUI<StorePanel>(std::make_shared<StorePanelData>(storeType, std::move(closeEvent)));
    }
};

TopUpBtnServer& TopUpBtns() {
    static TopUpBtnServer server;
    return server;
}

}  // namespace

namespace Vantor {
template <> ITopUpBtn& Served<ITopUpBtn>::StandIn() { return TopUpBtns(); }
template <> const char* Served<ITopUpBtn>::Name() { return "ITopUpBtn"; }
}  // namespace Vantor

namespace UiStore {

void Register() {
    auto& reg = engine::ComponentRegistry::Get();
    reg.Register<StoreItem>("StoreItem").Field("storeType", &StoreItem::storeType);
    reg.Register<StoreVIPItem>("StoreVIPItem").Field("storeType", &StoreVIPItem::storeType);
    reg.Register<HolidayGiftPack>("HolidayGiftPack").Field("storeType", &HolidayGiftPack::storeType);
    reg.Register<BoxItem>("BoxItem").Field("index", &BoxItem::index);
    reg.Register<DailyGiftPack>("DailyGiftPack");
    reg.Register<CardItem>("CardItem");
    Vantor::RegisterPanelType<StorePanel>();
    Vantor::RegisterPanelType<OpenBoxPanel>();
    Vantor::RegisterPanelType<UnlockCustomerPanel>();
    reg.Register<Card_Tab>("Card_Tab");
    Vantor::RegisterPanelType<CardCollectionPanel>();
    Vantor::RegisterPanelType<TopUpPanel>().Field("jewelPrice", &TopUpPanel::jewelPrice);
    reg.Register<TopUpBtn>("TopUpBtn");
    Vantor::RegisterPanelType<StorePanel_GetGoods>();
    Vantor::RegisterPanelType<PurchaseLoading_Panel>();
    // Static because its address is handed to Install and has to outlive this call.
    static StoreScreens screens;
    Vantor::Served<IStoreScreens>::Install(&screens);
    Vantor::Served<ITopUpBtn>::Install(&TopUpBtns());
    Vantor::Served<IStoreHud>::Declare();
}

}  // namespace UiStore
