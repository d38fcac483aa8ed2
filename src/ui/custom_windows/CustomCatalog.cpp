#include "custom_windows/CustomWindows.h"

#include "platform/WindowRegistry.h"

void registerCustomWindows()
{
    WindowRegistry &r = registry();
    r.registerFactory(WindowNames::CustomEnter, {WindowKind::TopLevel, Placement::CentredOnScreen},
                      [] { return new frmCustomEnter; });
    r.registerFactory(WindowNames::Custom, {WindowKind::Child, Placement::CentredOnMain},
                      [] { return new frmCustom; });
    r.registerFactory(WindowNames::CustomMultiple, {.placement = Placement::LeftEdgeCentredDown, .closeBox = true},
                      [] { return new frmCustomMultiple; });
    for (auto cls : {CustomConstantsClass::OneDigit, CustomConstantsClass::TwoDigit,
                     CustomConstantsClass::ThreeDigit})
        r.registerFactory(customConstantsWindowName(cls),
                          {WindowKind::TopLevel, Placement::CentredOnScreen},
                          [cls] { return new CustomConstantsDialog(cls); });
}
