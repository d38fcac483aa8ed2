#include "tracker_windows/FindPanel.h"

#include "platform/DialogKit.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/WindowRegistry.h"
#include "tracker/FamilyRows.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerSession.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// What differs between the five panels.
struct FindPanelRow {
    WinnerFamily family;
    const char *caption;
    const char *findBoxName;
    int findBoxLength; // characters the find box takes
    const char *autoFindName;
    const char *highlightName;
    const char *closeName;
    const char *titleGame; // "Pick 3": "Pick 3 Find (Tracker)", "Pick 3 Find (Stats)"
    bool wideFindBox;      // Pick 5, Pick 6 and PowerBall: room for "00-00-00-00-00 (00)"
    int whiteLeft;         // the White option inside its frame
};

const FindPanelRow FindPanelTable[] = {
    {.family = WinnerFamily::Pick3, .caption = "Pick 3 Find/Highlight",
     .findBoxName = "rtxtPick3Find", .findBoxLength = 8, .autoFindName = "cmdPick3HighlightSearch",
     .highlightName = "cmdPick3Highlight", .closeName = "cmdPick3HighExit", .titleGame = "Pick 3", .wideFindBox = false,
     .whiteLeft = 1380},
    {.family = WinnerFamily::Pick4, .caption = "Pick 4 Find/Highlight",
     .findBoxName = "rtxtPick4Find", .findBoxLength = 8, .autoFindName = "cmdPick4HighlightSearch",
     .highlightName = "cmdPick4Highlight", .closeName = "cmdPick4HighExit", .titleGame = "Pick 4", .wideFindBox = false,
     .whiteLeft = 1380},
    {.family = WinnerFamily::Power, .caption = "PowerBall Find/Highlight",
     .findBoxName = "rtxtPowerFind", .findBoxLength = 20, .autoFindName = "cmdPowerHighlightSearch",
     .highlightName = "cmdPowerHighlight", .closeName = "cmdPowerHighExit", .titleGame = "PowerBall", .wideFindBox = true,
     .whiteLeft = 1380},
    {.family = WinnerFamily::Pick5, .caption = "Pick 5 Find/Highlight",
     .findBoxName = "rtxtPick5Find", .findBoxLength = 20, .autoFindName = "cmdPick5HighlightSearch",
     .highlightName = "cmdPick5Highlight", .closeName = "cmdPick5HighExit", .titleGame = "Pick 5", .wideFindBox = true,
     .whiteLeft = 1440},
    {.family = WinnerFamily::Pick6, .caption = "Pick 6 Find/Highlight",
     .findBoxName = "rtxtPick6Find", .findBoxLength = 20, .autoFindName = "cmdPick6HighlightSearch",
     .highlightName = "cmdPick6Highlight", .closeName = "cmdPick6HighExit", .titleGame = "Pick 6", .wideFindBox = true,
     .whiteLeft = 1380},
};

const FindPanelRow &rowOf(WinnerFamily family)
{
    return familyRow(FindPanelTable, family);
}

// Inner size in twips: the Close button ends 60 twips from the right edge and
// the button row 60 twips from the bottom.
constexpr int PanelWidth = 4170;
constexpr int PanelHeight = 2115;

constexpr Kit::Font ControlFont = Kit::regular(8.25);
constexpr Kit::Font FindBoxFont = Kit::regular(9.75);

namespace Texts {
const char *const FindBoxHint = "Enter/change the number you want to search for then press the enter key for Auto Find";
const char *const ColourFrameHint = "Highlighting colors. Choosing white \"hides\" the numbers and black restores them";
const char *const TrackerHint = "Click here to search for numbers in the the Tracker display ";
const char *const StatsHint = "Click here to search for numbers in the the Stats display ";
const char *const AutoFindHint = "This automatically finds and highlights the numbers you're searching for";
const char *const HighlightHint =
    "Press the left mouse button and drag the cursor over what you want highlighted then click this";
const char *const CloseHint = "Closes the Find/Highlight panel";

const char *const StatsClosedMessage =
    "You have to open the Stats window first. Click on \"Compile Stats\" then try it again.";
const char *const StatsClosedTitle = "Watch Out";
const char *const NothingToHighlight = "There nothing in the display area to highlight";
const char *const NothingToSearch = "There nothing in the display area to search for";
const char *const NothingTitle = "No Can Do";
const char *const NoFindText = "Can't find it if you don't enter it";
const char *const NoFindTextTitle = "Don't be Cute";
const char *const CannotSearchStats =
    "You can't search the Stats window if it isn't open. Click \"Compile Stats\" then try it again.";
const char *const CannotSearchStatsTitle = "Hold On There";
const char *const Completed = "Search Completed!";
} // namespace Texts

} // namespace

