#include "ui/mall/GetResEffPanel.h"

#include "engine/core/Transform.h"
#include "framework/audio/AudioMgr.h"

GetResEffPanel::GetResEffPanel() { uiLevel = Vantor::UILevel::Tips; }

void GetResEffPanel::SetEffShow(RestId id, const engine::BigInteger& num) {
    transform()->SetAsLastSibling();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_goldanim);
    effects.push_back(Effect{id, num, kIconCount, false});
}

void GetResEffPanel::SetEffShow(RestId id) {
    if (id == RestId::balloon) {
        effects.push_back(Effect{id, std::nullopt, 0, true});
        return;
    }
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_goldanim);
    effects.push_back(Effect{id, std::nullopt, kIconCount, false});
}

void GetResEffPanel::SetClipEffShow(int id, int num) {
    transform()->SetAsLastSibling();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_goldanim);
    effects.push_back(Effect{static_cast<RestId>(id), engine::BigInteger(num), kIconCount, false});
}
