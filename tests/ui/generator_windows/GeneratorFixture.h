#pragma once

// The base of the generator-window tests: the program started
// (common/WindowTestBase.h, which also has a scripted draw), and the controls
// of a window found by name.

#include "common/WindowTestBase.h"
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

class GeneratorFixture : public WindowTestBase
{
public:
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
