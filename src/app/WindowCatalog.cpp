#include "app/WindowCatalog.h"

#include "custom_windows/CustomWindows.h"
#include "generator_windows/GeneratorCatalog.h"
#include "generator_windows/OddsWindows.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "shell/GameMenus.h"
#include "shell/InfoScreens.h"
#include "shell/frmLucky.h"
#include "tracker_windows/TrackerWindow.h"

// Every window of the program, by name: its kind, its placement rule and how
// it is made. The menus and screens are registered here; every other area
// registers its own windows through the one call named below, and this is the
// one place that calls them all. Asking the registry for a name nobody
// registered gives nullptr.
//
// Kinds and rules:
//   menus, generators, trackers            Child, CentredOnMain
//   frmLucky                               Child, Fixed, no title bar
//   selections and statistics windows      Child, LeftEdgeCentredDown, close box
//   odds windows                           Child, TopEdgeCentredAcross
//   Find/Highlight windows                 Child, TopEdgeCentredAcross, close box
//   constants dialogs, frmCustomEnter      TopLevel, CentredOnScreen
//   winner Add/Remove dialogs              TopLevel, CentredOnMain, unloadClearsStatus = false
//   frmWelcome, frmAbout                   TopLevel, CentredOnScreen, unloadClearsStatus = false
//   frmSplash                              TopLevel, CentredOnMain
//   frmThanks                              TopLevel, CentredOnScreen, unloadClearsStatus = false;
//                                          loaded during shut-down; its timer
//                                          (services().screenTimeMs) calls endProgram()
void registerProgramWindows()
{
    WindowRegistry &r = registry();
    const WindowOptions menu{WindowKind::Child, Placement::CentredOnMain};

    r.registerFactory(WindowNames::OpeningChoices, menu, [] { return new frmOpeningChoices; });
    r.registerFactory(WindowNames::Pick5Menu, menu, [] { return new frmPick5Menu; });
    r.registerFactory(WindowNames::Pick6Menu, menu, [] { return new frmPick6Menu; });

    // The lucky-number window and the information screens.
    r.registerFactory(WindowNames::Lucky,
                      {WindowKind::Child, Placement::Fixed, /*titleBar=*/false},
                      [] { return new frmLucky; });
    r.registerFactory(WindowNames::Welcome,
                      {WindowKind::TopLevel, Placement::CentredOnScreen, true, false},
                      [] { return new frmWelcome; });
    r.registerFactory(WindowNames::Splash, {WindowKind::TopLevel, Placement::CentredOnMain},
                      [] { return new frmSplash; });
    r.registerFactory(WindowNames::About,
                      {WindowKind::TopLevel, Placement::CentredOnScreen, true, false},
                      [] { return new frmAbout; });
    r.registerFactory(WindowNames::Thanks,
                      {WindowKind::TopLevel, Placement::CentredOnScreen, true, false},
                      [] { return new frmThanks; });

    // The odds windows of the fixed games (Child, TopEdgeCentredAcross).
    registerOddsWindows();

    // The generator, selections and constants windows of the fixed games.
    registerGeneratorWindows();

    // The Custom game: frmCustomEnter and the three constants dialogs
    // (TopLevel, CentredOnScreen), frmCustom (Child, CentredOnMain),
    // frmCustomMultiple (Child, LeftEdgeCentredDown).
    registerCustomWindows();

    // The trackers (Child, CentredOnMain), and with them their Add/Remove
    // dialogs, statistics windows and Find/Highlight panels. A tracker makes
    // these three itself and hands each its session; asked for by name alone,
    // one is made only for the family's open tracker.
    registerTrackerWindows();
}
