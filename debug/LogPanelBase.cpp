/*
 * Sets up a page once from its layout: one button per name from the derived class, and a pool of
 * rows for the list in view. A click goes through Select to ShowList, which copies the texts from
 * panelBtnDic into the pooled rows. Init has to run first, since ShowList needs topBtnsArray and
 * the row template.
 */
#include "debug/LogPanelBase.h"

#include <algorithm>

#include "debug/DebugWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

std::vector<Vantor::WidgetDecl> LogPanelBase::Widgets() {
    using namespace engine::ui;
    return {
        Vantor::Node("topBtnParent"),
        Vantor::Widget<Button>("topBtnParent/TopBtn"),
        Vantor::Widget<Text>("topBtnParent/TopBtn/Text"),
        Vantor::Node("m_scroll/Viewport/Content"),
        Vantor::Widget<Text>("m_scroll/Viewport/Content/Item"),
    };
}

void LogPanelBase::Init() {
    if (inited_) return;
    inited_ = true;
    Vantor::PanelBinder bind(*this, Widgets());
    topBtnParent = bind.Object("topBtnParent");
    topBtnTemplate = bind.Object("topBtnParent/TopBtn");
    bind.Get<engine::ui::Text>("topBtnParent/TopBtn/Text");
    itemParentTrans = bind.Object("m_scroll/Viewport/Content");
    itemTemplate = bind.Object("m_scroll/Viewport/Content/Item");
    if (auto* t = topBtnTemplate.get()) t->SetActive(false);
    if (auto* t = itemTemplate.get()) t->SetActive(false);

    // Asked for here rather than in the constructor, where the derived class's override could not
    // be reached yet.
    topBtnsArray = TopButtons();
    engine::Handle<LogPanelBase> self(this);
    for (const std::string& name : topBtnsArray) {
        // Makes an empty list, so the name has an entry even when its button can't be copied.
        panelBtnDic[name];
        engine::GameObject* btn = topBtnParent ? DebugWidgets::CopyRow(topBtnTemplate.get(), topBtnParent->transform(), name)
                                               : nullptr;
        if (!btn) continue;
        DebugWidgets::SetLabel(btn, name);
        if (auto* b = btn->GetComponent<engine::ui::Button>())
            b->onClick().AddListener([self, name] {
                if (self) self->Select(name);
            });
    }
    OnInited();
}

void LogPanelBase::Select(const std::string& name) {
    auto it = std::find(topBtnsArray.begin(), topBtnsArray.end(), name);
    m_selectIndex = it == topBtnsArray.end() ? 0 : static_cast<int>(it - topBtnsArray.begin());
    ShowList(m_selectIndex);
}

void LogPanelBase::ShowList(int index) {
    if (index < 0 || index >= static_cast<int>(topBtnsArray.size())) return;
    const std::vector<std::string>& rows = panelBtnDic[topBtnsArray[static_cast<size_t>(index)]];
    engine::GameObject* parent = itemParentTrans.get();
    // Grows the pool to the longest list seen so far and doesn't shrink it. Going from 10 rows to
    // 4 leaves rows 4 to 9 hidden by the loop below, ready for reuse.
    while (itemObjList.size() < rows.size() && parent) {
        engine::GameObject* row = DebugWidgets::CopyRow(itemTemplate.get(), parent->transform(),
                                                        "Item" + std::to_string(itemObjList.size()));
        // Without a copy the pool can't grow, so staying in the loop might never end.
        if (!row) break;
        itemObjList.emplace_back(row);
    }
    for (size_t i = 0; i < itemObjList.size(); ++i) {
        engine::GameObject* row = itemObjList[i].get();
        if (!row) continue;
        row->SetActive(i < rows.size());
        if (i < rows.size()) DebugWidgets::SetLabel(row, rows[i]);
    }
}

std::vector<std::string> LogPanelBase::ShownRows() const {
    std::vector<std::string> out;
    for (auto& h : itemObjList)
        if (engine::GameObject* row = h.get(); row && row->activeSelf()) out.push_back(DebugWidgets::Label(row));
    return out;
}
