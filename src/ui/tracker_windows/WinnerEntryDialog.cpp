#include "tracker_windows/WinnerEntryDialog.h"

#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "tracker/FamilyRows.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerSession.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>

#include <array>

namespace {

// What differs between the five dialogs. Rectangles are in twips.
struct EntryDialogRow {
    WinnerFamily family;
    const char *caption; // nullptr: the tracker sets the variant's
    const char *prefix;  // "Pick3": mskPick3Entry, cmdPick3StatEntryOK ...
    QSize size;
    QRect box;
    QRect note;          // empty: no note panel
    int addTop;
    int rowTop;          // the Remove First, Remove Last and Close row
    int removeLastWidth;
};

const std::array<EntryDialogRow, 5> EntryDialogTable{{
    {.family = WinnerFamily::Pick3, .caption = "Pick 3 Winner Add/Remove", .prefix = "Pick3",
     .size = {4065, 1695}, .box = {1800, 60, 435, 375}, .note = {}, .addTop = 540, .rowTop = 1200,
     .removeLastWidth = 1170},
    {.family = WinnerFamily::Pick4, .caption = "Pick 4 Winner Add/Remove", .prefix = "Pick4",
     .size = {4065, 1695}, .box = {1740, 60, 555, 375}, .note = {}, .addTop = 540, .rowTop = 1200,
     .removeLastWidth = 1170},
    {.family = WinnerFamily::Power, .caption = "PowerBall Winner Add/Remove", .prefix = "Power",
     .size = {4065, 2010}, .box = {1320, 60, 1395, 375}, .note = {600, 480, 2835, 255}, .addTop = 840,
     .rowTop = 1500, .removeLastWidth = 1155},
    {.family = WinnerFamily::Pick5, .caption = nullptr, .prefix = "Pick5", .size = {4065, 2010},
     .box = {1410, 60, 1215, 375}, .note = {660, 480, 2715, 255}, .addTop = 840, .rowTop = 1500,
     .removeLastWidth = 1170},
    {.family = WinnerFamily::Pick6, .caption = nullptr, .prefix = "Pick6", .size = {4065, 2010},
     .box = {1320, 60, 1395, 375}, .note = {660, 480, 2715, 255}, .addTop = 840, .rowTop = 1500,
     .removeLastWidth = 1170},
}};

// Our stand-in face is wider than the original's: a control that could not
// show its whole text grows to the width it needs, about the same centre.
void growAboutCentre(QWidget *w, int needed)
{
    if (needed <= w->width())
        return;
    const int centre = w->x() + w->width() / 2;
    w->setGeometry(centre - needed / 2, w->y(), needed, w->height());
}

constexpr const char *BoxHint = "Enter only numbers; no spaces or other separators allowed";
constexpr const char *AddHint = "Click this to add the numbers to the Tracker display or just press the enter key";
constexpr const char *RemoveFirstHint =
    "This removes the first (oldest) entry with each click. If it wasn't saved prior to this it will be DELETED";
constexpr const char *RemoveLastHint =
    "This removes the last (newest) entry with each click. If it wasn't saved prior to this it will be DELETED";
constexpr const char *CloseHint = "This cancels the operation and closes the panel";

} // namespace

