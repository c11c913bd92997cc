#include "mall/MallResources.h"

#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResourceCatalog.h"
#include "tables/PictorialBook.h"
#include "tables/Worker.h"

namespace Vantor {

void DeclareMallResources() {
    ResourceCatalog::Declare("mall", [](ResourceCatalog::List& out) {
        using R = ResourceName;
        for (int ch : {1, 2}) {
            // The chapter set-up's layouts and the chapter's world-space interface.
            out.push_back(R::Template(StringNameMgr::AiPath_ + std::to_string(ch)));
            out.push_back(R::Template(StringNameMgr::RoomModel_ + std::to_string(ch)));
            out.push_back(R::Template(StringNameMgr::ChapterUI[static_cast<size_t>(ch)]));
            // The monster event's figure of a card of the mall's book: its model name followed by the chapter.
            for (const auto& card : PictorialBook_DataGetter::GetArray(ch)) out.push_back(R::Template(card.abName + "_" + std::to_string(ch)));
        }
        for (const std::string& name :
             {std::string("event_clown1"), StringNameMgr::SpeedUpUI, StringNameMgr::WaitOpen, std::string("Monster_Basic"),
              StringNameMgr::AiLazyUI, StringNameMgr::ToComplete, std::string("Event_Bus"), std::string("Event_Investor"),
              std::string("Tap_Water"), std::string("Water_ground"), std::string("food"), std::string("upEff"),
              std::string("GoldPool_Eff"), StringNameMgr::AiCashier, std::string("AiCashier_shopCol"), std::string("ShopWaiter1")})
            out.push_back(R::Template(name));
        // The shops' staff: the preview figures in the room models, a manager's figure at its till
        // and its preview (model name + "_up").
        for (int k = 1; k <= 4; ++k) out.push_back(R::Template("Upwaiter_" + std::to_string(k)));
        for (const auto& w : Worker_DataGetter::GetArray()) {
            out.push_back(R::Template(w.ModelNae));
            out.push_back(R::Template(w.ModelNae + "_up"));
        }
        // A monster that goes shopping takes the customers' shell the pool already holds.
        out.push_back(R::Agent("Other", "AI_Basic"));
    });
}

}  // namespace Vantor
