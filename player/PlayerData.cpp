/*
 * Fills the saved graph for a new player, adds malls to it, masks the gems and describes the
 * fields for the serializer. CreateNewData runs Init once and saves the result, while a loaded
 * graph skips Init and gets its values from the file. Adding a mall depends on moduleRequest,
 * whose curChapterID picks the data set the tables serve. Gem reads and writes meet in the pair
 * Jewel and jewelKey, which must change together.
 */
#include "player/PlayerData.h"

#include "engine/Log.h"
#include "framework/language/PhoneLanguageMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::ArrayField;
using engine::serial::Field;

void PlayerData::Init() {
    // One clock reading serves all stamps below, so those set to now are equal and the others lie
    // exactly one day before.
    const engine::DateTime now = SaveMath::Now();
    makeFullTime = now.AddDays(-1);
    makeFullCount = 0;
    MagicSchoolName = std::string();
    battleData = std::make_shared<BattleData>(1);
    // The key must exist before StoreJewelKeepKey(0) further down, which masks the starting amount
    // with it.
    jewelKey = SaveMath::NewMask();
    openBoxNum.assign(3, 0);
    playGameDay = now;
    openBox1FeeTime = now.AddDays(-1);
    book = 0;
    playGameTime = 0;
    CurGameGuide = 0;
    playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
    tempWorkerId_OpenBox.clear();
    curChapter = 1;
    gameSettingSave = std::make_shared<GameSetting>(0);
    // The int constructor stamps the running version, so a later load under that version runs no
    // migration; the default one would leave the text empty. It also sets curChapterID to 1, which
    // AddChapter(1) relies on.
    moduleRequest = std::make_shared<ModuleRequest>(0);
    playerGameLanguageID =
        PhoneLanguageMgr::GetDefaultLanguageID();
    engine::Log::Info("当前语言:  " + std::to_string(playerGameLanguageID) + "  :" +
                      LanguageConfig_DataGetter::GetDataByID(playerGameLanguageID).CountryName);
    fountainSave = std::make_shared<FountainSave>();
    lotterySave = std::make_shared<LotterySave>(0);
    techSkillSave = std::make_shared<TechSkillSave>(0);
    DialogueDisplay = true;
    GoogleEvaluate = false;
    storeDataSave = std::make_shared<StoreDataSave>(0);
    StoreJewelKeepKey(0);
    AddChapter(1);
    PenQuanDataTime = now;
    DailyGiftPack = now.AddDays(-1);
    DailyGiftPack_adsNum = 0;
    playAdsNum.assign(4, 0);
}

// A key whose record is null also counts as present here, so RepairLoadedGraph removes such a key
// before it calls this.
void PlayerData::AddChapter(int chapterid) {
    if (!chapterData) chapterData = Dict<int32_t, std::shared_ptr<ChapterData>>{};
    if (DictContains(*chapterData, chapterid)) {
        engine::Log::Error("当前已有第" + std::to_string(chapterid) + "章,请检查");
        return;
    }
    // The new mall's first room and starting stars come from its own data set: the chapter
    // switch adds the mall before it moves curChapterID, and the chapter set-up does not
    // rebuild a new mall's room.
    const bool ownDataSet =
        moduleRequest && (chapterid == 1 || chapterid == 2) && moduleRequest->curChapterID != chapterid;
    // With curChapterID 1 and chapterid 2, the id reads 2 only while the ChapterData is built,
    // then returns to 1. The tables see this through the gateway's graph.
    const int32_t servedChapter = moduleRequest ? moduleRequest->curChapterID : 0;
    if (ownDataSet) moduleRequest->curChapterID = chapterid;
    auto mall = std::make_shared<ChapterData>(chapterid);
    if (ownDataSet) moduleRequest->curChapterID = servedChapter;
    DictSet(*chapterData, chapterid, std::move(mall));
}

// Null means either no such key or a key stored without a record. The -1 shorthand is not resolved
// here but in the gateway's GetChapterData.
std::shared_ptr<ChapterData> PlayerData::Chapter(int chapter) const {
    if (!chapterData) return nullptr;
    const auto* found = DictFind(*chapterData, chapter);
    return found ? *found : nullptr;
}

// The mask: the stored gems are the plain amount XOR the key.
int64_t PlayerData::PlainJewel() const { return Jewel ^ static_cast<int64_t>(jewelKey); }

void PlayerData::StoreJewel(int64_t plain) {
    jewelKey = SaveMath::NewMask();
    StoreJewelKeepKey(plain);
}

// XOR with the same key undoes itself: plain 12 with key 5 stores 9, and 9 with 5 gives 12 again.
// A negative key is sign-extended the same way in both directions. Plain 0 stores the key itself.
void PlayerData::StoreJewelKeepKey(int64_t plain) { Jewel = plain ^ static_cast<int64_t>(jewelKey); }

const engine::serial::ClassDesc<PlayerData>& PlayerData::Describe() {
    using C = PlayerData;
    static const engine::serial::ClassDesc<C> d("Vantor.PlayerData", {
        Field("moduleRequest", &C::moduleRequest),
        Field("playerGameLanguageID", &C::playerGameLanguageID),
        Field("curChapter", &C::curChapter),
        Field("chapterData", &C::chapterData),
        Field("IsReview", &C::IsReview),
        Field("Jewel", &C::Jewel),
        Field("jewelKey", &C::jewelKey),
        Field("book", &C::book),
        Field("workerAdvExp", &C::workerAdvExp),
        Field("fountainSave", &C::fountainSave),
        Field("lotterySave", &C::lotterySave),
        Field("techSkillSave", &C::techSkillSave),
        Field("DialogueDisplay", &C::DialogueDisplay),
        Field("GoogleEvaluate", &C::GoogleEvaluate),
        Field("PenQuanDataTime", &C::PenQuanDataTime),
        Field("DailyGiftPack", &C::DailyGiftPack),
        Field("DailyGiftPack_adsNum", &C::DailyGiftPack_adsNum),
        Field("gameSettingSave", &C::gameSettingSave),
        Field("storeDataSave", &C::storeDataSave),
        Field("workerSaveDic", &C::workerSaveDic),
        Field("tempWorkerId_OpenBox", &C::tempWorkerId_OpenBox),
        Field("gameGuideRate", &C::gameGuideRate),
        Field("CurGameGuide", &C::CurGameGuide),
        ArrayField("playAdsNum", &C::playAdsNum),
        Field("playGameDay", &C::playGameDay),
        Field("playGameTime", &C::playGameTime),
        Field("playerInappReviewData", &C::playerInappReviewData),
        ArrayField("openBoxNum", &C::openBoxNum),
        Field("openBox1FeeTime", &C::openBox1FeeTime),
        Field("openBox1NextTime", &C::openBox1NextTime),
        Field("battleData", &C::battleData),
        Field("robotList", &C::robotList),
        Field("rankingSave", &C::rankingSave),
        Field("MagicSchoolName", &C::MagicSchoolName),
        Field("makeFullTime", &C::makeFullTime),
        Field("makeFullCount", &C::makeFullCount),
        Field("latestSeenTime", &C::latestSeenTime),
    });
    return d;
}

}  // namespace Vantor
