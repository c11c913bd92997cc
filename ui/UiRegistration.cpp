/*
 * Brings the screens into the program: panel types first, then the IScreens server, the resource
 * names, the console's open command and the interface declarations. The command looks up the
 * served IScreens when it runs, not when it is added.
 */
#include "ui/UiRegistration.h"

#include "framework/console/ConsoleCommands.h"
#include "framework/ui/PanelLayout.h"
#include "ui/IScreens.h"
#include "ui/PanelScreens.h"
#include "ui/RegisterScreens.h"
#include "ui/UiResources.h"

namespace Vantor {

void RegisterUi() {
    UiScreens::Register();
    PanelScreens::Install();
    DeclareUiResources();
    // A developer's way in to any built panel (a player opens them through the menus).
    ConsoleCommands::Add({"open", "open PANEL [TEXT]", "open a built panel by its class name, with optional Field=value data",
                          [](const std::vector<std::string>& a, const std::string& rest) {
                              if (!PanelDecls::Find(a[0])) return ConsoleResult::Fail("open: no built panel named '" + a[0] + "'");
                              // Takes the raw text after the panel name instead of rejoining the
                              // split words: "TipsPanel  a=1" leaves "  a=1", and the next line
                              // trims it to "a=1". If nothing but spaces is left, all of it is
                              // erased and the panel is shown with null data.
                              std::string data = rest.substr(rest.find(a[0]) + a[0].size());
                              data.erase(0, data.find_first_not_of(' ') == std::string::npos ? data.size() : data.find_first_not_of(' '));
                              // The words go to the panel's own parser of its record.
                              Served<IScreens>::Get().ShowUI(a[0], data.empty() ? nullptr : std::make_shared<PanelTextData>(data));
                              return ConsoleResult{"opened " + a[0], true, 1};
                          }});
    Served<IMainMenuPanel>::Declare();
    Served<ITopmostPanel>::Declare();
    Served<IQuestPanel>::Declare();
    Served<IOfflineEarningsPanel>::Declare();
    Served<IShutdownGamePanel>::Declare();
    Served<ITopUpBtn>::Declare();
}

}  // namespace Vantor