FindPanel::FindPanel(WinnerFamily family, TrackerSession &session, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
    , m_session(session)
{
    const FindPanelRow &row = rowOf(family);
    setObjectName(nameOf(family));
    setWindowTitle(QString::fromLatin1(row.caption));
    setFont(Kit::qfont(ControlFont));
    setClientSizeTwips(this, PanelWidth, PanelHeight);
    setHintClears(this);

    const QRect findBoxPlace = row.wideFindBox ? QRect(960, 60, 2235, 375) : QRect(1560, 60, 1035, 375);
    m_findBox = Kit::textBox(this, QString::fromLatin1(row.findBoxName), QString(), findBoxPlace, FindBoxFont);
    m_findBox->setMaxLength(row.findBoxLength);
    m_findBox->setAccessibleName(QString::fromLatin1(row.caption)); // it has no label of its own

    QGroupBox *placeFrame = Kit::frame(this, QStringLiteral("SSFrame2"), QStringLiteral("Look In"), QRect(60, 480, 1215, 1035),
                              ControlFont);
    m_tracker = Kit::option(placeFrame, QStringLiteral("optHighlightTracker"), QStringLiteral("Tracker"),
                            QRect(180, 300, 975, 255), ControlFont);
    m_stats = Kit::option(placeFrame, QStringLiteral("optHighlightStats"), QStringLiteral("Stats"),
                          QRect(180, 660, 975, 255), ControlFont);

    QGroupBox *colourFrame = Kit::frame(this, QStringLiteral("SSFrame1"), QStringLiteral("Highlight Color"),
                               QRect(1380, 480, 2715, 1035), ControlFont);
    m_red = Kit::option(colourFrame, QStringLiteral("optHighlightRed"), QStringLiteral("Red"),
                        QRect(180, 300, 735, 255), ControlFont);
    m_blue = Kit::option(colourFrame, QStringLiteral("optHighlightBlue"), QStringLiteral("Blue"),
                         QRect(960, 300, 690, 255), ControlFont);
    // The Magenta option keeps its old name: it never gave green.
    m_magenta = Kit::option(colourFrame, QStringLiteral("optHighlightGreen"), QStringLiteral("Magenta"),
                            QRect(1680, 300, 975, 255), ControlFont);
    m_black = Kit::option(colourFrame, QStringLiteral("optHighlightBlack"), QStringLiteral("Black"),
                          QRect(600, 660, 735, 255), ControlFont);
    m_white = Kit::option(colourFrame, QStringLiteral("optHighlightWhite"), QStringLiteral("White"),
                          QRect(row.whiteLeft, 660, 855, 255), ControlFont);

    m_autoFind = Kit::button(this, QString::fromLatin1(row.autoFindName), QStringLiteral("Auto Find"),
                             QRect(60, 1620, 1170, 435), ControlFont);
    m_highlight = Kit::button(this, QString::fromLatin1(row.highlightName), QStringLiteral("Manual Highlight"),
                              QRect(1380, 1620, 1410, 435), ControlFont);
    m_close = Kit::button(this, QString::fromLatin1(row.closeName), QStringLiteral("Close"),
                          QRect(2940, 1620, 1170, 435), ControlFont);
    // Outside a dialog no button is a default one: Enter on a focused button
    // clicks that button, once.
    for (QPushButton *b : {m_autoFind, m_highlight, m_close})
        b->setAutoDefault(true);

    // The find box first: it holds the focus when the panel opens.
    setTabOrder(m_findBox, m_tracker);
    setTabOrder(m_tracker, m_stats);
    setTabOrder(m_stats, m_red);
    setTabOrder(m_red, m_blue);
    setTabOrder(m_blue, m_magenta);
    setTabOrder(m_magenta, m_black);
    setTabOrder(m_black, m_white);
    setTabOrder(m_white, m_autoFind);
    setTabOrder(m_autoFind, m_highlight);
    setTabOrder(m_highlight, m_close);
    setFocusProxy(m_findBox);

    setHint(m_findBox, QString::fromLatin1(Texts::FindBoxHint));
    setHint(colourFrame, QString::fromLatin1(Texts::ColourFrameHint)); // its options write nothing
    setHintClears(placeFrame);
    setHint(m_tracker, QString::fromLatin1(Texts::TrackerHint));
    setHint(m_stats, QString::fromLatin1(Texts::StatsHint));
    setHint(m_autoFind, QString::fromLatin1(Texts::AutoFindHint));
    setHint(m_highlight, QString::fromLatin1(Texts::HighlightHint));
    setHint(m_close, QString::fromLatin1(Texts::CloseHint));

    // Load: Red and Tracker chosen.
    m_red->setChecked(true);
    m_tracker->setChecked(true);

    // `toggled`, not `clicked`: a choice made any way (keys, accessibility)
    // gets the look-in test.
    connect(m_stats, &QRadioButton::toggled, this, &FindPanel::statsToggled);
    connect(m_findBox, &QLineEdit::returnPressed, this, &FindPanel::autoFind);
    connect(m_autoFind, &QPushButton::clicked, this, &FindPanel::autoFind);
    connect(m_highlight, &QPushButton::clicked, this, &FindPanel::manualHighlight);
    connect(m_close, &QPushButton::clicked, this, [this] { unloadWindow(this); });
}

const QString &FindPanel::nameOf(WinnerFamily family)
{
    return trackerFamily(family).highName;
}

FindPanel *FindPanel::find(WinnerFamily family)
{
    return registry().find<FindPanel>(nameOf(family));
}

QRadioButton *FindPanel::colourOption(HighlightColour colour) const
{
    switch (colour) {
    case HighlightColour::Red: return m_red;
    case HighlightColour::Magenta: return m_magenta;
    case HighlightColour::Blue: return m_blue;
    case HighlightColour::White: return m_white;
    case HighlightColour::Black: break;
    }
    return m_black;
}

bool FindPanel::statsOpen() const
{
    // The statistics window tells the session while it is open.
    return m_session.statsOpen();
}

HighlightStyle FindPanel::chosenStyle() const
{
    // Red, Magenta, Blue and White in this order; none of them is Black.
    for (HighlightColour colour :
         {HighlightColour::Red, HighlightColour::Magenta, HighlightColour::Blue, HighlightColour::White})
        if (colourOption(colour)->isChecked())
            return highlightStyle(colour);
    return highlightStyle(HighlightColour::Black);
}

void FindPanel::statsToggled(bool checked)
{
    if (!checked || statsOpen())
        return;
    showMessage(MessageIcon::Exclamation, QString::fromLatin1(Texts::StatsClosedTitle),
                QString::fromLatin1(Texts::StatsClosedMessage));
    m_tracker->setChecked(true);
}

void FindPanel::manualHighlight()
{
    // The listing is looked at whichever place is chosen.
    if (m_session.listingBlank()) {
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(Texts::NothingTitle),
                    QString::fromLatin1(Texts::NothingToHighlight));
        return;
    }
    if (m_tracker->isChecked())
        m_session.markSelection(SessionText::Listing, chosenStyle());
    else if (m_stats->isChecked() && statsOpen())
        m_session.markSelection(SessionText::Report, chosenStyle());
}

