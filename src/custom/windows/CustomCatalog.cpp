/*
 * Registers six Custom game windows with the window registry: the setup dialog, the generator, the
 * selections window, and one constants dialog for each of the three constants classes.
 */
#include "custom/windows/CustomWindows.h"

#include "platform/WindowRegistry.h"

void registerCustomWindows()
{
    WindowRegistry &r = registry();
    r.registerFactory(CustomWindowNames::Setup, {WindowKind::TopLevel, Placement::CentredOnScreen},
                      [] { return new frmCustomEnter; });
    r.registerFactory(CustomWindowNames::Generator, {WindowKind::Child, Placement::CentredOnMain},
                      [] { return new frmCustom; });
    r.registerFactory(CustomWindowNames::Selections, {WindowKind::Child, Placement::LeftEdgeCentredDown},
                      [] { return new frmCustomMultiple; });
    // Each dialog's factory captures its class by value, so every factory builds the dialog for
    // its own class alone.
    for (auto cls : {CustomConstantsClass::OneDigit, CustomConstantsClass::TwoDigit,
                     CustomConstantsClass::ThreeDigit})
        r.registerFactory(CustomWindowNames::constantsDialog(cls),
                          {WindowKind::TopLevel, Placement::CentredOnScreen},
                          [cls] { return new CustomConstantsDialog(cls); });
}
