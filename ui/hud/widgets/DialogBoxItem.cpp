/*
 * Types a tutorial line into the dialog box letter by letter. BeginSetTextDec splits the text and
 * resets the position, Update then appends one piece at a time, and StopPrintText can cut the
 * typing short. The begin flag ties the three together: it is true only while text is being typed.
 */
#include "ui/hud/widgets/DialogBoxItem.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/language/LanguageMgr.h"
#include "ui/PanelHelpers.h"

using namespace PanelUi;

namespace {
// The text split into whole UTF-8 characters, so that no letter is cut in half.
std::vector<std::string> Letters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t k = 0; k < s.size();) {
        const auto c = static_cast<unsigned char>(s[k]);
        // The lead byte gives the length: 0xC3 >> 5 is 6, so "é" (C3 A9) is taken as two bytes. A
        // byte that fits no pattern counts as one, so k moves on.
        size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        // Text that ends inside a character yields a shorter last piece.
        if (k + n > s.size()) n = s.size() - k;
        out.push_back(s.substr(k, n));
        k += n;
    }
    return out;
}
}  // namespace

void DialogBoxItem::Start() {
    LanguageMgr::SetTranstionStr(girlName_text.get(), 40, 1);
    LanguageMgr::SetTranstionStr(otherRoleName_text.get(), 40, 1);
}

void DialogBoxItem::BeginSetTextDec(const std::string& text, int role, int) {
    Active(arrow, false);
    if (auto* t = GuideDec_Text.get()) t->text.clear();
    descText = text;
    letters_ = Letters(text);
    begin = true;
    i = 0;
    Active(GirlRole_obj, role == 1);
    Active(otherRole_obj, role != 1);
}

void DialogBoxItem::Update() {
    if (!begin) return;
    nowTime += engine::Time::deltaTime();
    if (nowTime <= kLetterTime) return;
    // The surplus is dropped, not carried over: with 0.02 s frames a letter appears at 0.06 s,
    // every third frame.
    nowTime = 0;
    const int n = static_cast<int>(letters_.size());
    if (i < n)
        if (auto* t = GuideDec_Text.get()) t->text += letters_[static_cast<size_t>(i)];
    if (i == n - 1) {
        begin = false;
        Active(arrow, true);
    }
    ++i;
}

// A caller can use one press to complete the text (false) and the next to go on (true).
bool DialogBoxItem::StopPrintText() {
    if (!begin) return true;
    if (auto* t = GuideDec_Text.get()) t->text = descText;
    begin = false;
    nowTime = 0;
    return false;
}

void DialogBoxItem::Register() {
    engine::ComponentRegistry::Get()
        .Register<DialogBoxItem>("DialogBoxItem")
        .Field("GuideDec_Text", &DialogBoxItem::GuideDec_Text)
        .Field("girlName_text", &DialogBoxItem::girlName_text)
        .Field("otherRoleName_text", &DialogBoxItem::otherRoleName_text)
        .Field("GirlRole_obj", &DialogBoxItem::GirlRole_obj)
        .Field("otherRole_obj", &DialogBoxItem::otherRole_obj)
        .Field("arrow", &DialogBoxItem::arrow);
}
