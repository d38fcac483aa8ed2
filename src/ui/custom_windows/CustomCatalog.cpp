/*
 * Registers a factory with the window registry for each Custom window, giving each its kind and
 * placement, so that a window is built only when it is first asked for by name. The set-up
 * dialog's factory also links its two signals to the Custom window. Each handler finds that window
 * through the registry at the moment the signal fires, instead of holding a pointer to it.
 */
#include "custom_windows/CustomWindows.h"

#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"

void registerCustomWindows()
{
    WindowRegistry &r = registry();
    r.registerFactory(WindowNames::CustomEnter, {WindowKind::TopLevel, Placement::CentredOnScreen}, [] {
        auto *setup = new frmCustomEnter;
        // The set-up's OK fills the Custom window, asking for it loads it
        // (and shows it, behind the set-up) when it is not open yet.
        QObject::connect(setup, &frmCustomEnter::setupStored, setup, [] {
            if (auto *custom = qobject_cast<frmCustom *>(registry().window(WindowNames::Custom)))
                custom->applySetup(ProgramState::instance());
        });
        QObject::connect(setup, &frmCustomEnter::constantsKept, setup, [](bool on) {
            // This handler uses find() where the setupStored handler uses window(). When find()
            // returns null, nothing is set.
            if (auto *custom = qobject_cast<frmCustom *>(registry().find(WindowNames::Custom)))
                custom->setConstantsOn(on);
        });
        return setup;
    });
    r.registerFactory(WindowNames::Custom, {WindowKind::Child, Placement::CentredOnMain},
                      [] { return new frmCustom; });
    r.registerFactory(WindowNames::CustomMultiple, {.placement = Placement::LeftEdgeCentredDown, .closeBox = true},
                      [] { return new frmCustomMultiple; });
    // There is one factory per constants class, registered under the name
    // customConstantsWindowName gives it. cls is captured by value, so each factory builds the
    // dialog of its own class.
    for (auto cls : {CustomConstantsClass::OneDigit, CustomConstantsClass::TwoDigit,
                     CustomConstantsClass::ThreeDigit})
        r.registerFactory(customConstantsWindowName(cls),
                          {WindowKind::TopLevel, Placement::CentredOnScreen},
                          [cls] { return new CustomConstantsDialog(cls); });
}
