// A history file's bytes through everything that reads it: the load, the listing, the
// game's statistics report, the save and the load again. What is saved must load back
// as the same entries, gaps closed, and the listing must keep its nineteen lines.
//
// Input: the first byte chooses the game (one of the 29 tracked games), the rest is
// the file. The file lies in a folder in memory (/dev/shm) where there is one.

#include "FuzzCheck.h"
#include "listings/WinnersListing.h"
#include "reports/StatsReports.h"
#include "tracker/WinnerGames.h"
#include "tracker/WinnerHistory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QTemporaryDir *folder = nullptr;
const QLocale locale(QLocale::English, QLocale::UnitedStates);
const QDateTime stamp(QDate(1996, 7, 4), QTime(16, 29, 35));

// The non-empty slots 0..74 in order, then empty slots: what a save and a load give back.
WinnerList closedGaps(const WinnerList &list)
{
    WinnerList closed;
    size_t next = 0;
    for (size_t slot = 0; slot < 75; ++slot) {
        if (!list[slot].isEmpty())
            closed[next++] = list[slot];
    }
    return closed;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Removed again when the run ends (a run that finds something may leave it).
    static QTemporaryDir dir(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                            : QDir::tempPath())
        + QStringLiteral("/varnel-fuzz-XXXXXX"));
    FUZZ_CHECK(dir.isValid());
    folder = &dir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const auto games = winnerGames();
    const WinnerGame &game = games[data[0] % games.size()];
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));

    // The reader on the bytes alone, and the load of the same bytes from the file.
    WinnerList read;
    const bool moreThanAList = ReadWinnerItems(bytes, read);
    {
        QFile file(historyFilePath(folder->path(), game));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
        FUZZ_CHECK(file.write(bytes) == bytes.size());
    }
    WinnerList loaded;
    const auto loadError = LoadWinners(game, folder->path(), loaded);
    if (bytes.size() > HistoryFileSizeLimit || moreThanAList) {
        FUZZ_CHECK(loadError.has_value());
        return 0;
    }
    FUZZ_CHECK(!loadError);
    FUZZ_CHECK(loaded == read);
    FUZZ_CHECK(loaded[75].isEmpty());

    // What the tracker shows of it.
    const QString listing = WinnersListing(game, loaded, stamp.date(), locale);
    FUZZ_CHECK(listing.count(u'\n') == 18);
    const StatsReport report = CompileStats(statsReportRowOf(game), loaded, stamp, locale);
    FUZZ_CHECK(!report.text.isEmpty());

    // Saved and loaded again: the same entries, gaps closed, and the same bytes again.
    QByteArray saved;
    const auto refusal = WinnerFileBytes(loaded, saved);
    if (refusal) {
        // Only a file near the size limit can come out longer than the limit.
        FUZZ_CHECK(bytes.size() > HistoryFileSizeLimit - 4 * 75);
        return 0;
    }
    FUZZ_CHECK(!SaveWinners(game, folder->path(), loaded));
    WinnerList again;
    FUZZ_CHECK(!LoadWinners(game, folder->path(), again));
    FUZZ_CHECK(again == closedGaps(loaded));
    QByteArray savedAgain;
    FUZZ_CHECK(!WinnerFileBytes(again, savedAgain));
    FUZZ_CHECK(savedAgain == saved);
    QFile file(historyFilePath(folder->path(), game));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    FUZZ_CHECK(file.readAll() == saved);
    return 0;
}
