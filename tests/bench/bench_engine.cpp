#include "engine/Generators.h"
#include "engine/RandomPick.h"

#include <QtTest>

// Timing of the engine with the program's own random source: a full batch of
// the two largest games, and a million single draws.
class BenchEngine : public QObject
{
    Q_OBJECT
private slots:
    void pick654Batch25()
    {
        const DrawSetting setting{RandomPickDraw(false, 0.0f), false, 0.0f};
        const std::array<QString, 16> constants{};
        const QDateTime stamp = QDateTime::currentDateTime();
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        QString report;
        QBENCHMARK {
            report = *GeneratePick6Multiple(16, 25, constants, setting, stamp, locale);
        }
        QCOMPARE(report.count(QLatin1Char('\n')), 10 + 25);
    }

    void keno10SpotsBatch25()
    {
        const DrawSetting setting{RandomPickDraw(true, 1234.0f), true, 1234.0f};
        const QDateTime stamp = QDateTime::currentDateTime();
        const QLocale locale(QLocale::English, QLocale::UnitedStates);
        QString report;
        QBENCHMARK {
            report = GenerateKenoMultiple(25, 10, QString(), setting, stamp, locale);
        }
        QCOMPARE(report.count(QLatin1Char('\n')), 9 + 25);
    }

    // A million draws of 0..80: the raw generator (the source's next fraction,
    // rounded, no seed), then RandomPick in each mode, side by side. The goals:
    // Lucky Number mode at least half the raw rate, random mode a quarter.
    void millionDraws_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("raw generator") << 0;
        QTest::newRow("RandomPick, Lucky Number mode") << 1;
        QTest::newRow("RandomPick, random mode") << 2;
    }
    void millionDraws()
    {
        QFETCH(int, kind);
        long long sum = 0;
        RandomSource raw;
        QBENCHMARK {
            switch (kind) {
            case 0:
                for (int i = 0; i < Draws; ++i)
                    sum += RoundPick(raw.nextFraction(), 80);
                break;
            case 1:
                for (int i = 0; i < Draws; ++i)
                    sum += RandomPick(80, true, 4321.0f);
                break;
            default:
                for (int i = 0; i < Draws; ++i)
                    sum += RandomPick(80, false, 4321.0f);
                break;
            }
        }
        QVERIFY(sum > 0);
    }

    // The ratios of the three rates, each the best of several side-by-side runs.
    void drawRates()
    {
        long long sum = 0;
        RandomSource raw;
        auto timeOf = [&sum](auto draw) {
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < Draws; ++i)
                sum += draw();
            return double(t.nsecsElapsed()) / Draws;
        };
        double best[3] = {1e30, 1e30, 1e30};
        for (int round = 0; round < 15; ++round) {
            best[0] = std::min(best[0], timeOf([&raw] { return RoundPick(raw.nextFraction(), 80); }));
            best[1] = std::min(best[1], timeOf([] { return RandomPick(80, true, 4321.0f); }));
            best[2] = std::min(best[2], timeOf([] { return RandomPick(80, false, 4321.0f); }));
        }
        qInfo("ns per draw: raw %.2f, Lucky Number mode %.2f, random mode %.2f", best[0], best[1],
              best[2]);
        qInfo("rate against the raw generator: Lucky Number mode %.0f%% (goal 50%%), random mode "
              "%.0f%% (goal 25%%)",
              100.0 * best[0] / best[1], 100.0 * best[0] / best[2]);
        QVERIFY(sum > 0);
    }

private:
    static constexpr int Draws = 1000000;
};

QTEST_GUILESS_MAIN(BenchEngine)
#include "bench_engine.moc"
