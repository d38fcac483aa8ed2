#pragma once

// What the Custom window tests share: the real main window with the program's
// windows registered, the test services (fixed clock, en_US, recorded message
// boxes), a scripted draw, and a way to act inside a modal dialog's loop.

#include "common/ScriptedDraw.h"
#include "custom/windows/CustomWindows.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/TestDoubles.h"
#include "platform/WindowRegistry.h"
#include "shell/GameMenus.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramState.h"
#include "shell/WindowCatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

struct CustomFixture {
    std::unique_ptr<TestServices> services_;
    std::unique_ptr<MDIQuillaby> main;

    void start()
    {
        services_ = std::make_unique<TestServices>();
        registerProgramWindows();
        registerCustomWindows();
        main = std::make_unique<MDIQuillaby>();
        main->resize(1100, 760);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void stop()
    {
        registry().reset();
        settle();
        main.reset();
        services_.reset();
    }

    // A fresh run: no window open, initial state, Random Numbers, no messages.
    void fresh()
    {
        registry().reset();
        settle();
        ProgramState::reset();
        main->setLuckyNumberMode(false);
        services_->messages.clear();
        services().drawOverride = {};
        clearStatus();
    }

    RecordingMessageService &messages() { return services_->messages; }

    // Every draw of the program comes from the script from now on.
    ScriptedDraw script(const QList<int> &draws)
    {
        ScriptedDraw s(draws);
        services().drawOverride = s;
        return s;
    }

    template<class W = QWidget>
    static W *open(const QString &name)
    {
        return qobject_cast<W *>(registry().find(name));
    }

    static frmCustom *custom() { return open<frmCustom>(CustomWindowNames::Generator); }
    static frmCustomMultiple *selections() { return open<frmCustomMultiple>(CustomWindowNames::Selections); }

    // The set-up dialog, loaded (not modal) so that a test can work it directly.
    static frmCustomEnter *loadSetup()
    {
        auto *d = qobject_cast<frmCustomEnter *>(registry().window(CustomWindowNames::Setup));
        if (d)
            d->show();
        return d;
    }

    // A set-up chosen in the dialog as a user would, then OK: the Custom
    // window is open afterwards (unless the set-up is refused).
    static void chooseSetup(frmCustomEnter *d, int lower, int upper, bool repeat, int picks, bool extra)
    {
        QTest::mouseClick(lower == 0 ? d->optCustomLower0 : d->optCustomLower1, Qt::LeftButton);
        d->hsbCustomUpperLimit->setValue(upper);
        QTest::mouseClick(repeat ? d->optCustomRepeatYes : d->optCustomRepeatNo, Qt::LeftButton);
        d->hsbCustomNumofPicks->setValue(picks);
        QTest::mouseClick(extra ? d->optCustomExtraYes : d->optCustomExtraNo, Qt::LeftButton);
    }

    static frmCustom *acceptSetup(int lower, int upper, bool repeat, int picks, bool extra)
    {
        frmCustomEnter *d = loadSetup();
        if (!d)
            return nullptr;
        chooseSetup(d, lower, upper, repeat, picks, extra);
        QTest::mouseClick(d->cmdCustomOK, Qt::LeftButton);
        settle();
        return custom();
    }

    // Runs `trigger` (which opens a modal window and waits for it); once the
    // window `name` is on view inside that wait, runs `inside` on it. Returns
    // whether `inside` ran.
    static bool whileModal(const QString &name, const std::function<void()> &trigger,
                           const std::function<void(QWidget *)> &inside)
    {
        bool ran = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *w = registry().find(name);
            if (ran || !w || !w->isVisible() || QApplication::activeModalWidget() != w)
                return;
            ran = true;
            poll.stop();
            inside(w);
        });
        poll.start();
        trigger();
        poll.stop();
        settle();
        return ran;
    }

    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton); }

    // A mouse move over the widget's own area (status-bar hints).
    static void moveOver(QWidget *w, QPoint at = QPoint(2, 2))
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // With VARNEL_GRAB_DIR set, saves a picture of the window there (to look at
    // the windows as a user would).
    static void grab(QWidget *w, const QString &file)
    {
        const QString dir = qEnvironmentVariable("VARNEL_GRAB_DIR");
        if (dir.isEmpty() || !w)
            return;
        QDir().mkpath(dir);
        QWidget *frame = WindowRegistry::frameOf(w);
        frame->grab().save(dir + QLatin1Char('/') + file);
    }
};
