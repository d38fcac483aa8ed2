#pragma once

// What the generator-window tests share: the program started with the
// generator windows registered (see WindowTestFixture), a scripted draw, and
// the controls of a window found by name.

#include "common/ScriptedDraw.h"
#include "common/WindowTestFixture.h"
#include "generator_windows/ConstantsDialog.h"
#include "generator_windows/GeneratorCatalog.h"
#include "generator_windows/GeneratorWindow.h"
#include "generator_windows/SelectionsWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

struct GeneratorFixture : WindowTestFixture {
    void start() { WindowTestFixture::start(QSize(1000, 700), registerGeneratorWindows); }

    // Every draw of the program comes from the script from now on.
    ScriptedDraw script(const QList<int> &draws)
    {
        ScriptedDraw s(draws);
        services().drawOverride = s;
        return s;
    }

    static GeneratorWindow *show(Game game)
    {
        return qobject_cast<GeneratorWindow *>(registry().show(generatorGameSpec(game).windowName));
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
};
