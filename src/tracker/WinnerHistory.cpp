#include "tracker/WinnerHistory.h"

#include "tracker/WinnerGames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int StoredSlots = 75; // slots 0..74; slot 75 stays empty

// Splits the file's bytes into items the way the history files are read back:
// an item ends at a comma or a line end (CR LF, LF or a lone CR, taken with it);
// double quotes are dropped and a comma between them belongs to the item; a line
// end always ends the item, also inside an unclosed quote. Inside quotes "" is
// one quote character.
class ItemReader
{
public:
    explicit ItemReader(QIODevice &device) : m_device(device) {}

    bool atEnd() const { return m_device.atEnd(); }

    QString next()
    {
        QByteArray item;
        bool quoted = false;
        char c = 0;
        while (m_device.getChar(&c)) {
            if (c == '\r') {
                char lf = 0;
                if (m_device.peek(&lf, 1) == 1 && lf == '\n')
                    m_device.skip(1);
                break;
            }
            if (c == '\n')
                break;
            if (c == '"') {
                // Inside quotes a doubled quote stands for one quote of the item.
                char next = 0;
                if (quoted && m_device.peek(&next, 1) == 1 && next == '"') {
                    m_device.skip(1);
                    item.append('"');
                    continue;
                }
                quoted = !quoted;
                continue;
            }
            if (c == ',' && !quoted)
                break;
            item.append(c);
        }
        return QString::fromLatin1(item);
    }

private:
    QIODevice &m_device;
};

} // namespace

QString historyFilePath(const QString &folder, const WinnerGame &game)
{
    return QDir(folder).filePath(game.fileName);
}

std::optional<HistoryFileError> LoadWinners(const WinnerGame &game, const QString &folder,
                                            WinnerList &list)
{
    const QString path = historyFilePath(folder, game);
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        // A missing history file is created empty.
        if (!file.open(QIODevice::WriteOnly))
            return HistoryFileError{game.fileName, file.errorString()};
        file.close();
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly))
        return HistoryFileError{game.fileName, file.errorString()};
    // Only the first 75 items are read; whatever follows stays unread.
    ItemReader reader(file);
    for (int slot = 0; slot < StoredSlots && !reader.atEnd(); ++slot)
        list[size_t(slot)] = reader.next();
    file.close();
    return std::nullopt;
}

std::optional<HistoryFileError> SaveWinners(const WinnerGame &game, const QString &folder,
                                            const WinnerList &list)
{
    QByteArray bytes;
    for (int slot = 0; slot < StoredSlots; ++slot) {
        const QString &entry = list[size_t(slot)];
        if (entry.isEmpty())
            continue; // a gap left by a hand-edited file loses nothing behind it
        for (const QChar ch : entry) {
            // A line break inside an entry would split it in two when read back.
            if (ch.unicode() > 0xFF || ch == u'\r' || ch == u'\n')
                return HistoryFileError{game.fileName,
                                        QStringLiteral("The entry \"%1\" holds a character that "
                                                       "the file cannot store.")
                                            .arg(entry)};
        }
        // Entries are digits; anything else that reached a slot must still come back
        // as one item: an entry holding a comma or a quote is written quoted.
        QByteArray item = entry.toLatin1();
        if (item.contains(',') || item.contains('"'))
            item = '"' + item.replace("\"", "\"\"") + '"';
        bytes += item;
        bytes += "\r\n";
    }

    QSaveFile file(historyFilePath(folder, game));
    if (!file.open(QIODevice::WriteOnly))
        return HistoryFileError{game.fileName, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return HistoryFileError{game.fileName, reason};
    }
    if (!file.commit())
        return HistoryFileError{game.fileName, file.errorString()};
    return std::nullopt;
}
