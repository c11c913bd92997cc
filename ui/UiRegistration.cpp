#include "ui/UiRegistration.h"

#include "ui/IScreens.h"
#include "ui/RegisterScreens.h"

namespace Vantor {

void RegisterUi() {
    UiScreens::Register();
    Served<IScreens>::Declare();
    Served<IMainMenuPanel>::Declare();
    Served<ITopmostPanel>::Declare();
    Served<IQuestPanel>::Declare();
    Served<IOfflineEarningsPanel>::Declare();
    Served<IShutdownGamePanel>::Declare();
    Served<ITopUpBtn>::Declare();
}

}  // namespace Vantor
