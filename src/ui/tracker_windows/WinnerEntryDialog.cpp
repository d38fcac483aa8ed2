#include "tracker_windows/WinnerEntryDialog.h"

#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "platform/WindowNames.h"
#include <QMainWindow> // before the registry header, which needs the complete types
#include <QMdiArea>
#include "platform/WindowRegistry.h"
#include "tracker/WinnerEdits.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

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
struct EntryDialogSpec {
    WinnerFamily family;
    const char *caption; // nullptr: the tracker sets the variant's
    const char *prefix;  // "Pick3": mskPick3Entry, cmdPick3StatEntryOK ...
    int length;          // characters of one draw
    QSize size;
    QRect box;
    QRect note;          // empty: no note panel
    int addTop;
    int rowTop;          // the Remove First, Remove Last and Close row
    int removeLastWidth;
    const char *wrongLength;
    const char *example;
};

const std::array<EntryDialogSpec, 5> Specs{{
    {WinnerFamily::Pick3, "Pick 3 Winner Add/Remove", "Pick3", 3, {4065, 1695}, {1800, 60, 435, 375}, {}, 540,
     1200, 1170, "You haven't entered enough digits (there must be a total of 3).",
     " For example, enter 1-2-3 simply as 123."},
    {WinnerFamily::Pick4, "Pick 4 Winner Add/Remove", "Pick4", 4, {4065, 1695}, {1740, 60, 555, 375}, {}, 540,
     1200, 1170, "You haven't entered enough digits (there must be a total of 4).",
     " For example, enter 1-2-3-4 simply as 1234."},
    {WinnerFamily::Power, "PowerBall Winner Add/Remove", "Power", 12, {4065, 2010}, {1320, 60, 1395, 375},
     {600, 480, 2835, 255}, 840, 1500, 1155,
     "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of single "
     "digits). The PowerBall must be the LAST two entered.",
     " For example, enter 01-09-12-24-30 (22) simply as 010912243022. Make sure the PowerBall is the LAST two "
     "digits entered."},
    {WinnerFamily::Pick5, nullptr, "Pick5", 10, {4065, 2010}, {1410, 60, 1215, 375}, {660, 480, 2715, 255}, 840,
     1500, 1170,
     "You haven't entered enough digits (there must be a total of 10 which includes a \"0\" in front of single "
     "digits).",
     " For example, enter 01-09-12-19-24 simply as 0109121924."},
    {WinnerFamily::Pick6, nullptr, "Pick6", 12, {4065, 2010}, {1320, 60, 1395, 375}, {660, 480, 2715, 255}, 840,
     1500, 1170,
     "You haven't entered enough digits (there must be a total of 12 which includes a \"0\" in front of single "
     "digits).",
     " For example, enter 01-09-12-19-24-30 simply as 010912192430."},
}};

const EntryDialogSpec &specOf(WinnerFamily family)
{
    for (const EntryDialogSpec &s : Specs)
        if (s.family == family)
            return s;
    return Specs.front();
}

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

WinnerEntryDialog::WinnerEntryDialog(WinnerFamily family, QWidget *parent)
    : ButtonsOnlyDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                    | Qt::WindowCloseButtonHint)
    , m_family(family)
{
    const EntryDialogSpec &s = specOf(family);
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
    m_box->setMaxLength(s.length);
    Kit::nameAfterCaption(m_box, this, QStringLiteral("Winner Add/Remove"));
    {
        // Room for a whole draw: the digits, the box's inner margins, frame and cursor.
        QStyleOptionFrame option;
        option.initFrom(m_box);
        const int frame = m_box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, m_box);
        const int digits = qCeil(m_box->fontMetrics().horizontalAdvance(QString(s.length, u'0')));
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
}

void WinnerEntryDialog::closeEvent(QCloseEvent *event)
{
    // The title bar's close box is a way out, as "Close" is.
    if (!isLeaving() && !registry().isUnloading(this))
        leave();
    ButtonsOnlyDialog::closeEvent(event);
}

void WinnerEntryDialog::refuse(const QString &title, const QString &text)
{
    showMessage(MessageIcon::Exclamation, title, text);
    m_box->setFocus();
}

void WinnerEntryDialog::add()
{
    const EntryDialogSpec &s = specOf(m_family);
    const QString draw = m_box->text();
    switch (CheckWinnerEntry(draw, s.length)) {
    case EntryCheck::Empty:
        refuse(QString::fromLatin1(EmptyTitle), QString::fromLatin1(EmptyMessage));
        return;
    case EntryCheck::WrongLength:
        refuse(QString::fromLatin1(EntryErrorTitle), QString::fromLatin1(s.wrongLength));
        return;
    case EntryCheck::NotDigits:
        // The message first, while the box still shows what was refused.
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(EntryErrorTitle),
                    QString::fromLatin1(DigitsMessage) + QString::fromLatin1(s.example));
        m_box->clear();
        m_box->setFocus();
        return;
    case EntryCheck::Ok:
        break;
    }
    if (m_tracker) {
        if (WinnerList *list = m_tracker->currentList()) {
            MakeRoomForWinner(*list);
            m_tracker->storeAndShow(draw);
        }
    }
    m_box->clear();
    m_box->setFocus();
}

void WinnerEntryDialog::removeFirst()
{
    // The box's text is not stored: only Add stores a (tested) draw.
    if (m_tracker) {
        if (WinnerList *list = m_tracker->currentList()) {
            RemoveFirstWinner(*list);
            m_tracker->showListing();
        }
    }
    m_box->setFocus();
}

void WinnerEntryDialog::removeLast()
{
    if (m_tracker) {
        if (WinnerList *list = m_tracker->currentList()) {
            RemoveLastWinner(*list);
            m_tracker->showListing();
        }
    }
    m_box->setFocus();
}

void registerWinnerEntryDialogs()
{
    WindowRegistry &r = registry();
    const WindowOptions dialog{WindowKind::TopLevel, Placement::CentredOnMain, true, /*unloadClearsStatus=*/false};
    for (const EntryDialogSpec &s : Specs) {
        const WinnerFamily family = s.family;
        r.registerFactory(trackerFamily(family).entryName, dialog, [family] { return new WinnerEntryDialog(family); });
    }
}
