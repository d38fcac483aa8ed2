// What a screen reader hears: every text box and every scroll bar of every
// window the program can open has a name, taken from its label or caption.

#include "common/WindowTestBase.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/InputRefusal.h"
#include "platform/WindowNames.h"
#include "state/ProgramState.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cstring>
#include <functional>

namespace {

const WinnerFamily trackedFamilies[] = {WinnerFamily::Pick3, WinnerFamily::Pick4, WinnerFamily::Power,
                                        WinnerFamily::Pick5, WinnerFamily::Pick6};

} // namespace

class TestAccessibleNames : public WindowTestBase
{
    Q_OBJECT
public:
    TestAccessibleNames() { windowSize = QSize(1280, 960); }

private:

    static QString accessibleName(QWidget *w)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        return face ? face->text(QAccessible::Name) : QString();
    }

    // The controls a user reads or changes: text boxes and the scroll bars
    // that stand alone (not the ones a text box scrolls with).
    static QList<QWidget *> namedControls(QWidget *window)
    {
        QList<QWidget *> controls;
        for (QWidget *w : window->findChildren<QWidget *>()) {
            if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w))
                controls << w;
            else if (qobject_cast<QScrollBar *>(w) && !qobject_cast<QAbstractScrollArea *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                controls << w;
        }
        return controls;
    }

    // The states a workspace window's frame may be in, by name.
    static QStringList frameStates(QWidget *frame)
    {
        const QAccessible::State s = QAccessible::queryAccessibleInterface(frame)->state();
        const std::pair<bool, const char *> flags[] = {
            {s.active, "active"},       {s.disabled, "disabled"},   {s.focusable, "focusable"},
            {s.focused, "focused"},     {s.invisible, "invisible"}, {s.movable, "movable"},
            {s.offscreen, "offscreen"}, {s.sizeable, "sizeable"},
        };
        QStringList on;
        for (const auto &[set, name] : flags)
            if (set)
                on << QLatin1String(name);
        return on;
    }

    // The first control of the window in a frame that Tab reaches.
    static QWidget *firstControl(QMdiSubWindow *frame)
    {
        QWidget *window = frame->widget();
        for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window)
                && w->isEnabled())
                return w;
        return nullptr;
    }

    // Puts `frame` in `situation` (`other`, another workspace window, holding
    // the focus unless it is in `frame`), and returns what takes it out again.
    static std::function<void()> enter(QMdiSubWindow *frame, QMdiSubWindow *other, const QString &situation)
    {
        const bool inside = situation == QLatin1String("focus inside") || situation == QLatin1String("maximised");
        firstControl(inside ? frame : other)->setFocus(Qt::OtherFocusReason);
        if (situation == QLatin1String("maximised")) {
            frame->showMaximized();
            return [frame] { frame->showNormal(); };
        }
        if (situation == QLatin1String("hidden")) {
            frame->hide();
            return [frame] { frame->show(); };
        }
        if (situation == QLatin1String("disabled")) {
            frame->setEnabled(false);
            return [frame] { frame->setEnabled(true); };
        }
        if (situation == QLatin1String("outside the workspace")) {
            const QPoint was = frame->pos();
            frame->move(frame->parentWidget()->width() - frame->width() / 2, was.y());
            return [frame, was] { frame->move(was); };
        }
        return [] {};
    }

    // What a screen reader reads of an accessible object, all at once.
    struct Reading {
        int role = 0;
        QStringList texts;
        quint64 state = 0;
        QRect rect;
        QStringList actions;
        QStringList keys;
        QVariantList values; // current, minimum, maximum, step
        int children = 0;
        QObject *parent = nullptr;
        int index = -1;
        bool operator==(const Reading &) const = default;
    };

    // Reads `face`, then forgets it, so that the next query makes a new one.
    static Reading read(QAccessibleInterface *face)
    {
        Reading r;
        r.role = face->role();
        for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                    QAccessible::Accelerator})
            r.texts << face->text(t);
        const QAccessible::State state = face->state();
        static_assert(sizeof state == sizeof r.state);
        std::memcpy(&r.state, &state, sizeof state);
        r.rect = face->rect();
        if (QAccessibleActionInterface *actions = face->actionInterface()) {
            r.actions = actions->actionNames();
            for (const QString &action : std::as_const(r.actions))
                r.keys << actions->keyBindingsForAction(action);
        }
        if (QAccessibleValueInterface *value = face->valueInterface())
            r.values = {value->currentValue(), value->minimumValue(), value->maximumValue(), value->minimumStepSize()};
        r.children = face->childCount();
        if (QAccessibleInterface *parent = face->parent()) {
            r.parent = parent->object();
            r.index = parent->indexOfChild(face);
        }
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
        return r;
    }

    // The buttons of `window`, and the items of its menu bar and menus, with
    // each one's accessible object as a screen reader reaches it.
    static QList<std::function<QAccessibleInterface *()>> readables(QWidget *window)
    {
        QList<std::function<QAccessibleInterface *()>> found;
        for (QWidget *control : window->findChildren<QWidget *>())
            if (qobject_cast<QAbstractButton *>(control) || qobject_cast<QScrollBar *>(control))
                found << [control] { return QAccessible::queryAccessibleInterface(control); };
        QList<QWidget *> menus;
        for (QMenuBar *bar : window->findChildren<QMenuBar *>())
            menus << bar;
        for (QMenu *menu : window->findChildren<QMenu *>())
            menus << menu;
        QList<QAction *> items; // each once, from the menu bar first, as a reader finds it
        for (QWidget *menu : std::as_const(menus))
            for (int i = 0; i < menu->actions().size(); ++i)
                if (!items.contains(menu->actions().at(i))) {
                    items << menu->actions().at(i);
                    found << [menu, i] { return QAccessible::queryAccessibleInterface(menu)->child(i); };
                }
        return found;
    }

