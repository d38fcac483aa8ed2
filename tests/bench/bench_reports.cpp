#include "listings/WinnersListing.h"
#include "reports/StatsReports.h"
#include "state/ProgramState.h"
#include "tracker/WinnerGames.h"

#include <QtTest>

#include <algorithm>

// The frequency report of a full list of 75 draws against the listing of the
// same list, the text a tracker shows first. The goal: no report takes more
// than twice the time of its listing.
namespace {

const QDateTime Stamp(QDate(1997, 3, 7), QTime(16, 29, 35));
const QLocale EnUs(QLocale::English, QLocale::UnitedStates);

// 75 draws of the game, every field within 1..top (0..9 for the digit games).
WinnerList fullList(const WinnerGame &game)
{
    WinnerList list;
    const bool digits = game.top <= 9;
    const int fields = digits ? game.layout->entryLength : game.layout->entryLength / 2;
    for (int i = 0; i < 75; ++i) {
        QString entry;
        for (int f = 0; f < fields; ++f) {
            if (digits)
                entry += QChar(u'0' + (i * 7 + f * 3) % 10);
            else
                entry += QString::number((i * 7 + f * 11) % game.top + 1).rightJustified(2, u'0');
        }
        list[size_t(i)] = entry;
    }
    return list;
}

const WinnerGame &gameNamed(const QString &label)
{
    for (const WinnerGame &game : winnerGames())
        if (game.label == label)
            return game;
    qFatal("no game %s", qPrintable(label));
}

// The best of several runs of `work`, in microseconds.
template <typename Work>
double bestMicroseconds(Work work, int runs = 400)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        best = std::min(best, t.nsecsElapsed() / 1000.0);
    }
    return best;
}

} // namespace

class BenchReports : public QObject
{
    Q_OBJECT
private slots:
    void reportAndListing_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<bool>("report");
        for (const char *game : {"Pick 3", "Pick 4", "PowerBall", "Pick 5/42", "Pick 6/54"}) {
            QTest::addRow("%s report", game) << QString::fromLatin1(game) << true;
            QTest::addRow("%s listing", game) << QString::fromLatin1(game) << false;
        }
    }
    void reportAndListing()
    {
        QFETCH(QString, game);
        QFETCH(bool, report);
        const WinnerGame &g = gameNamed(game);
        const WinnerList list = fullList(g);
        QString text;
        if (report) {
            QBENCHMARK {
                text = CompileStats(statsReportRowOf(g), list, Stamp, EnUs).text;
            }
        } else {
            QBENCHMARK {
                text = WinnersListing(g, list, Stamp.date(), EnUs);
            }
        }
        QVERIFY(!text.isEmpty());
    }

    // Every one of the 29 games side by side: report and listing of one list,
    // each the best of several runs.
    void reportAgainstListing()
    {
        double worst = 0;
        QString worstGame;
        for (const WinnerGame &g : winnerGames()) {
            const WinnerList list = fullList(g);
            const StatsReportRow &row = statsReportRowOf(g);
            qsizetype sink = 0;
            const double report = bestMicroseconds([&] { sink += CompileStats(row, list, Stamp, EnUs).text.size(); });
            const double listing = bestMicroseconds([&] { sink += WinnersListing(g, list, Stamp.date(), EnUs).size(); });
            QVERIFY(sink > 0);
            const double ratio = report / listing;
            qInfo("%-10s report %6.2f us, listing %6.2f us: %.2fx", qPrintable(g.label), report, listing,
                  ratio);
            if (ratio > worst) {
                worst = ratio;
                worstGame = g.label;
            }
        }
        qInfo("largest report/listing ratio: %.2fx (%s); goal 2x", worst, qPrintable(worstGame));
    }
};

QTEST_GUILESS_MAIN(BenchReports)
#include "bench_reports.moc"
