/*
 * Holds the shared helpers through which the room screens set button looks, check and take prices,
 * and write translated texts. Widget helpers do nothing on an empty handle, so a panel lacking a
 * widget can still be filled. Gold and jewel changes go through the player data manager, and Pay
 * relies on Affordable for its checks.
 */
#include "ui/rooms/RoomsUi.h"

#include "debug/InputTestMgr.h"
#include "engine/text/Format.h"
#include "framework/audio/AudioMgr.h"
#include "framework/helpers/ImageExtension.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerDataMgr.h"

namespace RoomsUi {

Vantor::PlayerDataMgr& Mgr() { return *Vantor::PlayerDataMgr::Inst(); }

void SetLook(const ComButtonH& b, Look look) {
    ComButton* c = b.get();
    if (!c) return;
    switch (look) {
        case Look::Normal: c->SetNormal(); break;
        case Look::Gray: c->SetGray(); break;
        case Look::Yellow:
            c->SetYellowBtn();
            // A button without its own orange sprite still takes the look (normal colours), so
            // that it never keeps the grey of an earlier refresh.
            if (!c->m_orangSprite) {
                c->gameObject()->SetActive(true);
                ImageExtension::SetNormal(c->image());
                c->imgState = ImgState::ornge;
            }
            break;
        case Look::Max: c->SetMaxLevSprite(); break;
    }
}

std::string LookName(const ComButtonH& b) { return b.get() ? ComButton::StateName(b.get()->imgState) : ""; }

bool Affordable(int currency, const engine::BigInteger& price) {
    if (currency == 1) return Mgr().CheckGold(price, false);
    if (currency == 2) return engine::BigInteger(Mgr().GetJewel()) >= price;
    return false;
}

bool Pay(int currency, const engine::BigInteger& price) {
    // This check also rules out currencies other than 1 and 2, so the else branch below can only
    // mean jewels.
    if (!Affordable(currency, price)) return false;
    if (currency == 1) Mgr().SetGold(-price, false, -1);
    else Mgr().SetJewel(-price.ToInt64(), false);  // within the jewel count, so it fits
    return true;
}

std::string FloatText(float v) { return engine::ToString(v); }

std::string Lang(const std::vector<int32_t>& pair) {
    // Both numbers are needed, so an empty or one-element column gives an empty text instead of a
    // read past the end.
    if (pair.size() < 2) return "";
    return LanguageMgr::GetTranstionStr(pair[0], pair[1]);
}

void SetLang(const TextH& t, const std::vector<int32_t>& pair) {
    if (auto* p = t.get()) LanguageMgr::SetTranstionStr(p, pair);
}
void SetLang(const TextH& t, int group, int line) {
    if (auto* p = t.get()) LanguageMgr::SetTranstionStr(p, group, line);
}

bool RoomUiPlan2() {
    // The switch is read anew on each call; a caller that stores the answer will not see a later
    // change.
    InputTestMgr* t = InputTestMgr::Instance();
    return t && t->roomUiPlan2;
}

// The number is cast without a range check, so callers must pass a value of MusicEffType.
void Sound(int musicEffType) { AudioMgr::Inst()->PlayMusicEff(static_cast<MusicEffType>(musicEffType)); }

}  // namespace RoomsUi
