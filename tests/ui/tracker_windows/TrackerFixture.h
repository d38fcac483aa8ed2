#pragma once

// What the tracker-window tests share: the program started
// (common/WindowTestBase.h) with its history files in a temporary folder of
// each test's own, a tracker opened the way a user opens one (the generator's
// "Stat-Tracker" button), and the files and listings to compare with.

#include "common/WindowTestBase.h"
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
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

class TrackerFixture : public WindowTestBase
{
protected slots:
    // A tracker a test left with changes asks as the next fresh run (or the
    // program's end) closes it: it writes nothing.
    void cleanup() override
    {
        WindowTestBase::cleanup();
        messages().answers = {MessageAnswer::No};
    }

public:
    // The history helpers under the names the tracker tests use.
    QString path(const QString &fileName) const { return historyPath(fileName); }
    void writeFile(const QString &fileName, const QByteArray &bytes) const { writeHistory(fileName, bytes); }
    QByteArray readFile(const QString &fileName) const { return readHistory(fileName); }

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
        QPointer<TrackerWindow> open = tracker;
        QTest::mouseClick(tracker->returnButton(), Qt::LeftButton);
        QTRY_VERIFY(!open); // unloaded and gone
    }
};