WinnerEntryDialog::WinnerEntryDialog(WinnerFamily family, TrackerSession &session, QWidget *parent)
    : ButtonsOnlyDialog(parent, Qt::Tool | Qt::FramelessWindowHint) // its title bar is drawn (below)
    , m_family(family)
    , m_session(&session)
{
    const EntryDialogRow &s = familyRow(EntryDialogTable, family);
    const int length = listingLayout(family).entryLength; // characters of one draw
    const QString prefix = QString::fromLatin1(s.prefix);
    setObjectName(trackerFamily(family).entryName);
    if (s.caption)
        setWindowTitle(QString::fromLatin1(s.caption));
    setFont(sansFont(8.25, true));
    setClientSizeTwips(this, s.size.width(), s.size.height());
    setHintClears(this);

    // A plain box: no mask; a longer paste is cut to the draw's length.
    m_box = Kit::textBox(this, QStringLiteral("msk") + prefix + QStringLiteral("Entry"), QString(), s.box,
                         Kit::regular(9.75));
    m_box->setMaxLength(length);
    Kit::nameAfterCaption(m_box, this, QStringLiteral("Winner Add/Remove"));
    {
        // Room for a whole draw: the digits, the box's inner margins, frame and cursor.
        QStyleOptionFrame option;
        option.initFrom(m_box);
        const int frame = m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_box);
        const int digits = qCeil(m_box->fontMetrics().horizontalAdvance(QString(length, u'0')));
        growAboutCentre(m_box, digits + 2 * frame + 4 + 2);
    }
    setHint(m_box, QString::fromLatin1(BoxHint));

    if (!s.note.isEmpty()) {
        QLabel *note = Kit::panel(this, QStringLiteral("SSPanel1"), QString::fromLatin1(NoteCaption), s.note,
                                  Kit::bold(8.25));
        growAboutCentre(note, note->sizeHint().width());
        setHintClears(note);
    }

    m_add = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("StatEntryOK"), QStringLiteral("Add"),
                        QRect(1440, s.addTop, 1170, 435));
    m_removeFirst = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("UndoFirst"),
                                QStringLiteral("Remove First"), QRect(60, s.rowTop, 1170, 435));
    m_removeLast = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("StatEntryUndo"),
                               QStringLiteral("Remove Last"), QRect(1440, s.rowTop, s.removeLastWidth, 435));
    m_close = Kit::button(this, QStringLiteral("cmd") + prefix + QStringLiteral("StatEntryCancel"),
                          QStringLiteral("Close"), QRect(2820, s.rowTop, 1170, 435));
    setHint(m_add, QString::fromLatin1(AddHint));
    setHint(m_removeFirst, QString::fromLatin1(RemoveFirstHint));
    setHint(m_removeLast, QString::fromLatin1(RemoveLastHint));
    setHint(m_close, QString::fromLatin1(CloseHint));

    setTabOrder(m_box, m_add);
    setTabOrder(m_add, m_removeFirst);
    setTabOrder(m_removeFirst, m_removeLast);
    setTabOrder(m_removeLast, m_close);

    // Enter in the box clicks Add, once.
    setEnterButton(m_add);
    onClick(m_add, [this] { add(); });
    onClick(m_removeFirst, [this] { removeFirst(); });
    onClick(m_removeLast, [this] { removeLast(); });
    onClick(m_close, [this] { leave(); });

    m_box->setFocus();

    // A tool window's border: its caption and the close box, no minimise or
    // maximise button (which a window manager would add, leaving the caption
    // no room).
    drawOwnTitleBar(this, TitleBarKind::ToolWindow);
}

void WinnerEntryDialog::closeEvent(QCloseEvent *event)
{
    // The title bar's close box is a way out, as "Close" is.
    if (!isLeaving() && !registry().isUnloading(this))
        leave();
    ButtonsOnlyDialog::closeEvent(event);
}

void WinnerEntryDialog::add()
{
    if (!m_session)
        return; // its tracker is gone (it closes this dialog first)
    const QString typed = m_box->text();
    const auto refusal = m_session->add(typed);
    if (refusal) {
        // The message first, while the box still shows what was refused.
        showMessage(MessageIcon::Exclamation, refusal->title, refusal->text);
        if (refusal->clearsBox)
            m_box->clear();
        m_box->setFocus();
        return;
    }
    m_box->clear();
    m_box->setFocus();
}

void WinnerEntryDialog::removeFirst()
{
    // The box's text is not stored: only Add stores a (tested) draw.
    if (m_session)
        m_session->removeFirst();
    m_box->setFocus();
}

void WinnerEntryDialog::removeLast()
{
    if (m_session)
        m_session->removeLast();
    m_box->setFocus();
}

void registerWinnerEntryDialogs(const OpenSession &sessionOf)
{
    WindowRegistry &r = registry();
    const WindowOptions dialog{WindowKind::TopLevel, Placement::CentredOnMain, true, /*unloadClearsStatus=*/false};
    for (const EntryDialogRow &s : EntryDialogTable) {
        const WinnerFamily family = s.family;
        r.registerFactory(trackerFamily(family).entryName, dialog,
                          [family, sessionOf]() -> QWidget * {
                              TrackerSession *session = sessionOf(family);
                              return session ? new WinnerEntryDialog(family, *session) : nullptr;
                          });
    }
}
