// The window registry: single instances, loading on first use, unloading
// (also from a window's own handler), shut-down, placement at every load.

#include "platform/Placement.h"
#include "platform/StatusHints.h"
#include "common/TestDoubles.h"
#include "common/WindowTestBase.h"
#include "platform/WindowRegistry.h"

#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

int g_loads = 0;
QStringList g_unloads; // names, in unload order

// A window that counts its loads and unloads; its button unloads the window
// itself and then goes on touching it.
class Probe : public QWidget
{
public:
    QPushButton *button;
    QString afterUnload;
    explicit Probe(const QString &name)
    {
        setObjectName(name);
        setWindowTitle(name);
        setClientSizeTwips(this, 3000, 1500); // 200 x 100 px
        button = new QPushButton("Leave", this);
        button->setObjectName("cmdLeave");
        connect(button, &QPushButton::clicked, this, [this] {
            unloadWindow(this);
            afterUnload = objectName() + " still here"; // the handler goes on safely
            setStatusText(afterUnload);
        });
        ++g_loads;
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        g_unloads << objectName();
        // A closing window must not re-create another: the registry refuses
        // during shut-down.
        if (registry().shuttingDown())
            QVERIFY(!registry().window("tstOther"));
        QWidget::closeEvent(e);
    }
};

class ProbeDialog : public QDialog
{
public:
    void reject() override {} // no control box: Esc does nothing

    ProbeDialog()
    {
        setClientSizeTwips(this, 1500, 1500);
        ++g_loads;
    }

protected:
    void closeEvent(QCloseEvent *e) override
    {
        g_unloads << objectName();
        QDialog::closeEvent(e);
    }
};

// What the event loop leaves between two user actions: the deferred deletes
// done and every posted event sent (a test's waits end on a send of the
// deferred deletes only).
void deleteUnloadedAndSettle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

class TestRegistry : public QObject
{
    Q_OBJECT
    QMainWindow *main = nullptr;
    QMdiArea *mdi = nullptr;
    TestServices *t = nullptr;

private slots:
    void init()
    {
        t = new TestServices;
        main = new QMainWindow;
        mdi = new QMdiArea;
        main->setCentralWidget(mdi);
        main->setGeometry(0, 0, 1000, 700);
        registry().setMainWindow(main, mdi);
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        g_loads = 0;
        g_unloads.clear();
        for (const char *name : {"tstA", "tstB", "tstOther"})
            registry().registerFactory(name, {}, [name] { return new Probe(name); });
        registry().registerFactory("tstDialog", {WindowKind::TopLevel, Placement::CentredOnScreen},
                                   [] { return new ProbeDialog; });
        registry().registerFactory("tstKeepsStatus",
                                   {WindowKind::Child, Placement::Fixed, true, false},
                                   [] { return new Probe("tstKeepsStatus"); });
    }
    void cleanup()
    {
        registry().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete main;
        delete t;
    }

