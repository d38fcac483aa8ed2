#pragma once

// The base of the Custom window tests: the program started
// (common/WindowTestBase.h, which also has the way to act inside a modal
// dialog's loop and a scripted draw), and the set-up dialog worked as a user
// does.

#include "common/TestPictures.h"
#include "common/WindowTestBase.h"
#include "custom_windows/CustomWindows.h"
#include "platform/Placement.h"
#include "shell/GameMenus.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

class CustomFixture : public WindowTestBase
{
public:
    CustomFixture() { windowSize = QSize(1100, 760); }

    static frmCustom *custom() { return open<frmCustom>(WindowNames::Custom); }
    static frmCustomMultiple *selections() { return open<frmCustomMultiple>(WindowNames::CustomMultiple); }

    // The set-up dialog, loaded (not modal) so that a test can work it directly.
    static frmCustomEnter *loadSetup()
    {
        auto *d = qobject_cast<frmCustomEnter *>(registry().window(WindowNames::CustomEnter));
        if (d)
            d->show();
        return d;
    }

    // A set-up chosen in the dialog as a user would, then OK: the Custom
    // window is open afterwards (unless the set-up is refused).
    static void chooseSetup(frmCustomEnter *d, int lower, int upper, bool repeat, int picks, bool extra)
    {
        QTest::mouseClick(lower == 0 ? d->optCustomLower0() : d->optCustomLower1(), Qt::LeftButton);
        d->hsbCustomUpperLimit()->setValue(upper);
        QTest::mouseClick(repeat ? d->optCustomRepeatYes() : d->optCustomRepeatNo(), Qt::LeftButton);
        d->hsbCustomNumofPicks()->setValue(picks);
        QTest::mouseClick(extra ? d->optCustomExtraYes() : d->optCustomExtraNo(), Qt::LeftButton);
    }

    static frmCustom *acceptSetup(int lower, int upper, bool repeat, int picks, bool extra)
    {
        frmCustomEnter *d = loadSetup();
        if (!d)
            return nullptr;
        chooseSetup(d, lower, upper, repeat, picks, extra);
        QPointer<frmCustomEnter> setup = d;
        QTest::mouseClick(d->cmdCustomOK(), Qt::LeftButton);
        // The Custom window opens, or the refused set-up stays on view.
        static_cast<void>(QTest::qWaitFor([&setup] { return custom() || (setup && setup->isVisible()); }, 20000));
        deleteUnloaded();
        return custom();
    }

    // From the Main Menu into the Custom game: its choice opens the set-up
    // dialog, and OK there (the set-up as it stands) opens the Custom window.
    static frmCustom *enterFromMainMenu()
    {
        auto *menu = open<frmOpeningChoices>(QStringLiteral("frmOpeningChoices"));
        whileModal(WindowNames::CustomEnter, [&] { click(menu->optChoiceCustom()); },
                   [&](QWidget *w) { click(qobject_cast<frmCustomEnter *>(w)->cmdCustomOK()); });
        return custom();
    }

    // A picture of the window with its frame (common/TestPictures.h): true
    // when it shows the whole window.
    static bool grab(QWidget *w, const QString &name)
    {
        return w && takePicture(WindowRegistry::frameOf(w), name);
    }
};
