#pragma once

#include <QString>

#include <functional>
#include <utility>

class QFont;
class QWidget;

// Captions that fit their controls: every caption keeps a visible margin
// inside its control, its face narrowed where it would not.

// Fitting a text to a box without trying face after face (each face a text
// is measured in is loaded, at a cost): the largest step from `highest` down
// to `lowest` at which `fits` holds, `lowest` where none above it does. The
// steps `ruledOut` passes over (the text's width, measured once and scaled,
// surely misses there) are never tried, so that `fits` is asked nearly only
// at the answer, whose face shows anyway. `fits` is taken to hold at every
// step below one at which it holds.
int fitDownward(int highest, int lowest, const std::function<bool(int step)> &ruledOut,
                const std::function<bool(int step)> &fits);

// Whether a text whose width, scaled from a measurement at a wider stretch of
// its face (drawn `pixels` high), is `scaledWidth` pixels surely misses a room
// of `room` whole pixels.
bool scaledWidthMisses(qreal scaledWidth, int room, int pixels);

namespace Kit {

// Narrows the face of a label's, panel's, button's, check box's, option's or
// frame's caption to the widest stretch, in steps of 1 % (down to 80 % of its
// width), at which the caption fits its control with a margin to spare on
// each side. A caption that fits already keeps its face. The control builders
// (DialogKit.h) call it; call it again after changing a caption or a size.
void fitCaption(QWidget *control);

// What fitCaption fits: a control's caption and the width in pixels it may
// take (an empty caption for a control that has none to fit), and the width of
// a caption's widest line in `font` (an '&' takes no room).
std::pair<QString, int> captionRoom(const QWidget *control);
int captionWidth(const QFont &font, const QString &caption);

} // namespace Kit
