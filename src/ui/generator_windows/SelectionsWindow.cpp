#include "generator_windows/SelectionsWindow.h"

#include "platform/DialogKit.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/TextDisplays.h"
#include "platform/WindowRegistry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTextEdit>

QSize SelectionsWindow::designSize(Game game)
{
    return generatorGameSpec(game).selectionsSize;
}

SelectionsWindow::SelectionsWindow(Game game, QWidget *parent)
    : SelectionsWindow(generatorGameSpec(game).selectionsName, QString::fromLatin1(generatorGameSpec(game).selectionsBox),
                       designSize(game), parent)
{
}

SelectionsWindow::SelectionsWindow(const QString &name, const QString &boxName, QSize sizeTwips, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setClientSizeTwips(this, sizeTwips.width(), sizeTwips.height());
    setHintClears(this);

    // Without a caption until its first batch: named for a screen reader
    // meanwhile, its frame too (platform/Keyboard.h).
    const QString untitled = QStringLiteral("Multiple Selections");
    Kit::nameWhileWithoutCaption(this, untitled);
    m_box = Kit::textDisplay(this, {.name = boxName,
                                    .untitled = untitled,
                                    .twips = QRect(60, 60, sizeTwips.width() - 120, sizeTwips.height() - 120),
                                    .font = sansFont(8.5),
                                    .hint = QString::fromLatin1(CopyHint),
                                    .copyMessage = QString::fromLatin1(CopyMessage)});
    setFocusProxy(m_box); // the window given the focus puts it in its box
}

SelectionsWindow *SelectionsWindow::open(Game game, SelectionsOwner *owner)
{
    return openByName(generatorGameSpec(game).selectionsName, owner);
}

SelectionsWindow *SelectionsWindow::openByName(const QString &name, SelectionsOwner *owner)
{
    // Its small title bar's only button is the close box (its registered options).
    auto *w = qobject_cast<SelectionsWindow *>(registry().show(name));
    if (w) {
        w->m_owner = owner;
        w->m_ownerWindow = dynamic_cast<QWidget *>(owner);
    }
    return w;
}

void SelectionsWindow::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void SelectionsWindow::setReport(const QString &report)
{
    // document()->setPlainText keeps no format of an earlier highlight.
    m_box->document()->setPlainText(report);
}

void SelectionsWindow::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded) {
        m_unloaded = true;
        // Back to single mode, on the generator only while it is open (not
        // unloading): a closing selections window never brings a generator back.
        if (m_ownerWindow && registry().isOpen(m_ownerWindow))
            m_owner->selectionsWindowClosing();
        clearStatus();
        // Closed by its close box: the registry forgets it now, so the next
        // tick of the check box opens a fresh window.
        registry().unload(this);
    }
    QWidget::closeEvent(e);
}
