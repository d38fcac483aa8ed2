#include "tracker_windows/TrackerWindow.h"

#include "listings/WinnersListing.h"
#include "reports/StatsReports.h"
#include "platform/Clock.h"
#include "platform/DialogKit.h"
#include "platform/HistoryWait.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/TextDisplays.h"
#include "platform/WindowNames.h"
#include "platform/WindowRegistry.h"
#include "state/ProgramState.h"
#include "tracker/WinnerHistory.h"
#include "tracker_windows/FindPanel.h"
#include "tracker_windows/StatsWindow.h"
#include "tracker_windows/TextFit.h"
#include "tracker_windows/TextMarks.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerSession.h"
#include "tracker_windows/WinnerEntryDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QTextEdit>

namespace {

QPushButton *makeButton(QWidget *parent, const QString &name, const char *caption, int left, int top)
{
    return Kit::button(parent, name, QString::fromLatin1(caption), QRect(left, top, 1410, 435));
}

} // namespace

TrackerWindow::TrackerWindow(WinnerFamily family, QWidget *parent)
    : QWidget(parent)
    , m_family(family)
    , m_session(new TrackerSession(family, this))
{
    setObjectName(spec().windowName);
    setWindowTitle(spec().caption);
    buildControls();
    load();
}

TrackerWindow::~TrackerWindow()
{
    Q_ASSERT(m_fileWork == 0); // closeEvent refuses while the file is read or written
}

const TrackerFamily &TrackerWindow::spec() const
{
    return trackerFamily(m_family);
}

TrackerWindow *TrackerWindow::find(WinnerFamily family)
{
    return registry().find<TrackerWindow>(trackerFamily(family).windowName);
}

void TrackerWindow::buildControls()
{
    using namespace TrackerTexts;
    const TrackerFamily &s = spec();
    setFont(sansFont(8.25, true));
    setClientSizeTwips(this, s.width, s.height);
    setHintClears(this);

    // The listing: plain text in the face whose blanks line its columns up,
    // black on white whatever the desktop's colours; only the listing writes it.
    m_display = Kit::textDisplay(this, {.name = s.displayName,
                                        .untitled = QStringLiteral("Statistic-Tracker"),
                                        .twips = QRect(60, 60, s.displayWidth, 3855),
                                        .blackOnWhite = true,
                                        .hint = QString::fromLatin1(DisplayHint),
                                        .copyMessage = QString::fromLatin1(TrackerTexts::CopyMessage)});
    fitListingFont(); // to the placed display

    m_add = makeButton(this, s.addName, "Add/Remove", s.buttonLeft, 60);
    m_compile = makeButton(this, s.compileName, TrackerTexts::CompileStats, s.buttonLeft, 600);
    m_find = makeButton(this, s.findName, "Find/Highlight", s.buttonLeft, 1140);

    Kit::panel(this, QStringLiteral("SSPanel1"), QString(), QRect(s.buttonLeft, 1980, 1395, 45), Kit::bold(8.25),
               Kit::Edge::Raised);

    m_clear = makeButton(this, s.clearName, "Clear All", s.buttonLeft, 2400);
    m_restore = makeButton(this, s.restoreName, "Restore Entries", s.buttonLeft, 2940);
    m_save = makeButton(this, s.saveName, "Save", s.buttonLeft, 3480);
    m_return = makeButton(this, s.returnName, "Return to Game", s.returnLeft, 4020);

    m_modified = Kit::panel(this, s.modifiedName, QString(), QRect(s.panelLeft, 4200, 2010, 255), Kit::bold(8.25));

    setHint(m_add, QString::fromLatin1(AddHint));
    // The Compile hint, like its caption, follows whether the statistics are open.
    setStateHint(m_compile, [this] { return QString::fromLatin1(m_session->statsOpen() ? RefreshHint : CompileHint); });
    setHint(m_find, QString::fromLatin1(FindHint));
    setHint(m_clear, QString::fromLatin1(ClearHint));
    setHint(m_restore, s.restoreHint);
    setHint(m_save, QString::fromLatin1(SaveHint));
    setHint(m_return, s.returnHint);
    setHint(m_modified, QString::fromLatin1(ModifiedHint));

    setTabOrder(m_add, m_compile);
    setTabOrder(m_compile, m_find);
    setTabOrder(m_find, m_clear);
    setTabOrder(m_clear, m_restore);
    setTabOrder(m_restore, m_save);
    setTabOrder(m_save, m_return);
    setTabOrder(m_return, m_display);

    // The listing answers the Find/Highlight panel's requests on its own display.
    connect(m_display->document(), &QTextDocument::contentsChanged, this,
            [this] { m_session->setListingBlank(m_display->document()->isEmpty()); });
    connect(m_session, &TrackerSession::markAllRequested, this,
            [this](SessionText text, const QString &word, int from, HighlightStyle style) {
                if (text == SessionText::Listing)
                    markAllInDisplay(m_display, word, from, style);
            });
    connect(m_session, &TrackerSession::markSelectionRequested, this, [this](SessionText text, HighlightStyle style) {
        if (text == SessionText::Listing)
            applyHighlight(m_display, style);
    });
    connect(m_session, &TrackerSession::textFocusRequested, this, [this](SessionText text) {
        if (text == SessionText::Listing)
            m_display->setFocus();
    });
    connect(m_session, &TrackerSession::listChanged, this, &TrackerWindow::showListing);
    connect(m_session, &TrackerSession::statsOpenChanged, this, &TrackerWindow::showCompileCaption);

    onClick(m_compile, &TrackerWindow::compileStats);
    onClick(m_find, &TrackerWindow::showFindPanel);
    onClick(m_add, &TrackerWindow::addRemoveClicked);
    onClick(m_clear, &TrackerWindow::clearAllClicked);
    onClick(m_restore, &TrackerWindow::restoreClicked);
    onClick(m_save, &TrackerWindow::saveClicked);
    // The close itself: not a handler the close waits for.
    connect(m_return, &QPushButton::clicked, this, [this] { unloadWindow(this); });
}

