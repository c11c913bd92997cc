#include "ui/PanelHelpers.h"

#include "framework/audio/AudioMgr.h"
#include "player/PlayerDataMgr.h"

namespace PanelUi {

Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
void Sound(MusicEffType t) { AudioMgr::Inst()->PlayMusicEff(t); }
void Click() { Sound(MusicEffType::M_Click); }
void SetLang(engine::ui::Text* t, int group, int line, const LanguageArgs& args) {
    if (t) LanguageMgr::SetTranstionStr(t, group, line, args);
}

}  // namespace PanelUi
