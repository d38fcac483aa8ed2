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

    void millionRandomPick80Lucky() { millionDraws(true); }
    void millionRandomPick80Random() { millionDraws(false); }

private:
    static void millionDraws(bool luckyMode)
    {
        long long sum = 0;
        QBENCHMARK_ONCE {
            for (int i = 0; i < 1000000; ++i)
                sum += RandomPick(80, luckyMode, 4321.0f);
        }
        QVERIFY(sum > 0);
    }
};

QTEST_GUILESS_MAIN(BenchEngine)
#include "bench_engine.moc"