void FindPanel::autoFind()
{
    const QString word = m_findBox->text(); // as typed, blanks included
    // The listing is looked at whichever place is chosen.
    if (m_session.listingBlank()) {
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(Texts::NothingTitle),
                    QString::fromLatin1(Texts::NothingToSearch));
        return;
    }
    if (word.isEmpty()) {
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(Texts::NoFindTextTitle),
                    QString::fromLatin1(Texts::NoFindText));
        m_findBox->setFocus();
        return;
    }

    const QString titleGame = QString::fromLatin1(rowOf(m_family).titleGame);
    const TrackerFamily &windows = trackerFamily(m_family);
    SessionText text;
    QString searchedName; // the window that shows the text
    QString title;
    if (m_tracker->isChecked()) {
        text = SessionText::Listing;
        searchedName = windows.windowName;
        title = titleGame + QStringLiteral(" Find (Tracker)");
    } else if (m_stats->isChecked() && statsOpen()) {
        text = SessionText::Report;
        searchedName = windows.statsName;
        title = titleGame + QStringLiteral(" Find (Stats)");
    } else {
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(Texts::CannotSearchStatsTitle),
                    QString::fromLatin1(Texts::CannotSearchStats));
        return;
    }

    // Every search runs from index 1 (the text's first character, a blank,
    // is never part of a match) to the end: each Find one character after the
    // start of the last match, and the style goes on the selection then
    // standing: each match, and once more the last one. All of it is one edit
    // of the display, which then shows the last match selected.
    constexpr int FirstFindAt = 1;
    m_session.markAll(text, word, FirstFindAt, chosenStyle());
    showMessage(MessageIcon::Information, title, QString::fromLatin1(Texts::Completed));
    // The window searched comes forward with the focus in its text, where the
    // last match stands selected. Looked up again: it may have gone while the
    // message was up (and the session with it, when it was the tracker).
    if (QWidget *searched = registry().find(searchedName)) {
        activateChild(searched);
        m_session.focusText(text);
    } else if (registry().isOpen(this)) {
        // The window searched went while the message was up: back to the
        // find box.
        activateChild(this);
        m_findBox->setFocus();
    }
}

void FindPanel::closeEvent(QCloseEvent *e)
{
    if (!m_unloaded) {
        m_unloaded = true;
        clearStatus();
        // Closed by its close box: the registry forgets it now, so the next
        // Find/Highlight click loads a fresh panel.
        registry().unload(this);
    }
    QWidget::closeEvent(e);
}

void registerFindPanels(const OpenSession &sessionOf)
{
    WindowRegistry &r = registry();
    for (const FindPanelRow &row : FindPanelTable) {
        const WinnerFamily family = row.family;
        r.registerFactory(FindPanel::nameOf(family), {.placement = Placement::TopEdgeCentredAcross, .closeBox = true},
                          [family, sessionOf]() -> QWidget * {
                              TrackerSession *session = sessionOf(family);
                              return session ? new FindPanel(family, *session) : nullptr;
                          });
    }
}
