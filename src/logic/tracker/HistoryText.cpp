#include "tracker/HistoryText.h"

// The bytes of a history file: one entry a line, read and written as Latin-1 so
// that every byte comes back unchanged.

namespace {

constexpr int StoredSlots = HistoryFileEntryLimit; // slots 0..74; slot 75 stays empty

} // namespace

bool ReadWinnerItems(QByteArrayView bytes, WinnerList &list)
{
    // An item ends at a comma or a line end (CR LF, LF or a lone CR, taken with it);
    // double quotes are dropped and a comma between them belongs to the item; a line
    // end always ends the item, also inside an unclosed quote. Inside quotes "" is one
    // quote character.
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    QByteArray item;
    auto nextItem = [&] {
        item.clear();
        bool quoted = false;
        while (pos < size) {
            const char c = bytes[pos++];
            if (c == '\r') {
                if (pos < size && bytes[pos] == '\n')
                    ++pos;
                break;
            }
            if (c == '\n')
                break;
            if (c == '"') {
                if (quoted && pos < size && bytes[pos] == '"') {
                    ++pos;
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
    };
    for (int slot = 0; slot < StoredSlots && pos < size; ++slot) {
        nextItem();
        list[size_t(slot)] = QString::fromLatin1(item);
    }
    // Whatever follows would be lost at the next save; empty lines lose nothing.
    while (pos < size) {
        nextItem();
        if (!item.isEmpty())
            return true;
    }
    return false;
}

std::optional<QString> WinnerFileBytes(const WinnerList &list, QByteArray &bytes)
{
    bytes.clear();
    for (int slot = 0; slot < StoredSlots; ++slot) {
        const QString &entry = list[size_t(slot)];
        if (entry.isEmpty())
            continue; // a gap left by a hand-edited file loses nothing behind it
        bool needsQuotes = false;
        for (const QChar ch : entry) {
            // A line break inside an entry would split it in two when read back.
            if (ch.unicode() > 0xFF || ch == u'\r' || ch == u'\n')
                return QStringLiteral("The entry \"%1\" holds a character that the file "
                                      "cannot store.")
                    .arg(entry.size() > 40 ? entry.left(40) + QStringLiteral("...") : entry);
            if (ch == u',' || ch == u'"')
                needsQuotes = true;
        }
        // Entries are digits; anything else that reached a slot must still come back
        // as one item: an entry holding a comma or a quote is written quoted.
        if (needsQuotes) {
            bytes.reserve(bytes.size() + 2 * entry.size() + 4);
            bytes += '"';
            for (const QChar ch : entry) {
                if (ch == u'"')
                    bytes += '"';
                bytes += char(ch.unicode());
            }
            bytes += '"';
        } else {
            bytes += entry.toLatin1();
        }
        bytes += "\r\n";
        if (bytes.size() > HistoryFileSizeLimit)
            break;
    }
    if (bytes.size() > HistoryFileSizeLimit)
        return QStringLiteral("The entries are too long for a history file (more than %1 "
                              "bytes).")
            .arg(HistoryFileSizeLimit);
    return std::nullopt;
}