void TrackerWindow::onClick(QPushButton *button, void (TrackerWindow::*handler)())
{
    connect(button, &QPushButton::clicked, this, [this, handler] {
        ++m_handlers;
        const auto done = qScopeGuard([this] { --m_handlers; });
        (this->*handler)();
    });
}

// ---- load, listing, file -------------------------------------------------------

template<typename Call>
auto TrackerWindow::withFile(Call &&call)
{
    ++m_fileWork;
    const auto done = qScopeGuard([this] { --m_fileWork; });
    return whileHistoryWaits(std::forward<Call>(call));
}

void TrackerWindow::load()
{
    const WinnerGame *game = m_session->book().game();
    if (!game)
        return; // no variant chosen: nothing to show
    if (hasVariants(m_family))
        setWindowTitle(trackerCaption(*game));
    // Every opening starts from what the history file holds; an unreadable
    // file opens an empty list.
    m_shownOn = services().clock->now().date();
    if (const auto error = withFile([&] { return m_session->book().load(services().historyFolder, m_shownOn); }))
        reportFailure(TrackerTexts::LoadFailedTitle, *error, Failed::Load);
    setListing(m_session->book().listing(m_shownOn));
    showModified(*game);
}

const WinnerGame *TrackerWindow::currentGame() const
{
    return m_session->book().game();
}

WinnerList *TrackerWindow::currentList() const
{
    return m_session->book().list();
}

void TrackerWindow::showListing()
{
    const QDate today = services().clock->now().date();
    const QString text = m_session->book().listing(today);
    if (text.isEmpty())
        return; // no list: nothing to show
    m_shownOn = today;
    setListing(text);
}

void TrackerWindow::setListing(const QString &text)
{
    // A new text whole: no highlight of the Find panel survives it (the
    // document's own setPlainText keeps no earlier format). Shown from its top.
    m_display->document()->setPlainText(text);
    m_display->moveCursor(QTextCursor::Start);
}

