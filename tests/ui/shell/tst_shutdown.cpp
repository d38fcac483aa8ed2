// Shut-down through the real windows: the whole program unloads while
// generators, selections windows and the lucky-number window are open. Run in
// the sanitizer build too, where a window touched after it is gone shows up.

#include "ShellFixture.h"
#include "common/MainWindowMenus.h"

#include "shell/GameMenus.h"

#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

class TestShutdown : public ShellFixture
{
    Q_OBJECT

    static void exitAndFinish(ProgramRun &run)
    {
        choose(run.main, "mnuFileExit");
        QVERIFY(registry().shuttingDown());
        QVERIFY(!run.main->isVisible());
        QCOMPARE(registry().openWindows(), QStringList{"frmThanks"});
        QWidget *thanks = registry().find("frmThanks");
        QVERIFY(thanks && thanks->isVisible());
        QTRY_COMPARE(run.services.endedWith, QList<int>{0});
        // Deferred deletes of every unloaded window run here: nothing they
        // touch may be gone, and nothing comes back.
        ProgramRun::deleteUnloaded();
        QVERIFY(!ProgramRun::happens([] { return registry().openWindows() != QStringList{"frmThanks"}; }));
        QCOMPARE(registry().openWindows(), QStringList{"frmThanks"});
    }

private slots:
    void generatorInMultipleModeThenExit_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("generator");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("selections");
        QTest::newRow("Pick 3") << "optChoicePick3" << "frmPick3" << "chkPick3Multiple" << "frmPick3Multiple";
        QTest::newRow("PowerBall") << "optChoicePower" << "frmPower" << "chkPowerMultiple" << "frmPowerMultiple";
        QTest::newRow("Keno") << "optChoiceKeno" << "frmKeno" << "chkKenoMultiple" << "frmKenoMultiple";
    }
    void generatorInMultipleModeThenExit()
    {
        QFETCH(QString, option);
        QFETCH(QString, generator);
        QFETCH(QString, check);
        QFETCH(QString, selections);

        ProgramRun run;
        services().screenTimeMs = 50;
        services().drawOverride = [](int n) { return n / 2; };
        auto *menu = registry().find<frmOpeningChoices>("frmOpeningChoices");
        QVERIFY(menu);
        QTest::mouseClick(menu->findChild<QRadioButton *>(option), Qt::LeftButton);
        QWidget *gen = registry().find(generator);
        QVERIFY(gen);
        auto *box = gen->findChild<QCheckBox *>(check);
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(box->isChecked());
        QVERIFY(registry().find(selections));

        QPointer<QWidget> genGuard = gen;
        exitAndFinish(run);
        QVERIFY(!registry().find(generator));
        QVERIFY(!registry().find(selections));
        QVERIFY(genGuard.isNull());
    }

    void luckyNumberWindowOpenThenExit()
    {
        ProgramRun run;
        services().screenTimeMs = 50;
        choose(run.main, "mnuConfigNumber");
        QWidget *lucky = registry().find("frmLucky");
        QVERIFY(lucky && lucky->isVisible());
        auto *menu = registry().find<frmOpeningChoices>("frmOpeningChoices");
        QTest::mouseClick(menu->optChoicePick4(), Qt::LeftButton);
        QVERIFY(registry().find("frmPick4"));
        // Lucky Number mode stays as it was: the window changes it only on OK or Cancel.
        QVERIFY(!ProgramState::instance().LuckyNumberMode);
        QVERIFY(!menuItem(run.main, "mnuConfigNumber")->isChecked());
        exitAndFinish(run);
        QVERIFY(!registry().find("frmLucky"));
        QVERIFY(run.services.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"
