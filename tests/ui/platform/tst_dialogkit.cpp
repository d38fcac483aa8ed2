// The dialog kit: a dialog that closes only through its buttons (and the
// registry's unload), Enter once, and the twips control builders.

#include <QMainWindow> // complete types first: the registry holds QPointers to them
#include <QMdiArea>

#include "platform/DialogKit.h"
#include "platform/Placement.h"
#include "platform/TitleBars.h"
#include "platform/WindowRegistry.h"
#include "common/WindowTestBase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

namespace {

// A dialog like the program's: a text box, "OK" (its Enter button) and
// "Cancel"; OK leaves, Cancel only counts.
class ProbeDialog : public ButtonsOnlyDialog
{
public:
    QLineEdit *box;
    QPushButton *ok, *cancel;
    int oks = 0, cancels = 0, unloads = 0;

    ProbeDialog() : ButtonsOnlyDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint)
    {
        setObjectName(QStringLiteral("tstKitDialog"));
        setClientSizeTwips(this, 3000, 1500);
        box = Kit::textBox(this, QStringLiteral("txtBox"), QString(), QRect(60, 60, 1500, 375),
                           Kit::regular(8.25));
        ok = Kit::button(this, QStringLiteral("cmdOK"), QStringLiteral("OK"), QRect(60, 600, 1095, 435));
        cancel = Kit::button(this, QStringLiteral("cmdCancel"), QStringLiteral("Cancel"),
                             QRect(1500, 600, 1095, 435));
        setEnterButton(ok);
        onClick(ok, [this] {
            ++oks;
            leave();
        });
        onClick(cancel, [this] { ++cancels; });
    }

protected:
    void unload() override { ++unloads; }
};

} // namespace

