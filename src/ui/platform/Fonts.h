#pragma once

#include <QFont>

// The program's faces: the stand-in for MS Sans Serif at a given size.

// The dialog font: Liberation Sans at the given point size, the default sans
// font where Liberation Sans is missing.
QFont dialogFont(qreal pointSize);

// The stand-in for MS Sans Serif at the given size.
QFont sansFont(qreal pointSize, bool bold = false);

namespace Kit {

// A control's font: the stand-in for MS Sans Serif at `points`, bold or not.
struct Font {
    qreal points = 8.25;
    bool bold = false;
};
constexpr Font regular(qreal points) { return {points, false}; }
constexpr Font bold(qreal points) { return {points, true}; }
QFont qfont(Font font);

} // namespace Kit