void TrackerWindow::fitListingFont()
{
    // The listing lines its columns up by runs of blanks in the display's
    // face. Our stand-in face is wider than the original's, so the wide
    // listings (PowerBall, Pick 5, Pick 6) take a slightly smaller size, the
    // largest in quarter points from 8.5 down to 6 at which a full list fits
    // the display without scrolling. The answer depends only on the family,
    // the face and the display's size: it is worked out once per run.
    const qreal margins = 2 * m_display->frameWidth() + 2 * m_display->document()->documentMargin() + 2;
    const qreal roomAcross = m_display->width() - margins;
    const qreal roomDown = m_display->height() - margins;
    const QString key = QStringLiteral("%1/%2/%3x%4")
                            .arg(int(m_family))
                            .arg(listingFont(ListingSizes::Largest).family())
                            .arg(roomAcross)
                            .arg(roomDown);
    static QHash<QString, qreal> fitted;
    if (const auto it = fitted.constFind(key); it != fitted.constEnd()) {
        m_display->setFont(listingFont(*it));
        return;
    }

    const WinnerGame *sample = nullptr;
    for (const WinnerGame &g : winnerGames())
        if (g.family == m_family && !sample)
            sample = &g;
    if (!sample)
        return;
    const qreal points = ListingSizes::points(fittedListingStep(fullListing(*sample), roomAcross, roomDown));
    fitted.insert(key, points);
    m_display->setFont(listingFont(points));
}

void TrackerWindow::showModified(const WinnerGame &game)
{
    const std::optional<QDateTime> modified = historyFileModified(services().historyFolder, game);
    if (!modified) {
        m_modified->clear();
        return;
    }
    m_modified->setText(shortDateText(modified->date()) + QLatin1Char(' ') + timeText(modified->time()));
}

bool TrackerWindow::saveWinners(const WinnerGame &game, SaveCall call)
{
    using namespace TrackerTexts;
    WinnerBook &book = m_session->book();
    if (!book.list())
        return false;
    // At close, what keeps the tracker open is said with the message.
    const QString staysOpen = call == SaveCall::Closing ? QStringLiteral("\n\n") + QString::fromLatin1(StillInTracker)
                                                        : QString();
    auto error = withFile([&] { return book.save(services().historyFolder, m_shownOn); });
    if (error && error->changedOnDisk) {
        // Someone else's draws are in the file: replaced only when the user says so.
        const QString question = QString::fromLatin1(ChangedOnDiskQuestion).arg(game.fileName)
            + (call == SaveCall::Closing ? QStringLiteral("\n\n") + QString::fromLatin1(NoKeepsTrackerOpen)
                                         : QString());
        if (showMessage(MessageIcon::Exclamation, QString::fromLatin1(QuestionTitle), question,
                        MessageButtons::YesNo, MessageAnswer::No)
            != MessageAnswer::Yes)
            return false;
        error = withFile([&] { return book.save(services().historyFolder, m_shownOn, WhenChanged::Replace); });
    }
    if (error && error->written) {
        // Saved: only the folder's sync failed afterwards, which the user is told.
        showMessage(MessageIcon::Exclamation, QStringLiteral("Varnel 96"),
                    QString::fromLatin1(SavedUnsyncedMessage).arg(error->fileName) + QStringLiteral("\n\n")
                        + error->reason);
        return true;
    }
    if (error) {
        // What to do depends on why: saving again does not help with draws the
        // Tracker never read, and a lock kept too long may be gone in a moment.
        const char *advice = error->unread  ? UnreadDrawsKept
            : !error->locked                 ? nullptr
            : call == SaveCall::Closing      ? LockedCloseRetry
                                             : LockedSaveRetry;
        reportFailure(SaveFailedTitle, *error, Failed::Save,
                      advice ? QStringLiteral("\n\n") + QString::fromLatin1(advice) : staysOpen);
        return false;
    }
    return true;
}

