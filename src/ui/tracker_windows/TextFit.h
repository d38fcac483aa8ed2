#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

// Fitting a text's font to a box, for the listings and reports whose columns
// are lined up by runs of blanks: their fonts never kern, so a line is as wide
// as the sum of its characters.

// Of `lines`, the few that can be the widest in `font` (which must not kern):
// lines that hold the same characters are equally wide, and so are lines that
// differ only in their digits where the face's digits share one width; a line
// whose characters all stand, as often, in another line is never the wider.
QStringList widestCandidates(const QStringList &lines, const QFont &font);

// A text that two lists of lines share when each of their lines is as wide in
// `font` (which must not kern) as the other's at the same place: a key under
// which a fitting can be remembered.
QString widthKey(const QStringList &lines, const QFont &font);

// The largest step in [lowest, highest] at which `fits` holds, found by
// halving the range; `lowest` when none fits. `fits` is taken to hold for
// every step below one at which it holds.
int largestFitting(int lowest, int highest, const std::function<bool(int step)> &fits);