private slots:
    // The program's own interfaces of buttons, scroll bars and menu items read as
    // Qt's own (role, texts, states, place, actions and their keys, values,
    // children, parent):
    // the main window's menus, a generator (push buttons, a check box, its
    // default button) and a menu of radio buttons, each read with the program's
    // interface and then with Qt's.
    void buttonsAndMenuItemsReadAsQtReadsThem()
    {
        registry().show(WindowNames::Pick3);
        registry().show(WindowNames::OpeningChoices);
        const auto controls = readables(main.get());
        QVERIFY2(controls.size() > 20, qPrintable(QString::number(controls.size())));
        QList<Reading> program;
        for (const auto &face : controls)
            program << read(face());
        QAccessible::removeFactory(programAccessibleInterface);
        QList<Reading> qts;
        for (const auto &face : controls)
            qts << read(face());
        QAccessible::installFactory(programAccessibleInterface);
        QCOMPARE(program.size(), qts.size());
        int radios = 0;
        int checkBoxes = 0;
        int scrollBars = 0;
        for (int i = 0; i < program.size(); ++i) {
            QCOMPARE(program[i].texts, qts[i].texts);
            QCOMPARE(program[i].role, qts[i].role);
            QCOMPARE(program[i].state, qts[i].state);
            QCOMPARE(program[i].rect, qts[i].rect);
            QCOMPARE(program[i].actions, qts[i].actions);
            QCOMPARE(program[i].keys, qts[i].keys);
            QCOMPARE(program[i].values, qts[i].values);
            QVERIFY(program[i] == qts[i]);
            radios += program[i].role == QAccessible::RadioButton;
            checkBoxes += program[i].role == QAccessible::CheckBox;
            scrollBars += program[i].role == QAccessible::ScrollBar;
        }
        QVERIFY(radios > 0 && checkBoxes > 0 && scrollBars > 0);
    }


    void everyBoxAndBarIsNamed_data()
    {
        using namespace WindowNames;
        QTest::addColumn<QString>("name");
        for (const QString *name :
             {&OpeningChoices, &Pick5Menu, &Pick6Menu, &Lucky, &About, &Pick3, &Pick4, &Power, &Pick5, &Pick6,
              &Keno, &Pick3Multiple, &Pick4Multiple, &PowerMultiple, &Pick5Multiple, &Pick6Multiple,
              &KenoMultiple, &Pick3Constant, &Pick4Constant, &PowerConstant, &Pick5Constant, &Pick6Constant,
              &KenoConstant, &Pick3Odds, &Pick4Odds, &PowerOdds, &Pick5Odds, &Pick6Odds, &KenoOdds, &CustomEnter,
              &Custom, &CustomMultiple, &Custom1Constant, &Custom2Constant, &Custom3Constant, &Pick3Tracker,
              &Pick4Tracker, &PowerTracker, &Pick5Tracker, &Pick6Tracker, &Pick3StatEntry, &Pick4StatEntry,
              &PowerStatEntry, &Pick5StatEntry, &Pick6StatEntry, &Pick3PrintStats, &Pick4PrintStats,
              &PowerPrintStats, &Pick5PrintStats, &Pick6PrintStats, &Pick3High, &Pick4High, &PowerHigh,
              &Pick5High, &Pick6High, &Welcome, &Splash, &Thanks})
            QTest::newRow(qPrintable(*name)) << *name;
    }

    void everyBoxAndBarIsNamed()
    {
        QFETCH(QString, name);
        QVERIFY(registry().hasFactory(name));
        QWidget *window = loadWindow(name);
        QVERIFY(window);
        QStringList unnamed;
        for (QWidget *control : namedControls(window))
            if (accessibleName(control).trimmed().isEmpty())
                unnamed << control->objectName() + QLatin1Char(' ') + QString::fromLatin1(control->metaObject()->className());
        QCOMPARE(unnamed, QStringList());
    }

    // Every window a screen reader finds is read with a name: a workspace
    // window by its frame, any other by itself. The windows without a caption
    // are named for what they show: which game's constants, whose about box.
    // Nothing inside one is read as a frame or window without a name (the
    // border drawn round a window without a title bar is no control).
    void everyWindowIsNamed_data()
    {
        using namespace WindowNames;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("readAs"); // null: any name but none
        const std::pair<const QString *, const char *> named[] = {
            {&Pick3Constant, "Pick 3 Constants"},  {&Pick4Constant, "Pick 4 Constants"},
            {&Pick5Constant, "5/26 Constants"},    {&Pick6Constant, "6/49 Constants"},
            {&PowerConstant, "PowerBall Constants"}, {&KenoConstant, "Keno Constants"},
            {&Custom1Constant, "Custom Constants (one digit)"},
            {&Custom2Constant, "Custom Constants (two digits)"},
            {&Custom3Constant, "Custom Constants (three digits)"},
            {&About, "About Varnel 96"}, {&Welcome, "Varnel 96"}, {&Thanks, "Varnel 96"},
        };
        for (const auto &[name, readAs] : named)
            QTest::newRow(qPrintable(*name)) << *name << QString::fromLatin1(readAs);
        for (const QString &name : registry().names())
            if (std::none_of(std::begin(named), std::end(named), [&name](const auto &n) { return *n.first == name; }))
                QTest::newRow(qPrintable(name)) << name << QString();
    }

    void everyWindowIsNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, readAs);
        ProgramState::instance().Pick5Game = 17; // 5/26
        ProgramState::instance().Pick6Game = 13; // 6/49
        // Offscreen, no window becomes active again as a window of its own
        // goes: the main window is made active again for the tests after.
        const auto activeAgain = qScopeGuard([this] {
            registry().reset();
            main->activateWindow();
        });
        QString heard;
        QStringList nameless; // frames and windows inside it read without a name
        const auto hear = [&heard, &nameless](QWidget *window) {
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(WindowRegistry::frameOf(window));
            heard = face->text(QAccessible::Name);
            QList<QAccessibleInterface *> inside{face};
            while (!inside.isEmpty()) {
                QAccessibleInterface *f = inside.takeFirst();
                for (int i = 0; i < f->childCount(); ++i)
                    if (QAccessibleInterface *child = f->child(i)) {
                        inside << child;
                        const QAccessible::Role role = child->role();
                        if ((role == QAccessible::Window || role == QAccessible::Dialog || role == QAccessible::Border)
                            && child->text(QAccessible::Name).trimmed().isEmpty())
                            nameless << (child->object() ? child->object()->objectName() : QStringLiteral("?"));
                    }
            }
        };
        // A tracker's Add/Remove dialog and statistics window take their
        // caption from the tracker that opens them: opened by its buttons.
        const auto family = std::find_if(std::begin(trackedFamilies), std::end(trackedFamilies),
                                         [&name](WinnerFamily f) {
                                             return trackerFamily(f).entryName == name || trackerFamily(f).statsName == name;
                                         });
        if (family != std::end(trackedFamilies)) {
            // One draw to compile.
            const WinnerGame *game = currentWinnerGame(ProgramState::instance(), *family);
            QVERIFY(game);
            writeHistory(game->fileName, QByteArray("010203040506").left(game->layout->entryLength) + "\r\n");
            TrackerWindow *tracker = openTracker(*family, game->code);
            QVERIFY(tracker);
            if (name == trackerFamily(*family).entryName) {
                QVERIFY(whileModal(name, [tracker] { QTest::mouseClick(tracker->addRemoveButton(), Qt::LeftButton); },
                                   [&](QWidget *dialog) {
                                       hear(dialog);
                                       unloadWindow(dialog);
                                   }));
            } else {
                QTest::mouseClick(tracker->compileButton(), Qt::LeftButton);
                QVERIFY(registry().find(name));
                hear(registry().find(name));
            }
        } else {
            QWidget *window = loadWindow(name);
            QVERIFY(window);
            window->show();
            hear(window);
        }
        if (readAs.isNull())
            QVERIFY2(!heard.trimmed().isEmpty(), qPrintable(name));
        else
            QCOMPARE(heard, readAs);
        QCOMPARE(nameless, QStringList());
    }

    // The lucky-number window has no caption: it is named after its prompt.
    void luckyWindowIsNamed()
    {
        QWidget *lucky = registry().show(WindowNames::Lucky);
        QVERIFY(lucky);
        const QString prompt = QStringLiteral("Enter your \"lucky number\"");
        QCOMPARE(accessibleName(lucky), prompt);
    }

    // A screen reader finds a workspace window by its frame, which Qt names
    // after the caption alone: a window without one is read with its own name
    // meanwhile (a selections window until its first batch, the lucky-number
    // window), never as a window with no name. A caption, once there, names it.
    void framesWithoutCaptionAreNamed_data()
    {
        using namespace WindowNames;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("untitled"); // null: it has a caption from the start
        for (const QString *name :
             {&Pick3Multiple, &Pick4Multiple, &PowerMultiple, &Pick5Multiple, &Pick6Multiple, &KenoMultiple,
              &CustomMultiple})
            QTest::newRow(qPrintable(*name)) << *name << QStringLiteral("Multiple Selections");
        QTest::newRow("frmLucky") << Lucky << QStringLiteral("Enter your \"lucky number\"");
        QTest::newRow("frmPick4") << Pick4 << QString();
    }

    void framesWithoutCaptionAreNamed()
    {
        QFETCH(QString, name);
        QFETCH(QString, untitled);
        QWidget *window = registry().show(name);
        QVERIFY(window);
        QMdiSubWindow *frame = WindowRegistry::subWindowOf(window);
        QVERIFY(frame);
        if (untitled.isNull()) {
            QVERIFY(!frame->windowTitle().isEmpty());
            QCOMPARE(accessibleName(frame), frame->windowTitle());
            return;
        }
        QCOMPARE(frame->windowTitle(), QString()); // what its title bar shows
        QCOMPARE(accessibleName(frame), untitled);
        QCOMPARE(accessibleName(window), untitled);
        auto *selections = qobject_cast<SelectionsWindow *>(window);
        if (!selections)
            return;

        // Once there is a caption, nothing on the way from the text box to
        // the frame is read as untitled: the frame is read with the caption,
        // and the window has no other name.
        selections->setCaption(QStringLiteral("2 Selections"));
        QCOMPARE(frame->windowTitle(), QStringLiteral("2 Selections"));
        QCOMPARE(accessibleName(frame), QStringLiteral("2 Selections"));
        QVERIFY2(accessibleName(window).isEmpty() || accessibleName(window) == QStringLiteral("2 Selections"),
                 qPrintable(accessibleName(window)));
        QStringList path;
        for (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(selections->box());
             face && face->object() != frame->parent(); face = face->parent())
            path << face->text(QAccessible::Name);
        QVERIFY2(!path.contains(untitled), qPrintable(path.join(QLatin1String(" / "))));

        // A caption taken away again (a screen reader naming the frame with
        // nothing) makes it untitled again.
        QAccessible::queryAccessibleInterface(frame)->setText(QAccessible::Name, QString());
        QCOMPARE(frame->windowTitle(), QString());
        QCOMPARE(accessibleName(frame), untitled);
        QCOMPARE(accessibleName(window), untitled);
    }

    // The frame of a window that may have no caption is read as Qt reads any
    // workspace window's frame, its name aside: in each situation, its states
    // and its place are those that Qt's own reading gives a captioned
    // window's frame (a generator's) in that situation.
    void framesWithoutCaptionAreReadAsFrames_data()
    {
        using namespace WindowNames;
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("states");
        const struct {
            const char *situation;
            QStringList states;
        } situations[] = {
            {"focus inside", {"focusable", "focused", "movable", "sizeable"}},
            {"focus in another window", {"focusable", "movable", "sizeable"}},
            {"maximised", {"focusable", "focused"}},
            {"hidden", {"focusable", "invisible", "movable", "sizeable"}},
            {"disabled", {"disabled", "focusable", "movable", "sizeable"}},
            {"outside the workspace", {"focusable", "movable", "offscreen", "sizeable"}},
        };
        for (const QString *name : {&Pick3Multiple, &CustomMultiple, &Lucky})
            for (const auto &s : situations)
                QTest::addRow("%s, %s", qPrintable(*name), s.situation)
                    << *name << QString::fromLatin1(s.situation) << s.states;
    }

    void framesWithoutCaptionAreReadAsFrames()
    {
        QFETCH(QString, name);
        QFETCH(QString, situation);
        QFETCH(QStringList, states);
        QVERIFY(waitActive(main.get()));
        QMdiSubWindow *captioned = WindowRegistry::subWindowOf(registry().show(WindowNames::Pick4));
        QMdiSubWindow *frame = WindowRegistry::subWindowOf(registry().show(name));
        QVERIFY(captioned && frame);
        QVERIFY(!captioned->windowTitle().isEmpty());
        QVERIFY(frame->windowTitle().isEmpty());

        for (auto [tried, other] : {std::pair{captioned, frame}, std::pair{frame, captioned}}) {
            const auto leave = enter(tried, other, situation);
            if (situation == QLatin1String("focus inside")) {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(tried->isAncestorOf(focus));
                if (auto *selections = qobject_cast<SelectionsWindow *>(tried->widget()))
                    QCOMPARE(focus, selections->box());
            }
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(tried);
            const QString which = tried->objectName() + QLatin1String(": ");
            QCOMPARE(face->role(), QAccessible::Window);
            QCOMPARE(which + frameStates(tried).join(QLatin1String(", ")), which + states.join(QLatin1String(", ")));
            QCOMPARE(face->rect(), tried->isHidden() ? QRect() : QRect(tried->mapToGlobal(QPoint()), tried->size()));
            leave();
        }
    }

    // Such a frame holds one thing, the window it frames, and naming it
    // captions it, as any workspace window's frame.
    void framesWithoutCaptionHoldTheirWindow_data()
    {
        using namespace WindowNames;
        QTest::addColumn<QString>("name");
        for (const QString *name : {&Pick3Multiple, &CustomMultiple, &Lucky, &Pick4})
            QTest::newRow(qPrintable(*name)) << *name;
    }

    void framesWithoutCaptionHoldTheirWindow()
    {
        QFETCH(QString, name);
        QWidget *window = registry().show(name);
        QMdiSubWindow *frame = WindowRegistry::subWindowOf(window);
        QVERIFY(frame);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(frame);
        QCOMPARE(face->childCount(), 1);
        QAccessibleInterface *child = face->child(0);
        QVERIFY(child);
        QCOMPARE(child->object(), window);
        QCOMPARE(face->child(1), nullptr);
        QCOMPARE(face->indexOfChild(child), 0);
        QCOMPARE(face->indexOfChild(face), -1);
        QCOMPARE(face->indexOfChild(QAccessible::queryAccessibleInterface(firstControl(frame))), -1);
        QCOMPARE(child->parent()->object(), frame);

        face->setText(QAccessible::Name, QStringLiteral("Renamed"));
        QCOMPARE(frame->windowTitle(), QStringLiteral("Renamed"));
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Renamed"));
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
