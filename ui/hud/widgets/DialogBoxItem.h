#pragma once
// The tutorial's dialog box: the speaker's portrait and a text typed one letter (code point) at
// a time, at most one per frame and only once 0.05 s have passed since the last.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class DialogBoxItem : public engine::Component {
public:
    static constexpr float kLetterTime = 0.05f;
    DialogBoxItem() { SetFrameHooks(true, false, false); }
    engine::Handle<engine::ui::Text> GuideDec_Text, girlName_text, otherRoleName_text;
    engine::Handle<engine::GameObject> GirlRole_obj, otherRole_obj, arrow;
    bool begin = false;
    float nowTime = 0;
    std::string descText;
    int i = 0;

    void BeginSetTextDec(const std::string& text, int role, int expression);
    // While typing: shows the whole text, stops and answers false; otherwise answers true.
    bool StopPrintText();
    void Start() override;
    void Update() override;
    static void Register();

private:
    std::vector<std::string> letters_;
};
