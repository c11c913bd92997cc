#pragma once
// The settings screen: music and sound switches, the language list, feedback by e-mail and the
// purchase restore. The language rows are the layout's row slots, filled in table order of
// `Order` on the first opening of the list.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

class SettingPanel;

// One language row.
class LanguageItem : public engine::Component {
public:
    LanguageItem() { SetFrameHooks(false, false, false); }
    int languageID = 0;
    void Init(SettingPanel* panel, int id, const std::string& countryName);
    void FlashItem();
    void LaterSetFont();
};

class SettingPanel : public UIBase {
public:
    static constexpr int kLanguageRows = 8;
    SettingPanel();

    bool isMusicOn = true;
    bool isEffectOn = true;

    void ShowCurLanguageText();
    void ShowAllLanguageItem();
    void OnSelectClick(int languageId);
    void SetSaveBtnEnable(bool enable);
    void SetLoadBtnEnable(bool enable);
    void SetAuthenticateState(bool signedIn);
    void MusicSwitch();
    void SoundSwitch();
    int LanguageRowCount() const { return static_cast<int>(m_LanguageSettingItems.size()); }

    static std::vector<Vantor::WidgetDecl> Widgets();

protected:
    void OnInit() override;
    void OnShow(UIDataPtr uiDataBase) override;

private:
    void Close();
    void SetActive(const char* path, bool on);
    engine::GameObject* O(const char* path) const;
    std::vector<std::pair<std::string, engine::Handle<engine::GameObject>>> objs_;
    std::vector<engine::Handle<LanguageItem>> m_LanguageSettingItems;
    std::vector<engine::Handle<LanguageItem>> slots_;
};