void TrackerWindow::reportFailure(const char *title, const HistoryFileError &error, Failed what,
                                  const QString &more)
{
    const QString text[] = {
        QStringLiteral("The history file \"%1\" could not be read; the Tracker shows no draws from it."),
        QStringLiteral("The history file \"%1\" could not be read again; the Tracker shows what it showed "
                       "before."),
        QStringLiteral("The history file \"%1\" could not be saved: the file still holds the draws it had."),
    };
    // A load that another program's lock kept out may be tried again.
    const QString retry = error.locked && what != Failed::Save
        ? QStringLiteral("\n\n") + QString::fromLatin1(TrackerTexts::LockedReadRetry)
        : QString();
    showMessage(MessageIcon::Exclamation, QString::fromLatin1(title),
                text[int(what)].arg(error.fileName) + QStringLiteral("\n\n") + error.reason + retry + more);
}

// ---- buttons -----------------------------------------------------------------------

void TrackerWindow::addRemoveClicked()
{
    const TrackerFamily &s = spec();
    QWidget *dialog = registry().window(s.entryName, [this] { return new WinnerEntryDialog(m_family, *m_session); });
    if (!dialog)
        return;
    const WinnerGame *game = currentGame();
    if (game && hasVariants(m_family))
        dialog->setWindowTitle(entryDialogCaption(*game));
    // Modal: returns once the dialog has closed; its edits came back as listChanged.
    registry().showModal(s.entryName);
}

void TrackerWindow::clearAllClicked()
{
    using namespace TrackerTexts;
    if (showMessage(MessageIcon::Exclamation, QString::fromLatin1(QuestionTitle), QString::fromLatin1(ClearAllQuestion),
                    MessageButtons::YesNo, MessageAnswer::No)
        != MessageAnswer::Yes)
        return;
    if (m_session->book().list())
        m_session->clear();
}

void TrackerWindow::restoreClicked()
{
    WinnerBook &book = m_session->book();
    if (!book.list())
        return;
    m_shownOn = services().clock->now().date();
    if (const auto error = withFile([&] { return book.restore(services().historyFolder, m_shownOn); }))
        reportFailure(TrackerTexts::LoadFailedTitle, *error, Failed::Restore);
    m_session->touch();
}

void TrackerWindow::saveClicked()
{
    const WinnerGame *game = currentGame();
    if (!game)
        return;
    // A failed save is reported and changes neither the panel nor the saved
    // copy: closing still asks.
    if (!saveWinners(*game, SaveCall::Button))
        return;
    showModified(*game);
}

void TrackerWindow::showCompileCaption(bool statsOpen)
{
    m_compile->setText(QString::fromLatin1(statsOpen ? TrackerTexts::RefreshStats : TrackerTexts::CompileStats));
}

// ---- statistics and Find/Highlight ---------------------------------------------------