    void singleInstanceLoadedOnFirstUse()
    {
        QVERIFY(!registry().find("tstA"));
        QCOMPARE(g_loads, 0);
        QWidget *a = registry().window("tstA");
        QVERIFY(a);
        QCOMPARE(g_loads, 1);
        QCOMPARE(registry().find("tstA"), a);
        QCOMPARE(registry().window("tstA"), a);
        QCOMPARE(registry().show("tstA"), a);
        QCOMPARE(g_loads, 1);
        // A child is in the MDI area, shown, without system menu and with a fixed size.
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(a);
        QVERIFY(sub);
        QVERIFY(mdi->subWindowList().contains(sub));
        QVERIFY(sub->isVisible());
        QVERIFY(!sub->systemMenu());
        QCOMPARE(sub->minimumSize(), sub->maximumSize());
        QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(sub->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(a->size(), QSize(200, 100));
        QCOMPARE(registry().openWindows(), QStringList{"tstA"});
    }

    // Every load is announced once, with the window already in place; asking
    // for an open window again announces nothing. A window shown with a maker
    // of its own is built by it only when none is open, with the options
    // registered for its name.
    void loadsAreAnnouncedAndAMakerBuildsOnlyANewWindow()
    {
        QStringList loaded;
        bool inPlace = true;
        const QMetaObject::Connection announced = connect(
            &registry(), &WindowRegistry::windowLoaded, this, [&](const QString &name) {
                loaded << name;
                QWidget *w = registry().find(name);
                inPlace = inPlace && w && w->isVisible() && WindowRegistry::subWindowOf(w);
            });
        QWidget *a = registry().show("tstA");
        registry().show("tstA");
        registry().window("tstA");
        QCOMPARE(loaded, QStringList{"tstA"});

        QWidget *made = registry().show("tstB", [] { return new Probe("tstB made"); });
        QVERIFY(made);
        QCOMPARE(made->objectName(), QString("tstB made"));
        QVERIFY(WindowRegistry::subWindowOf(made));
        QCOMPARE(registry().show("tstB", [] { return new Probe("tstB again"); }), made);
        QVERIFY(!registry().show("frmNotBuiltYet", [] { return new Probe("frmNotBuiltYet"); }));
        QCOMPARE(g_loads, 2);
        QCOMPARE(loaded, (QStringList{"tstA", "tstB"}));

        registry().unload(a);
        registry().show("tstA");
        QCOMPARE(loaded, (QStringList{"tstA", "tstB", "tstA"}));
        QVERIFY(inPlace);
        disconnect(announced);
    }

    void unknownNameGivesNothing()
    {
        QVERIFY(!registry().window("frmNotBuiltYet"));
        QVERIFY(!registry().show("frmNotBuiltYet"));
        registry().showModal("frmNotBuiltYet");
        registry().unload("frmNotBuiltYet");
        QVERIFY(registry().openWindows().isEmpty());
        QVERIFY(mdi->subWindowList().isEmpty());
    }

    void handlerUnloadsItsOwnWindowAndGoesOn()
    {
        setStatusText("a hint");
        auto *a = static_cast<Probe *>(registry().window("tstA"));
        QPointer<Probe> guard = a;
        QTest::mouseClick(a->button, Qt::LeftButton);
        QCOMPARE(g_unloads, QStringList{"tstA"});
        QVERIFY(!registry().find("tstA")); // forgotten at once
        QVERIFY(guard);                    // but deleted only later
        QCOMPARE(statusText(), QString("tstA still here"));
        QTRY_VERIFY(!guard);
        // Asking again loads a fresh one.
        QWidget *again = registry().window("tstA");
        QVERIFY(again);
        QCOMPARE(g_loads, 2);
    }

    void unloadClearsStatusAndRunsOnce()
    {
        QWidget *a = registry().window("tstA");
        setStatusText("hint");
        registry().unload(a);
        QCOMPARE(statusText(), QString());
        setStatusText("hint");
        registry().unload(a); // already unloading: nothing
        registry().unload("tstA"); // not open: nothing
        QCOMPARE(g_unloads, QStringList{"tstA"});
        QCOMPARE(statusText(), QString("hint"));

        registry().window("tstKeepsStatus");
        registry().unload("tstKeepsStatus");
        QCOMPARE(statusText(), QString("hint"));
    }

    void shutDownUnloadsNewestFirstAndLoadsNothing()
    {
        registry().window("tstA");
        registry().window("tstB");
        registry().beginShutdown();
        QVERIFY(!registry().window("tstOther"));
        registry().unloadAll();
        QCOMPARE(g_unloads, (QStringList{"tstB", "tstA"}));
        QVERIFY(registry().openWindows().isEmpty());
        QCOMPARE(g_loads, 2); // tstOther never loaded, not even from a closing window
        // Only a load that asks for it explicitly (the exit screen).
        QVERIFY(registry().window("tstOther", WindowRegistry::Load::EvenDuringShutdown));
    }

    void modalDialogIsUnloadedAfterItCloses()
    {
        // accept() from inside (no unload): the registry forgets and deletes it.
        QPointer<QWidget> seen;
        QVERIFY(WindowTestBase::whileModal("tstDialog", [] { registry().showModal("tstDialog"); }, [&](QWidget *d) {
            seen = d;
            QVERIFY(seen->isModal());
            static_cast<QDialog *>(d)->accept();
        }));
        QVERIFY(!registry().find("tstDialog"));
        QTRY_VERIFY(!seen);

        // Its own unload from a button inside the loop; Esc before it does nothing.
        bool stayedAfterEsc = false;
        QVERIFY(WindowTestBase::whileModal("tstDialog", [] { registry().showModal("tstDialog"); }, [&](QWidget *d) {
            QTest::keyClick(d, Qt::Key_Escape);
            stayedAfterEsc = !WindowTestBase::happens([d] { return registry().find("tstDialog") != d || !d->isVisible(); });
            registry().unload("tstDialog");
        }));
        QVERIFY(stayedAfterEsc);
        QCOMPARE(g_unloads, QStringList{"tstDialog"});
        QCOMPARE(g_loads, 2);
        QVERIFY(!registry().find("tstDialog"));
    }

    // A test's wait for a modal window that never comes ends at its bound:
    // whatever modal window is up instead is ended, so that the action waiting
    // in its loop returns, and the wait answers that it never ran.
    void waitForAModalWindowThatNeverComesEnds()
    {
        bool returned = false, ran = false;
        QVERIFY(!WindowTestBase::whileModal(
            "tstNever", [&] { registry().showModal("tstDialog"); returned = true; }, [&](QWidget *) { ran = true; },
            300));
        QVERIFY(returned);
        QVERIFY(!registry().find("tstDialog"));

        QDialog plain; // outside the registry
        returned = false;
        QVERIFY(!WindowTestBase::whileModal([](QWidget *) { return false; }, [&] { plain.exec(); returned = true; },
                                            [&](QWidget *) { ran = true; }, 300));
        QVERIFY(returned);
        QVERIFY(!plain.isVisible());
        QVERIFY(!ran);
    }

    void placementAtEveryLoad_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<int>("kind");
        QTest::newRow("centred on main") << int(Placement::CentredOnMain) << int(WindowKind::Child);
        QTest::newRow("left edge") << int(Placement::LeftEdgeCentredDown) << int(WindowKind::Child);
        QTest::newRow("top edge") << int(Placement::TopEdgeCentredAcross) << int(WindowKind::Child);
        QTest::newRow("fixed") << int(Placement::Fixed) << int(WindowKind::Child);
        QTest::newRow("centred on screen, top-level") << int(Placement::CentredOnScreen)
                                                      << int(WindowKind::TopLevel);
        QTest::newRow("centred on main, top-level") << int(Placement::CentredOnMain)
                                                    << int(WindowKind::TopLevel);
    }
    void placementAtEveryLoad()
    {
        QFETCH(int, rule);
        QFETCH(int, kind);
        registry().registerFactory("tstPlaced", {WindowKind(kind), Placement(rule)},
                                   [] { return new Probe("tstPlaced"); });
        const QSize screen = main->screen()->geometry().size();
        // The main window's outer size (the desktop's frame included).
        const int mw = main->frameGeometry().width(), mh = main->frameGeometry().height();
        QVERIFY(mw >= 1000 && mh >= 700);
        const int edge = twipsToPixels(100);
        QCOMPARE(edge, 7);
        for (int round = 0; round < 2; ++round) {
            QWidget *w = registry().show("tstPlaced");
            QWidget *frame = WindowRegistry::frameOf(w);
            const QSize own = frame->frameGeometry().size();
            if (kind == int(WindowKind::Child))
                QVERIFY(own.width() >= 200 && own.height() > 100); // outer size: frame and caption
            QPoint expected;
            switch (Placement(rule)) {
            case Placement::CentredOnMain: expected = {(mw - own.width()) / 2, (mh - own.height()) / 2}; break;
            case Placement::LeftEdgeCentredDown: expected = {7, (mh - own.height()) / 2}; break;
            case Placement::TopEdgeCentredAcross: expected = {(mw - own.width()) / 2, 7}; break;
            case Placement::Fixed: expected = {7, 7}; break;
            case Placement::CentredOnScreen:
                expected = {(screen.width() - own.width()) / 2, (screen.height() - own.height()) / 2};
                break;
            default: break;
            }
            QCOMPARE(frame->pos(), expected);
            // The user moves it away; the next load puts it back.
            frame->move(3, 5);
            registry().unload(w);
        }
        QCOMPARE(g_loads, 2);
    }

