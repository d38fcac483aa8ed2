// Services, date and time texts, twips and the placement formula, message
// boxes, the help viewer and the status-bar hints.

#include "platform/AccessoryLauncher.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/HelpViewer.h"
#include "platform/MessageService.h"
#include "platform/Placement.h"
#include "platform/Services.h"
#include "platform/StatusHints.h"
#include "platform/TitleBars.h"
#include "listings/WinnerBook.h"
#include "state/ProgramState.h"
#include "common/FileBytes.h"
#include "common/ScriptedDraw.h"
#include "common/TestDoubles.h"
#include "common/WindowTestBase.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QLabel>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A desktop whose style puts icons on dialog buttons (as on X11; the
// offscreen platform puts none).
class IconsOnDialogButtons : public QProxyStyle
{
public:
    // Returns 1 only for the dialog-button icon hint and hands every other hint to the base style.
    // Installed in the message-box look test, it makes that test's check that buttons carry no
    // icons meaningful on platforms whose style draws none.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Removes everything under `top` (not `top` itself) by the system's bytes: names
// that are not UTF-8 do not survive QDir's removal.
bool emptyByBytes(const QByteArray &top)
{
    // The nftw callback skips level 0, the top folder itself, and removes everything else with
    // ::remove, which takes files and empty folders alike. FTW_DEPTH visits a folder's entries
    // before the folder, so each folder is already empty when its turn comes. FTW_PHYS removes
    // links without following them. Any non-zero return stops the walk, so the function then
    // returns false.
    const auto remove = [](const char *path, const struct stat *, int, struct FTW *at) {
        return at->level == 0 ? 0 : ::remove(path);
    };
    return ::nftw(top.constData(), remove, 16, FTW_DEPTH | FTW_PHYS) == 0;
}

} // namespace

// Test slots for the platform layer: service defaults, history-folder tracking by bytes, locale
// texts, twips, placement, message boxes through the double and the real box, the help viewer, the
// launcher, status hints and the scripted draw. Slots that build TestServices work against doubles
// for that object's lifetime, and resetServices brings the real services back.
class TestPlatform : public QObject
{
    Q_OBJECT

    static bool isMessageBox(QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; }

    // Loads the Pick 3 history file of the services' folder, which holds 123, adds
    // 456 and saves, as a tracker does; whether each step went as it should.
    static bool loadAddAndSave()
    {
        // A fixed day, so load and save see the same date on every run.
        const QDate today(2024, 3, 9);
        ProgramState state;
        WinnerBook book(state, WinnerFamily::Pick3);
        // Load and save return a report that is empty on success and carries a reason on failure.
        // The check fails if the load reported anything, if the first entry is not 123, or if add
        // reported a problem.
        const auto loaded = book.load(services().historyFolder, today);
        if (loaded || book.list()->at(0) != QLatin1String("123") || book.add("456")) {
            qWarning() << "load:" << (loaded ? loaded->reason : QString());
            return false;
        }
        // Saved into the same folder the load used, so the written bytes show where that folder is
        // now.
        const auto saved = book.save(services().historyFolder, today);
        if (saved)
            qWarning() << "save:" << saved->reason;
        return !saved;
    }

private slots:
    // After resetServices the defaults are the real implementations, an empty history folder and
    // no draw override.
    void defaultsAreTheRealOnes()
    {
        resetServices();
        QCOMPARE(services().screenTimeMs, 3000);
        QVERIFY(services().historyFolder.isEmpty());
        QVERIFY(!services().drawOverride);
        QVERIFY(dynamic_cast<QtMessageService *>(services().messages));
        QVERIFY(dynamic_cast<SystemClock *>(services().clock));
        QVERIFY(dynamic_cast<DesktopLauncher *>(services().launcher));
        QVERIFY(dynamic_cast<HelpWindowViewer *>(services().help));
        // With an empty folder the file name comes back bare, so it resolves against the current
        // folder. With a folder set, the two are joined with a slash.
        QCOMPARE(historyFilePath("Pick3.vrn"), QString("Pick3.vrn"));
        services().historyFolder = QStringLiteral("/home/user/draws");
        QCOMPARE(historyFilePath("Pick3.vrn"), QString("/home/user/draws/Pick3.vrn"));
        {
            TestServices t;
            QCOMPARE(services().messages, static_cast<MessageService *>(&t.messages));
            QCOMPARE(services().screenTimeMs, 20);
        }
        QVERIFY(dynamic_cast<QtMessageService *>(services().messages));
        QVERIFY(services().historyFolder.isEmpty());
    }

