#pragma once

// What the tracker-window tests share: the program started (see
// WindowTestFixture) with its history files in a temporary folder, a tracker
// opened the way a user opens one (the generator's "Stat-Tracker" button), and
// the files and listings to compare with.

#include "common/WindowTestFixture.h"
#include "listings/WinnersListing.h"
#include "platform/Clock.h"
#include "platform/WindowNames.h"
#include "tracker/WinnerGames.h"
#include "tracker_windows/TrackerFamilies.h"
#include "tracker_windows/TrackerWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

struct TrackerFixture : WindowTestFixture {
    std::unique_ptr<QTemporaryDir> folder;

    void start()
    {
        WindowTestFixture::start(QSize(1000, 700));
    }

    // A fresh run with an empty history folder of its own.
    void fresh()
    {
        // A tracker a test left with changes asks as it closes: it writes nothing.
        messages().answers = {MessageAnswer::No};
        WindowTestFixture::fresh();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        services().historyFolder = folder->path();
    }

    QString path(const QString &fileName) const { return QDir(folder->path()).filePath(fileName); }

    void writeFile(const QString &fileName, const QByteArray &bytes) const
    {
        QFile file(path(fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    QByteArray readFile(const QString &fileName) const
    {
        QFile file(path(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The "Stat-Tracker" button of each family's generator.
    static QString statButtonOf(WinnerFamily family)
    {
        switch (family) {
        case WinnerFamily::Pick3: return QStringLiteral("cmdPick3Analyzer");
        case WinnerFamily::Pick4: return QStringLiteral("cmdPick4Stats");
        case WinnerFamily::Power: return QStringLiteral("cmdPowerStats");
        case WinnerFamily::Pick5: return QStringLiteral("cmdPick5Stats");
        case WinnerFamily::Pick6: return QStringLiteral("cmdPick6Stats");
        case WinnerFamily::Keno: break; // Keno has no tracker
        }
        return QString();
    }

    // Opens the family's tracker from its generator, as a user does. `code`
    // chooses the Pick 5 / Pick 6 variant.
    static TrackerWindow *openTracker(WinnerFamily family, int code = 0)
    {
        ProgramState &state = ProgramState::instance();
        if (family == WinnerFamily::Pick5)
            state.Pick5Game = int16_t(code ? code : 22);
        if (family == WinnerFamily::Pick6)
            state.Pick6Game = int16_t(code ? code : 13);
        QWidget *generator = registry().show(trackerFamily(family).generatorName);
        if (!generator)
            return nullptr;
        auto *stat = generator->findChild<QPushButton *>(statButtonOf(family));
        if (!stat || !stat->isEnabled())
            return nullptr;
        QTest::mouseClick(stat, Qt::LeftButton);
        settle();
        return TrackerWindow::find(family);
    }

    // The panel's text for a file's last-modified time.
    QString modifiedText(const QString &fileName) const
    {
        QFileInfo info(path(fileName));
        const QDateTime t = info.lastModified();
        return shortDateText(t.date()) + QLatin1Char(' ') + timeText(t.time());
    }

    // What the listing logic shows for `entries` in slots 0.. of the game's list,
    // dated by the test clock.
    static QString listingOf(const WinnerGame &game, const QStringList &entries)
    {
        WinnerList list;
        for (int i = 0; i < entries.size(); ++i)
            list[size_t(i)] = entries[i];
        return WinnersListing(game, list, services().clock->now().date());
    }

    // Closes the tracker through "Return to Game".
    static void returnToGame(TrackerWindow *tracker)
    {
        QTest::mouseClick(tracker->returnButton(), Qt::LeftButton);
        settle();
    }
};