    // A child whose only button is the close box has the small title bar of a
    // tool window; the window inside keeps the program's style.
    void closeBoxChildHasSmallTitleBar()
    {
        registry().registerFactory("tstTool", {.placement = Placement::Fixed, .closeBox = true},
                                   [] { return new Probe("tstTool"); });
        QWidget *plain = registry().window("tstA");
        QWidget *tool = registry().window("tstTool");
        QMdiSubWindow *plainFrame = WindowRegistry::subWindowOf(plain);
        QMdiSubWindow *toolFrame = WindowRegistry::subWindowOf(tool);
        QVERIFY(toolFrame->windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(tool->size(), plain->size());
        const int plainTitle = plainFrame->height() - plain->height();
        const int toolTitle = toolFrame->height() - tool->height();
        QVERIFY2(toolTitle < plainTitle, qPrintable(QStringLiteral("%1 vs %2").arg(toolTitle).arg(plainTitle)));
        QCOMPARE(toolFrame->width(), plainFrame->width());
        QCOMPARE(tool->style(), QApplication::style());
        QCOMPARE(plainFrame->style(), QApplication::style());
    }

    // A window whose opening changes what another shows (a caption), and
    // which is filled once it shows, is painted once: the updates its showing
    // posts come before the main window's paint, not after it.
    void openingPaintsOnce()
    {
        auto *a = static_cast<Probe *>(registry().show("tstA"));
        registry().registerFactory("tstCaption", {.placement = Placement::Fixed}, [a] {
            a->button->setText("Opened");
            return new Probe("tstCaption");
        });
        QTRY_VERIFY(a->button->isVisible());
        deleteUnloadedAndSettle();
        PaintCount count;
        qApp->installEventFilter(&count);
        auto *b = static_cast<Probe *>(registry().show("tstCaption"));
        b->button->setText("Filled");
        QTRY_VERIFY(count.paints.value(b) > 0);
        const bool again = WindowTestBase::happens([&] { return count.paints.value(b) > 1; });
        qApp->removeEventFilter(&count);
        QVERIFY(!again);
        QCOMPARE(count.paints.value(b->button), 1);
        QCOMPARE(count.paints.value(a->button), 1);
    }

    void windowWithoutTitleBar()
    {
        registry().registerFactory("tstBare", {WindowKind::Child, Placement::Fixed, false},
                                   [] { return new Probe("tstBare"); });
        QWidget *w = registry().window("tstBare");
        QMdiSubWindow *sub = WindowRegistry::subWindowOf(w);
        QVERIFY(sub->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(sub->pos(), QPoint(7, 7));
    }
};

QTEST_MAIN(TestRegistry)
#include "tst_registry.moc"
