/*
 * Builds the program's fixed information windows: the welcome screen, the disclaimer, the About
 * box and the exit screen, laid out in twips with bevelled caption panels and the program icon.
 * The first three derive from FixedScreen, which swallows Esc and ignores window-manager closes;
 * only a button, a timer or the program's own unload dismisses them, and an accepted close runs
 * the screen's unload(). The welcome and exit screens each start a single-shot timer at
 * construction, using the services' screen time. The welcome timer unloads its window, while the
 * exit timer ends the program.
 */
#include "shell/InfoScreens.h"

#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "shell/ProgramIcon.h"

#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

const QString CopyrightNotice = QStringLiteral("Copyright \u00A9 1996  All Rights Reserved");
const QString frmThanks::CreditLine = QStringLiteral("Made in the U.S.A.");

namespace {

// A 3-D caption panel: a raised bevel around a centred caption.
QLabel *panel(QWidget *parent, const QString &name, const QString &caption, int left, int top,
              int width, int height, const QFont &font)
{
    // Created as a child of parent, which deletes it with itself; setGeometryTwips converts the
    // twips to pixels.
    auto *p = new QLabel(caption, parent);
    p->setObjectName(name);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setLineWidth(1);
    p->setAlignment(Qt::AlignCenter);
    p->setFont(font);
    setGeometryTwips(p, left, top, width, height);
    return p;
}

QFont boldFont(qreal pointSize)
{
    QFont f = dialogFont(pointSize);
    f.setBold(true);
    return f;
}

// The program's icon in a box of the given size, optionally with a thin border.
QLabel *iconBox(QWidget *parent, const QString &name, int left, int top, int size, bool border)
{
    // With a border, the pixmap is four pixels smaller than the box, leaving room for the frame
    // line; without one, it fills the box.
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    setGeometryTwips(l, left, top, size, size);
    const int px = twipsToPixels(size) - (border ? 4 : 0);
    l->setPixmap(programIconPixmap(px));
    l->setAlignment(Qt::AlignCenter);
    if (border)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
}

// The border of a window that has no title bar: a raised dialog frame drawn
// around the whole client area, behind the controls.
void dialogBorder(QWidget *window)
{
    // The frame takes the window's rect at this moment, so the client size must already be set.
    // lower() puts it beneath every sibling, and controls created afterwards stack above it.
    auto *frame = new QFrame(window);
    frame->setObjectName(QStringLiteral("border"));
    frame->setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    frame->setGeometry(window->rect());
    frame->lower();
}

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int left,
                    int top, int width, int height)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    setGeometryTwips(b, left, top, width, height);
    return b;
}

} // namespace

// ---------------------------------------------------------------------------
// FixedScreen
// ---------------------------------------------------------------------------

FixedScreen::FixedScreen(Qt::WindowFlags flags, QWidget *parent) : QDialog(parent, flags)
{
    // Children inherit this 8.25-point font unless they set their own.
    setFont(dialogFont(8.25));
}

// Left to QDialog, Esc would reject and close the dialog. Accepting it here swallows the key, and
// every other key goes on to QDialog.
void FixedScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept(); // no control box: Esc closes nothing
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedScreen::closeEvent(QCloseEvent *event)
{
    // spontaneous() is true for closes from outside the program, such as the window manager.
    // Closes requested by the program's own code are not spontaneous and reach unload().
    if (event->spontaneous()) {
        event->ignore(); // the window manager's close (Alt+F4): no control box
        return;
    }
    event->accept(); // the program's own unload: nothing refuses it
    unload();
}

// ---------------------------------------------------------------------------
// Welcome screen
// ---------------------------------------------------------------------------

frmWelcome::frmWelcome(QWidget *parent)
    : FixedScreen(Qt::Dialog | Qt::FramelessWindowHint, parent)
{
    setObjectName(QStringLiteral("frmWelcome"));
    // Must come before dialogBorder, which sizes its frame from the window's rect.
    setClientSizeTwips(this, 3315, 1995);
    dialogBorder(this);

    Panel3D3 = panel(this, QStringLiteral("Panel3D3"), QStringLiteral("Varnel 96"), 660, 60, 1995,
                     495, boldFont(14));
    Image1 = iconBox(this, QStringLiteral("Image1"), 1380, 600, 540, true);
    SSPanel1 = panel(this, QStringLiteral("SSPanel1"), QStringLiteral("Lottery Tracking System"),
                     240, 1260, 2835, 255, boldFont(8.25));
    pnlCopyright = panel(this, QStringLiteral("pnlCopyright"), QString(), 120, 1620, 3075, 255,
                         dialogFont(8.25));
    pnlCopyright->setText(CopyrightNotice);

    // The timer runs from the load: it closes the screen once.
    tmrWelcome = new QTimer(this);
    tmrWelcome->setObjectName(QStringLiteral("tmrWelcome"));
    tmrWelcome->setSingleShot(true);
    tmrWelcome->setTimerType(Qt::PreciseTimer); // never early
    tmrWelcome->setInterval(services().screenTimeMs);
    // The lambda's context is this, so Qt drops the connection if the screen is destroyed first.
    connect(tmrWelcome, &QTimer::timeout, this, [this] { unloadWindow(this); });
    tmrWelcome->start();
}

void frmWelcome::unload()
{
    // Stops a pending timeout so the screen is not unloaded again after an earlier close.
    tmrWelcome->stop();
}

// ---------------------------------------------------------------------------
// Disclaimer
// ---------------------------------------------------------------------------

