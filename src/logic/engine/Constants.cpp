#include "engine/Constants.h"

std::optional<int> ConstantValue(QStringView piece)
{
    qsizetype i = 0;
    while (i < piece.size() && piece.at(i) == u' ')
        ++i;
    if (i == piece.size())
        return std::nullopt; // empty or all blanks: drawn

    bool negative = false;
    if (piece.at(i) == u'-' || piece.at(i) == u'+') {
        negative = piece.at(i) == u'-';
        ++i;
    }
    int value = 0;
    for (; i < piece.size(); ++i) {
        const char16_t c = piece.at(i).unicode();
        if (c == u' ')
            continue; // a blank between digits is a gap in the box: skipped
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + int(c - u'0');
        if (value > 32767)
            value = 32767; // the program's whole numbers are 16-bit
    }
    return negative ? -value : value;
}

QStringView ConstantPiece(const QString &text, int position, int width)
{
    // Checked before any arithmetic, so no position or width can overflow it.
    if (position < 1 || width < 1)
        return {};
    const qsizetype start = qsizetype(width) * (qsizetype(position) - 1);
    if (start >= text.size())
        return {};
    return QStringView(text).mid(start, width);
}

std::optional<int> ConstantField(const QString &text, int position, int width)
{
    return ConstantValue(ConstantPiece(text, position, width));
}
