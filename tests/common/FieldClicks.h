#pragma once

// Where a user clicks in a field of a masked constants box, worked out from
// Qt's own idea of the box's positions (QLineEdit::cursorPositionAt), not from
// the program's: a share of the field's width as drawn, or just past the last
// field.

#include <QLineEdit>
#include <QPoint>
#include <QtTest>

#include <algorithm>

namespace FieldClicks {

// The places across a field a user clicks: a share of its width, by name.
struct Place {
    const char *name;
    double across;
};
inline constexpr Place places[] = {{"left edge", 0.0}, {"middle", 0.5}, {"two thirds", 2.0 / 3}, {"right edge", 1.0}};

// The first x at which the place nearest a click lies after `position`: the
// middle of that position as drawn.
inline int middleOf(QLineEdit *box, int position)
{
    const int y = box->height() / 2;
    int x = 0;
    while (x < box->width() && box->cursorPositionAt(QPoint(x, y)) <= position)
        ++x;
    return x;
}

// The positions of field `field` (from 0) of the box's mask: first and last.
inline std::pair<int, int> fieldPositions(const QLineEdit *box, int field)
{
    const QString mask = box->inputMask().section(QLatin1Char(';'), 0, 0);
    const QStringList fields = mask.split(QLatin1Char('-'));
    int first = 0;
    for (int i = 0; i < field; ++i)
        first += int(fields.at(i).size()) + 1;
    return {first, first + int(fields.at(field).size()) - 1};
}

// A point `share` of the way across field `field` (0: its left edge, 1: its
// right edge; both a pixel inside), on the box's middle line. Fields of two
// positions or more: the width of a position is read off two middles.
inline QPoint inField(QLineEdit *box, int field, double share)
{
    const auto [first, last] = fieldPositions(box, field);
    const double step = double(middleOf(box, last) - middleOf(box, first)) / std::max(last - first, 1);
    const double left = middleOf(box, first) - step / 2;
    const double right = middleOf(box, last) + step / 2;
    const int x = int(left + share * (right - left));
    return {std::clamp(x, int(left) + 1, int(right) - 1), box->height() / 2};
}

// Half a position past the right edge of the last field, inside the box.
inline QPoint pastTheLastField(QLineEdit *box)
{
    const int fields = int(box->inputMask().section(QLatin1Char(';'), 0, 0).count(QLatin1Char('-'))) + 1;
    const QPoint edge = inField(box, fields - 1, 1.0);
    const auto [first, last] = fieldPositions(box, fields - 1);
    const int step = (middleOf(box, last) - middleOf(box, first)) / std::max(last - first, 1);
    return {std::min(edge.x() + 1 + step / 2, box->width() - 3), edge.y()};
}

} // namespace FieldClicks
