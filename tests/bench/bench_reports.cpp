#include "reports/StatsReports.h"
#include "state/ProgramState.h"

#include <QtTest>

// Time of one Pick 6/54 report over a full list of 75 draws.
class BenchReports : public QObject
{
    Q_OBJECT
private slots:
    void fullPick654List()
    {
        WinnerList list;
        for (int i = 0; i < 75; ++i) {
            QString entry;
            for (int f = 0; f < 6; ++f)
                entry += QString::number((i * 7 + f * 11) % 54 + 1).rightJustified(2, QLatin1Char('0'));
            list[i] = entry;
        }
        const QDateTime stamp(QDate(1997, 3, 7), QTime(16, 29, 35));
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        std::optional<StatsReport> report;
        QBENCHMARK {
            report = CompilePick6Stats(16, list, stamp, locale);
        }
        QVERIFY(report.has_value());
        QCOMPARE(report->text.count(QLatin1Char('\n')), 7 + 27 - 1);
    }
};

QTEST_GUILESS_MAIN(BenchReports)
#include "bench_reports.moc"
