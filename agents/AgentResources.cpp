/*
 * Hands the resource catalog a callback that lists the pooled models and templates used by the
 * agents. The names are spelled out again here, so they have to be kept in step with those the
 * spawning code builds.
 */
#include "agents/AgentResources.h"

#include "agents/AIGenerator.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResourceCatalog.h"

namespace Vantor {

// The whole of carID is declared, including Car_20, which DrawCarIndex leaves out.
void DeclareAgentResources() {
    ResourceCatalog::Declare("agents", [](ResourceCatalog::List& out) {
        using R = ResourceName;
        // Chapters 1 and 2 each have a reference model and a customer figure per sex, matching
        // BuildCatalogue and NewCustomer.
        for (int ch : {1, 2}) {
            const std::string c = std::to_string(ch);
            out.push_back(R::Agent("Student", "Man_" + c));
            out.push_back(R::Agent("Student", "Women_" + c));
            out.push_back(R::Agent("Student", "studen_men_" + c));
            out.push_back(R::Agent("Student", "studen_women_" + c));
            out.push_back(R::Template(StringNameMgr::SceneModelEffertPos_ + c));
        }
        // Matches the draw of 1 to 5 in CreateAiModel_TstageStudent.
        for (int k = 1; k <= 5; ++k) out.push_back(R::Agent("Student", "Twoman00" + std::to_string(k)));
        // NewCustomer loads "AI_Basic" and AiBase_Col loads "Bubble" under this same "Other" kind.
        for (const char* name : {"AI_Basic", "Bubble", "yujia_men", "yujia_women"}) out.push_back(R::Agent("Other", name));
        // The cars the spawner draws and the tourist buses of the bus event.
        for (int id : AIGenerator::carID) out.push_back(R::Template("Car_" + std::to_string(id)));
        for (int id = 21; id <= 24; ++id) out.push_back(R::Template("Car_" + std::to_string(id)));
        for (const std::string& name :
             {std::string("AI_Thief"), std::string("Bubble_car"), std::string("ChangeClothe_eff"), std::string("Thief_appear"),
              std::string("upRoomEff1"), StringNameMgr::room_eff, StringNameMgr::GoodsUp_Ui, std::string("GoodsUp_Ui_scene"),
              std::string("GoldPool_Eff"), std::string("DoubleEarning"), StringNameMgr::AiCashier_Wc,
              StringNameMgr::AiCashier_canteen, std::string("ShopWaiter3"), std::string("ShopWaiter1"), std::string("ShopWaiter4")})
            out.push_back(R::Template(name));
    });
}

}  // namespace Vantor
