#include "custom/windows/CustomWindows.h"

#include "generator_windows/GeneratorUi.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTextEdit>

const QString frmCustomMultiple::CopyHint =
    QStringLiteral("Right click this part of the Selections window to copy the contents to the clipboard");
const QString frmCustomMultiple::CopyTitle = QStringLiteral("Copy Made");
const QString frmCustomMultiple::CopyMessage =
    QStringLiteral(" A copy of the multiple selections was placed on the clipboard.");

namespace {
// The window as designed (twips); a batch sets both widths for its range.
constexpr int DesignWidth = 1635;
constexpr int DesignHeight = 5115;
} // namespace

frmCustomMultiple::frmCustomMultiple(QWidget *parent) : QWidget(parent)
{
    setObjectName(CustomWindowNames::Selections);
    setAttribute(Qt::WA_DeleteOnClose);
    setClientSizeTwips(this, DesignWidth, DesignHeight);
    setHintClears(this);

    rtxtCustomMultiple = new QTextEdit(this);
    rtxtCustomMultiple->setObjectName(QStringLiteral("rtxtCustomMultiple"));
    rtxtCustomMultiple->setFont(sansFont(8.5));
    rtxtCustomMultiple->setReadOnly(true);
    rtxtCustomMultiple->setAcceptRichText(false);
    rtxtCustomMultiple->setLineWrapMode(QTextEdit::NoWrap);
    rtxtCustomMultiple->setContextMenuPolicy(Qt::NoContextMenu);
    rtxtCustomMultiple->setTabChangesFocus(true);
    placeTwips(rtxtCustomMultiple, QRect(60, 60, DesignWidth - 120, DesignHeight - 120));
    setStateHint(rtxtCustomMultiple, [] { return CopyHint; });
    setStateHint(rtxtCustomMultiple->viewport(), [] { return CopyHint; });
    rtxtCustomMultiple->viewport()->installEventFilter(this);
}

frmCustomMultiple *frmCustomMultiple::open()
{
    const bool fresh = findWindow(CustomWindowNames::Selections) == nullptr;
    auto *w = qobject_cast<frmCustomMultiple *>(registry().show(CustomWindowNames::Selections));
    if (w && fresh) {
        // A small title bar whose only button is the close box.
        if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(w)) {
            sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
            sub->show();
        }
    }
    return w;
}

void frmCustomMultiple::setWidths(const CustomSelectionsWidths &widths)
{
    // Height and place stay; the MDI frame grows or shrinks with the window.
    QMdiSubWindow *sub = WindowRegistry::subWindowOf(this);
    const int frameExtra = sub ? sub->width() - width() : 0;
    setFixedWidth(twipsToPixels(widths.window));
    if (sub)
        sub->setFixedWidth(width() + frameExtra);
    rtxtCustomMultiple->setFixedWidth(twipsToPixels(widths.box));
}

void frmCustomMultiple::setReport(const QString &report)
{
    // document()->setPlainText keeps no format of an earlier selection.
    rtxtCustomMultiple->document()->setPlainText(report);
}

bool frmCustomMultiple::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == rtxtCustomMultiple->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                if (type == QEvent::MouseButtonPress)
                    copyToClipboard();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmCustomMultiple::copyToClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(rtxtCustomMultiple->toPlainText());
    showMessage(MessageIcon::Information, CopyTitle, CopyMessage);
}

void frmCustomMultiple::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded) {
        m_unloaded = true;
        // Back to single selection, on the Custom window only while it is
        // open: a closing selections window never brings it back.
        if (auto *custom = qobject_cast<frmCustom *>(findWindow(CustomWindowNames::Generator)))
            custom->selectionsWindowClosing();
        clearStatus();
        // Closed by its close box: the registry forgets it now, so the next
        // tick of the check box opens a fresh window.
        registry().unload(this);
    }
    QWidget::closeEvent(e);
}
