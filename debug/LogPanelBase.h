#pragma once
// Base of the console's name-value pages: top buttons, each with its own list of row texts;
// the selected button's list is shown as rows copied from the row template.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/ui/PanelLayout.h"

class LogPanelBase : public engine::Component {
public:
    LogPanelBase() { SetFrameHooks(false, false, false); }

    std::vector<std::string> topBtnsArray;
    std::map<std::string, std::vector<std::string>> panelBtnDic;
    std::vector<engine::Handle<engine::GameObject>> itemObjList;
    int m_selectIndex = 0;
    std::vector<std::string>* tempRecotdList = nullptr;

    engine::Handle<engine::GameObject> topBtnParent, topBtnTemplate, itemParentTrans, itemTemplate;

    // Relative to the page's object.
    static std::vector<Vantor::WidgetDecl> Widgets();

    // Binds the widgets, makes one list and one top button per name (once).
    void Init();
    void OnEnable() override { Init(); }
    // Selects the top button `name` (index 0 when unknown) and shows its list.
    void Select(const std::string& name);
    // Shows the list of button `index`.
    void ShowList(int index);
    // The rows shown now, top to bottom.
    std::vector<std::string> ShownRows() const;

protected:
    virtual std::vector<std::string> TopButtons() const = 0;
    // Called once after Init.
    virtual void OnInited() {}

private:
    bool inited_ = false;
};
