#include "ui/UiResources.h"

#include "engine/text/Format.h"
#include "framework/resources/ResourceCatalog.h"
#include "player/GatewayEnums.h"
#include "tables/AdsEventLeft.h"
#include "tables/AdsEventRight.h"
#include "tables/BattleReward.h"
#include "tables/CurrentMoney.h"
#include "tables/Customer.h"
#include "tables/MallSkill.h"
#include "tables/PictorialBook.h"
#include "tables/Quest.h"
#include "tables/Turntable.h"
#include "tables/Worker.h"
#include "ui/mall/AddResAnim.h"
#include "ui/mall/ComTipsTrans.h"
#include "ui/mall/ResItem.h"
#include "ui/rewards/pack/Choice3PackPanel.h"
#include "ui/rooms/RoomsSprites.h"
#include "ui/store/GetGoodsPanels.h"
#include "ui/store/cards/CardCollectionPanel.h"

namespace Vantor {

namespace {

using R = ResourceName;

// The atlases the screens read by names from the tables (the room and staff screens' own list
// is RoomsSprites).
void Sprites(ResourceCatalog::List& out) {
    for (const auto& s : RoomsSprites::Read()) out.push_back(R::Sprite(s.atlas, s.name));
    for (const auto& r : MallSkill_DataGetter::GetArray()) out.push_back(R::Sprite("fruiticon", r.SkillIcon));
    for (int ch : {1, 2}) {
        for (const auto& r : AdsEventLeft_DataGetter::GetArray(ch)) out.push_back(R::Sprite("specialevent", r.ThumbnailIcon));
        for (const auto& r : AdsEventRight_DataGetter::GetArray(ch)) out.push_back(R::Sprite("touchad", r.EventIcon));
        for (const auto& r : Customer_DataGetter::GetArray(ch)) out.push_back(R::Sprite("RoleIcon", r.icon));
        for (const auto& r : Turntable_DataGetter::GetArray(ch)) out.push_back(R::Sprite("lotteryicon", r.IconAsset));
        for (const auto& r : PictorialBook_DataGetter::GetArray(ch)) {
            out.push_back(R::Sprite("StudentIcon", r.BigIcon));
            out.push_back(R::Sprite("RoleImage", r.portraitIcon));
            out.push_back(R::Sprite("RoleImage", "gray_" + r.portraitIcon));
            out.push_back(R::Sprite("CardCollection", engine::Format("frame_{0}", r.gradeType)));
        }
        // The quest panel's icons: the toilets' and the food court's build icons, and the kind of
        // staff a staff quest names.
        out.push_back(R::Sprite(engine::Format("RoomIcon{0}", ch), engine::Format("build{0}_icon11", ch)));
        out.push_back(R::Sprite(engine::Format("RoomIcon{0}", ch), engine::Format("build{0}_icon12", ch)));
        for (const auto& q : Quest_DataGetter::GetArray(ch)) {
            const auto kind = static_cast<TaskType>(q.CategoryID);
            if ((kind == TaskType::unlockWorker || kind == TaskType::upWorker) && q.ConditionKey.size() > 1)
                out.push_back(R::Sprite("WorkerIcon", engine::Format("waiter_{0}", q.ConditionKey[1])));
        }
    }
    // The album's locks and progress chests.
    out.push_back(R::Sprite(CardCollectionPanel::kAtlas, CardCollectionPanel::kLock));
    for (int i = 0; i < CardCollectionPanel::kBoxes; ++i) out.push_back(R::Sprite(CardCollectionPanel::kAtlas, CardCollectionPanel::BoxPicture(i)));
    out.push_back(R::Sprite("RoomIcon1", "build_icon13"));
    out.push_back(R::Sprite("RoomIcon1", "build_icon14"));
    out.push_back(R::Sprite("GoldIcon", "money_3"));
    out.push_back(R::Sprite("GoldIcon", "money_big_1"));
    for (const auto& r : BattleReward_DataGetter::GetArray()) {
        out.push_back(R::Sprite("GoldIcon", r.iconSmall));
        out.push_back(R::Sprite("GoldIcon", r.iconBig));
    }
    // The reward flight's icons and amount label: every currency the flight can show (the whole
    // RestId range, by its own names and by the currency table's), and every manager's card.
    for (int id = static_cast<int>(RestId::gold); id <= static_cast<int>(RestId::balloon); ++id)
        out.push_back(R::Sprite(ResItem::kAtlas, ResItem::IconName(static_cast<RestId>(id))));
    for (const auto& r : CurrentMoney_DataGetter::GetArray()) out.push_back(R::Sprite(ResItem::kAtlas, r.icon));
    for (const auto& w : Worker_DataGetter::GetArray()) out.push_back(R::Sprite(ResItem::kAtlas, ResItem::ClipIconName(w.ID)));
    for (const auto& icon : StorePanel_GetGoods::kIcons) out.push_back(R::Sprite("StoreIcon", icon));
    // The box's cards: a manager's background by grade, its clip's background by grade - 1.
    out.push_back(R::Sprite("OpenBox", "iconBg_0"));
    for (const auto& w : Worker_DataGetter::GetArray()) {
        out.push_back(R::Sprite("OpenBox", engine::Format("iconBg_{0}", w.gradeType)));
        out.push_back(R::Sprite("OpenBox", engine::Format("clipBg_{0}", w.gradeType - 1)));
    }
}

// The portraits: a manager's by its spine name, a card's by its own; the wish-house gift cards
// with the skins and reveals they play.
void Skeletons(ResourceCatalog::List& out) {
    out.push_back(R::Skeleton(GiftItem::kSkeletonBundle, GiftItem::kSkeleton, {GiftItem::kChosenSkin, GiftItem::kOtherSkin},
                              {{GiftItem::kChosenAnimation, {GiftItem::kBoom}}, {GiftItem::kOtherAnimation, {GiftItem::kBoom}}}));
    for (const auto& w : Worker_DataGetter::GetArray()) out.push_back(R::Skeleton(w.spineName, w.spineName));
    for (int ch : {1, 2})
        for (const auto& r : PictorialBook_DataGetter::GetArray(ch)) out.push_back(R::Skeleton(r.spineName, r.spineName));
}

// The screens' pooled pieces and the quest hint (TipsMgr's, shown over the HUD).
void Templates(ResourceCatalog::List& out) {
    for (const char* name : {ResItem::kPoolName, AddResAnim::kPoolName, ComTipsTrans::kPoolName, "FollowArrowUI", "TaskTips", "upRoomEff2"})
        out.push_back(R::Template(name));
}

}  // namespace

void DeclareUiResources() {
    ResourceCatalog::Declare("ui", [](ResourceCatalog::List& out) {
        Sprites(out);
        Skeletons(out);
        Templates(out);
    });
}

}  // namespace Vantor