    // The history folder is the current folder, taken at start-up by the bytes of
    // its full path and held open: the history files are loaded and saved there
    // after it has been removed and made again at the same path, after it has been
    // renamed while the program runs, and whatever bytes its name holds.
    void historyFolderIsFollowed_data()
    {
        // The meanwhile column picks what happens to the folder between start-up and the load. The
        // empty value leaves it in place.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("made again") << QByteArray("draws") << "made again";
        QTest::newRow("renamed") << QByteArray("draws") << "renamed";
        QTest::newRow("moved into another folder") << QByteArray("draws") << "moved";
        // The name column holds raw bytes, so non-UTF-8 names reach mkdir and chdir unchanged.
        QTest::newRow("name not UTF-8") << QByteArray("draws \xff\xfe Lotto") << "";
        QTest::newRow("name not UTF-8, renamed") << QByteArray("draws \xe9t\xe9") << "renamed";
    }
    void historyFolderIsFollowed()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, meanwhile);
        // BackHome is declared after top, so it is destroyed first. It empties the tree by bytes
        // before QTemporaryDir removes the top folder, since names that are not UTF-8 do not
        // survive QDir's removal.
        QTemporaryDir top;
        // encodeName gives the local 8-bit bytes, the form every later system call uses.
        const QByteArray topPath = QFile::encodeName(top.path());
        QByteArray folder = topPath + '/' + name;
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        const QByteArray file = "/Pick3.vrn";
        // The destructor restores the previous current folder and the real services, then empties
        // the temporary tree by bytes.
        struct BackHome {
            QByteArray top;
            QString was = QDir::currentPath();
            ~BackHome()
            {
                QDir::setCurrent(was);
                resetServices();
                QVERIFY(emptyByBytes(top));
            }
        } backHome{topPath};
        // Start-up reads the current folder, so the test steps into the new folder before calling
        // readStartupEnvironment.
        QCOMPARE(::chdir(folder.constData()), 0);
        // An empty Pick3.vrn is present at start-up. If open fails it returns -1, close(-1) is
        // non-zero, and the comparison fails.
        QCOMPARE(::close(::open((folder + file).constData(), O_WRONLY | O_CREAT, 0644)), 0);
        resetServices();
        readStartupEnvironment();
        // path() is compared as bytes with the folder as made, so a non-UTF-8 name must come back
        // unchanged.
        QCOMPARE(services().historyFolder.path(), folder);

        if (meanwhile == "made again") {
            // This row uses only an ASCII name, so QDir may do the removal. The mkdir then puts a
            // new folder at the same path.
            QVERIFY(QDir(QFile::decodeName(folder)).removeRecursively());
            QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        } else if (meanwhile == "renamed") {
            // Renaming keeps the same folder under a new name. The load must find the file there,
            // not at the path read at start-up.
            const QByteArray renamed = topPath + "/renamed " + name;
            QCOMPARE(::rename(folder.constData(), renamed.constData()), 0);
            folder = renamed;
        } else if (meanwhile == "moved") {
            // The folder moves into a sibling subfolder, which changes its parent as well as its
            // path.
            QCOMPARE(::mkdir((topPath + "/elsewhere").constData(), 0755), 0);
            const QByteArray moved = topPath + "/elsewhere/" + name;
            QCOMPARE(::rename(folder.constData(), moved.constData()), 0);
            folder = moved;
        }
        // By the system's calls: a name that is not UTF-8 does not survive QFile.
        const QByteArray path = folder + file;
        // True only if open, a full-length write and close all succeed. O_TRUNC replaces earlier
        // content.
        const auto writeRaw = [&](const QByteArray &bytes) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            return fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() && ::close(fd) == 0;
        };
        // One read of up to 4096 bytes is enough for these short files. A failed open gives n of
        // -1, clamped to 0, so the result is empty.
        const auto readRaw = [&] {
            QByteArray bytes(4096, '\0');
            const int fd = ::open(path.constData(), O_RDONLY);
            const ssize_t n = fd >= 0 ? ::read(fd, bytes.data(), size_t(bytes.size())) : -1;
            if (fd >= 0)
                ::close(fd);
            return bytes.left(qMax<ssize_t>(n, 0));
        };
        // The file starts with a single CRLF-ended line.
        QVERIFY(writeRaw("123\r\n"));
        QVERIFY(loadAddAndSave());
        // Both lines, each ending in CRLF, at the folder's present location: the load found 123
        // there and the save wrote back into the same folder.
        QCOMPARE(readRaw(), QByteArray("123\r\n456\r\n"));
        // The tracker's last-modified panel finds the file too.
        QVERIFY(historyFileModified(services().historyFolder, pick3Game()));
    }

    // A start folder whose full path is longer than the system takes in one call
    // (PATH_MAX, 4096 bytes) is opened as the current folder itself: its history
    // files load and save there as anywhere.
    void startFolderLongerThanPathMax()
    {
        // The folder chain built below is deeper than PATH_MAX allows one path to name.
        QTemporaryDir top;
        QVERIFY(top.isValid());
        // depth counts the nested folders made so far. Each is named by 200 'd' bytes, short
        // enough for a single name yet long enough to outgrow PATH_MAX in a few levels.
        struct BackHome {
            QString was = QDir::currentPath();
            int depth = 0;
            const QByteArray name = QByteArray(200, 'd');
            ~BackHome()
            {
                // Taken down from the inside: the full paths are too long to name.
                ::unlink("Pick3.vrn");
                // Each step goes up one level and removes the now-empty child by its short
                // relative name. The first failure stops the loop, and whatever is left goes to
                // QTemporaryDir.
                for (; depth > 0; --depth)
                    if (::chdir("..") != 0 || ::rmdir(name.constData()) != 0)
                        break;
                QDir::setCurrent(was);
                resetServices();
            }
        } backHome;
        // Every following mkdir and chdir uses a relative name, so no single call ever sees the
        // full path.
        QVERIFY(QDir::setCurrent(top.path()));
        // Each level adds 201 bytes, a name plus a slash. With a 20-byte top path, the loop runs
        // while 20 + depth*201 <= 4300, that is up to depth 21, and stops at depth 22 with about
        // 4442 bytes, past 4096.
        while (qsizetype(top.path().size()) + backHome.depth * 201 <= 4300) {
            QCOMPARE(::mkdir(backHome.name.constData(), 0755), 0);
            QCOMPARE(::chdir(backHome.name.constData()), 0);
            ++backHome.depth;
        }
        // Created relative to the deepest folder, since its full path is too long to pass.
        const int fd = ::open("Pick3.vrn", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        // Five bytes: 123 followed by CR and LF.
        QCOMPARE(::write(fd, "123\r\n", 5), ssize_t(5));
        QCOMPARE(::close(fd), 0);

        resetServices();
        readStartupEnvironment();
        // The held folder's path is itself longer than PATH_MAX, so the history files cannot be
        // reached by joining it with a name in one call.
        QVERIFY(services().historyFolder.path().size() > 4096);
        QVERIFY(loadAddAndSave());
        // readBytes takes a relative name here, read from the current folder, which is the deep
        // one.
        QCOMPARE(readBytes("Pick3.vrn"), QByteArray("123\r\n456\r\n"));
        QVERIFY(historyFileModified(services().historyFolder, pick3Game()));
    }

    // The texts of a file's time: the locale's short date, the long time
    // without its zone (en_US pinned by TestServices).
    void dateAndTimeTexts_data()
    {
        // The expected texts for the en_US locale that TestServices pins: a two-digit year with no
        // leading zeros on month or day, and a 12-hour time with seconds.
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("shortDate");
        QTest::newRow("afternoon") << QDateTime(QDate(2026, 12, 14), QTime(16, 29, 35))
                                   << "4:29:35 PM" << "12/14/26";
        QTest::newRow("morning, one-digit month")
            << QDateTime(QDate(1996, 3, 5), QTime(9, 5, 7)) << "9:05:07 AM" << "3/5/96";
        QTest::newRow("midnight") << QDateTime(QDate(2000, 1, 31), QTime(0, 0, 0))
                                  << "12:00:00 AM" << "1/31/00";
    }
    void dateAndTimeTexts()
    {
        QFETCH(QDateTime, at);
        QFETCH(QString, time);
        QFETCH(QString, shortDate);
        // Both texts are formed with the pinned locale for as long as t lives.
        TestServices t;
        QCOMPARE(timeText(at.time()), time);
        QCOMPARE(shortDateText(at.date()), shortDate);
    }

    // A German locale gives a 24-hour clock with no AM or PM and, as in en_US, no zone.
    void timeTextKeepsOtherLocalesWithoutZone()
    {
        const QString german = timeText(QTime(16, 29, 35), QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(german, QString("16:29:35"));
    }

    // At 1440 twips to the inch, pixels = twips * dpi / 1440, rounded. For example, 855 * 96 /
    // 1440 = 57 exactly, while 100 * 96 / 1440 = 6.67 rounds up to 7, not down.
    void twips_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<qreal>("dpi");
        QTest::addColumn<int>("pixels");
        QTest::newRow("one pixel") << 15 << 96.0 << 1;
        QTest::newRow("inch") << 1440 << 96.0 << 96;
        QTest::newRow("option width") << 855 << 96.0 << 57;
        QTest::newRow("100 twips rounds") << 100 << 96.0 << 7;
        QTest::newRow("120 dpi inch") << 1440 << 120.0 << 120;
        QTest::newRow("zero") << 0 << 96.0 << 0;
    }
    void twips()
    {
        QFETCH(int, twips);
        QFETCH(qreal, dpi);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips, dpi), pixels);
    }

    // With own 200x100 and main 1000x700, centring gives ((1000-200)/2, (700-100)/2) = (400, 300).
    // The edge rules put 7 on one axis, and screen centring gives ((1280-200)/2, (1024-100)/2) =
    // (540, 462).
    void placementRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QPoint>("expected");
        // own 200x100, main 1000x700, screen 1280x1024, edge 7
        QTest::newRow("full screen") << int(Placement::FullScreen) << QPoint(0, 0);
        QTest::newRow("centred on main") << int(Placement::CentredOnMain) << QPoint(400, 300);
        QTest::newRow("left edge centred down") << int(Placement::LeftEdgeCentredDown) << QPoint(7, 300);
        QTest::newRow("top edge centred across") << int(Placement::TopEdgeCentredAcross) << QPoint(400, 7);
        QTest::newRow("fixed") << int(Placement::Fixed) << QPoint(7, 7);
        QTest::newRow("centred on screen") << int(Placement::CentredOnScreen) << QPoint(540, 462);
    }
    void placementRules()
    {
        QFETCH(int, rule);
        QFETCH(QPoint, expected);
        QCOMPARE(placementPosition(Placement(rule), QSize(200, 100), QSize(1000, 700),
                                   QSize(1280, 1024), 7),
                 expected);
    }

    // A window larger than main centres to ((1000-1200)/2, (700-900)/2) = (-100, -100). Negative
    // positions are kept, not raised to 0 or to the edge.
    void placementIsNotClamped()
    {
        QCOMPARE(placementPosition(Placement::CentredOnMain, QSize(1200, 900), QSize(1000, 700),
                                   QSize(1280, 1024), 7),
                 QPoint(-100, -100));
    }

    // A defaultButton of -1 means showMessage is called without a default argument. An empty title
    // is expected to show the program's own title.
    void messageBoxes_data()
    {
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QString>("shownTitle");
        QTest::addColumn<int>("answer");
        QTest::newRow("no title of its own") << int(MessageIcon::Exclamation) << "" << int(MessageButtons::Ok)
                                             << -1 << "Varnel 96" << int(MessageAnswer::Ok);
        QTest::newRow("own title") << int(MessageIcon::Information) << "Copy Made"
                                   << int(MessageButtons::Ok) << -1 << "Copy Made" << int(MessageAnswer::Ok);
        QTest::newRow("question, default No") << int(MessageIcon::Exclamation) << "Just Checking"
                                              << int(MessageButtons::YesNo) << int(MessageAnswer::No)
                                              << "Just Checking" << int(MessageAnswer::No);
        QTest::newRow("question, default Yes") << int(MessageIcon::Question) << "Just Checking"
                                               << int(MessageButtons::YesNo) << -1 << "Just Checking"
                                               << int(MessageAnswer::Yes);
    }
    void messageBoxes()
    {
        QFETCH(int, icon);
        QFETCH(QString, title);
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(QString, shownTitle);
        QFETCH(int, answer);
        TestServices t;
        // The double returns its scripted answers in order. This row needs just one.
        t.messages.answers = {MessageAnswer(answer)};
        // The choice between the two overloads checks that the default argument, when left out,
        // gives the expected default.
        const MessageAnswer got =
            defaultButton < 0
                ? showMessage(MessageIcon(icon), title, "text", MessageButtons(buttons))
                : showMessage(MessageIcon(icon), title, "text", MessageButtons(buttons),
                              MessageAnswer(defaultButton));
        QCOMPARE(int(got), answer);
        QCOMPARE(t.messages.shown.size(), 1);
        const ShownMessage &m = t.messages.shown[0];
        QCOMPARE(int(m.icon), icon);
        QCOMPARE(m.title, shownTitle);
        QCOMPARE(m.text, QString("text"));
        QCOMPARE(int(m.buttons), buttons);
        // Without an explicit default, an OK box defaults to Ok and a Yes/No box to Yes.
        const int expectedDefault = defaultButton >= 0 ? defaultButton
            : (buttons == int(MessageButtons::Ok) ? int(MessageAnswer::Ok) : int(MessageAnswer::Yes));
        QCOMPARE(int(m.defaultButton), expectedDefault);
    }

    // Each shown message records how many beeps the double had counted when the box appeared. A
    // beep made before showMessage shows as 1 there.
    void beepIsCountedBeforeTheBox()
    {
        TestServices t;
        beep();
        showMessage(MessageIcon::None, "", "x");
        QCOMPARE(t.messages.beeps, 1);
        QCOMPARE(t.messages.shown[0].beepsBefore, 1);
    }

    // resetServices puts the real QMessageBox service back. The first lambda blocks in the modal
    // box, and the second gets the box once it is on view.
    void realMessageBoxAnswersAndKeepsTitle()
    {
        resetServices();
        // The real box: answer it by pressing its default button once it is on view.
        QString seenTitle;
        QString seenDefault;
        MessageAnswer a = MessageAnswer::Ok;
        QVERIFY(WindowTestBase::whileModal(isMessageBox, [&] {
            a = showMessage(MessageIcon::Exclamation, "Just Checking", "Sure?", MessageButtons::YesNo, MessageAnswer::No);
        }, [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            seenTitle = box->windowTitle();
            seenDefault = box->defaultButton() ? box->defaultButton()->text() : QString();
            if (box->defaultButton())
                box->defaultButton()->click();
        }));
        // Pressing the box's own default button returned No, so the passed default reached the
        // real box.
        QCOMPARE(int(a), int(MessageAnswer::No));
        QCOMPARE(seenTitle, QString("Just Checking"));
        QVERIFY(seenDefault.contains("No"));
    }

    // The real box as a user meets it under a window manager: it asks the
    // window manager for no title bar (whose close, minimise and maximise
    // buttons openbox draws whatever the hints say) and draws its own, with
    // the whole title in real font metrics and a close box only where the box
    // can be closed (none on a question, where a click there does nothing);
    // its buttons are plain text like every button the program draws; it is
    // centred over the window it is shown for; a minimise shows it again.
    void realMessageBoxLooksLikeTheRest_data()
    {
        // The titles range from short to far wider than the message text. The bool marks a Yes/No
        // question, which must have no close box.
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("question");
        QTest::newRow("Search Completed!") << "Pick 3 Find (Tracker)" << false;
        QTest::newRow("longest find title") << "PowerBall Find (Stats)" << false;
        QTest::newRow("title far wider than the text")
            << "Pick 6/54 Winner Add/Remove, PowerBall Find (Stats), Pick 3 Find (Tracker)" << false;
        QTest::newRow("question") << "Just Checking" << true;
        QTest::newRow("no title of its own") << "" << true;
    }
    void realMessageBoxLooksLikeTheRest()
    {
        QFETCH(QString, title);
        QFETCH(bool, question);
        resetServices();
        // If the style draws no icons on dialog buttons, as on the offscreen platform, a style
        // that does is installed. The no-icon check below then has something to catch.
        if (!QApplication::style()->styleHint(QStyle::SH_DialogButtonBox_ButtonsHaveIcons))
            QApplication::setStyle(new IconsOnDialogButtons);
        // The box is expected to centre over this active window, at (470, 340).
        QWidget over;
        over.setGeometry(120, 90, 700, 500);
        over.show();
        over.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&over));
        // An empty title is expected to show the program's own title.
        const QString shownTitle = title.isEmpty() ? QStringLiteral("Varnel 96") : title;
        // Faults are gathered, not failed inside the lambda, so the box is still closed and every
        // fault is reported together.
        QStringList faults;
        bool minimisedAtFirst = false, shownAgain = false;
        QVERIFY(WindowTestBase::whileModal(isMessageBox, [&] {
            showMessage(MessageIcon::Information, title, "Search Completed!",
                        question ? MessageButtons::YesNo : MessageButtons::Ok);
        }, [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            // Every button must be plain text, even under a style that puts icons on dialog
            // buttons.
            for (QAbstractButton *b : box->buttons())
                if (!b->icon().isNull())
                    faults << "icon on " + b->text();
            // Both the native window must be frameless and the widget must carry none of these
            // hints. Otherwise a window manager could still draw its own title bar and buttons.
            const Qt::WindowFlags wmButtons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
            if (!(box->windowHandle()->flags() & Qt::FramelessWindowHint) || (box->windowFlags() & wmButtons))
                faults << "a window manager's title bar";
            // drawnTitleBar finds the box's own bar. Without one, the checks on the bar are
            // skipped.
            DrawnTitleBar *bar = drawnTitleBar(box);
            if (!bar) {
                faults << "no title bar of its own";
            } else {
                // The width the whole title needs in the bar's own font must fit in the caption
                // rectangle, so nothing is elided.
                const int needed = QFontMetrics(bar->font()).horizontalAdvance(shownTitle);
                if (bar->caption() != shownTitle || needed > bar->captionRect().width())
                    faults << QStringLiteral("\"%1\": %2 px in %3 px")
                                  .arg(bar->caption()).arg(needed).arg(bar->captionRect().width());
                // The close-box rectangle is empty exactly when the box is a question.
                if (bar->closeBoxRect().isEmpty() != question)
                    faults << (question ? "a close box on a question" : "no close box");
                if (bar->captionRect().intersects(bar->closeBoxRect()))
                    faults << "caption under the close box";
                // The bar across the top, the text and buttons below it.
                if (bar->x() != box->width() - bar->geometry().right() - 1 || bar->x() > 4)
                    faults << QStringLiteral("bar at %1 in %2 px").arg(bar->x()).arg(box->width());
                // Only visible direct children count. Any of them overlapping the bar means text
                // or buttons drawn under the title.
                for (QWidget *control : box->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                    if (control != bar && control->isVisible() && control->geometry().intersects(bar->geometry()))
                        faults << control->metaObject()->className() + QStringLiteral(" under the title bar");
                if (question) {
                    // A click 8 px from the bar's right end, where a close box would sit, must
                    // leave a question open.
                    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 8, bar->height() / 2));
                    if (!box->isVisible())
                        faults << "closed by its title bar";
                }
            }
            // The frame centre may differ from over's centre by at most 2 px in total, which
            // allows for halving odd sizes.
            const QPoint centre = box->frameGeometry().center();
            if ((centre - over.geometry().center()).manhattanLength() > 2)
                faults << QStringLiteral("centred at %1,%2").arg(centre.x()).arg(centre.y());
            // The minimise request must take effect, and then the box must return to a
            // non-minimised, visible state by itself.
            box->setWindowState(box->windowState() | Qt::WindowMinimized);
            minimisedAtFirst = box->windowState() & Qt::WindowMinimized;
            shownAgain = QTest::qWaitFor([box] { return !(box->windowState() & Qt::WindowMinimized); })
                         && box->isVisible();
            // Clicking the first button ends the modal loop, so whileModal returns.
            box->buttons().constFirst()->click();
        }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        QVERIFY(minimisedAtFirst);
        QVERIFY(shownAgain);
    }

    // An OK box's drawn close box closes it as its OK button does, also when
    // it is held down a while (the box repaints meanwhile) before it is let go.
    void realOkBoxClosesByItsCloseBox()
    {
        // The real service again. The test presses the drawn close box and lets it go over the
        // same point.
        resetServices();
        bool shownHeld = false, closedAsOk = false;
        MessageAnswer answer = MessageAnswer::No;
        QVERIFY(WindowTestBase::whileModal(isMessageBox, [&] {
            answer = showMessage(MessageIcon::Information, "Copy Made",
                                 "A copy of the Tracker's contents was placed on the clipboard.");
        }, [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            DrawnTitleBar *bar = drawnTitleBar(box);
            if (bar && !bar->closeBoxRect().isEmpty()) {
                const QPoint at = bar->closeBoxRect().center();
                // The box is grabbed while the button is held, which repaints it; it must still be
                // on view after that. Releasing must then close it with Ok as its clicked button.
                QTest::mousePress(bar, Qt::LeftButton, {}, at);
                const QImage held = box->grab().toImage();
                shownHeld = !held.isNull() && box->isVisible();
                QTest::mouseRelease(bar, Qt::LeftButton, {}, at);
                closedAsOk = !box->isVisible() && box->clickedButton() == box->button(QMessageBox::Ok);
            }
            // If the close box did not close the box, OK does, so the modal loop ends and the
            // flags report the failure.
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        }));
        QCOMPARE(int(answer), int(MessageAnswer::Ok));
        QVERIFY(shownHeld);
        QVERIFY(closedAsOk);
    }

    void realQuestionMustBeAnswered_data()
    {
        // Each default is paired with the opposite answer and the same answer, so the answer does
        // not depend on the default.
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("answer");
        QTest::newRow("default Yes, answered No") << int(MessageAnswer::Yes) << int(MessageAnswer::No);
        QTest::newRow("default Yes, answered Yes") << int(MessageAnswer::Yes) << int(MessageAnswer::Yes);
        QTest::newRow("default No, answered Yes") << int(MessageAnswer::No) << int(MessageAnswer::Yes);
    }

    void realQuestionMustBeAnswered()
    {
        // Esc (to the focused button, as a user's key goes) and the window's close do
        // not end a Yes/No question of the real box: only Yes or No does.
        QFETCH(int, defaultButton);
        // answer picks which button is clicked once Esc and close have been shown not to end the
        // box.
        QFETCH(int, answer);
        resetServices();
        bool openAfterEsc = false;
        bool openAfterClose = false;
        MessageAnswer a = MessageAnswer::Ok;
        QVERIFY(WindowTestBase::whileModal(isMessageBox, [&] {
            a = showMessage(MessageIcon::Question, "Just Checking",
                            "There have been changes made. Do you want to save them?", MessageButtons::YesNo,
                            MessageAnswer(defaultButton));
        }, [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            const auto closed = [box] { return !box->isVisible(); };
            // Esc goes first to the focused widget, or to the box when nothing has focus, and then
            // to the box itself.
            QWidget *focus = QApplication::focusWidget() ? QApplication::focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_Escape);
            QTest::keyClick(box, Qt::Key_Escape);
            // openAfterEsc is true when WindowTestBase::happens reports that the box did not
            // close.
            openAfterEsc = !WindowTestBase::happens(closed);
            if (openAfterEsc) {
                // Closing the window, as a title-bar close would, must not end the question
                // either.
                box->close();
                openAfterClose = !WindowTestBase::happens(closed);
            }
            // Only a click on Yes or No ends the question, and that answer is what showMessage
            // returns.
            if (box->isVisible())
                QTest::mouseClick(box->button(answer == int(MessageAnswer::Yes) ? QMessageBox::Yes
                                                                               : QMessageBox::No),
                                  Qt::LeftButton);
        }));
        QVERIFY(openAfterEsc);
        QVERIFY(openAfterClose);
        QCOMPARE(int(a), answer);

        // An OK box is still closed by Esc.
        bool okClosedByEsc = false;
        MessageAnswer ok = MessageAnswer::No;
        // Up to 20 s is allowed for Esc to close the OK box. If it stays open, OK is clicked so
        // the loop ends.
        QVERIFY(WindowTestBase::whileModal(isMessageBox, [&] { ok = showMessage(MessageIcon::Information, "Copy Made", "Copied."); },
                                           [&](QWidget *w) {
            auto *box = static_cast<QMessageBox *>(w);
            QTest::keyClick(box, Qt::Key_Escape);
            okClosedByEsc = QTest::qWaitFor([box] { return !box->isVisible(); }, 20000);
            if (box->isVisible())
                box->button(QMessageBox::Ok)->click();
        }));
        QCOMPARE(int(ok), int(MessageAnswer::Ok));
        QVERIFY(okClosedByEsc);
    }

    // The help name maps to the bundled contents page in the Qt resources, which must exist and
    // give non-empty text.
    void helpViewerOpensContentsOrSaysItIsMissing()
    {
        TestServices t;
        HelpWindowViewer viewer;
        QCOMPARE(HelpWindowViewer::contentsPage("varnel.hlp"), QString(":/help/contents.html"));
        QVERIFY(viewer.showContents("varnel.hlp", nullptr));
        QVERIFY(QFile::exists(":/help/contents.html"));
        QVERIFY(viewer.window() && viewer.window()->isVisible());
        // Opens centred on the screen, not over the main window's menu bar.
        const QRect screen = programScreen()->geometry();
        const QRect frame = viewer.window()->frameGeometry();
        // Centred on the program's screen by integer halving, measured by the frame.
        QCOMPARE(frame.topLeft(), screen.topLeft()
                                      + QPoint((screen.width() - frame.width()) / 2,
                                               (screen.height() - frame.height()) / 2));
        auto *browser = viewer.window()->findChild<QTextBrowser *>("HelpBrowser");
        QVERIFY(browser);
        QVERIFY(!browser->toPlainText().isEmpty());
        QVERIFY(t.messages.shown.isEmpty());
        // A second call reuses the one window.
        QWidget *first = viewer.window();
        // A second showContents returns true with the same window, so one help window exists at a
        // time.
        QVERIFY(viewer.showContents("varnel.hlp", nullptr));
        QCOMPARE(viewer.window(), first);
        viewer.closeHelp();

        // An empty name and an unknown name both fail. Each shows exactly one message, two in all,
        // and the second is an exclamation naming other.hlp.
        QVERIFY(!viewer.showContents("", nullptr));
        QVERIFY(!viewer.showContents("other.hlp", nullptr));
        QCOMPARE(t.messages.shown.size(), 2);
        QCOMPARE(int(t.messages.shown[1].icon), int(MessageIcon::Exclamation));
        QVERIFY(t.messages.shown[1].text.contains("other.hlp"));
    }

    void launcherReportsFailureWhenNothingStarts()
    {
        // Starting a program that exists nowhere reports false.
        DesktopLauncher launcher;
        QVERIFY(!launcher.start("no-such-accessory-anywhere.exe"));
        // Each accessory gets several commands to try. The first is the name exactly as given, and
        // calc, clock and write each have alternatives.
        const QList<QStringList> calc = DesktopLauncher::candidates("calc.exe");
        QCOMPARE(calc.first(), QStringList{"calc.exe"});
        QVERIFY(calc.size() > 1);
        QVERIFY(DesktopLauncher::candidates("clock.exe").size() > 1);
        QVERIFY(DesktopLauncher::candidates("write.exe").size() > 1);
    }

    void hints()
    {
        // The button and the text field carry hints. The form, through setHintClears, clears the
        // status line when the mouse moves over free space. The label has neither.
        TestServices t;
        QWidget form;
        form.resize(300, 200);
        auto *button = new QPushButton("Go", &form);
        button->setGeometry(10, 10, 80, 30);
        auto *label = new QLabel("panel", &form);
        label->setGeometry(10, 60, 80, 30);
        auto *text = new QTextEdit(&form);
        text->setGeometry(150, 10, 120, 80);
        setHint(button, "Button hint");
        setHint(text, "Text hint");
        setHintClears(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        QTest::mouseMove(button, QPoint(20, 10));
        QCOMPARE(statusText(), QString("Button hint"));
        // A label leaves the line alone.
        QTest::mouseMove(label, QPoint(20, 10));
        QCOMPARE(statusText(), QString("Button hint"));
        QTest::mouseMove(&form, QPoint(200, 150));
        QCOMPARE(statusText(), QString());
        // The text field's hint is seen on a move over its viewport, the widget that takes the
        // mouse there.
        QTest::mouseMove(text->viewport(), QPoint(10, 10));
        QCOMPARE(statusText(), QString("Text hint"));
        QTest::mouseMove(button, QPoint(30, 15));
        QCOMPARE(statusText(), QString("Button hint"));
        // The same move again, after the form: still the button's hint.
        QTest::mouseMove(button, QPoint(31, 15));
        QCOMPARE(statusText(), QString("Button hint"));

        // A second call replaces the hint; clearing the handler stops it.
        setHint(button, "Other hint");
        QTest::mouseMove(button, QPoint(20, 12));
        QCOMPARE(statusText(), QString("Other hint"));
        // With its handler cleared and the line emptied, moves over the button no longer set any
        // text.
        clearMouseMoveHandler(button);
        clearStatus();
        QTest::mouseMove(button, QPoint(21, 12));
        QCOMPARE(statusText(), QString());
    }

    // Text set before any label is attached is kept and appears once a label is attached.
    void statusLineWritesWithoutALabelAndShowsOnAttach()
    {
        TestServices t;
        setStatusText("written");
        QLabel label;
        attachStatusLabel(&label);
        QCOMPARE(label.text(), QString("written"));
        setStatusText("next");
        QCOMPARE(label.text(), QString("next"));
        // Detaching with nullptr leaves the label showing its last text, while later changes go to
        // the stored text alone.
        attachStatusLabel(nullptr);
        clearStatus();
        QCOMPARE(label.text(), QString("next"));
        QCOMPARE(statusText(), QString());
    }

    // An 8-point request keeps its size exactly, and the expected family is the first in the
    // font's list.
    void dialogFontIsLiberationSans()
    {
        const QFont f = dialogFont(8);
        QCOMPARE(f.pointSizeF(), 8.0);
        QCOMPARE(f.families().value(0), QString("Liberation Sans"));
    }

    // The tests' scripted draw: its values in order, then a loud failure.
    void scriptedDrawGivesItsValues()
    {
        // The argument 9 is the draw's top; the values come in script order whatever it is.
        // script.remaining() reaching 0 after calls through d shows that d and script share one
        // list.
        ScriptedDraw script{3, 1, 4};
        DrawFunction d = script;
        QCOMPARE(d(9), 3);
        QCOMPARE(d(9), 1);
        QCOMPARE(d(9), 4);
        QCOMPARE(script.remaining(), 0);
        // The expected critical message is registered before the fourth draw logs it. If it never
        // appears, the test fails.
        QTest::ignoreMessage(QtCriticalMsg, "ScriptedDraw: scripted draws ran out after 3 draws (top 9)");
        QVERIFY_THROWS_EXCEPTION(ScriptedDrawError, d(9));
    }
};

// QTEST_MAIN builds the application object and runs every private slot in order, each _data slot
// feeding its test's rows.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
