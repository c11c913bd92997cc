/*
 * Makes the HUD's panel types and its layout components known to the framework, then installs the
 * servers through which other systems reach the HUD. Register() is one straight sequence:
 * registrations come first, the two Install calls last.
 */
#include "ui/hud/HudRegistration.h"

#include "framework/ui/PanelLayout.h"
#include "ui/hud/FollowArrowUI.h"
#include "ui/hud/HudAccess.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/MallStarPanel.h"
#include "ui/hud/SettingPanel.h"
#include "ui/hud/ShutdownGamePanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/hud/manage/MallManagtPanel.h"
#include "ui/hud/manage/StepBuildPanel.h"
#include "ui/hud/map/ChapterMapPanel.h"
#include "ui/hud/prompts/RenamePanel.h"
#include "ui/hud/prompts/ReviewPrompts.h"
#include "ui/hud/widgets/DialogBoxItem.h"
#include "ui/hud/widgets/OverlayPanel.h"
#include "ui/hud/tech/MallSkillPanel.h"

namespace UiHud {

void Register() {
    // FollowArrowUI is a component, not a panel. MainMenuPanel declares lists of it and binds
    // those children by type in its OnInit.
    FollowArrowUI::Register();
    Vantor::RegisterPanelType<MainMenuPanel>();
    Vantor::RegisterPanelType<TopmostPanel>();
    Vantor::RegisterPanelType<ShutdownGamePanel>();
    Vantor::RegisterPanelType<MallStarPanel>();
    // This component is registered under a string as well as by its type, so the string has to
    // stay equal to the name the layouts carry.
    engine::ComponentRegistry::Get().Register<LanguageItem>("LanguageItem");
    Vantor::RegisterPanelType<SettingPanel>();
    Vantor::RegisterPanelType<MallManagtPanel>();
    Vantor::RegisterPanelType<StepBuildPanel>();
    Vantor::RegisterPanelType<MallSkillPanel>();
    Vantor::RegisterPanelType<ChapterMapPanel>();
    Vantor::RegisterPanelType<RenamePanel>();
    Vantor::RegisterPanelType<GoogleAppraisalPanel>();
    Vantor::RegisterPanelType<GoogleEvaluatePanel>();
    Vantor::RegisterPanelType<GameplayLogin>();
    Vantor::RegisterPanelType<OverlayPanel>();
    DialogBoxItem::Register();
    // The idle watch reaches the hang-up screen, and the gateway and the timed systems the main
    // menu and the top bar, through these servers even before the panels exist.
    Vantor::Served<IShutdownGamePanel>::Install(&ShutdownGameScreen::Get());
    HudAccess::Install();
}

}  // namespace UiHud
