// What a screen reader hears: every text box and every scroll bar of every
// window the program can open has a name, taken from its label or caption.

#include "common/WindowTestBase.h"
#include "generator_windows/SelectionsWindow.h"
#include "platform/WindowNames.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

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

private slots:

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
        if (auto *selections = qobject_cast<SelectionsWindow *>(window)) {
            selections->setCaption(QStringLiteral("7 Selections"));
            QCOMPARE(accessibleName(frame), QStringLiteral("7 Selections"));
        }
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