namespace {

// The family's statistics window, loaded with the session when it is not
// open; nullptr while the program ends.
QWidget *openStatsWindow(const TrackerFamily &family, TrackerSession &session)
{
    return registry().show(family.statsName, [&] { return new StatsWindow(family.family, session); });
}

// The family's Find/Highlight panel in front, with the focus: a new one (made
// with the session) with its find box focused, an open one as the user left it.
void openFindPanel(const TrackerFamily &family, TrackerSession &session)
{
    const bool fresh = registry().find(family.highName) == nullptr;
    QWidget *panel = registry().show(family.highName, [&] { return new FindPanel(family.family, session); });
    if (!panel)
        return;
    if (fresh) {
        activateChild(panel); // a new panel: the focus in its find box
    } else if (QMdiSubWindow *sub = WindowRegistry::subWindowOf(panel)) {
        // An open panel comes forward as the user left it, its focus where it was.
        if (QMdiArea *area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
}

} // namespace

void TrackerWindow::compileStats()
{
    // With at least one draw in the current game's list, opens the statistics
    // window when it is closed, writes the game's report into it and gives it
    // the focus; with none, says "Whoops" and changes nothing. A Pick 5 or
    // Pick 6 code outside its family does nothing at all.
    const WinnerGame *game = currentGame();
    if (!game)
        return;
    const WinnerList *list = currentList();
    if (!list || CountWinnerEntries(*list) == 0) {
        showMessage(MessageIcon::Exclamation, QString::fromLatin1(TrackerTexts::NoEntriesTitle),
                    QString::fromLatin1(TrackerTexts::NoEntriesMessage));
        return;
    }
    QWidget *window = m_session->statsOpen() ? registry().find(spec().statsName) : nullptr;
    if (!window) // closed, or said open with no window there: open one
        window = openStatsWindow(spec(), *m_session);
    if (!window)
        return; // the program is ending
    m_session->showReport(CompileStats(statsReportRowOf(*game), *list, services().clock->now(), QLocale()));
    activateChild(window);
}

void TrackerWindow::showFindPanel()
{
    openFindPanel(spec(), *m_session);
}

// ---- close ---------------------------------------------------------------------------

void TrackerWindow::closeEvent(QCloseEvent *e)
{
    if (m_closing || m_fileWork > 0 || m_handlers > 0) {
        // Asked again while its question is up: the close under way decides. Asked
        // while its history file is read or written (its load or save is on the
        // stack, in a wait for another copy's lock), or while a handler of its own
        // runs (its Add/Remove dialog, a question or a box waits in its loop): it
        // stays, so that the window, its session and its book outlive the handler,
        // whoever asked. (Nothing behind a modal window takes a press: see
        // InputRefusal.h; this holds whatever else asks.)
        e->ignore();
        return;
    }
    if (!m_unloaded) {
        using namespace TrackerTexts;
        WinnerBook &book = m_session->book();
        // Unsaved changes are told by the listing's text alone; highlight marks never count.
        m_closing = true;
        const bool save = book.list() && book.changed(m_shownOn)
            && showMessage(MessageIcon::Question, QString::fromLatin1(QuestionTitle),
                           QString::fromLatin1(ChangesQuestion), MessageButtons::YesNo, MessageAnswer::Yes)
                == MessageAnswer::Yes;
        const WinnerGame *game = currentGame();
        const bool saved = !save || !game || saveWinners(*game, SaveCall::Closing);
        m_closing = false;
        if (!saved) {
            // Typed draws leave only by the user's No to the question above:
            // the window stays open with them (and so does the program).
            e->ignore();
            return;
        }
        m_unloaded = true;
        book.forget();
        const TrackerFamily &s = spec();
        unloadWindow(s.entryName);
        unloadWindow(s.statsName);
        unloadWindow(s.highName);
        // While the program ends no window brings up another.
        if (!registry().shuttingDown())
            registry().show(s.generatorName);
        clearStatus();
        // Closed other than through the registry: forget it now.
        unloadWindow(this);
    }
    QWidget::closeEvent(e);
}

// ---- registration ------------------------------------------------------------------

void registerTrackerWindows()
{
    WindowRegistry &r = registry();
    // A tracker whose save at close failed or was declined stays open with its draws.
    const WindowOptions child{.kind = WindowKind::Child, .placement = Placement::CentredOnMain,
                              .keepsUnsavedWork = true};
    for (WinnerFamily family : {WinnerFamily::Pick3, WinnerFamily::Pick4, WinnerFamily::Power, WinnerFamily::Pick5,
                                WinnerFamily::Pick6})
        r.registerFactory(trackerFamily(family).windowName, child, [family] { return new TrackerWindow(family); });

    // The windows a tracker opens, made with its session.
    const OpenSession sessionOf = [](WinnerFamily family) -> TrackerSession * {
        TrackerWindow *tracker = TrackerWindow::find(family);
        return tracker ? tracker->session() : nullptr;
    };
    registerWinnerEntryDialogs(sessionOf);
    registerStatsWindows(sessionOf);
    registerFindPanels(sessionOf);
}
