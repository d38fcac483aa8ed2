#pragma once

// What the generator-window tests share: the real main window with the
// program's windows registered, the test services (fixed clock, en_US,
// recorded message boxes) and a scripted draw.

#include <QMainWindow> // complete types first: some platform headers hold QPointers to them
#include <QWidget>

#include "generator_windows/ConstantsDialog.h"
#include "generator_windows/GeneratorCatalog.h"
#include "generator_windows/GeneratorWindow.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/StatusHints.h"
#include "platform/TestDoubles.h"
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"
#include "shell/ProgramState.h"
#include "shell/WindowCatalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

struct GeneratorFixture {
    std::unique_ptr<TestServices> services_;
    std::unique_ptr<MDIQuillaby> main;

    void start()
    {
        services_ = std::make_unique<TestServices>();
        registerProgramWindows();
        registerGeneratorWindows();
        main = std::make_unique<MDIQuillaby>();
        main->resize(1000, 700);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main.get()));
    }

    void stop()
    {
        registry().reset();
        main.reset();
        services_.reset();
    }

    // A fresh run: no window open, initial state, Random Numbers, no messages.
    void fresh()
    {
        registry().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramState::reset();
        main->setLuckyNumberMode(false);
        services_->messages.clear();
        services().drawOverride = {};
        clearStatus();
    }

    RecordingMessageService &messages() { return services_->messages; }

    void script(QList<int> draws) { services().drawOverride = scriptedDraw(std::move(draws)); }

    template<class W = QWidget>
    static W *open(const char *name)
    {
        return qobject_cast<W *>(registry().find(QString::fromLatin1(name)));
    }

    static GeneratorWindow *show(GeneratorGame game)
    {
        return qobject_cast<GeneratorWindow *>(registry().show(QString::fromLatin1(generatorGameSpec(game).windowName)));
    }

    template<class W>
    static W *child(QWidget *window, const QString &name)
    {
        W *w = window->findChild<W *>(name);
        if (!w)
            qWarning("no control named %s", qPrintable(name));
        return w;
    }

    static QString panelText(QWidget *window, const QString &name)
    {
        QLabel *l = child<QLabel>(window, name);
        return l ? l->text() : QStringLiteral("<missing>");
    }

    // A mouse move over the widget's own area (status-bar hints).
    static void moveOver(QWidget *w, QPoint at = QPoint(2, 2))
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }

    static void settle()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