class TestDialogKit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        registry().reset();
        registry().unregisterFactory(QStringLiteral("tstKitDialog"));
        WindowTestBase::deleteUnloaded();
    }

    // Esc, Alt+F4 (a spontaneous close from the window system) and a stray
    // close() leave the dialog open; nothing is clicked, nothing unloads.
    void onlyTheButtonsClose()
    {
        ProbeDialog d;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QTest::keyClick(d.box, Qt::Key_Escape);
        QTest::keyClick(&d, Qt::Key_Escape);
        QCloseEvent altF4;
        QCoreApplication::sendEvent(d.windowHandle(), &altF4);
        QVERIFY(!d.close());
        QVERIFY(d.isVisible());
        QCOMPARE(d.unloads, 0);
        QCOMPARE(d.oks + d.cancels, 0);

        QTest::mouseClick(d.cancel, Qt::LeftButton);
        QCOMPARE(d.cancels, 1);
        QVERIFY(d.isVisible());
        QTest::mouseClick(d.ok, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(d.unloads, 1);
        QVERIFY(d.isLeaving());
        // Once leaving, the buttons run nothing.
        d.ok->click();
        d.cancel->click();
        QCOMPARE(d.oks, 1);
        QCOMPARE(d.cancels, 1);
        QCOMPARE(d.unloads, 1);
    }

    // Enter runs one action once: the focused button's, else the Enter button's.
    // A window manager's minimise (its button, its menu) of a modal dialog is
    // answered by showing the dialog again.
    void aMinimisedDialogShowsItselfAgain()
    {
        ProbeDialog d;
        d.setModal(true);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        d.setWindowState(d.windowState() | Qt::WindowMinimized); // as the window system reports it
        QVERIFY(d.windowState() & Qt::WindowMinimized);
        QTRY_VERIFY(!(d.windowState() & Qt::WindowMinimized));
        QVERIFY(d.isVisible());
        QCOMPARE(d.unloads, 0);
    }

    // The caption bar a dialog without a control box draws: above the client
    // area, which keeps its size and its controls' places; it shows the
    // caption, has no close box, moves the window when dragged and closes nothing.
    void drawnCaptionBar()
    {
        ProbeDialog d;
        d.setWindowTitle(QStringLiteral("Probe Setup"));
        const QRect boxPlace = d.box->geometry();
        drawOwnTitleBar(&d, TitleBarKind::Caption);
        DrawnTitleBar *bar = drawnTitleBar(&d);
        QVERIFY(bar);
        QVERIFY(d.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(clientRect(&d).size(), twipsToPixels(3000, 1500));
        QCOMPARE(clientRect(&d).top(), bar->geometry().bottom() + 1);
        QCOMPARE(d.box->geometry(), boxPlace.translated(clientRect(&d).topLeft()));
        QVERIFY(bar->closeBoxRect().isEmpty());
        QCOMPARE(bar->caption(), QStringLiteral("Probe Setup"));
        QVERIFY(bar->captionRect().width() >= QFontMetrics(bar->font()).horizontalAdvance(bar->caption()));

        d.move(100, 100);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint start = d.pos();
        const QPoint grip = bar->rect().center();
        QTest::mousePress(bar, Qt::LeftButton, {}, grip);
        QTest::mouseMove(bar, grip + QPoint(30, 20));
        QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(30, 20));
        QTRY_COMPARE(d.pos(), start + QPoint(30, 20));
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 4, 4)); // where a close box would be
        QVERIFY(d.isVisible());
        QCOMPARE(d.unloads, 0);
    }

    // A drag of a drawn title bar moves the window as far as the mouse has
    // gone on the screen since the press, at every move however many come
    // at once, and never so far that the bar leaves the screen's available
    // area: its whole height and enough of its width to take it again stay
    // in it. Taken back from there, the window is again where the mouse
    // took it. A press and release without a move moves nothing.
    void dragOfTheDrawnTitleBar_data()
    {
        QTest::addColumn<QList<QPoint>>("path"); // where the mouse goes, from the press, on the screen
        QTest::addColumn<QPoint>("grip");        // where the bar is taken, from its right end
        QTest::newRow("a click") << QList<QPoint>{} << QPoint(-60, 0);
        QTest::newRow("quick moves") << QList<QPoint>{{1, 0}, {4, 2}, {9, 7}, {30, 20}, {31, 20}, {90, 55}, {150, 90}}
                                     << QPoint(-60, 0);
        QTest::newRow("back and forth") << QList<QPoint>{{-40, 10}, {-95, -60}, {20, 30}, {0, 0}} << QPoint(-60, 0);
        QTest::newRow("to the screen's bottom") << QList<QPoint>{{0, 200}, {50, 10000}, {40, 30}} << QPoint(-60, 0);
        QTest::newRow("past the screen's top") << QList<QPoint>{{0, -50}, {10, -10000}, {-20, 15}} << QPoint(-60, 0);
        QTest::newRow("far left, taken at its right end")
            << QList<QPoint>{{-300, 0}, {-10000, 20}, {-30, -25}} << QPoint(-2, 0);
        QTest::newRow("far right, taken at its left end")
            << QList<QPoint>{{300, 0}, {10000, -20}, {35, 25}} << QPoint(-10000, 0);
    }
    void dragOfTheDrawnTitleBar()
    {
        QFETCH(QList<QPoint>, path);
        QFETCH(QPoint, grip);
        ProbeDialog d;
        d.setWindowTitle(QStringLiteral("Probe Setup"));
        drawOwnTitleBar(&d, TitleBarKind::Caption);
        DrawnTitleBar *bar = drawnTitleBar(&d);
        const QRect area = d.screen()->availableGeometry();
        d.move(area.center() - d.rect().center());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint start = d.pos();
        const QPoint pressAt = bar->mapToGlobal(QPoint(std::max(2, bar->width() - 1 + grip.x()), bar->height() / 2));
        QStringList faults;
        const int keep = std::min(64, bar->width()); // of the bar's width, at least, in view
        const auto widthInView = [&](const QRect &r) {
            return std::min(r.right(), area.right()) - std::max(r.left(), area.left()) + 1;
        };
        const auto check = [&](QPoint by) {
            // Where the mouse took the window, and where its bar would be there.
            const QPoint followed = start + by;
            const QRect barThere = bar->geometry().translated(followed);
            const QRect barHere = bar->geometry().translated(d.pos());
            // Along each side, there, or as near to there as keeps the bar in reach.
            const bool xRight = widthInView(barThere) >= keep
                ? d.x() == followed.x()
                : widthInView(barHere) == keep
                    && (barHere.left() < area.left()) == (barThere.left() < area.left()); // on the same side
            const bool yRight = barThere.top() < area.top()          ? barHere.top() == area.top()
                                : barThere.bottom() > area.bottom() ? barHere.bottom() == area.bottom()
                                                                     : d.y() == followed.y();
            if (!xRight || !yRight)
                faults << QStringLiteral("mouse moved by %1,%2: window at %3,%4 (from %5,%6), bar at %7,%8 %9x%10")
                              .arg(by.x()).arg(by.y()).arg(d.x()).arg(d.y()).arg(start.x()).arg(start.y())
                              .arg(barHere.x()).arg(barHere.y()).arg(barHere.width()).arg(barHere.height());
        };
        QTest::mousePress(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressAt));
        for (const QPoint &by : path) {
            QTest::mouseMove(bar, bar->mapFromGlobal(pressAt + by));
            check(by);
        }
        const QPoint end = path.isEmpty() ? QPoint() : path.constLast();
        QTest::mouseRelease(bar, Qt::LeftButton, {}, bar->mapFromGlobal(pressAt + end));
        check(end);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
        // Every path ends where the bar is in reach: the window where the mouse took it.
        QCOMPARE(d.pos(), start + end);
        QVERIFY(d.isVisible());
        QCOMPARE(d.unloads, 0);
    }

    // The window system's mouse events tell where the window is: a drag
    // moves it from there, also when Qt's own idea of the window's place is
    // out of date (as for a message box that placed itself as it was shown,
    // under X11), by as far as the mouse went.
    void dragStartsWhereTheWindowIsShown()
    {
        ProbeDialog d;
        drawOwnTitleBar(&d, TitleBarKind::Caption);
        DrawnTitleBar *bar = drawnTitleBar(&d);
        d.move(0, 0);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const QPoint shownAt(340, 260); // where the window system shows it; Qt has it at 0,0
        const QPoint grip(30, bar->height() / 2);
        const QPoint pressAt = shownAt + bar->pos() + grip;
        const auto send = [&](QEvent::Type type, QPoint by, Qt::MouseButton button, Qt::MouseButtons buttons) {
            // The window follows the mouse: the bar is still taken at `grip`.
            QMouseEvent event(type, grip, pressAt + by, button, buttons, Qt::NoModifier);
            QApplication::sendEvent(bar, &event);
        };
        send(QEvent::MouseButtonPress, {}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseMove, {12, 5}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseMove, {70, -40}, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {70, -40}, Qt::LeftButton, Qt::NoButton);
        QCOMPARE(d.pos(), shownAt + QPoint(70, -40));
    }

    // A drawn close box closes its window when the button is let go on it,
    // also after the mouse went off it and came back; let go off it, it
    // closes nothing. Held down, it moves nothing.
    void drawnCloseBoxClosesOnlyWhenLetGoOnIt_data()
    {
        QTest::addColumn<QPoint>("away"); // where the mouse goes meanwhile, from the close box's centre
        QTest::addColumn<QPoint>("letGo");
        QTest::addColumn<bool>("closes");
        QTest::newRow("a click") << QPoint() << QPoint() << true;
        QTest::newRow("off and back") << QPoint(-80, 0) << QPoint() << true;
        QTest::newRow("let go on the caption") << QPoint(-80, 0) << QPoint(-80, 0) << false;
        QTest::newRow("let go below the bar") << QPoint(-30, 0) << QPoint(-10, 60) << false;
        QTest::newRow("let go off the window") << QPoint(100, 0) << QPoint(100, -100) << false;
    }
    void drawnCloseBoxClosesOnlyWhenLetGoOnIt()
    {
        QFETCH(QPoint, away);
        QFETCH(QPoint, letGo);
        QFETCH(bool, closes);
        QWidget w;
        w.setWindowTitle(QStringLiteral("Copy Made"));
        w.setFixedSize(300, 120);
        drawOwnTitleBar(&w, TitleBarKind::CaptionAndCloseBox);
        DrawnTitleBar *bar = drawnTitleBar(&w);
        w.move(150, 120);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QPoint start = w.pos();
        const QPoint box = bar->closeBoxRect().center();
        QVERIFY(!bar->closeBoxRect().isEmpty());
        QTest::mousePress(bar, Qt::LeftButton, {}, box);
        QTest::mouseMove(bar, box + away);
        QTest::mouseMove(bar, box + letGo);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, box + letGo);
        QCOMPARE(!w.isVisible(), closes);
        QCOMPARE(w.pos(), start);
    }

    // A drawn title bar sits square in the window's raised edge, whatever its
    // kind: its outline and highlight run straight into its top corners (no
    // rounded corner shows the window's face behind it), clear of its close box.
    void drawnTitleBarHasSquareCorners_data()
    {
        QTest::addColumn<TitleBarKind>("kind");
        QTest::newRow("caption") << TitleBarKind::Caption;
        QTest::newRow("caption and close box") << TitleBarKind::CaptionAndCloseBox;
        QTest::newRow("tool window") << TitleBarKind::ToolWindow;
    }
    void drawnTitleBarHasSquareCorners()
    {
        QFETCH(TitleBarKind, kind);
        ProbeDialog d;
        d.setWindowTitle(QStringLiteral("Probe Setup"));
        drawOwnTitleBar(&d, kind);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const DrawnTitleBar *bar = drawnTitleBar(&d);
        QVERIFY(bar);
        const QImage image = d.grab().toImage();
        const QRect place = bar->geometry();
        const QRect closeBox = bar->closeBoxRect().translated(place.topLeft());
        QStringList faults;
        const auto sameAs = [&](int x, int y, QPoint like, const char *what) {
            if (!closeBox.contains(x, y) && image.pixel(x, y) != image.pixel(like))
                faults << QStringLiteral("%1 at %2,%3").arg(what).arg(x - place.left()).arg(y - place.top());
        };
        const int middle = place.center().x();
        for (int x = place.left(); x <= place.right(); ++x) {
            sameAs(x, place.top(), {middle, place.top()}, "top row");
            if (x > place.left() && x < place.right())
                sameAs(x, place.top() + 1, {middle, place.top() + 1}, "second row");
        }
        for (int y = place.top(); y < place.bottom(); ++y) {
            sameAs(place.left(), y, {place.left(), place.center().y()}, "left side");
            sameAs(place.right(), y, {place.right(), place.center().y()}, "right side");
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        QCOMPARE(bar->closeBoxRect().isEmpty(), kind == TitleBarKind::Caption);
    }

    void enterClicksOnce_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("oks");
        QTest::addColumn<int>("cancels");
        QTest::newRow("in the text box") << "txtBox" << 1 << 0;
        QTest::newRow("on the Enter button") << "cmdOK" << 1 << 0;
        QTest::newRow("on another button") << "cmdCancel" << 0 << 1;
    }

    void enterClicksOnce()
    {
        QFETCH(QString, focus);
        QFETCH(int, oks);
        QFETCH(int, cancels);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            ProbeDialog d;
            // OK looks like the default button; no button clicks on its own.
            QVERIFY(d.ok->isDefault() && !d.cancel->isDefault());
            QVERIFY(!d.ok->autoDefault() && !d.cancel->autoDefault());
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            auto *target = d.findChild<QWidget *>(focus);
            target->setFocus();
            int returnPressed = 0;
            connect(d.box, &QLineEdit::returnPressed, &d, [&] { ++returnPressed; });
            QTest::keyClick(target, key);
            QCOMPARE(d.oks, oks);
            QCOMPARE(d.cancels, cancels);
            QCOMPARE(returnPressed, focus == "txtBox" ? 1 : 0);
            QCOMPARE(d.isVisible(), oks == 0);
        }
    }

    // Outside a dialog (an MDI child), Enter and keypad Enter on a focused
    // button click it once; so they do on a button that Qt itself presses
    // on Enter (auto-default), and never on a disabled one.
    void enterClicksTheFocusedButtonInAnMdiWindow()
    {
        QMainWindow main;
        auto *area = new QMdiArea;
        main.setCentralWidget(area);
        auto *child = new QWidget;
        child->resize(400, 200);
        QPushButton *plain = Kit::button(child, "cmdPlain", "Plain", QRect(60, 60, 1095, 435));
        QPushButton *automatic = Kit::button(child, "cmdAuto", "Auto", QRect(1200, 60, 1095, 435));
        automatic->setAutoDefault(true);
        QPushButton *off = Kit::button(child, "cmdOff", "Off", QRect(2400, 60, 1095, 435));
        off->setEnabled(false);
        area->addSubWindow(child);
        main.resize(800, 600);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        for (QPushButton *b : {plain, automatic}) {
            QSignalSpy clicks(b, &QPushButton::clicked);
            b->setFocus();
            QVERIFY(b->hasFocus());
            QTest::keyClick(b, Qt::Key_Return);
            QCOMPARE(clicks.size(), 1);
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            QCOMPARE(clicks.size(), 2);
        }
        QSignalSpy plainClicks(plain, &QPushButton::clicked);
        plain->setFocus();
        QTest::keyClick(plain, Qt::Key_Return, Qt::ControlModifier); // not Enter alone
        QCOMPARE(plainClicks.size(), 0);
        QSignalSpy none(off, &QPushButton::clicked);
        QTest::keyClick(off, Qt::Key_Return);
        QCOMPARE(none.size(), 0);
    }

    // A scroll bar shows that it has the keyboard focus (the style alone draws
    // nothing on a focused scroll bar), and shows nothing once it has lost it.
    void barShowsItsFocus()
    {
        QWidget window;
        window.resize(400, 100);
        QScrollBar *bar = Kit::bar(&window, "hsbTest", QRect(60, 60, 2400, 255), 2, 25, 5);
        QPushButton *other = Kit::button(&window, "cmdOther", "Other", QRect(60, 600, 1095, 435));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        const QImage unfocused = bar->grab().toImage();
        QTest::keyClick(other, Qt::Key_Tab); // as a keyboard user reaches it
        QTRY_VERIFY(bar->hasFocus());
        QVERIFY(bar->grab().toImage() != unfocused);
        QTest::keyClick(bar, Qt::Key_Tab);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(bar->grab().toImage(), unfocused);
    }

    // In the registry: its modal loop ends through the buttons; the registry's
    // unload closes it (the close is accepted) and runs its unload once.
    void inTheRegistry()
    {
        QPointer<ProbeDialog> made;
        WindowOptions options;
        options.kind = WindowKind::TopLevel;
        options.placement = Placement::CentredOnScreen;
        registry().registerFactory(QStringLiteral("tstKitDialog"), options, [&made]() -> QWidget * {
            made = new ProbeDialog;
            return made;
        });

        int unloadsSeen = -1;
        QVERIFY(WindowTestBase::whileModal(QStringLiteral("tstKitDialog"),
                                           [] { registry().showModal(QStringLiteral("tstKitDialog")); }, [&](QWidget *) {
            QTest::keyClick(made->box, Qt::Key_Escape);
            QVERIFY(!WindowTestBase::happens([&made] { return !made || !made->isVisible(); }));
            QTest::keyClick(made->box, Qt::Key_Return);
            unloadsSeen = made->unloads;
        }));
        QCOMPARE(unloadsSeen, 1);
        QVERIFY(!registry().find(QStringLiteral("tstKitDialog")));
        QTRY_VERIFY(!made);

        auto *d = static_cast<ProbeDialog *>(registry().show(QStringLiteral("tstKitDialog")));
        QVERIFY(d);
        QPointer<ProbeDialog> guard = d;
        registry().unload(d);
        QVERIFY(!d->isVisible());
        QCOMPARE(d->unloads, 1);
        QCOMPARE(d->oks, 0);
        QVERIFY(!registry().find(QStringLiteral("tstKitDialog")));
        QTRY_VERIFY(!guard);
    }

    // Every builder names, captions, fonts and places its control in twips.
    void builders()
    {
        QWidget parent;
        parent.resize(800, 600);
        const QRect twips(150, 300, 1500, 450);
        const QRect pixels(twipsToPixels(150), twipsToPixels(300), twipsToPixels(1500), twipsToPixels(450));

        QLabel *panel = Kit::panel(&parent, "pnlA", "Panel", twips, Kit::bold(9.75));
        QCOMPARE(panel->frameStyle(), int(QFrame::Panel | QFrame::Sunken));
        QCOMPARE(panel->alignment(), Qt::AlignCenter);
        QCOMPARE(Kit::panel(&parent, "pnlR", "", twips, Kit::regular(8.25), Kit::Edge::Raised)->frameStyle(),
                 int(QFrame::Panel | QFrame::Raised));
        QCOMPARE(Kit::panel(&parent, "pnlN", "", twips, Kit::regular(8.25), Kit::Edge::None)->frameStyle(),
                 int(QFrame::NoFrame));
        QLabel *label = Kit::label(&parent, "lblA", "Label", twips, Kit::regular(8.25));
        QCOMPARE(label->frameShape(), QFrame::NoFrame);
        QPushButton *button = Kit::button(&parent, "cmdA", "Button", twips);
        QVERIFY(!button->autoDefault() && !button->isDefault());
        QGroupBox *frame = Kit::frame(&parent, "fraA", "Frame", twips, Kit::regular(9.75));
        QScrollBar *bar = Kit::bar(&parent, "hsbA", twips, 2, 25, 5);
        QCOMPARE(bar->orientation(), Qt::Horizontal);
        QCOMPARE(bar->minimum(), 2);
        QCOMPARE(bar->maximum(), 25);
        QCOMPARE(bar->value(), 2);
        QCOMPARE(bar->singleStep(), 1);
        QCOMPARE(bar->pageStep(), 5);
        QRadioButton *option = Kit::option(&parent, "optA", "Option", twips, Kit::regular(8.25));
        QCheckBox *check = Kit::checkBox(&parent, "chkA", "Check", twips, Kit::regular(8.25));
        QLineEdit *box = Kit::textBox(&parent, "txtA", "Text", twips, Kit::regular(8.25));

        const struct {
            QWidget *w;
            const char *name;
            QString caption;
            qreal points;
            bool bold;
        } rows[] = {
            {panel, "pnlA", panel->text(), 9.75, true},     {label, "lblA", label->text(), 8.25, false},
            {button, "cmdA", button->text(), 8.25, false},  {frame, "fraA", frame->title(), 9.75, false},
            {option, "optA", option->text(), 8.25, false},  {check, "chkA", check->text(), 8.25, false},
            {box, "txtA", box->text(), 8.25, false},
        };
        const QStringList captions{"Panel", "Label", "Button", "Frame", "Option", "Check", "Text"};
        for (size_t i = 0; i < std::size(rows); ++i) {
            const auto &r = rows[i];
            QCOMPARE(r.w->objectName(), QString::fromLatin1(r.name));
            QCOMPARE(r.caption, captions[qsizetype(i)]);
            QCOMPARE(r.w->geometry(), pixels);
            QCOMPARE(r.w->font().pointSizeF(), r.points);
            QCOMPARE(r.w->font().bold(), r.bold);
            QCOMPARE(r.w->parentWidget(), &parent);
        }
        QCOMPARE(bar->geometry(), pixels);
        QCOMPARE(bar->objectName(), QStringLiteral("hsbA"));
    }
};

QTEST_MAIN(TestDialogKit)
#include "tst_dialogkit.moc"