QStringList frmSplash::disclaimerPieces()
{
    // The pieces are joined with no separator, so each ends with the space before the next. The
    // blanks at the start of the first act as an indent.
    return {
        QStringLiteral("          This program is not affiliated with or endorsed by any local, "),
        QStringLiteral("state or regional lottery commissions. The results "),
        QStringLiteral("generated by this software can be used to assist in making number "),
        QStringLiteral("selections of various lotteries, however, doing so is the sole responsibility "),
        QStringLiteral("of the user. Due to the obvious element of chance involved, there is no "),
        QStringLiteral("guarantee, either explicit or implied, that a winning combination will be produced (see question 6 in the Q and A section of Help). "),
        QStringLiteral("This application was NOT designed to be used as a gambling device. "),
        QStringLiteral("Doing so is a violation of the law."),
    };
}

frmSplash::frmSplash(QWidget *parent)
    : FixedScreen(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint, parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("ATTENTION"));
    setClientSizeTwips(this, 5790, 2370);

    txtSplash = new QTextEdit(this);
    txtSplash->setObjectName(QStringLiteral("txtSplash"));
    txtSplash->setReadOnly(true);
    txtSplash->setFont(dialogFont(8.25));
    // Wrapping at the widget width lets the joined pieces flow as one paragraph.
    txtSplash->setLineWrapMode(QTextEdit::WidgetWidth);
    setGeometryTwips(txtSplash, 60, 60, 5655, 1815);

    cmd3dOK = button(this, QStringLiteral("cmd3dOK"), QStringLiteral("OK"), 2280, 1920, 1215, 390);
    // As the default button, OK is activated by Enter.
    cmd3dOK->setDefault(true);
    connect(cmd3dOK, &QPushButton::clicked, this, [this] { unloadWindow(this); });

    setHintClears(this);

    // Load: the first piece, then the others appended one after the other.
    const QStringList pieces = disclaimerPieces();
    // The first piece replaces any text, then a cursor at the end appends the rest in order,
    // leaving one unbroken paragraph.
    txtSplash->document()->setPlainText(pieces.first());
    QTextCursor cursor(txtSplash->document());
    cursor.movePosition(QTextCursor::End);
    for (qsizetype i = 1; i < pieces.size(); ++i)
        cursor.insertText(pieces[i]);
    // Puts the view back at the top so the text shows from its first line, with focus on OK.
    txtSplash->moveCursor(QTextCursor::Start);
    cmd3dOK->setFocus();
}

// ---------------------------------------------------------------------------
// About box
// ---------------------------------------------------------------------------

frmAbout::frmAbout(QWidget *parent) : FixedScreen(Qt::Dialog | Qt::FramelessWindowHint, parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setClientSizeTwips(this, 3630, 3810);
    dialogBorder(this);

    // No border here, so the icon fills its whole box.
    Picture1 = iconBox(this, QStringLiteral("Picture1"), 1560, 60, 540, false);
    Panel3D1 = panel(this, QStringLiteral("Panel3D1"), QStringLiteral("Varnel 96"), 1200, 660, 1230,
                     315, boldFont(9.75));
    SSPanel1 = panel(this, QStringLiteral("SSPanel1"), QStringLiteral("Lottery Tracking System"),
                     360, 960, 2895, 255, boldFont(8.25));
    pnlCopyright = panel(this, QStringLiteral("pnlCopyright"), QString(), 120, 1260, 3375, 240,
                         dialogFont(8.25));
    pnlCopyright->setText(CopyrightNotice);

    cmdAboutOK = button(this, QStringLiteral("cmdAboutOK"), QStringLiteral("OK"), 1200, 3300, 1155,
                        390);
    cmdAboutOK->setDefault(true);
    connect(cmdAboutOK, &QPushButton::clicked, this, [this] { unloadWindow(this); });
    // Focus starts on OK, and as the default button it also answers Enter.
    cmdAboutOK->setFocus();
}

// ---------------------------------------------------------------------------
// Exit screen
// ---------------------------------------------------------------------------

frmThanks::frmThanks(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    // A plain top-level QWidget rather than a FixedScreen, so it sets the dialog font itself and
    // has no unload hook.
    setObjectName(QStringLiteral("frmThanks"));
    setFont(dialogFont(8.25));
    setClientSizeTwips(this, 4815, 2475);
    dialogBorder(this);

    pnlThanks1 = panel(this, QStringLiteral("pnlThanks1"), QStringLiteral("Varnel 96"), 60, 60,
                       4695, 795, boldFont(18));
    pnlThanks2 = panel(this, QStringLiteral("pnlThanks2"), QStringLiteral("Good Luck on Your Picks"),
                       60, 840, 4695, 795, boldFont(14));
    pnlThanks3 = panel(this, QStringLiteral("pnlThanks3"), CreditLine, 60, 1620, 4695, 795,
                       dialogFont(12));

    // Switched on at the load: ends the program once the screen time is over.
    tmrThanks = new QTimer(this);
    tmrThanks->setObjectName(QStringLiteral("tmrThanks"));
    tmrThanks->setSingleShot(true);
    tmrThanks->setTimerType(Qt::PreciseTimer);
    tmrThanks->setInterval(services().screenTimeMs);
    // The timeout ends the program with code 0 instead of closing the screen.
    connect(tmrThanks, &QTimer::timeout, this, [] { endProgram(0); });
    tmrThanks->start();
}

// Unlike FixedScreen, an accepted close here stops no timer, so a pending timeout still ends the
// program.
void frmThanks::closeEvent(QCloseEvent *event)
{
    // No control box: only the timer ends the screen (with the program).
    if (event->spontaneous())
        event->ignore();
    else
        event->accept();
}
