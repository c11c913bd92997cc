/*
 * Writes a tip's text into its label, which is looked up on the first call and kept for later
 * uses.
 */
#include "ui/mall/ComTipsTrans.h"

std::vector<Vantor::WidgetDecl> ComTipsTrans::Widgets() { return {Vantor::Widget<engine::ui::Text>("comTips_Text")}; }

void ComTipsTrans::OnInit(const std::string& dec) {
    if (!comTips_Text) {
        Vantor::PanelBinder bind(*this, Widgets());
        comTips_Text = engine::Handle<engine::ui::Text>(bind.Get<engine::ui::Text>("comTips_Text"));
    }
    if (auto* t = comTips_Text.get()) t->text = dec;
}
