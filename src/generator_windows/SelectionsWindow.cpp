/*
 * Each fixed game's selections window is filled by a read-only, non-wrapping text box, and each
 * batch replaces its whole text. A filter on the box's viewport turns a right press into a
 * clipboard copy with a notice and keeps every right-button event from the box. open loads the
 * window through the registry and gives a fresh window a close-only title bar. Closing the window
 * once tells an open generator window to return to single mode and drops the window from the
 * registry.
 */
#include "generator_windows/SelectionsWindow.h"

#include "generator_windows/GeneratorWindow.h"
#include "generator_windows/GeneratorUi.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include <QMainWindow> // before the registry header, which needs the complete types
#include <QMdiArea>
#include "platform/WindowRegistry.h"
#include "shell/MDIQuillaby.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTextEdit>

namespace {

// Gives the text box object names; a game outside the switch gets an empty name.
const char *boxName(GeneratorGame game)
{
    switch (game) {
    case GeneratorGame::Pick3: return "rtxtPick3Multiple";
    case GeneratorGame::Pick4: return "rtxtPick4Multiple";
    case GeneratorGame::Pick5: return "rtxtPick5Multiple";
    case GeneratorGame::Pick6: return "rtxtPick6Multiple";
    case GeneratorGame::Power: return "rtxtPowerMultiple";
    case GeneratorGame::Keno: return "rtxtKenoMultiple";
    }
    return "";
}

constexpr const char *CopyHint = "Right click this part of the Selections window to copy the contents to the clipboard";
constexpr const char *CopyMessage = " A copy of the multiple selections was placed on the clipboard.";

} // namespace

QSize SelectionsWindow::designSize(GeneratorGame game)
{
    switch (game) {
    case GeneratorGame::Pick5:
    case GeneratorGame::Pick6:
        return {2475, 5130};
    case GeneratorGame::Power:
        return {2535, 5115};
    case GeneratorGame::Keno:
        return {3195, 5115};
    // Covers Pick3, Pick4 and any other game.
    default:
        return {2475, 5115};
    }
}

SelectionsWindow::SelectionsWindow(GeneratorGame game, QWidget *parent)
    : QWidget(parent)
    , m_game(game)
{
    setObjectName(QString::fromLatin1(generatorGameSpec(game).selectionsName));
    const QSize size = designSize(game);
    setClientSizeTwips(this, size.width(), size.height());
    setHintClears(this);

    m_box = new QTextEdit(this);
    m_box->setObjectName(QString::fromLatin1(boxName(game)));
    m_box->setFont(sansFont(8.5));
    m_box->setReadOnly(true);
    m_box->setAcceptRichText(false);
    m_box->setLineWrapMode(QTextEdit::NoWrap);
    m_box->setContextMenuPolicy(Qt::NoContextMenu);
    m_box->setTabChangesFocus(true);
    // Leaves a 60-twip margin on each side; for 2475 by 5115 the box is 2355 by 4995.
    placeTwips(m_box, QRect(60, 60, size.width() - 120, size.height() - 120));
    setStateHint(m_box->viewport(), [] { return QString::fromLatin1(CopyHint); });
    // Mouse presses land on the viewport, not on the QTextEdit itself, so the filter watches the
    // viewport.
    m_box->viewport()->installEventFilter(this);
}

SelectionsWindow *SelectionsWindow::open(GeneratorGame game)
{
    const QString name = QString::fromLatin1(generatorGameSpec(game).selectionsName);
    // Checked before show, which loads the window when it is absent; only a newly loaded window
    // gets the new flags.
    const bool fresh = findWindow(name) == nullptr;
    auto *w = qobject_cast<SelectionsWindow *>(registry().show(name));
    if (w && fresh) {
        // A small title bar whose only button is the close box.
        if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(w)) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            // Changing window flags hides the sub-window, so it is shown again.
            sub->show();
        }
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

bool SelectionsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_box->viewport()) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            // Copies on the press only; a right double-click is swallowed without a second copy.
            if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress)
                copyToClipboard();
            if (mouse->button() == Qt::RightButton)
                return true;
        }
        // The release is swallowed too, so the text box never sees any part of a right click.
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SelectionsWindow::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_box->toPlainText());
    showMessage(MessageIcon::Information, QStringLiteral("Copy Made"), QString::fromLatin1(CopyMessage));
}

void SelectionsWindow::closeEvent(QCloseEvent *e)
{
    // Guards against a second close event running the unload steps again.
    if (!m_unloaded) {
        m_unloaded = true;
        // Back to single mode, on the generator only while it is open: a
        // closing selections window never brings a generator back.
        if (auto *generator = qobject_cast<GeneratorWindow *>(
                findWindow(QString::fromLatin1(generatorGameSpec(m_game).windowName))))
            generator->selectionsWindowClosing();
        clearStatus();
        // Closed by its close box: the registry forgets it now, so the next
        // tick of the check box opens a fresh window.
        registry().unload(this);
    }
    // The event is passed on unchanged, so the close always goes through.
    QWidget::closeEvent(e);
}
