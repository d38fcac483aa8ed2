#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

struct WinnerGame;

// Fitting a text's font to a box, for the listings and reports whose columns
// are lined up by runs of blanks: their fonts never kern, so a line is as wide
// as the sum of its characters, and its width follows the face's size and
// stretch. A fitting measures its text once and passes over the sizes or
// stretches that measurement, scaled, surely misses (fitDownward): every face
// a text is measured in is loaded, so no face is loaded only to be tried
// along a search.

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
// every step below one at which it holds. The full search, which the
// fittings below answer as it does with one measurement.
int largestFitting(int lowest, int highest, const std::function<bool(int step)> &fits);

// ---- the trackers' listings ----------------------------------------------------

// The listing's sizes: quarter points from 6 to 8.5.
namespace ListingSizes {
constexpr qreal Smallest = 6.0;
constexpr qreal Largest = 8.5;
constexpr int Steps = 10; // quarter points above the smallest size
constexpr qreal points(int step) { return Smallest + 0.25 * step; }
} // namespace ListingSizes

// The listing's face at `points`: never kerned, so that its runs of blanks
// line its columns up whatever digits stand in them.
QFont listingFont(qreal points);

// The lines of `game`'s listing when its list is full: the text its size is
// fitted to.
QStringList fullListing(const WinnerGame &game);

// Whether a listing of `lineCount` lines, of which `lines` hold those that can
// be the widest, fits a box of `across` by `down` pixels in `font`.
bool listingFits(const QStringList &lines, qsizetype lineCount, const QFont &font, qreal across, qreal down);

// The largest listing size step at which `lines` fit a box of `across` by
// `down` pixels (0 where none does): measured at the largest size, scaled by
// the pixels each size is drawn at, the first size not ruled out checked.
int fittedListingStep(const QStringList &lines, qreal across, qreal down);

// ---- the statistics reports ------------------------------------------------------

// How far a report's face may be narrowed, in percent of its width.
constexpr int NarrowestReportStretch = 80;

// Whether a report of `lineCount` lines, of which `lines` hold those that can
// be the widest, fits a box `room` pixels wide (less `scrollBarWidth` where it
// is taller than `height` pixels, and a vertical bar shows) in `font`.
bool reportFits(const QStringList &lines, qsizetype lineCount, const QFont &font, int room, int height,
                int scrollBarWidth);

// The widest stretch of `font` (from NarrowestReportStretch to 100) at which
// the report fits as reportFits has it. Measured at the full width, scaled,
// the first stretch not ruled out checked.
int fittedReportStretch(const QStringList &lines, qsizetype lineCount, const QFont &font, int room, int height,
                        int scrollBarWidth);
