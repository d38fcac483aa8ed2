/*
 * Registers three window factories for each game that allGeneratorGames() lists: a child generator
 * window centred on the main window, a selections window at the left edge with a close box, and a
 * top-level constants dialog centred on the screen.
 */
#include "generator_windows/GeneratorCatalog.h"

#include "generator_windows/ConstantsDialog.h"
#include "generator_windows/GeneratorWindow.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/WindowRegistry.h"

void registerGeneratorWindows()
{
    WindowRegistry &r = registry();
    for (Game game : allGeneratorGames()) {
        const GeneratorGameSpec &s = generatorGameSpec(game);
        // Each lambda captures its game by value, so the window the registry builds later is for
        // the game of this pass.
        r.registerFactory(s.windowName, {WindowKind::Child, Placement::CentredOnMain},
                          [game] { return new GeneratorWindow(game); });
        r.registerFactory(s.selectionsName,
                          {.placement = Placement::LeftEdgeCentredDown, .closeBox = true},
                          [game] { return new SelectionsWindow(game); });
        r.registerFactory(s.constantsName,
                          {WindowKind::TopLevel, Placement::CentredOnScreen},
                          [game] { return new ConstantsDialog(game); });
    }
}
